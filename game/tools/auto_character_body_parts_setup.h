#pragma once
#include "engine/core/component.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// A character author's helper on a character's root: SetUp puts a CharacterBodyPart on every direct
// child that has a collider. It adds; running it twice gives such a child a second part.
class AutoCharacterBodyPartsSetup : public engine::Component {
 public:
  void SetUp();
  // Where `component` stands among its object's components (-1 when it is not there). Nothing is moved:
  // the order of components means nothing to this engine.
  int MoveComponentToTop(const engine::Component& component) const;

  // "AutoCharacterBodyPartsSetup": {}
  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game
