#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/di/lifetime_scope.h"

namespace engine::anim {
class Animator;
}
namespace engine::nav {
class NavMeshAgent;
}
namespace engine::rig {
class AimSolver;
class Recoil;
class Ragdoll;
}  // namespace engine::rig
namespace engine::graph {
class GraphOwner;
}
namespace engine::physics {
class Collider;
}
namespace engine::io {
class Reader;
}

namespace game {

class ICharacterConfig;
class CharacterAnimsHandler;
class CharacterFacade;
class CharacterHpBarViewModel;
class CharacterModel;
class CoverPoint;

// The scope at the root of every character template (the player, the menu's preview player, each enemy).
// It never builds itself: a factory instantiates the template, hands over the run-time data through the
// setters, sets `parent` to the root scope and calls Build. Building registers the character's model,
// systems and entry point, injects every component of the character's objects that takes injection
// (the facade, the body parts, ...) and runs the entry points, so the character stands ready when Build
// returns. Destroying the root object ends the character: its graph stops first, while every system is
// still there (the graph owner stops on disable, and every component of a destroyed subtree is disabled
// before any is destroyed), then the scope is disposed with the builder.
class CharacterBuilder : public engine::di::LifetimeScope {
 public:
  CharacterBuilder();
  ~CharacterBuilder() override;

  // The route, copied: later changes to the caller's list do not reach the character. Before Build.
  CharacterBuilder& SetCoverPoints(const std::vector<engine::Ref<CoverPoint>>& coverPoints);
  // Now: the agent (and so the character) onto the mesh at `position`, the root turned to `rotation`,
  // then the root made a child of `parent` (none: the top of its scene) keeping its world pose.
  CharacterBuilder& SetPosRotParent(glm::vec3 position, glm::quat rotation, engine::Transform* parent);

  // The health bar this character's stats drive.
  engine::Ref<game::CharacterHpBarViewModel> CharacterHpBarViewModel;

  // Authored references. `_transform` is the builder's own object (the body root that carries the agent
  // and the facade), so its object owns the character's shots and destroying it disposes the scope.
  engine::Ref<CharacterAnimsHandler> _characterAnimsHandler;
  engine::Ref<CharacterFacade> _characterFacade;
  std::vector<engine::Ref<engine::physics::Collider>> _ragdollColliders;
  engine::Ref<engine::Transform> _transform;
  engine::Ref<engine::Transform> _shootAimPoint;
  engine::Ref<engine::Transform> _shootToPoint;
  engine::Ref<engine::Transform> _weaponsSpawnContainer;
  engine::Ref<engine::anim::Animator> _animator;
  engine::Ref<engine::nav::NavMeshAgent> _navMeshAgent;
  engine::Ref<engine::rig::AimSolver> _aimSolver;
  engine::Ref<engine::rig::Recoil> _recoil;
  engine::Ref<engine::rig::Ragdoll> _ragdoll;
  engine::Ref<engine::graph::GraphOwner> _behaviourTreeOwner;

  // The model made by the build; null before.
  CharacterModel* model() const { return _model.get(); }

 protected:
  // Steps 1 to 10 of every character.
  void Configure(engine::di::Builder& builder) override;
  // The character's configuration asset, from the root scope.
  virtual ICharacterConfig& CharacterConfig() = 0;
  // Every object of the character that has a component taking injection, unless a list was given.
  void Awake() override;

  // The scope the build will hang under, built; throws naming this scope when there is none.
  engine::di::Resolver& ParentContainer();
  // The fields every character template has, and the error for a reference the build cannot do without.
  static void ReadFields(CharacterBuilder& b, const engine::io::Reader& r);
  void RequireFields() const;

 private:
  std::vector<engine::Ref<CoverPoint>> _coverPoints;  // none until SetCoverPoints
  std::unique_ptr<CharacterModel> _model;
};

}  // namespace game
