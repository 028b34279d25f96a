#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/graph/graph.h"
#include "engine/graph/task_registry.h"
#include "engine/graph/variable.h"

namespace engine::graph {

// Builds a graph instance from an authored document:
//   {"variables": {"Count": {"type": "int", "value": 0}},
//    "root": {"type": "Selector", "children": [
//      {"guard": {"type": "Condition", "task": "IsState", "params": {"State": {"var": "Count"}, "Need": 1}},
//       "type": "Sequence", "children": [{"type": "Action", "task": "Walk", "params": {"Speed": 2.5}}]}]}}
// Node types: Sequence, Selector, Parallel ("policy": "all" | "any"), Repeat ("times", absent: forever),
// Invert, Interrupt ("condition"), Action, Condition. Composites take "children", decorators "child";
// a composite's child may carry a "guard", and guards and Interrupt conditions are a Condition or an
// Invert of one. A parameter {"var": "Name"} binds to the graph's own variable, else to `global`'s.
// Throws io::LoadError naming the file and the JSON path of the node (unknown node type, task,
// parameter or variable, a variable of the wrong type, a bad field).
std::unique_ptr<Graph> BuildGraph(const nlohmann::json& doc, const std::string& file,
                                  const TaskRegistry& tasks, std::shared_ptr<Variables> global = nullptr);

}  // namespace engine::graph
