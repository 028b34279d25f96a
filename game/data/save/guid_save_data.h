#pragma once
#include <memory>
#include <vector>

#include "game/data/save/guid_step_save_data.h"
#include "game/tools/deep_copy.h"

namespace game {

struct GuidSaveData {
  static constexpr bool kSerializable = true;

  GuidSaveData() = default;
  GuidSaveData(const GuidSaveData&) = delete;
  GuidSaveData& operator=(const GuidSaveData&) = delete;
  GuidSaveData(GuidSaveData&&) = default;
  GuidSaveData& operator=(GuidSaveData&&) = default;

  // Entries are appended while guides run; each stays the same object, so a guide may keep its own.
  std::vector<std::shared_ptr<GuidStepSaveData>> GuidStepSaveDataList;

  GuidSaveData CloneWith(DeepCopyContext& ctx) const {
    GuidSaveData out;
    out.GuidStepSaveDataList = ctx.Clone(GuidStepSaveDataList);
    return out;
  }
};

}  // namespace game
