#pragma once

namespace engine::di {
class Resolver;
}
namespace engine::io {
class SceneLoader;
}

namespace game {

class BulletMuzzle;
struct BulletMuzzleConfig;

// Makes the cosmetic bullets of the shots.
class BulletMuzzleFactory {
 public:
  void Inject(engine::di::Resolver& resolver);

  // The config's bullet at the top of the active scene, at the template's pose. Null when the template
  // cannot be made or has no BulletMuzzle on its root (logged).
  BulletMuzzle* Create(const BulletMuzzleConfig& config);

 private:
  engine::io::SceneLoader* _sceneLoader = nullptr;
};

}  // namespace game
