/*
 * Assembles a character from its template: Awake gathers the objects to inject, the setters take
 * the run-time data, and Configure checks the references, makes the model and registers the shared
 * systems. Derived builders extend Configure and supply CharacterConfig, which Configure calls.
 * The builder owns the model, and the container is given a reference to it.
 */
#include "game/characters/builders/character_builder.h"

#include <stdexcept>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/di/builder.h"
#include "engine/di/injectable.h"
#include "engine/graph/graph_owner.h"
#include "engine/io/reader.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/rig/aim_solver.h"
#include "engine/rig/ragdoll.h"
#include "engine/rig/recoil.h"
#include "game/characters/anim/character_anim_system.h"
#include "game/characters/anim/character_anims_handler.h"
#include "game/characters/character_entry_point.h"
#include "game/characters/character_facade.h"
#include "game/characters/character_model.h"
#include "game/characters/cover/character_cover_system.h"
#include "game/characters/movement/character_movement_system.h"
#include "game/characters/state/character_state_system.h"
#include "game/data/configs/characters/character_config.h"
#include "game/flow/cover_point.h"
#include "game/ui/overhead/character_hp_bar_view_model.h"

namespace game {

namespace {

// Walks depth first, a parent before its children, and lists an object once however many of its
// components take injection.
void CollectInjectable(engine::Object& object, std::vector<engine::Ref<engine::Object>>& out) {
  for (const auto& c : object.components())
    if (dynamic_cast<engine::di::Injectable*>(c.get())) {
      out.emplace_back(&object);
      break;
    }
  for (engine::Transform* child : object.transform().children()) CollectInjectable(child->object(), out);
}

}  // namespace

// Off so that the setters get their turn before Build: Configure hands the cover points to the
// model, and a route set afterwards would not be in it.
CharacterBuilder::CharacterBuilder() { autoRun = false; }

CharacterBuilder::~CharacterBuilder() = default;

CharacterBuilder& CharacterBuilder::SetCoverPoints(const std::vector<engine::Ref<CoverPoint>>& coverPoints) {
  _coverPoints = coverPoints;
  return *this;
}

CharacterBuilder& CharacterBuilder::SetPosRotParent(glm::vec3 position, glm::quat rotation,
                                                    engine::Transform* parent) {
  // The agent moves the character when there is one; the plain move is for an empty agent
  // reference.
  if (engine::nav::NavMeshAgent* agent = _navMeshAgent.Get())
    agent->Warp(position);
  else
    transform().SetPosition(position);
  transform().SetRotation(rotation);
  // Parenting comes last and keeps the world pose: placed at (5, 0, 0) under an unrotated,
  // unscaled parent at (2, 0, 0), the character stays at (5, 0, 0) in the world and its local
  // position becomes (3, 0, 0).
  transform().SetParent(parent, true);
  return *this;
}

void CharacterBuilder::Awake() {
  std::vector<engine::Ref<engine::Object>> inject;
  CollectInjectable(object(), inject);
  // Handed over before the base Awake, so the list is in place when that runs.
  SetInjectList(std::move(inject));
  LifetimeScope::Awake();
}

engine::di::Resolver& CharacterBuilder::ParentContainer() {
  engine::di::LifetimeScope* up = parent.Get();
  if (!up) throw std::runtime_error(DisplayName() + ": built without a parent scope (the root scope)");
  // Built on demand, so it does not matter whether the parent scope was built before this one
  // asked for its container.
  if (!up->built()) up->Build();
  return up->container();
}

// Throws at the first missing reference, in the order below. The ragdoll colliders and the cover
// points are not checked, so either list may be empty.
void CharacterBuilder::RequireFields() const {
  auto need = [this](bool set, const char* field) {
    if (!set) throw std::runtime_error(DisplayName() + ": field '" + field + "' is not set");
  };
  need(_characterAnimsHandler.Alive(), "_characterAnimsHandler");
  need(_characterFacade.Alive(), "_characterFacade");
  need(CharacterHpBarViewModel.Alive(), "CharacterHpBarViewModel");
  need(_transform.Alive(), "_transform");
  need(_shootAimPoint.Alive(), "_shootAimPoint");
  need(_shootToPoint.Alive(), "_shootToPoint");
  need(_weaponsSpawnContainer.Alive(), "_weaponsSpawnContainer");
  need(_animator.Alive(), "_animator");
  need(_navMeshAgent.Alive(), "_navMeshAgent");
  need(_aimSolver.Alive(), "_aimSolver");
  need(_recoil.Alive(), "_recoil");
  need(_ragdoll.Alive(), "_ragdoll");
  need(_behaviourTreeOwner.Alive(), "_behaviourTreeOwner");
}

void CharacterBuilder::Configure(engine::di::Builder& builder) {
  using engine::di::Lifetime;
  // Has to come first, because the registrations below dereference several of these references.
  RequireFields();
  _model = std::make_unique<CharacterModel>(_transform, _weaponsSpawnContainer, _shootAimPoint, _shootToPoint,
                                            _animator, _navMeshAgent, _aimSolver, _recoil, _ragdoll,
                                            _behaviourTreeOwner, _coverPoints, _ragdollColliders);
  builder.RegisterInstance(*_model);
  builder.Register<CharacterCoverSystem>(Lifetime::Scoped).As<ICharacterCoverSystem>();
  // Virtual: each kind of builder picks its own asset from the parent's container, as this scope's
  // own is still being put together.
  builder.RegisterInstance(CharacterConfig()).As<ICharacterConfig>();
  builder.RegisterInstance(*_characterAnimsHandler);
  builder.RegisterInstance(*_characterFacade);
  builder.RegisterInstance(*CharacterHpBarViewModel);
  builder.Register<CharacterStateSystem>(Lifetime::Scoped);
  builder.Register<CharacterAnimSystem>(Lifetime::Scoped);
  builder.Register<CharacterMovementSystem>(Lifetime::Scoped).As<ICharacterMovementSystem>();
  builder.RegisterEntryPoint<CharacterEntryPoint>(Lifetime::Singleton);
}

void CharacterBuilder::ReadFields(CharacterBuilder& b, const engine::io::Reader& r) {
  r.Need("_characterAnimsHandler", b._characterAnimsHandler);
  r.Need("_characterFacade", b._characterFacade);
  r.Need("_ragdollColliders", b._ragdollColliders);
  // Optional at load, since SetCharacterHpBarModel can supply the bar later; RequireFields still
  // insists on it at build time.
  r.Get("CharacterHpBarViewModel", b.CharacterHpBarViewModel);
  r.Need("_transform", b._transform);
  r.Need("_shootAimPoint", b._shootAimPoint);
  r.Need("_shootToPoint", b._shootToPoint);
  r.Need("_weaponsSpawnContainer", b._weaponsSpawnContainer);
  r.Need("_animator", b._animator);
  r.Need("_navMeshAgent", b._navMeshAgent);
  r.Need("_aimSolver", b._aimSolver);
  r.Need("_recoil", b._recoil);
  r.Need("_ragdoll", b._ragdoll);
  r.Need("_behaviourTreeOwner", b._behaviourTreeOwner);
}

}  // namespace game
