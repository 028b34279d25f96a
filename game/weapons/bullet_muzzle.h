#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/io/component_registry.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/data/configs/bullet_muzzle_config.h"

namespace game {

// The cosmetic bullet of a shot: launched from the muzzle along the shot, stopped where it strikes, gone
// 2 s after its launch. It never hurts anything; the shot's ray does.
class BulletMuzzle : public engine::Component, public engine::physics::CollisionHandler {
 public:
  // Its world position := `startPos`, then a push of `dir` × its own config's Speed; a zero `dir` gives
  // none.
  void Launch(glm::vec3 startPos, glm::vec3 dir);

  static constexpr float kLifetime = 2;

  // On contact with anything its collider meets: stops where it strikes.
  void OnCollisionEnter(const engine::physics::Collision& collision) override;

  // "BulletMuzzle": {"_config": "configs/bullets/BulletMuzzleConfig_Pistol.json", "_rb": "Bullet"}
  static void Register(engine::io::ComponentRegistry& registry);

  std::shared_ptr<const BulletMuzzleConfig> _config;
  engine::Ref<engine::physics::RigidBody> _rb;
};

}  // namespace game
