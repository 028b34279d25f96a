#pragma once
#include "engine/di/entry_points.h"

namespace engine::di {
class Resolver;
}

namespace game {

class IWeapon;

// The weapon scope's entry point: initialises the weapon while the scope is built.
class WeaponEntryPoint final : public engine::di::IInitializable {
 public:
  void Inject(engine::di::Resolver& resolver);
  void Initialize() override;

 private:
  IWeapon* _weapon = nullptr;
};

}  // namespace game
