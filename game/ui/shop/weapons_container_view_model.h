#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class WeaponsContainerView;
class WeaponItemViewModel;

// The shop's weapon list: one row per configured weapon, in configuration order, created once.
class WeaponsContainerViewModel final : public engine::Component, public IInitable {
 public:
  std::vector<engine::Ref<WeaponItemViewModel>> SpawnedWeaponItemViewModels;

  // Creates the rows (once; a later call finds them made).
  void Init() override;

  // "WeaponsContainerViewModel": {"_view": "path"}
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<WeaponsContainerView> _view;
};

}  // namespace game
