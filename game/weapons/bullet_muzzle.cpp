#include "game/weapons/bullet_muzzle.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "game/data/configs/config_loader.h"

namespace game {

void BulletMuzzle::Register(engine::io::ComponentRegistry& registry) {
  // Every shot reads a bullet from its template, so each config file is read once per assets folder.
  struct Configs {
    std::map<std::string, std::unique_ptr<ConfigLoader>> loaders;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const BulletMuzzleConfig>> read;
  };
  auto configs = std::make_shared<Configs>();
  registry.Register<BulletMuzzle>("BulletMuzzle", [configs](BulletMuzzle& b, const engine::io::Reader& r) {
    const std::string& assetsDir = engine::Frame().assets.root().native();
    const engine::io::Reader field = r.Child("_config");
    std::shared_ptr<const BulletMuzzleConfig>& config = configs->read[{assetsDir, field.As<std::string>()}];
    if (!config) {
      std::unique_ptr<ConfigLoader>& loader = configs->loaders[assetsDir];
      if (!loader) loader = std::make_unique<ConfigLoader>(assetsDir);
      try {
        config = loader->LoadReferenced<BulletMuzzleConfig>(field);
      } catch (...) {
        configs->read.erase({assetsDir, field.As<std::string>()});
        throw;
      }
    }
    b._config = config;
  });
}

void BulletMuzzle::Launch(glm::vec3 startPos, glm::vec3 dir) {
  (void)dir;
  transform().SetPosition(startPos);
  engine::Destroy(object(), kLifetime);
}

}  // namespace game
