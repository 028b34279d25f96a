/*
 * Writes the player's language and volume choices into the settings record held by SaveFeature,
 * and turns the stored language into the name passed to Localization. Inject has to run first,
 * since the other methods use both services without a check.
 */
#include "game/services/settings_feature.h"

#include "engine/di/resolver.h"
#include "engine/loc/localization.h"
#include "game/services/save_feature.h"

namespace game {

void SettingsFeature::Inject(engine::di::Resolver& resolver) {
  _saveFeature = &resolver.Resolve<SaveFeature>();
  _localization = &resolver.Resolve<engine::loc::Localization>();
}

void SettingsFeature::ChangeLanguage(Language languageType) {
  _saveFeature->GetSettingsSaveData().LanguageType.SetValue(languageType);
  UpdateCurrentLanguage();
}

// Reads the language back from the record, so it also works alone to apply a value already stored
// there.
void SettingsFeature::UpdateCurrentLanguage() {
  switch (_saveFeature->GetSettingsSaveData().LanguageType.Value()) {
    case Language::English:
      _localization->SetCurrentLanguage("English");
      break;
    case Language::Russian:
      _localization->SetCurrentLanguage("Russian");
      break;
    default:
      break;
  }
}

void SettingsFeature::ChangeSfxSoundVolume(float value) {
  _saveFeature->GetSettingsSaveData().SfxVolume.SetValue(value);
}

void SettingsFeature::ChangeMusicSoundVolume(float value) {
  _saveFeature->GetSettingsSaveData().MusicVolume.SetValue(value);
}

}  // namespace game
