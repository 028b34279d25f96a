#pragma once
#include "game/data/save/guid_save_data.h"
#include "game/data/save/level_save_data.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/settings_save_data.h"
#include "game/tools/deep_copy.h"

namespace game {

// The whole persisted state. A record made by the constructors alone is not a usable start (no money
// entries, no bought weapon, silent volumes): the starting record is authored (assets/save/start.json).
// Lists hold their entries by shared pointer so that an entry stays the same object while the list
// changes; copy a record with GameExtensions::DeepCopy.
struct SaveData {
  static constexpr bool kSerializable = true;

  SaveData() = default;
  SaveData(const SaveData&) = delete;
  SaveData& operator=(const SaveData&) = delete;
  SaveData(SaveData&&) = default;
  SaveData& operator=(SaveData&&) = default;

  game::LevelSaveData LevelSaveData;
  game::SettingsSaveData SettingsSaveData;
  game::PlayerSaveData PlayerSaveData;
  game::GuidSaveData GuidSaveData;

  SaveData CloneWith(DeepCopyContext& ctx) const {
    SaveData out;
    out.LevelSaveData = ctx.Clone(LevelSaveData);
    out.SettingsSaveData = ctx.Clone(SettingsSaveData);
    out.PlayerSaveData = ctx.Clone(PlayerSaveData);
    out.GuidSaveData = ctx.Clone(GuidSaveData);
    return out;
  }
};

}  // namespace game
