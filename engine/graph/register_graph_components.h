#pragma once
#include "engine/io/component_registry.h"

namespace engine::graph {

// Lets scene and template files hold graph owners and blackboards:
//   {"type": "GraphOwner", "graph": "graphs/GameFlow.json", "startOnEnable": false, "globalBlackboard":
//   "Game"}
//   {"type": "Blackboard", "name": "Game", "variables": {"IsGameLoaded": {"type": "bool", "value": false}}}
// A relative "graph" path is under the frame's assets folder.
void RegisterGraphComponents(io::ComponentRegistry& registry);

}  // namespace engine::graph
