/*
 * Passes the game's requests to the platform and brings its advertisement reports back. Inject
 * must come before Init, the advertisement calls and the leaderboard, which use _platform
 * unchecked. ShowRewardVideo stores the reward, and GetReward runs it when the platform calls
 * back.
 */
#include "game/services/sdk_feature.h"

#include <utility>

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "engine/platform/platform.h"
#include "game/flow/configs_feature.h"

namespace game {
SdkFeature::SdkFeature() : _self(std::make_shared<SdkFeature*>(this)) {}

SdkFeature::~SdkFeature() = default;

void SdkFeature::Inject(engine::di::Resolver& resolver) {
  _platform = &resolver.Resolve<engine::platform::Platform>();
  _configsFeature = resolver.TryResolve<ConfigsFeature>();
}

void SdkFeature::Init() {
  engine::log::Info("Init SDK");
  _platform->analytics.Init();
  if (InitDone.count()) InitDone.Invoke();
}

void SdkFeature::ShowFullScreen() { _platform->ads.ShowFullScreen(); }

void SdkFeature::ShowRewardVideo(int id, std::function<void()> rewardAction) {
  _rewardAction = std::move(rewardAction);
  // The callback holds a weak pointer, so a report that arrives after this object is gone does
  // nothing.
  _platform->ads.ShowRewarded(id, [self = std::weak_ptr<SdkFeature*>(_self)](int watched) {
    if (auto alive = self.lock()) (*alive)->GetReward(watched);
  });
}

void SdkFeature::GetReward(int id) {
  if (id != 0 || !_rewardAction) return;
  // Emptied before the run, so a reward that requests another video can store a new action without
  // losing it.
  std::function<void()> reward = std::exchange(_rewardAction, nullptr);
  reward();
}

void SdkFeature::SetLeaderboardScore(int score) { _platform->leaderboard.SetScore(score); }

void SdkFeature::SetReadyAPI() {}

void SdkFeature::AutoSave() {
  const ConfigsFeature* configs = _configsFeature.Get();
  const AdConfig* ad = configs ? configs->AdConfig.get() : nullptr;
  if (!ad || !ad->CanShowFullScreen) return;
  if (_fireTimeToShowFullScreen >= ad->TimeToShowFullScreen)
    _fireTimeToShowFullScreen = 0;
  else
    _fireTimeToShowFullScreen += engine::Frame().time.deltaTime;
}

}  // namespace game
