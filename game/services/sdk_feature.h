#pragma once
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/rx/event.h"
#include "game/data/types/language.h"

namespace engine::di {
class Resolver;
}
namespace engine::platform {
class Platform;
}

namespace game {

class ConfigsFeature;

// The one place the game meets the web-games platform: the ready event, advertisements, the leaderboard,
// the device type and the language. Behind it is the engine's platform stand-in.
class SdkFeature {
 public:
  SdkFeature();
  virtual ~SdkFeature();
  SdkFeature(const SdkFeature&) = delete;
  SdkFeature& operator=(const SdkFeature&) = delete;

  // The engine's platform stand-in, and the configurations holder, whose AdConfig times the full-screen
  // advertisements; a scope without one leaves the timer still.
  void Inject(engine::di::Resolver& resolver);

  // Logs "Init SDK", brings up the analytics, then raises InitDone at once (handlers in the order added).
  void Init();

  void ShowFullScreen();
  // Keeps `rewardAction` as the pending reward (replacing an earlier one) and asks the platform to show a
  // rewarded advertisement; the platform reports through GetReward when it has been watched.
  void ShowRewardVideo(int id, std::function<void()> rewardAction);
  // The platform's report. For id 0 the pending reward is taken and run once: a duplicate or late report
  // finds nothing to run, so a reward can neither pay twice nor move the game on twice.
  void GetReward(int id);
  void SetLeaderboardScore(int score);
  void SetReadyAPI();
  // Every device counts as mobile.
  virtual bool IsMobile() const { return true; }
  Language ConvertPlatformLanguageType() const { return Language::English; }
  // One step of the full-screen advertisement timer; it never shows one.
  void AutoSave();

  float fireTimeToShowFullScreen() const { return _fireTimeToShowFullScreen; }
  bool hasPendingReward() const { return static_cast<bool>(_rewardAction); }

  engine::rx::Event<> InitDone;

 private:
  engine::platform::Platform* _platform = nullptr;
  engine::Ref<ConfigsFeature> _configsFeature;  // a component of the root scene
  float _fireTimeToShowFullScreen = 0;
  std::function<void()> _rewardAction;
  // The platform reports after a viewing; this tells its callback whether we are still there.
  std::shared_ptr<SdkFeature*> _self;
};

}  // namespace game
