#pragma once
// The weapon shop of the authored root scene, with the game's root scope: the upgrade window, its rows of
// weapons and the buy popup, opened in the menu overlay. What the shop did shows in the sounds it played
// (named after their clips) and the records it stored; the real preview player shows what it holds.
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/player_character_facade.h"
#include "game/data/save/save_data.h"
#include "game/flow/levels_factory.h"
#include "game/flow/player_factory.h"
#include "game/services/money_feature.h"
#include "game/ui/shop/weapon_alert_view_model.h"
#include "game/ui/shop/weapon_item_view_model.h"
#include "game/ui/shop/weapons_container_view_model.h"
#include "game/ui/shop/weapons_upgrade_window_view_model.h"
#include "game/ui/ui_factory.h"
#include "tests/game/characters/weapon_in_hand.h"
#include "tests/game/ui/menu_fixture.h"

namespace test {

// A save record with `cash` and `gold`, these weapons bought (at these levels), the first selected.
inline std::unique_ptr<game::SaveData> ShopRecord(int cash, int gold,
                                                  std::vector<std::pair<game::WeaponName, int>> bought) {
  auto record = StartingRecord();
  record->PlayerSaveData.MoneySaveDataList = {Money(game::MoneyType::Cash, cash),
                                              Money(game::MoneyType::Gold, gold)};
  record->PlayerSaveData.BoughtWeapons.ListData.clear();
  for (const auto& [name, level] : bought)
    record->PlayerSaveData.BoughtWeapons.ListData.push_back(Weapon(name, level));
  record->PlayerSaveData.SelectedWeapon.SetValue(bought.front().first);
  return record;
}

struct ShopFixture : MenuFixture {
  static constexpr const char* kPanel = "Canvas/WeaponsUpgradeWindow/UpgradePanel";
  static constexpr const char* kButton = "Canvas/WeaponsUpgradeWindow/UpgradePanel/UpgradeButton";
  static constexpr const char* kPrice = "Canvas/WeaponsUpgradeWindow/UpgradePanel/UpgradeButton/Price";

  game::WeaponsUpgradeWindowViewModel* shop =
      Find<game::WeaponsUpgradeWindowViewModel>("Canvas/WeaponsUpgradeWindow");
  game::WeaponsContainerViewModel* list =
      Find<game::WeaponsContainerViewModel>("Canvas/WeaponsUpgradeWindow/WeaponList");
  game::PlayerCharacterFacade* preview = nullptr;

  // Starts the game with `record` and opens the shop, as the menu does after the first level.
  void OpenShop(std::unique_ptr<game::SaveData> record) {
    Start(std::move(record));
    overlay->Open();
    overlay->OpenWeaponsUpgradeWindowCommand.Execute();
    Steps(1);
    sounds_ = Sounds();
  }

  // The first level behind the menu and the real preview player at its spawn point, holding the
  // selected weapon, as the menu's pre-start leaves them.
  void MakePreviewPlayer() {
    auto& levels = Resolve<game::LevelsFactory>();
    bool loaded = false;
    levels.SpawnLevel(0, [&] { loaded = true; });
    for (int i = 0; i < 600 && !loaded; ++i) Steps(1);
    ASSERT_TRUE(loaded);
    preview = Resolve<game::PlayerFactory>().CreateForPreview();
    ASSERT_NE(preview, nullptr);
    NewSounds();
  }
  std::optional<game::WeaponName> InHand() {
    const game::WeaponConfig* config = WeaponInHand(*preview);
    return config ? std::optional(config->Name) : std::nullopt;
  }

  game::WeaponItemViewModel& Row(game::WeaponName name) {
    for (const auto& row : list->SpawnedWeaponItemViewModels)
      if (row && row->WeaponConfig->Name == name) return *row;
    throw std::runtime_error("no row for " + std::string(game::EnumName(name)));
  }
  game::WeaponAlertViewModel* Popup() { return Resolve<game::UiFactory>().SpawnedWeaponAlertViewModel.Get(); }

  int Cash() { return save->GetMoneySaveData(game::MoneyType::Cash)->Value.Value(); }
  int Gold() { return save->GetMoneySaveData(game::MoneyType::Gold)->Value.Value(); }
  int LevelOf(game::WeaponName name) {
    auto bought = save->GetBoughWeapon(name);
    return bought ? bought->UpgradeLevel.Value() : -1;
  }
  bool Shown(const std::string& path) { return Obj(path.c_str()).activeSelf(); }
  bool ButtonOn(const char* path) { return Find<engine::ui::Button>(path)->interactable(); }
  const engine::Color& ColourOf(const char* path) { return Find<engine::ui::Text>(path)->color; }
  int ActiveMarks() {
    int n = 0;
    for (int i = 1; i <= 4; ++i)
      n +=
          Find<engine::ui::Image>((std::string(kPanel) + "/Marks/Mark" + std::to_string(i)).c_str())->color ==
          engine::Color{0.3f, 0.8f, 0.35f, 1.0f};
    return n;
  }

  // The sounds that started since the shop opened (or the last call), by clip name.
  std::vector<std::string> NewSounds() {
    std::vector<std::string> now = Sounds(),
                             fresh(now.begin() + static_cast<long>(sounds_.size()), now.end());
    sounds_ = std::move(now);
    return fresh;
  }

 private:
  std::vector<std::string> Sounds() {
    std::vector<std::string> names;
    for (engine::Transform* t : scene.Find("SoundContainer")->transform().children())
      names.push_back(t->object().name());
    return names;
  }
  std::vector<std::string> sounds_;
};

}  // namespace test
