#pragma once
#include "engine/core/ref.h"
#include "game/ui/reward_request.h"
#include "game/ui/window_base_view_model.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class LoseWindowView;
class SdkFeature;
class LevelFeature;
class HudWindowViewModel;
class LevelsFactory;
class SoundFactory;
class GameStateFeature;

// Ends a lost level: revives the level's player after a rewarded advertisement, so the level goes on where
// it stopped, or restarts the level. A revive is honoured once, only while the window is open and only for
// the player that died; it moves the flow back to RunLevel, so the next death opens this window again.
class LoseWindowViewModel final : public WindowBaseViewModel {
 public:
  engine::rx::ReactiveCommand<> ReviveCommand;
  engine::rx::ReactiveCommand<> NoThanksCommand;

  void Inject(engine::di::Resolver& resolver) override;
  void Init() override;
  // The revive of the level's current player character.
  void Revive();

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  void RequestRevive();

  engine::Ref<LoseWindowView> _view;
  SdkFeature* _sdkFeature = nullptr;
  LevelFeature* _levelFeature = nullptr;
  engine::Ref<HudWindowViewModel> _hudWindowViewModel;
  LevelsFactory* _levelsFactory = nullptr;
  SoundFactory* _soundFactory = nullptr;
  GameStateFeature* _gameStateFeature = nullptr;
  RewardRequests _rewards{*this};
};

}  // namespace game
