#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/graph/variable.h"

namespace engine::graph {

// Variables on an object, with initial values from its scene file. A named blackboard is global: while it
// is enabled, GlobalBlackboards finds it by that name and graph owners bind to it by name.
class Blackboard : public Component {
 public:
  const std::string& name() const { return name_; }
  // Empty: not global. Takes effect at once on an enabled blackboard.
  void SetName(std::string name);

  Variables& variables() { return *vars_; }
  const Variables& variables() const { return *vars_; }
  // Graphs bound to this blackboard share its variables, so they stay valid as long as the graph does.
  std::shared_ptr<Variables> shared() const { return vars_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string name_;
  std::shared_ptr<Variables> vars_ = std::make_shared<Variables>();
};

}  // namespace engine::graph
