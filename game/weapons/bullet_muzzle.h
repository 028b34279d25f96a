#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/io/component_registry.h"
#include "game/data/configs/bullet_muzzle_config.h"

namespace game {

// The cosmetic bullet of a shot: launched from the muzzle along the shot, stopped where it strikes, gone
// 2 s after its launch. It never hurts anything; the shot's ray does.
class BulletMuzzle : public engine::Component {
 public:
  // Its world position := `startPos`, then a push of `dir` × its own config's Speed; a zero `dir` gives
  // none.
  void Launch(glm::vec3 startPos, glm::vec3 dir);

  static constexpr float kLifetime = 2;

  // "BulletMuzzle": {"_config": "configs/bullets/BulletMuzzleConfig_Pistol.json"}
  static void Register(engine::io::ComponentRegistry& registry);

  std::shared_ptr<const BulletMuzzleConfig> _config;
};

}  // namespace game
