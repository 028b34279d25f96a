#pragma once
#include "engine/core/ref.h"
#include "game/ui/reward_request.h"
#include "game/ui/window_base_view_model.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class WonWindowView;
class SdkFeature;
class LevelFeature;
class LevelsFactory;
class MoneyFeature;
class SoundFactory;

// Ends a won level: shows the level's gold and cash reward, pays it once (no thanks) or twice (after a
// rewarded advertisement, honoured once and only while the window is open) and moves on to the next level.
class WonWindowViewModel final : public WindowBaseViewModel {
 public:
  engine::rx::ReactiveProperty<int> GoldAmount{0};
  engine::rx::ReactiveProperty<int> CashAmount{0};
  engine::rx::ReactiveCommand<> GetX2Command;
  engine::rx::ReactiveCommand<> NoThanksCommand;

  void Inject(engine::di::Resolver& resolver) override;
  void Init() override;
  // Shown with the reward of the level just won.
  void Open() override;
  // The double reward, then the next level.
  void GetX2Reward();
  // Hides the window and moves on to the next level.
  void OnClose();

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  void Pay(int times);

  engine::Ref<WonWindowView> _view;
  SdkFeature* _sdkFeature = nullptr;
  LevelFeature* _levelFeature = nullptr;
  LevelsFactory* _levelsFactory = nullptr;
  MoneyFeature* _moneyFeature = nullptr;
  SoundFactory* _soundFactory = nullptr;
  RewardRequests _rewards{*this};
};

}  // namespace game
