/*
 * Keeps a character's running stats and turns damage into a hit reaction or a death. TakeDamage
 * lowers CurrentHp, which the health bar observes, and then goes to Hit or Kill. Kill starts a
 * routine that ends in the next frame, and Revive undoes its effects. System and routine share a
 * KillState, whose counter tells a late second step that its kill is over. Inject must run before
 * Init, which reads the configured stats.
 */
#include "game/characters/stats/character_stats_system.h"

#include <glm/glm.hpp>

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/di/resolver.h"
#include "engine/graph/graph_owner.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/rig/ragdoll.h"
#include "game/characters/character_facade.h"
#include "game/characters/character_model.h"
#include "game/data/configs/characters/all_characters_config.h"
#include "game/data/configs/characters/character_config.h"
#include "game/data/configs/layers_config.h"
#include "game/services/sound_factory.h"
#include "game/tools/game_extensions.h"
#include "game/ui/overhead/character_hp_bar_view_model.h"
#include "game/weapons/vfx_factory.h"

namespace game {

namespace {

constexpr float kHitBloodLifetime = 2;
constexpr float kHitSoundLifetime = 0.5f;
// Below this distance there is no usable push direction; normalizing a zero vector would give NaN.
constexpr float kMinPushDirection = 0.00001f;

}  // namespace

CharacterStatsSystem::~CharacterStatsSystem() = default;

void CharacterStatsSystem::Inject(engine::di::Resolver& resolver) {
  _allCharactersConfig = &resolver.Resolve<AllCharactersConfig>();
  _characterModel = &resolver.Resolve<CharacterModel>();
  _vfxFactory = &resolver.Resolve<VfxFactory>();
  _soundFactory = &resolver.Resolve<SoundFactory>();
  _layersConfig = &resolver.Resolve<LayersConfig>();
  _config = &resolver.Resolve<ICharacterConfig>();
  _characterHpBarViewModel = &resolver.Resolve<CharacterHpBarViewModel>();
  _facade = &resolver.Resolve<CharacterFacade>();
}

void CharacterStatsSystem::Init() {
  // A deep copy, so that damage to this character does not write into the configured stats.
  _stats.Stats = GameExtensions::DeepCopy(_config->Stats()).Stats;
  _stats.SetStatValue(CharacterStatType::CurrentHp, _stats.GetStatValue(CharacterStatType::MaxHp));
  BindHealthBar();
}

void CharacterStatsSystem::SetStats(CharacterStats stats) {
  _stats = std::move(stats);
  // The new stats bring their own CurrentHp value, so the bar has to be bound again.
  BindHealthBar();
}

void CharacterStatsSystem::BindHealthBar() {
  _hpSubscription.Dispose();
  CharacterHpBarViewModel* bar = _characterHpBarViewModel.Get();
  if (!bar) return;
  // Copied once per binding: a later change of MaxHp does not reach the bar, while CurrentHp is
  // followed through the subscription.
  bar->MaxHp = _stats.GetStatValue(CharacterStatType::MaxHp);
  if (CharacterStat* hp = _stats.GetStat(CharacterStatType::CurrentHp))
    _hpSubscription = hp->Value.Subscribe([bar = _characterHpBarViewModel](const float& value) {
      if (CharacterHpBarViewModel* b = bar.Get()) b->CurrentHp = value;
    });
}

void CharacterStatsSystem::TakeDamage(const std::shared_ptr<DamageData>& damageData) {
  // With 30 health, 29 damage leaves 1 and leads to Hit; 30 damage leaves 0 and leads to Kill.
  // Further damage to the dead lowers the value again, and Kill returns at once.
  _stats.DecreaseStatValue(CharacterStatType::CurrentHp, damageData->Damage);
  if (_stats.GetStatValue(CharacterStatType::CurrentHp) <= 0)
    Kill(damageData);
  else
    Hit(damageData);
}

void CharacterStatsSystem::Hit(const std::shared_ptr<DamageData>& damageData) {
  if (CharacterHpBarViewModel* bar = _characterHpBarViewModel.Get()) bar->HitCommand.Execute();
  _vfxFactory->SpawnEffect(_allCharactersConfig->HitBloodEffect, nullptr, damageData->NormalPoint,
                           glm::quat(1, 0, 0, 0), kHitBloodLifetime);
  if (const std::string* sound = _allCharactersConfig->GetRandomHitSound())
    _soundFactory->CreateSFX(*sound, damageData->NormalPoint, kHitSoundLifetime);
}

struct CharacterStatsSystem::KillTargets {
  engine::Ref<engine::graph::GraphOwner> graph;
  engine::Ref<engine::rig::Ragdoll> ragdoll;
  engine::Ref<CharacterHpBarViewModel> hpBar;
  engine::Ref<engine::Object> root;
  std::vector<engine::Ref<engine::physics::Collider>> colliders;
  int killedLayer = -1;
};

// Everything is taken by value because the coroutine's frame keeps its parameters across the
// co_await; references could dangle by the next frame.
engine::Routine CharacterStatsSystem::KillIE(KillTargets targets, std::shared_ptr<DamageData> damageData,
                                             std::shared_ptr<KillState> state, uint64_t kill) {
  if (engine::graph::GraphOwner* graph = targets.graph.Get()) graph->StopGraph();
  if (engine::rig::Ragdoll* ragdoll = targets.ragdoll.Get())
    ragdoll->SetState(engine::rig::RagdollState::Dead);
  if (CharacterHpBarViewModel* bar = targets.hpBar.Get()) bar->KillCommand.Execute();
  co_await engine::NextFrame();
  // For example, a first kill starts with 1 and a revive in the same frame moves the counter to 2,
  // so this step ends here; the next kill gets 3.
  if (state->kill != kill) co_return;  // revived meanwhile: the body stays as the revive left it

  // Read now, with whatever the shooter's weapon has written into its record since.
  if (engine::physics::RigidBody* rb = damageData->HittedRb.Get()) {
    const glm::vec3 away = rb->transform().position() - damageData->DamageFromPoint;
    // Only the direction depends on the positions: a body 4 units along z from the damage point
    // and a KillForce of 50 give an impulse of (0, 0, 50), as they would at 8 units.
    if (glm::length(away) >= kMinPushDirection) rb->AddImpulse(glm::normalize(away) * damageData->KillForce);
  }
  if (targets.killedLayer < 0) co_return;
  auto move = [&](engine::Object* object) {
    // Several colliders may sit on one object, or on the root. A second entry for it would record
    // the killed layer as its old one, and RestoreLayers, going in order, would end on that.
    if (!object || object->layer() == targets.killedLayer) return;
    state->changed.push_back({engine::Ref<engine::Object>(object), object->layer()});
    object->SetLayer(targets.killedLayer);
  };
  move(targets.root.Get());
  for (const auto& collider : targets.colliders)
    if (engine::physics::Collider* c = collider.Get()) move(&c->object());
}

void CharacterStatsSystem::Kill(const std::shared_ptr<DamageData>& damageData) {
  // Without this, each further shot at the dead body would start another routine.
  if (_isKilled) return;
  _isKilled = true;
  KillTargets targets;
  targets.graph = _characterModel->BehaviourTreeOwner();
  targets.ragdoll = _characterModel->Ragdoll();
  targets.hpBar = _characterHpBarViewModel;
  if (engine::Transform* root = _characterModel->Transform().Get()) targets.root = &root->object();
  targets.colliders = _characterModel->RagdollColliders();
  targets.killedLayer = engine::Frame().layers.NameToLayer(_layersConfig->CharacterKilledRagdollLayerString);
  if (targets.killedLayer < 0)
    engine::log::Error("LayersConfig: no layer '{}' for killed characters",
                       _layersConfig->CharacterKilledRagdollLayerString);
  _killState->changed.clear();
  engine::Frame().routines.Start(KillIE(std::move(targets), damageData, _killState, ++_killState->kill),
                                 _facade);
}

void CharacterStatsSystem::RestoreLayers() {
  // Moved on even when nothing is recorded yet: after a revive in the kill's own frame, the
  // pending second step must still be turned away.
  ++_killState->kill;
  for (const KilledLayer& entry : _killState->changed)
    if (engine::Object* object = entry.object.Get()) object->SetLayer(entry.layer);
  _killState->changed.clear();
}

void CharacterStatsSystem::Revive() {
  // Health is full before the graph starts, so its nodes do not meet the dead value.
  _stats.SetStatValue(CharacterStatType::CurrentHp, _stats.GetStatValue(CharacterStatType::MaxHp));
  if (CharacterHpBarViewModel* bar = _characterHpBarViewModel.Get()) bar->ReviveCommand.Execute();
  if (engine::graph::GraphOwner* graph = _characterModel->BehaviourTreeOwner().Get()) graph->StartGraph();
  if (engine::rig::Ragdoll* ragdoll = _characterModel->Ragdoll().Get())
    ragdoll->SetState(engine::rig::RagdollState::Alive);
  RestoreLayers();
  _isKilled = false;
}

}  // namespace game
