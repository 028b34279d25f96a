#pragma once
#include "engine/core/ref.h"
#include "game/data/types/language.h"

namespace engine::di {
class Resolver;
}
namespace engine::loc {
class Localization;
}

namespace game {

class SaveFeature;

// Stores the language and the two volumes in the save record and hands the language to the localisation.
// Nothing is saved here; the settings window's close is the save point.
class SettingsFeature {
 public:
  // The save service and the engine's localisation.
  void Inject(engine::di::Resolver& resolver);

  void ChangeLanguage(Language languageType);
  // Only English and Russian have texts; any other language leaves the current one as it is.
  void UpdateCurrentLanguage();
  void ChangeSfxSoundVolume(float value);
  void ChangeMusicSoundVolume(float value);

 private:
  engine::Ref<SaveFeature> _saveFeature;
  engine::loc::Localization* _localization = nullptr;
};

}  // namespace game
