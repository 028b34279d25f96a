/*
 * Reads a cover point's pose, side and step-out distance from scene data, under the component name
 * "CoverPoint".
 */
#include "game/flow/cover_point.h"

#include "engine/io/component_registry.h"

namespace game {

void CoverPoint::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<CoverPoint>("CoverPoint", [](CoverPoint& p, const engine::io::Reader& r) {
    r.Get("Pose", p.Pose);
    r.Get("Direction", p.Direction);
    r.Get("MoveOutFromCoverDistance", p.MoveOutFromCoverDistance);
  });
}

}  // namespace game
