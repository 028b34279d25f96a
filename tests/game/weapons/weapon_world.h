#pragma once
// The weapons over the authored configurations and templates: a root scene with the services a weapon
// takes (sounds, the camera service, the four factories) in a root scope of their own, and an active
// level scene where weapons and their effects appear. Steps the real loop at a fixed dt; the character's
// fire-rate tick is a Tick-phase hook on the weapon in hand. Shared by the tests and the benchmark.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/frame_context.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/di/builder.h"
#include "engine/di/engine_services.h"
#include "engine/di/lifetime_scope.h"
#include "engine/physics/world.h"
#include "engine/render/camera.h"
#include "game/boot.h"
#include "game/data/configs/configs.h"
#include "game/services/camera_feature.h"
#include "game/services/save_feature.h"
#include "game/services/sound_factory.h"
#include "game/services/sound_feature.h"
#include "game/weapons/bullet_muzzle_factory.h"
#include "game/weapons/i_weapon.h"
#include "game/weapons/vfx_factory.h"
#include "game/weapons/weapon_facade.h"
#include "game/weapons/weapon_factory.h"
#include "game/weapons/weapon_model.h"
#include "game/weapons/weapon_vfx_factory.h"

namespace test {

// What the root scope registers for weapons, in the game's order.
class WeaponRootScope : public engine::di::LifetimeScope {
 public:
  WeaponRootScope() { autoRun = false; }
  game::Configs* configs = nullptr;
  game::SaveFeature* save = nullptr;
  game::CameraFeature* camera = nullptr;
  engine::Transform* soundContainer = nullptr;

 protected:
  void Configure(engine::di::Builder& b) override {
    using engine::di::Lifetime;
    engine::di::RegisterEngineServices(b);
    b.RegisterInstance(*save);
    b.RegisterInstance(*camera);
    b.RegisterInstance(*configs->allWeapons);
    b.RegisterInstance(*configs->layers);
    b.RegisterInstance(*configs->sound);
    b.Register<game::SoundFeature>(Lifetime::Singleton);
    b.Register<game::VfxFactory>(Lifetime::Singleton);
    b.Register<game::WeaponFactory>(Lifetime::Singleton).WithParameter<engine::di::LifetimeScope&>(*this);
    b.Register<game::WeaponVfxFactory>(Lifetime::Singleton);
    b.Register<game::BulletMuzzleFactory>(Lifetime::Singleton);
    b.Register<game::SoundFactory>(Lifetime::Singleton).WithParameter<engine::Transform&>(*soundContainer);
  }
};

struct WeaponWorld {
  static constexpr float kDt = 1.0f / 64.0f;  // exact in binary, so timers add up without drift

  engine::Loop loop;
  game::Configs configs;
  engine::Scene* root = nullptr;
  engine::Scene* level = nullptr;
  engine::Transform* sounds = nullptr;
  game::CameraFeature* cameraFeature = nullptr;
  engine::Camera* camera = nullptr;
  WeaponRootScope* scope = nullptr;
  // Ticked once a frame, as a character ticks the weapon in its hand.
  engine::Ref<game::WeaponFacade> inHand;

  WeaponWorld() {
    game::PrepareEngine(loop, HC_ASSETS_DIR);
    configs = game::LoadConfigs(HC_ASSETS_DIR);
    loop.context().random.Seed(17);
    root = &loop.scenes().CreateScene("_Root");
    sounds = &root->CreateObject("SoundContainer").transform();
    engine::Object& services = root->CreateObject("Services");
    game::SaveFeature& save = services.AddComponent<game::SaveFeature>();
    cameraFeature = &services.AddComponent<game::CameraFeature>();
    engine::Object& eye = root->CreateObject("Camera");
    camera = &eye.AddComponent<engine::Camera>();
    cameraFeature->Camera = camera;
    scope = &root->CreateObject("GameLifetimeScope").AddComponent<WeaponRootScope>();
    scope->configs = &configs;
    scope->save = &save;
    scope->camera = cameraFeature;
    scope->soundContainer = sounds;
    scope->Build();
    level = &loop.scenes().CreateScene("Level");
    loop.scenes().SetActiveScene(*level);
    loop.hooks().Add(engine::Phase::Tick, [this] {
      if (game::WeaponFacade* w = inHand.Get()) w->Weapon->UpdateFireRate();
    });
  }

  template <class T>
  T& Resolve() {
    return scope->container().Resolve<T>();
  }
  game::WeaponFactory& factory() { return Resolve<game::WeaponFactory>(); }

  // Made and held in hand.
  game::WeaponFacade& Hold(game::WeaponName name, int level = 0) {
    game::WeaponFacade* w = factory().Create(name, level);
    if (!w) throw std::runtime_error("no weapon " + std::string(game::EnumName(name)));
    inHand = w;
    return *w;
  }

  // An authored level scene in place of the empty one: its walls, floor and cover stop shots.
  void UseAuthoredLevel(const std::string& name) {
    // As the level factory loads one: under the active root scene, then made active itself.
    loop.scenes().SetActiveScene(*root);
    engine::Scene* loaded = nullptr;
    loop.scenes().LoadSceneAsync(name, engine::LoadMode::Additive, [&](engine::Scene& s) { loaded = &s; });
    for (int i = 0; i < 60 && !loaded; ++i) Step();
    if (!loaded) throw std::runtime_error("level " + name + " did not load");
    loop.scenes().SetActiveScene(*loaded);
    level = loaded;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop.Step(kDt);
  }

  // Objects at the top of the level scene whose name is `name`.
  int CountInLevel(const std::string& name) const {
    int n = 0;
    for (engine::Object* o : level->rootObjects()) n += o->name() == name;
    return n;
  }
};

inline engine::rx::ReactiveProperty<float>& StatOf(game::IWeapon& weapon, game::WeaponStatType type) {
  return weapon.Stats().GetStat(type)->Value;
}

}  // namespace test
