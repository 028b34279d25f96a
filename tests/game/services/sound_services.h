/*
 * A fixture derives from SoundServices, sets volumes or config, and then asks for a service, which
 * builds the scope on first use. Volumes set through sfx() and music() go to the save service
 * registered in that scope. What comes out can be read at two ends: the objects under the
 * container and the voices of the backend.
 */
#pragma once
// The three sound services in a root scope of their own, over the null audio backend and the committed
// clips, with a root scene holding the sound container and the save service.
#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/di/engine_services.h"
#include "engine/di/scope.h"
#include "game/data/configs/sound_config.h"
#include "game/services/music_feature.h"
#include "game/services/save_feature.h"
#include "game/services/sound_factory.h"
#include "game/services/sound_feature.h"

namespace test {

// Members are built in the order written: the loop, the root scene, then the objects created in
// it. Moving container or save above root would create them before that scene exists.
struct SoundServices {
  engine::Loop loop;
  engine::Scene& root = loop.scenes().CreateScene("_Root");
  engine::Transform& container = engine::CreateObject("Sounds").transform();
  game::SaveFeature& save = engine::CreateObject("SaveFeature").AddComponent<game::SaveFeature>();
  game::SoundConfig config;
  std::unique_ptr<engine::di::Scope> scope;

  SoundServices() {
    // With a fixed seed, whatever draws from the loop's random numbers repeats from run to run.
    loop.context().random.Seed(7);
    // The paths below, such as audio/ui_button_click.wav, are relative to this root.
    loop.context().assets.SetRoot(HC_ASSETS_DIR);
    config.AllMenuMusicTemplates = {"audio/music_menu_1.wav", "audio/music_menu_2.wav"};
    config.AllOnLevelMusicTemplates = {"audio/music_level_1.wav", "audio/music_level_2.wav"};
    config.SoundsDictionary[game::SoundName::ButtonClick_1] = "audio/ui_button_click.wav";
    // The entry is present but its path is empty, which is a different case from a name with no
    // entry at all.
    config.SoundsDictionary[game::SoundName::BuyNewWeapon] = "";
    sfx().SetValue(1);
    music().SetValue(1);
  }
  ~SoundServices() {
    // Runs before the members are destroyed, so the services are disposed while the loop, the
    // container and the save object still exist. scope is null if the test never asked for a
    // service.
    if (scope) scope->Dispose();
  }

  // Built on first use, so a test may change the config first.
  engine::di::Scope& Scope() {
    // The scope is built once and kept, so all later calls resolve the same singletons.
    if (!scope) {
      engine::di::Builder b;
      engine::di::RegisterEngineServices(b);
      b.RegisterInstance(save);
      b.RegisterInstance(config);
      b.Register<game::SoundFeature>(engine::di::Lifetime::Singleton);
      // The container is not registered as a service, so the factory gets it as a parameter of its
      // own registration.
      b.Register<game::SoundFactory>(engine::di::Lifetime::Singleton)
          .WithParameter<engine::Transform&>(container);
      b.Register<game::MusicFeature>(engine::di::Lifetime::Singleton);
      scope = std::make_unique<engine::di::Scope>(std::move(b), nullptr, "Root");
      scope->Build();
    }
    return *scope;
  }
  game::SoundFactory& factory() { return Scope().Resolve<game::SoundFactory>(); }
  game::SoundFeature& feature() { return Scope().Resolve<game::SoundFeature>(); }
  game::MusicFeature& musicFeature() { return Scope().Resolve<game::MusicFeature>(); }

  engine::rx::ReactiveProperty<float>& sfx() { return save.GetSFXVolume(); }
  engine::rx::ReactiveProperty<float>& music() { return save.GetMusicVolume(); }
  // A dynamic_cast to a reference throws std::bad_cast when the backend is of another type, so a
  // wrong set-up fails at once.
  engine::audio::NullAudioBackend& voices() {
    return dynamic_cast<engine::audio::NullAudioBackend&>(
        loop.context().Service<engine::audio::Audio>().backend());
  }
  // Searches from the end of the list, so of several voices with the same clip the last is
  // returned. Matching the end of the path lets "shot_colt.wav" find "audio/shot_colt.wav". The
  // result is null when nothing matches; otherwise it points into the backend's list, so look it
  // up again after a step.
  const engine::audio::NullAudioBackend::Voice* VoiceOf(const std::string& clipName) {
    for (auto it = voices().voices().rbegin(); it != voices().voices().rend(); ++it)
      if (it->clip.ends_with(clipName)) return &*it;
    return nullptr;
  }
  int sounds() const { return container.childCount(); }
};

}  // namespace test
