/*
 * Reads a player spawner from scene data, taking each of its five virtual cameras from the key
 * that matches the field's name.
 */
#include "game/flow/player_spawner.h"

#include "engine/io/component_registry.h"

namespace game {

void PlayerSpawner::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<PlayerSpawner>("PlayerSpawner", [](PlayerSpawner& s, const engine::io::Reader& r) {
    // CoverPoints is not among the keys below; it is read by this call.
    ReadFields(s, r);
    r.Get("MainCamera", s.MainCamera);
    r.Get("LeftIdleCamera", s.LeftIdleCamera);
    r.Get("RightIdleCamera", s.RightIdleCamera);
    r.Get("LeftAimCamera", s.LeftAimCamera);
    r.Get("RightAimCamera", s.RightAimCamera);
  });
}

}  // namespace game
