#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/variable.h"

namespace engine::graph {

// Builds every graph file (*.json) under `folder` of the frame's assets, in name order, without running
// any: an unknown node or task, a bad field, a parameter bound to a variable that neither the graph nor
// `global` holds. One line per broken file, "file: /pointer: message"; empty when every graph builds. The
// parsed files stay cached for the graph owners that load them later.
std::vector<std::string> CheckGraphFiles(std::string_view folder, std::shared_ptr<Variables> global);

}  // namespace engine::graph
