#pragma once
#include "engine/core/component.h"
#include "engine/di/injectable.h"
#include "game/data/types/money_type.h"

namespace engine {
struct DeveloperOptions;
}
namespace engine::input {
class InputSystem;
}
namespace engine::io {
class ComponentRegistry;
}

namespace game {

class MoneyFeature;
class PlayerFactory;
class PlayerFeature;
class PlayerCharacterFacade;

// Developer shortcuts on the root scene: money, moving the playing player on, killing it. Nothing in the
// game calls them; with the developer option on, keys do (kCashKey and the rest). The two player cheats do
// nothing while no level player lives.
class CheatsFeature : public engine::Component, public engine::di::Injectable {
 public:
  static constexpr float kKillDamage = 99999;
  // The developer keys and what they add.
  static constexpr const char* kCashKey = "f5";
  static constexpr const char* kGoldKey = "f6";
  static constexpr const char* kMoveKey = "f7";
  static constexpr const char* kKillKey = "f8";
  static constexpr int kCashPerKey = 1000;
  static constexpr int kGoldPerKey = 100;

  void Inject(engine::di::Resolver& resolver) override;

  // The balance of `type` grows by `amount` (a negative one lowers it, with no floor); saved at the next
  // save point.
  void IncreaseMoney(MoneyType type, int amount);
  // PlayerFeature::TryMoveToNextPoint now, as after a wave is spawned: the player moves on only when the
  // wave at the level's counter is not the first and asks for it. Nothing at the route's last point.
  void PlayerMoveToNextPoint();
  // A fresh hit of 99999 with no owner and no body, straight into the player's stats.
  void KillPlayer();

  // "CheatsFeature": {}
  static void Register(engine::io::ComponentRegistry& registry);

 protected:
  void Update() override;

 private:
  PlayerCharacterFacade* LevelPlayer() const;

  // Of the root scope, which outlives this component's use.
  MoneyFeature* _moneyFeature = nullptr;
  PlayerFactory* _playerFactory = nullptr;
  PlayerFeature* _playerFeature = nullptr;
  engine::input::InputSystem* _input = nullptr;
  const engine::DeveloperOptions* _developerOptions = nullptr;
};

}  // namespace game
