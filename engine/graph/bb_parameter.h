#pragma once
#include <string>

#include "engine/graph/variable.h"

namespace engine::graph {

class TaskFields;

// A task parameter: either bound to a blackboard variable (the graph's own, else its global blackboard's)
// or a literal set in the graph. Reads and writes go straight to the variable, so a write is visible to
// every other reader at once.
template <class T>
class BBParameter {
 public:
  BBParameter() = default;
  BBParameter(T literal) : literal_(std::move(literal)) {}

  T value() const { return var_ ? var_->Get<T>() : literal_; }
  void SetValue(const T& v) {
    if (var_)
      var_->Set(v);
    else
      literal_ = v;
  }
  bool bound() const { return var_ != nullptr; }
  // The bound variable's name; empty for a literal.
  const std::string& variableName() const {
    static const std::string kNone;
    return var_ ? var_->name : kNone;
  }

 private:
  friend class TaskFields;
  Variable* var_ = nullptr;  // owned by a blackboard the graph keeps alive
  T literal_{};
};

}  // namespace engine::graph
