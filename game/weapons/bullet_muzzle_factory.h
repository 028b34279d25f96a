#pragma once

namespace game {

class BulletMuzzle;
struct BulletMuzzleConfig;

// Makes the cosmetic bullets of the shots.
class BulletMuzzleFactory {
 public:
  // The config's bullet at the top of the active scene, at the template's pose. Null when the template
  // cannot be made or has no BulletMuzzle on its root (logged).
  BulletMuzzle* Create(const BulletMuzzleConfig& config);
};

}  // namespace game
