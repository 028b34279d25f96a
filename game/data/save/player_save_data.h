/*
 * Keeps the player's share of the save as a move-only record. A duplicate has to be asked for
 * through CloneWith, which copies both lists through the caller's DeepCopyContext.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/rx/reactive_property.h"
#include "game/data/save/money_save_data.h"
#include "game/data/save/weapon_save_data.h"
#include "game/tools/deep_copy.h"
#include "game/tools/reactive_collection_wrapper.h"

namespace game {

struct PlayerSaveData {
  static constexpr bool kSerializable = true;

  PlayerSaveData() = default;
  PlayerSaveData(const PlayerSaveData&) = delete;
  PlayerSaveData& operator=(const PlayerSaveData&) = delete;
  PlayerSaveData(PlayerSaveData&&) = default;
  PlayerSaveData& operator=(PlayerSaveData&&) = default;

  // One entry per MoneyType.
  std::vector<std::shared_ptr<MoneySaveData>> MoneySaveDataList;
  engine::rx::ReactiveProperty<WeaponName> SelectedWeapon{WeaponName::Colt};
  // In order of purchase.
  ReactiveCollectionWrapper<WeaponSaveData> BoughtWeapons;

  PlayerSaveData CloneWith(DeepCopyContext& ctx) const {
    PlayerSaveData out;
    out.MoneySaveDataList = ctx.Clone(MoneySaveDataList);
    // Plain assignment is enough for a single value. The lists go through `ctx` instead, because
    // copying their shared pointers would leave both records changing the same entries.
    out.SelectedWeapon = SelectedWeapon;
    out.BoughtWeapons = ctx.Clone(BoughtWeapons);
    return out;
  }
};

}  // namespace game
