/*
 * Answers the weapons interface with constants and no-ops, and records in public fields what the
 * stats, cover and model dependencies hold when Init runs. Inject has to come before Init, which
 * dereferences the stored pointers without a check. Among the interface calls, the attack target
 * and the reload event are backed by a field.
 */
#pragma once
// A weapons system without a weapon, for the characters built before the weapons exist. Its Init notes
// what the systems initialised before it have done.
#include "engine/di/resolver.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/rx/event.h"
#include "game/characters/character_model.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"

namespace test {

class StandInWeaponsSystem final : public game::ICharacterWeaponsSystem {
 public:
  void Inject(engine::di::Resolver& resolver) {
    _stats = &resolver.Resolve<game::ICharacterStatsSystem>();
    _cover = &resolver.Resolve<game::ICharacterCoverSystem>();
    _model = &resolver.Resolve<game::CharacterModel>();
  }
  void Init() override {
    ++inits;
    sawStats = !_stats->Stats().Stats.empty();
    sawCoverPoint = static_cast<bool>(_cover->CurrentCoverPoint());
    // With no agent on the model this stores -1, which is also the starting value, so inits tells
    // whether Init ran at all.
    sawAgentSpeed = _model->NavMeshAgent() ? _model->NavMeshAgent()->speed : -1;
  }
  // Null stands for an empty hand; WeaponInHand turns it into a null configuration, while code
  // that follows the pointer directly needs its own check.
  game::WeaponFacade* SelectedSpawnedWeaponFacade() const override { return nullptr; }
  void SetSelectedSpawnedWeaponFacade(game::WeaponFacade*) override {}
  glm::vec3 AttackTargetPos() const override { return target; }
  void SetAttackTargetPos(glm::vec3 p) override { target = p; }
  engine::rx::Event<>& ReloadDone() override { return reloadDone; }
  void SelectWeapon() override {}
  void SpawnSelectedWeapon() override {}
  void Attack() override {}
  void GoToAim(bool) override {}
  void SetAimTarget() override {}
  bool CheckCanAttack() override { return false; }
  bool CheckHaveAmmo() override { return true; }

  int inits = 0;
  bool sawStats = false, sawCoverPoint = false;
  float sawAgentSpeed = -1;
  glm::vec3 target{0.0f};
  engine::rx::Event<> reloadDone{engine::rx::Raise::Snapshot};

 private:
  game::ICharacterStatsSystem* _stats = nullptr;
  game::ICharacterCoverSystem* _cover = nullptr;
  game::CharacterModel* _model = nullptr;
};

}  // namespace test
