/*
 * Makes a bullet from its config's template, with no parent, and returns it unlaunched. The result
 * is null when the template cannot be built or its root has no BulletMuzzle.
 */
#include "game/weapons/bullet_muzzle_factory.h"

#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "engine/io/scene_loader.h"
#include "game/tools/templates.h"
#include "game/weapons/bullet_muzzle.h"

namespace game {

void BulletMuzzleFactory::Inject(engine::di::Resolver& resolver) {
  _sceneLoader = &resolver.Resolve<engine::io::SceneLoader>();
}

BulletMuzzle* BulletMuzzleFactory::Create(const BulletMuzzleConfig& config) {
  engine::Object* root =
      InstantiateTemplate(*_sceneLoader, config.Template, nullptr, "BulletMuzzleFactory").root;
  if (!root) return nullptr;
  BulletMuzzle* bullet = root->GetComponent<BulletMuzzle>();
  if (!bullet) {
    engine::log::Error("BulletMuzzleFactory: '{}' has no BulletMuzzle on its root object", config.Template);
    // Clears away the unusable object; bullet is null here, so the caller gets null.
    engine::DestroyImmediate(*root);
  }
  return bullet;
}

}  // namespace game
