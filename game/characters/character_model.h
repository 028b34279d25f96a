#pragma once
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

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

namespace game {

class CoverPoint;

// The scene references every character has, as its template authors them, and the cover route its
// spawner handed over. One per character, made by its builder; it never changes. The references read as
// null once their objects are gone (a level unloading under a running routine).
class CharacterModel {
 public:
  CharacterModel(engine::Ref<engine::Transform> transform,
                 engine::Ref<engine::Transform> weaponsSpawnContainer,
                 engine::Ref<engine::Transform> shootAimPoint, engine::Ref<engine::Transform> shootToPoint,
                 engine::Ref<engine::anim::Animator> animator,
                 engine::Ref<engine::nav::NavMeshAgent> navMeshAgent,
                 engine::Ref<engine::rig::AimSolver> aimSolver, engine::Ref<engine::rig::Recoil> recoil,
                 engine::Ref<engine::rig::Ragdoll> ragdoll,
                 engine::Ref<engine::graph::GraphOwner> behaviourTreeOwner,
                 std::vector<engine::Ref<CoverPoint>> coverPoints,
                 std::vector<engine::Ref<engine::physics::Collider>> ragdollColliders)
      : _transform(std::move(transform)),
        _weaponsSpawnContainer(std::move(weaponsSpawnContainer)),
        _shootAimPoint(std::move(shootAimPoint)),
        _shootToPoint(std::move(shootToPoint)),
        _animator(std::move(animator)),
        _navMeshAgent(std::move(navMeshAgent)),
        _aimSolver(std::move(aimSolver)),
        _recoil(std::move(recoil)),
        _ragdoll(std::move(ragdoll)),
        _behaviourTreeOwner(std::move(behaviourTreeOwner)),
        _coverPoints(std::move(coverPoints)),
        _ragdollColliders(std::move(ragdollColliders)) {}

  // The body root: turned and moved by the cover system; its object owns the character's shots.
  const engine::Ref<engine::Transform>& Transform() const { return _transform; }
  // Parent of the weapon in the hand.
  const engine::Ref<engine::Transform>& WeaponsSpawnContainer() const { return _weaponsSpawnContainer; }
  // The aim solver's target; the weapons system moves it.
  const engine::Ref<engine::Transform>& ShootAimPoint() const { return _shootAimPoint; }
  // Where others aim on this character.
  const engine::Ref<engine::Transform>& ShootToPoint() const { return _shootToPoint; }
  const engine::Ref<engine::anim::Animator>& Animator() const { return _animator; }
  const engine::Ref<engine::nav::NavMeshAgent>& NavMeshAgent() const { return _navMeshAgent; }
  const engine::Ref<engine::rig::AimSolver>& AimSolver() const { return _aimSolver; }
  const engine::Ref<engine::rig::Recoil>& Recoil() const { return _recoil; }
  const engine::Ref<engine::rig::Ragdoll>& Ragdoll() const { return _ragdoll; }
  const engine::Ref<engine::graph::GraphOwner>& BehaviourTreeOwner() const { return _behaviourTreeOwner; }
  // The route, in order; the builder's own copy of the spawner's list.
  const std::vector<engine::Ref<CoverPoint>>& CoverPoints() const { return _coverPoints; }
  // Moved to the killed-ragdoll layer at death.
  const std::vector<engine::Ref<engine::physics::Collider>>& RagdollColliders() const {
    return _ragdollColliders;
  }

 private:
  engine::Ref<engine::Transform> _transform;
  engine::Ref<engine::Transform> _weaponsSpawnContainer;
  engine::Ref<engine::Transform> _shootAimPoint;
  engine::Ref<engine::Transform> _shootToPoint;
  engine::Ref<engine::anim::Animator> _animator;
  engine::Ref<engine::nav::NavMeshAgent> _navMeshAgent;
  engine::Ref<engine::rig::AimSolver> _aimSolver;
  engine::Ref<engine::rig::Recoil> _recoil;
  engine::Ref<engine::rig::Ragdoll> _ragdoll;
  engine::Ref<engine::graph::GraphOwner> _behaviourTreeOwner;
  std::vector<engine::Ref<CoverPoint>> _coverPoints;
  std::vector<engine::Ref<engine::physics::Collider>> _ragdollColliders;
};

}  // namespace game
