#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace game {

// The scene references every character has, as its template authors them; it never changes. So far only
// the body root, which the player's camera system follows; the others (weapon container, aim points,
// animator, navigation agent, aim solver, recoil, ragdoll, graph owner, cover points, ragdoll colliders)
// come with the characters.
class CharacterModel {
 public:
  explicit CharacterModel(engine::Ref<engine::Transform> transform) : _transform(std::move(transform)) {}

  // The character's body root.
  const engine::Ref<engine::Transform>& Transform() const { return _transform; }

 private:
  engine::Ref<engine::Transform> _transform;
};

}  // namespace game
