/*
 * Matches a task's declared fields against its node's params. Declare records each name, Bind
 * resolves a variable reference, and FailOnUnknown needs all declarations made before it can
 * reject leftover keys.
 */
#include "engine/graph/task_fields.h"

#include <algorithm>

namespace engine::graph {

bool TaskFields::Declare(std::string_view name) {
  declared_.emplace_back(name);
  return params_ && params_->Has(name);
}

Variable* TaskFields::Bind(const io::Reader& r, VarType want) const {
  std::string name;
  r.Need("var", name);
  r.FailOnUnreadKeys();
  Variable* var = find_ ? find_(name) : nullptr;
  // Fail must not return: var is dereferenced next.
  if (!var) r.Fail("unknown variable '" + name + "'");
  // No conversion: an int variable bound to a float parameter fails here.
  if (var->type != want)
    r.Fail("variable '" + name + "' holds " + VarTypeName(var->type) + ", the parameter needs " +
           VarTypeName(want));
  return var;
}

void TaskFields::FailOnUnknown(std::string_view task) const {
  if (!params_) return;
  for (auto it = params_->json().begin(); it != params_->json().end(); ++it)
    if (std::find(declared_.begin(), declared_.end(), it.key()) == declared_.end())
      params_->Child(it.key()).Fail("task '" + std::string(task) + "' has no parameter '" + it.key() + "'");
}

}  // namespace engine::graph
