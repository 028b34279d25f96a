#pragma once
// Plays the booted game the way a player does, for the whole-game tests: taps on the root scene's
// interface by object path, a hand that fights the level (see touch_hand.h), and steps until a game state.
#include <functional>
#include <memory>

#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer.h"
#include "engine/ui/rect_transform.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/composition/game_state_feature.h"
#include "game/data/configs/camera_config.h"
#include "game/flow/levels_factory.h"
#include "game/ui/shop/weapon_item_view_model.h"
#include "game/ui/shop/weapons_container_view_model.h"
#include "game/ui/shop/weapons_upgrade_window_view_model.h"
#include "tests/game/playthrough/screen_paths.h"
#include "tests/game/playthrough/touch_hand.h"

namespace test {

class PlaythroughDriver {
 public:
  PlaythroughDriver(engine::Loop& loop, game::GameLifetimeScope& root, float dt)
      : loop_(loop),
        root_(root),
        dt_(dt),
        pointer_(std::make_unique<engine::input::ScriptedPointer>(
            engine::Frame().Service<engine::input::InputSystem>())),
        hand_(*pointer_, root.container(), dt) {}

  engine::input::ScriptedPointer& pointer() { return *pointer_; }
  TouchHand& hand() { return hand_; }
  game::GameState State() {
    return root_.container().Resolve<game::GameStateFeature>().GetGameStateVariable(
        game::GlobalBackboardType::CurrentGameState);
  }
  // The current level, or null between levels.
  game::Level* Level() { return root_.container().Resolve<game::LevelsFactory>().Level(); }

  // The root scene's object at `path` when it shows, else null.
  engine::Object* Shown(const char* path) {
    engine::Scene* scene = loop_.scenes().GetSceneByName("_Root");
    engine::Object* object = scene ? scene->Find(path) : nullptr;
    return object && object->activeInHierarchy() ? object : nullptr;
  }
  // Queues a tap (press, release the next frame) on the centre of the shown object at `path`; false, and
  // nothing queued, when it does not show.
  bool Tap(const char* path) {
    engine::Object* object = Shown(path);
    if (object) pointer_->Tap(engine::ui::RectOf(*object).ComputeScreenRect().center());
    return object != nullptr;
  }

  // Waits (at most `maxFrames`) for the control at `path` to show, taps it and lets the tap land.
  bool TapWhenShown(const char* path, int maxFrames) {
    if (!StepUntil([&] { return Shown(path) != nullptr; }, maxFrames) || !Tap(path)) return false;
    Step(2);
    return true;
  }
  // The shop's row of `name`, tapped where it shows.
  bool TapRow(game::WeaponName name) {
    for (const auto& row :
         root_.container().Resolve<game::WeaponsContainerViewModel>().SpawnedWeaponItemViewModels)
      if (row && row->WeaponConfig->Name == name) {
        pointer_->Tap(engine::ui::RectOf(row->object()).ComputeScreenRect().center());
        Step(2);
        return true;
      }
    return false;
  }
  // The shop offers an upgrade of the selected weapon and the cash covers it (an upgrade without the cash
  // would play an advertisement instead).
  bool CanUpgrade() {
    auto& shop = root_.container().Resolve<game::WeaponsUpgradeWindowViewModel>();
    return !shop.IsMaxUpgrade.Value() && shop.HaveCashToUpgrade.Value();
  }
  // The shop's upgrade button shown, through the weapons tab when another screen shows.
  bool ShowUpgrades(int maxFrames) {
    if (Shown(screen::kUpgrade)) return true;
    if (!TapWhenShown(screen::kWeaponsTab, maxFrames)) return false;
    Step(30);
    return true;
  }
  // A finger still down from the fight lifts before the windows are tapped.
  void LiftFinger() {
    if (hand_.Lift()) Step();
  }

  int64_t Frames() const { return loop_.context().time.frameCount; }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop_.Step(dt_);
  }
  // Steps until `done` holds, at most `maxFrames` frames; whether it holds.
  bool StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int f = 0; f < maxFrames && !done(); ++f) loop_.Step(dt_);
    return done();
  }
  bool WaitForState(game::GameState state, int maxFrames) {
    return StepUntil([&] { return State() == state; }, maxFrames);
  }
  // The hand plays the level every frame (aiming at the enemies with `aim`) until the game is in `state`;
  // whether it got there within `maxFrames`.
  bool FightUntil(game::GameState state, bool aim, int maxFrames) {
    return FightUntil([&] { return State() == state; }, aim, maxFrames);
  }
  // The same until `done` holds.
  bool FightUntil(const std::function<bool()>& done, bool aim, int maxFrames) {
    for (int f = 0; f < maxFrames && !done(); ++f) {
      if (game::Level* level = Level()) hand_.Play(*level, aim);
      loop_.Step(dt_);
    }
    return done();
  }
  // The hand fights the level until it is won or lost; a loss is revived from the lost window (after its
  // advertisement) at most `maxRevives` times, `revives` counting those taken. The frames of play, or -1
  // when a revive did not bring the level back within `maxWait` frames.
  int FightReviving(bool aim, int maxFrames, int maxRevives, int maxWait, int& revives) {
    const auto ended = [&] {
      return State() == game::GameState::WonLevel || State() == game::GameState::LoseLevel;
    };
    int frames = 0;
    for (revives = 0; frames < maxFrames; ++revives) {
      const int64_t before = Frames();
      FightUntil(ended, aim, maxFrames - frames);
      frames += static_cast<int>(Frames() - before);
      if (State() != game::GameState::LoseLevel || revives == maxRevives) break;
      LiftFinger();
      if (!TapWhenShown(screen::kRevive, maxWait) ||
          !StepUntil([&] { return !Shown(screen::kLost) && State() == game::GameState::RunLevel; }, maxWait))
        return -1;
    }
    return frames;
  }

 private:
  engine::Loop& loop_;
  game::GameLifetimeScope& root_;
  float dt_;
  std::unique_ptr<engine::input::ScriptedPointer> pointer_;
  TouchHand hand_;
};

}  // namespace test
