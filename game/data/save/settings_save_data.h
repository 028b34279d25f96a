/*
 * Keeps the chosen language and the two volumes as observable values, starting from English and
 * zero volume.
 */
#pragma once
#include "engine/rx/reactive_property.h"
#include "game/data/types/language.h"

namespace game {

struct SettingsSaveData {
  static constexpr bool kSerializable = true;
  engine::rx::ReactiveProperty<Language> LanguageType{Language::English};
  engine::rx::ReactiveProperty<float> SfxVolume{0.0f};
  engine::rx::ReactiveProperty<float> MusicVolume{0.0f};
};

}  // namespace game
