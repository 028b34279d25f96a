#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/di/injectable.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class WeaponsContainerViewModel;
class WeaponItemView;
class UiFactory;
struct AllWeaponsConfig;

// Creates the rows under the list's container. The view-model's Init is the one way in, so the rows are
// made exactly once.
class WeaponsContainerView final : public engine::Component, public engine::di::Injectable {
 public:
  void Inject(engine::di::Resolver& resolver) override;
  void SpawnWeaponsItems();

  // "WeaponsContainerView": {"_viewModel": "path", "_itemsContainer": "path"}
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<WeaponsContainerViewModel> _viewModel;
  engine::Ref<engine::Transform> _itemsContainer;
  UiFactory* _uiFactory = nullptr;
  const AllWeaponsConfig* _allWeaponsConfig = nullptr;
  std::vector<engine::Ref<WeaponItemView>> _spawnedWeaponItemViews;
  bool _spawned = false;
};

}  // namespace game
