#include "game/weapons/bullet_muzzle_factory.h"

#include "engine/core/log.h"
#include "game/tools/templates.h"
#include "game/weapons/bullet_muzzle.h"

namespace game {

BulletMuzzle* BulletMuzzleFactory::Create(const BulletMuzzleConfig& config) {
  engine::Object* root = InstantiateTemplate(config.Template, nullptr, "BulletMuzzleFactory").root;
  if (!root) return nullptr;
  BulletMuzzle* bullet = root->GetComponent<BulletMuzzle>();
  if (!bullet) {
    engine::log::Error("BulletMuzzleFactory: '{}' has no BulletMuzzle on its root object", config.Template);
    engine::DestroyImmediate(*root);
  }
  return bullet;
}

}  // namespace game
