#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/data/types/sound_name.h"

namespace engine::di {
class Resolver;
}
namespace engine::audio {
class Audio;
}
namespace engine::io {
class SceneLoader;
}

namespace game {

class SoundFeature;
struct SoundConfig;

// Creates every sound of the game under one container of the root scene, so sounds and music outlive the
// level scenes. A sound template is an object template file (".json", carrying an AudioSource) or a bare
// clip (".wav"), both under the assets folder; a bare clip plays with the defaults of its use: placed in
// the world for CreateSFX, flat for interface sounds, looping for music.
class SoundFactory {
 public:
  explicit SoundFactory(engine::Transform& spawnContainer);

  void Inject(engine::di::Resolver& resolver);

  // A one-shot sound at `pos`, destroyed `destroyTime` seconds after now. Null when the template cannot be
  // made (logged).
  engine::Ref<engine::audio::AudioSource> CreateSFX(const std::string& audioSource, const glm::vec3& pos,
                                                    float destroyTime);
  // An interface sound by name; null, playing nothing, when the name has no sound.
  engine::Ref<engine::audio::AudioSource> CreateSoundByName(SoundName name, float destroyTime);
  // A music track at the music volume; the factory never destroys it.
  engine::Ref<engine::audio::AudioSource> CreatMusic(const std::string& audioSource);

 private:
  enum class Use { World, Interface, Music };
  engine::audio::AudioSource* Instantiate(const std::string& audioSource, Use use);

  engine::Ref<engine::Transform> _spawnContainer;
  SoundFeature* _soundFeature = nullptr;
  const SoundConfig* _soundConfig = nullptr;
  engine::audio::Audio* _audio = nullptr;
  engine::io::SceneLoader* _loader = nullptr;
};

}  // namespace game
