#pragma once
#include "engine/camera/virtual_camera.h"
#include "engine/core/ref.h"
#include "game/flow/character_spawner.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// The player's spawn pose and cover route, and the five virtual cameras the player's camera system takes
// over: one for running between points, an idle and an aim camera for each side of a cover point.
class PlayerSpawner : public CharacterSpawner {
 public:
  engine::Ref<engine::VirtualCamera> MainCamera;
  engine::Ref<engine::VirtualCamera> LeftIdleCamera;
  engine::Ref<engine::VirtualCamera> RightIdleCamera;
  engine::Ref<engine::VirtualCamera> LeftAimCamera;
  engine::Ref<engine::VirtualCamera> RightAimCamera;

  // "PlayerSpawner": {"CoverPoints": [...], "MainCamera": "path", "LeftIdleCamera": "path",
  //                   "RightIdleCamera": "path", "LeftAimCamera": "path", "RightAimCamera": "path"}
  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game
