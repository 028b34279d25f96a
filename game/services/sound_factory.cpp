/*
 * Turns a template path or a SoundName into a playing AudioSource under the spawn container. The
 * public Create methods share one path: Instantiate builds the source, SoundFeature sets its
 * volume, then Play starts it. The one-shot methods also schedule the object's destruction, while
 * music is left to its holder. Inject must come before any of them.
 */
#include "game/services/sound_factory.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/di/resolver.h"
#include "engine/io/load_error.h"
#include "engine/io/scene_loader.h"
#include "game/data/configs/sound_config.h"
#include "game/services/sound_feature.h"

namespace game {

using engine::audio::AudioSource;

SoundFactory::SoundFactory(engine::Transform& spawnContainer) : _spawnContainer(&spawnContainer) {}

void SoundFactory::Inject(engine::di::Resolver& resolver) {
  _soundFeature = &resolver.Resolve<SoundFeature>();
  _soundConfig = &resolver.Resolve<SoundConfig>();
  _audio = &resolver.Resolve<engine::audio::Audio>();
  _loader = &resolver.Resolve<engine::io::SceneLoader>();
}

// Builds a source that is set up but not yet started. `use` shapes a bare clip only; a ".json"
// template keeps the blend and loop settings it was authored with.
AudioSource* SoundFactory::Instantiate(const std::string& audioSource, Use use) {
  engine::Transform* container = _spawnContainer.Get();
  if (!container) {
    engine::log::Error("No sound container: '{}' not played", audioSource);
    return nullptr;
  }
  if (std::string_view(audioSource).ends_with(".json")) {
    const std::string path = _loader->ResolvePath(audioSource);
    engine::Object* root = nullptr;
    try {
      root = _loader->Instantiate(path, container->object().scene(), container).root;
    } catch (const engine::io::LoadError& e) {
      engine::log::Error("Sound template not made: {}", e.what());
      return nullptr;
    }
    // On the template's root, so that destroying the sound's object removes the whole instance.
    AudioSource* source = root->GetComponent<AudioSource>();
    // The instance is already in the scene at this point, so without the destroy a useless object
    // would stay under the container. `source` is null here, and the return below passes that on
    // as the failure.
    if (!source) {
      engine::log::Error("Sound template '{}' has no AudioSource on its root object", audioSource);
      engine::DestroyImmediate(*root);
    }
    return source;
  }
  std::string error;
  auto clip = _audio->LoadClip(audioSource, error);
  if (!clip) {
    engine::log::Error("Sound '{}' not played: {}", audioSource, error);
    return nullptr;
  }
  // Named after the clip's file, without folder or extension: a shot makes one every time.
  std::string_view name = audioSource;
  // "sounds/ui/click.wav" becomes "click.wav" here and "click" after the next step. The `dot > 0`
  // test keeps a name such as ".wav" whole instead of leaving it empty.
  if (const size_t slash = name.find_last_of('/'); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  if (const size_t dot = name.find_last_of('.'); dot != std::string_view::npos && dot > 0)
    name = name.substr(0, dot);
  AudioSource& source = engine::CreateObject(std::string(name), container).AddComponent<AudioSource>();
  source.clip = std::move(clip);
  source.spatialBlend = use == Use::World ? 1.0f : 0.0f;
  source.loop = use == Use::Music;
  return &source;
}

engine::Ref<AudioSource> SoundFactory::CreateSFX(const std::string& audioSource, const glm::vec3& pos,
                                                 float destroyTime) {
  AudioSource* source = Instantiate(audioSource, Use::World);
  if (!source) return nullptr;
  // Volume and position are set before Play, so the sound starts with both in place. The volume
  // replaces one that came with the template.
  _soundFeature->SetUpSFXAudioSource(source);
  source->transform().SetPosition(pos);
  source->Play();
  engine::Destroy(source->object(), destroyTime);
  return source;
}

engine::Ref<AudioSource> SoundFactory::CreateSoundByName(SoundName name, float destroyTime) {
  auto entry = _soundConfig->SoundsDictionary.find(name);
  // A name without an entry and an entry with an empty path are both treated as "no sound" and
  // give null without a log line, unlike a template that fails to load.
  if (entry == _soundConfig->SoundsDictionary.end() || entry->second.empty()) return nullptr;
  AudioSource* source = Instantiate(entry->second, Use::Interface);
  if (!source) return nullptr;
  _soundFeature->SetUpSFXAudioSource(source);
  source->Play();
  // The delay runs from this call, whatever the clip's length, so a `destroyTime` shorter than the
  // clip cuts it off.
  engine::Destroy(source->object(), destroyTime);
  return source;
}

engine::Ref<AudioSource> SoundFactory::CreatMusic(const std::string& audioSource) {
  AudioSource* source = Instantiate(audioSource, Use::Music);
  if (!source) return nullptr;
  _soundFeature->SetUpMusicAudioSource(source);
  source->Play();
  return source;
}

}  // namespace game
