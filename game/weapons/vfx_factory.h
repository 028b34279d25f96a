#pragma once
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"

namespace engine::di {
class Resolver;
}

namespace game {

// Spawns short-lived effects (a hit's blood) with injection into their components.
class VfxFactory {
 public:
  // `resolver` is the scope that made the factory, whose services the effects receive.
  explicit VfxFactory(engine::di::Resolver& resolver) : _resolver(resolver) {}

  // The template's object under `parent` (none: the top of the active scene), placed at the world pose
  // `pos`, `rot`, and destroyed `destroyTime` seconds from now. Null when it cannot be made (logged).
  engine::Object* SpawnEffect(const std::string& effectTemplate, engine::Transform* parent, glm::vec3 pos,
                              glm::quat rot, float destroyTime);

 private:
  engine::di::Resolver& _resolver;
};

}  // namespace game
