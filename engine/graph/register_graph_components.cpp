/*
 * Teaches the component registry to read graph owners and blackboards. Each type gets a callback
 * that fills a component from its JSON object; the callbacks look up the frame context when they
 * run, not when they are registered.
 */
#include "engine/graph/register_graph_components.h"

#include "engine/core/frame_context.h"
#include "engine/graph/blackboard.h"
#include "engine/graph/graph_owner.h"

namespace engine::graph {

void RegisterGraphComponents(io::ComponentRegistry& registry) {
  registry.Register<GraphOwner>("GraphOwner", [](GraphOwner& owner, const io::Reader& r) {
    std::string file;
    r.Get("graph", file);
    owner.graphFile = Frame().assets.Resolve(file);
    r.Get("startOnEnable", owner.startOnEnable);
    r.Get("globalBlackboard", owner.globalBlackboard);
  });
  registry.Register<Blackboard>("Blackboard", [](Blackboard& board, const io::Reader& r) {
    std::string name;
    r.Get("name", name);
    board.SetName(std::move(name));
    r.Get("variables", board.variables());
  });
}

}  // namespace engine::graph
