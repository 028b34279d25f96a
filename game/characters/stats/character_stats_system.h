#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/rx/subscription.h"
#include "game/characters/stats/i_character_stats_system.h"

namespace engine {
class Object;
}
namespace engine::di {
class Resolver;
}

namespace game {

struct AllCharactersConfig;
class CharacterModel;
class CharacterFacade;
class SoundFactory;
class VfxFactory;
struct LayersConfig;
class ICharacterConfig;
class CharacterHpBarViewModel;

// Health and death of a character. A hit lowers CurrentHp (no floor); one that leaves it above 0 shows
// the hit, one that brings it to 0 or below kills, once: the graph stops and the ragdoll goes dead at
// once, and in the next frame the body takes its push away from the shooter and moves to the
// killed-ragdoll layer. The kill records the layers it changes, so a revive gives them back.
class CharacterStatsSystem : public ICharacterStatsSystem {
 public:
  ~CharacterStatsSystem() override;
  void Inject(engine::di::Resolver& resolver);

  // The running copy of the configured stats, full health, and the health bar bound to CurrentHp.
  void Init() final;
  CharacterStats& Stats() final { return _stats; }
  void SetStats(CharacterStats stats) final;
  bool IsKilled() const final { return _isKilled; }
  void SetIsKilled(bool isKilled) final { _isKilled = isKilled; }

  void TakeDamage(const std::shared_ptr<DamageData>& damageData) override;
  void Revive() override;

 protected:
  // Health bar, blood and hit sound at the hit point.
  virtual void Hit(const std::shared_ptr<DamageData>& damageData);
  virtual void Kill(const std::shared_ptr<DamageData>& damageData);

  AllCharactersConfig* _allCharactersConfig = nullptr;
  CharacterModel* _characterModel = nullptr;
  VfxFactory* _vfxFactory = nullptr;
  SoundFactory* _soundFactory = nullptr;
  LayersConfig* _layersConfig = nullptr;
  const ICharacterConfig* _config = nullptr;
  engine::Ref<CharacterHpBarViewModel> _characterHpBarViewModel;

 private:
  struct KilledLayer {
    engine::Ref<engine::Object> object;
    int layer = 0;
  };
  // What the kill routine needs besides the record; shared with it, so the routine never reaches back
  // into this system (the character's scope may be gone by the next frame).
  struct KillState {
    uint64_t kill = 0;  // which kill is current; a revive moves it on, so a late second step does nothing
    std::vector<KilledLayer> changed;
  };
  struct KillTargets;
  // The kill's two steps, at once and in the next frame. It holds only handles, the shared record and
  // the kill state, so it does nothing to what is gone.
  static engine::Routine KillIE(KillTargets targets, std::shared_ptr<DamageData> damageData,
                                std::shared_ptr<KillState> state, uint64_t kill);
  void BindHealthBar();
  void RestoreLayers();

  CharacterStats _stats;
  bool _isKilled = false;
  CharacterFacade* _facade = nullptr;  // owner of the kill routine: it ends with the character
  std::shared_ptr<KillState> _killState = std::make_shared<KillState>();
  engine::rx::Subscription _hpSubscription;
};

}  // namespace game
