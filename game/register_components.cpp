#include "game/register_components.h"

#include "engine/audio/register_audio.h"
#include "game/services/save_feature.h"

namespace game {

void RegisterComponents(engine::io::ComponentRegistry& registry) {
  engine::audio::RegisterAudioComponents(registry);
  registry.Register<SaveFeature>("SaveFeature", &ReadSaveFeatureFields);
}

}  // namespace game
