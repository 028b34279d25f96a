#pragma once
// An enemy in front of a camera with the authored overhead views hung over its head, and what its stats
// system does to them (a stand-in until the characters exist). Null backends; real loop.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/io/scene_loader.h"
#include "engine/render/camera.h"
#include "engine/tween/register_tween.h"
#include "engine/ui/register_ui.h"
#include "game/data/types/body_part_type.h"
#include "game/ui/overhead/character_damage_view_model.h"
#include "game/ui/overhead/character_hp_bar_view_model.h"
#include "game/ui/overhead/character_view_model.h"
#include "game/ui/register_ui_components.h"

namespace test {

// An enemy's stats system as far as its overhead views see it: the health written to the bar, a hit
// that leaves the enemy alive moves the bar and the number, a kill hides the bar and, for a head shot,
// plays the marker.
struct StandInEnemyStats {
  game::CharacterHpBarViewModel& bar;
  game::CharacterDamageViewModel& damage;
  game::CharacterViewModel& overhead;
  float hp = 0;

  void Init(float maxHp) {
    hp = maxHp;
    bar.MaxHp = maxHp;
    bar.CurrentHp = maxHp;
  }
  void Hit(float amount, game::BodyPartType part = game::BodyPartType::Spline1) {
    hp -= amount;
    bar.CurrentHp = hp;
    if (hp > 0) {
      bar.HitCommand.Execute();
      damage.Damage.SetValue(amount);
      damage.BodyPartType.SetValue(part);
      return;
    }
    bar.KillCommand.Execute();
    if (part == game::BodyPartType::Head) overhead.PlayHeadShotAnimCommand.Execute();
  }
  void Revive() {
    hp = bar.MaxHp;
    bar.CurrentHp = hp;
    bar.ReviveCommand.Execute();
  }
};

struct OverheadFixture : ::testing::Test {
  static constexpr float kDt = 0.02f;
  engine::Loop loop;
  engine::Scene& scene = loop.scenes().CreateScene("Level");
  engine::Object* enemy = nullptr;
  engine::Object* head = nullptr;  // the overhead object
  game::CharacterHpBarViewModel* bar = nullptr;
  game::CharacterDamageViewModel* damage = nullptr;
  game::CharacterViewModel* overhead = nullptr;

  OverheadFixture() {
    auto& loader = loop.context().Service<engine::io::SceneLoader>();
    loop.context().assets.SetRoot(HC_ASSETS_DIR);
    engine::ui::RegisterUiComponents(loader.registry());
    engine::tween::RegisterTweenComponents(loader.registry());
    game::RegisterUiComponents(loader.registry());
    scene.CreateObject("Camera").AddComponent<engine::Camera>();  // at the origin, looking down +Z
    enemy = &scene.CreateObject("Enemy");
    enemy->transform().SetLocalPosition({0, 0, 8});
    head = loader.Instantiate("templates/ui/enemy_overhead.json", scene, &enemy->transform()).root;
    bar = &Get<game::CharacterHpBarViewModel>("HpBar");
    damage = &Get<game::CharacterDamageViewModel>("Damage");
    overhead = head->GetComponent<game::CharacterViewModel>();
  }

  template <class T>
  T& Get(const std::string& child) {
    for (engine::Transform* t : head->transform().children())
      if (t->object().name() == child) return *t->object().GetComponent<T>();
    throw std::runtime_error("no " + child);
  }
  engine::Object& Child(engine::Object& parent, const char* name) {
    for (engine::Transform* t : parent.transform().children())
      if (t->object().name() == name) return t->object();
    throw std::runtime_error(std::string("no ") + name);
  }
  // As the enemy's entry points initialise them: the number and the overhead, and (after the stats have
  // written the health) the bar.
  StandInEnemyStats Build(float maxHp = 100) {
    StandInEnemyStats stats{*bar, *damage, *overhead};
    stats.Init(maxHp);
    damage->Init();
    overhead->Init();
    bar->Init();
    return stats;
  }
  void Seconds(float s) {
    for (int i = 0, n = static_cast<int>(std::lround(s / kDt)); i < n; ++i) loop.Step(kDt);
  }
};

}  // namespace test
