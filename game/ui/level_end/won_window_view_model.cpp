/*
 * Shows a won level's reward, pays it and loads the next level. Open copies the amounts from the
 * level's config into the two properties, and Pay later reads those same properties, so Open must
 * come before a payment. Both buttons end in Pay followed by OnClose; they differ in the
 * multiplier and in the rewarded video that comes before the double one.
 */
#include "game/ui/level_end/won_window_view_model.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "game/flow/level.h"
#include "game/flow/level_feature.h"
#include "game/flow/levels_factory.h"
#include "game/services/money_feature.h"
#include "game/services/sdk_feature.h"
#include "game/services/sound_factory.h"
#include "game/ui/level_end/won_window_view.h"

namespace game {

void WonWindowViewModel::Inject(engine::di::Resolver& resolver) {
  _sdkFeature = &resolver.Resolve<SdkFeature>();
  _levelFeature = &resolver.Resolve<LevelFeature>();
  _levelsFactory = &resolver.Resolve<LevelsFactory>();
  _moneyFeature = &resolver.Resolve<MoneyFeature>();
  _soundFactory = &resolver.Resolve<SoundFactory>();
}

void WonWindowViewModel::Init() {
  _subscriptions.Dispose();
  _subscriptions.Add(GetX2Command.Subscribe(
      [this] { _sdkFeature->ShowRewardVideo(0, _rewards.Request([this] { GetX2Reward(); })); }));
  _subscriptions.Add(NoThanksCommand.Subscribe([this] {
    Pay(1);
    _soundFactory->CreateSoundByName(SoundName::ButtonClick_1, 1.0f);
    OnClose();
  }));
  // Runs after the commands have their handlers, so a click cannot arrive unheard.
  _view->Init();
}

void WonWindowViewModel::Open() {
  WindowBaseViewModel::Open();
  const Level* level = _levelsFactory->Level();
  // With no level the amounts become 0, which also replaces those left from an earlier opening.
  GoldAmount.SetValue(level ? level->Config.GoldRewardAmount : 0);
  CashAmount.SetValue(level ? level->Config.CashRewardAmount : 0);
}

void WonWindowViewModel::GetX2Reward() {
  Pay(2);
  OnClose();
}

void WonWindowViewModel::Pay(int times) {
  // Doubled in 64 bits and held within an int: a large authored reward must not wrap.
  auto scaled = [times](int amount) {
    // Widening one operand first makes the product 64-bit: 2 times 1,500,000,000 is 3,000,000,000,
    // which is then held to 2,147,483,647. Multiplying as int would overflow before the clamp
    // could act.
    return static_cast<int>(std::clamp<int64_t>(int64_t{times} * amount, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
  };
  _moneyFeature->IncreaseMoney(MoneyType::Cash, scaled(CashAmount.Value()));
  _moneyFeature->IncreaseMoney(MoneyType::Gold, scaled(GoldAmount.Value()));
}

void WonWindowViewModel::OnClose() {
  Close();
  _levelFeature->LoadNextLevel();
}

void WonWindowViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<WonWindowViewModel>(
      "WonWindowViewModel",
      [](WonWindowViewModel& c, const engine::io::Reader& r) { r.Need("_view", c._view); });
}

}  // namespace game
