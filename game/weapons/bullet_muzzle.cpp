#include "game/weapons/bullet_muzzle.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "game/data/configs/config_loader.h"

namespace game {

void BulletMuzzle::Register(engine::io::ComponentRegistry& registry) {
  // Every bullet of a shot is read from its template; its config file is read once per assets folder.
  auto loaders = std::make_shared<std::map<std::string, std::unique_ptr<ConfigLoader>>>();
  registry.Register<BulletMuzzle>("BulletMuzzle", [loaders](BulletMuzzle& b, const engine::io::Reader& r) {
    const std::string& assetsDir = engine::Frame().assets.root().native();
    std::unique_ptr<ConfigLoader>& loader = (*loaders)[assetsDir];
    if (!loader) loader = std::make_unique<ConfigLoader>(assetsDir);
    b._config = loader->LoadReferenced<BulletMuzzleConfig>(r.Child("_config"));
  });
}

void BulletMuzzle::Launch(glm::vec3 startPos, glm::vec3 dir) {
  (void)dir;
  transform().SetPosition(startPos);
  engine::Destroy(object(), kLifetime);
}

}  // namespace game
