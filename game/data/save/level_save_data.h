#pragma once
#include <memory>
#include <vector>

#include "engine/rx/reactive_property.h"
#include "game/data/save/level_data.h"
#include "game/tools/deep_copy.h"

namespace game {

struct LevelSaveData {
  static constexpr bool kSerializable = true;

  LevelSaveData() = default;
  // Entries are shared objects: a copy is made on purpose, with GameExtensions::DeepCopy.
  LevelSaveData(const LevelSaveData&) = delete;
  LevelSaveData& operator=(const LevelSaveData&) = delete;
  LevelSaveData(LevelSaveData&&) = default;
  LevelSaveData& operator=(LevelSaveData&&) = default;

  // 0-based; its scene is "Level_" + (CurrentLevel + 1).
  engine::rx::ReactiveProperty<int> CurrentLevel{0};
  // Times play wrapped from a missing level scene back to the first.
  engine::rx::ReactiveProperty<int> LevelsLoopsAmount{0};
  engine::rx::ReactiveProperty<int> LevelsDoneForLeaderboard{0};
  std::vector<std::shared_ptr<LevelData>> LevelDataList;

  LevelSaveData CloneWith(DeepCopyContext& ctx) const {
    LevelSaveData out;
    out.CurrentLevel = CurrentLevel;
    out.LevelsLoopsAmount = LevelsLoopsAmount;
    out.LevelsDoneForLeaderboard = LevelsDoneForLeaderboard;
    out.LevelDataList = ctx.Clone(LevelDataList);
    return out;
  }
};

}  // namespace game
