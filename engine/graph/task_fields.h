#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/bb_parameter.h"
#include "engine/graph/task.h"
#include "engine/io/reader.h"

namespace engine::graph {

// Fills a task's declared fields from its node's "params" when the graph loads. A task lists them in
// Fields():
//   void Fields(TaskFields& f) override { f.Param("CurrentState", CurrentState); f.Value("NeedState",
//   NeedState); }
// A parameter takes a literal or {"var": "Name"}; a value takes a literal only. Absent ones keep their
// default. Errors name the file and the JSON path of the parameter.
class TaskFields {
 public:
  using FindVariable = std::function<Variable*(std::string_view)>;
  // `params` may be null (the node has none).
  TaskFields(const io::Reader* params, FindVariable find, Task* task = nullptr)
      : params_(params), find_(std::move(find)), task_(task) {}

  template <class T>
  void Param(std::string_view name, BBParameter<T>& p) {
    if (!Declare(name)) return;
    io::Reader r = params_->Child(name);
    if (r.IsObject()) {
      p.var_ = Bind(r, VarTypeOf<T>());
      if (task_) task_->bound_.push_back(p.var_);
      return;
    }
    using io::Read;
    Read(r, p.literal_);
  }

  template <class T>
  void Value(std::string_view name, T& out) {
    if (!Declare(name)) return;
    io::Reader r = params_->Child(name);
    if (r.IsObject() && r.json().contains("var")) r.Fail("takes a value set in the graph, not a variable");
    using io::Read;
    Read(r, out);
  }

  // After Fields(): a parameter the task did not declare is an error.
  void FailOnUnknown(std::string_view task) const;

 private:
  bool Declare(std::string_view name);
  Variable* Bind(const io::Reader& r, VarType want) const;

  const io::Reader* params_;
  FindVariable find_;
  Task* task_;
  std::vector<std::string> declared_;
};

}  // namespace engine::graph
