/*
 * Adds a CharacterBodyPart to the direct children that have a Collider; deeper descendants are not
 * visited. SetUp ignores the index that MoveComponentToTop returns.
 */
#include "game/tools/auto_character_body_parts_setup.h"

#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/physics/collider.h"
#include "game/characters/body/character_body_part.h"

namespace game {

void AutoCharacterBodyPartsSetup::SetUp() {
  const engine::Transform& root = transform();
  for (int i = 0; i < root.childCount(); ++i) {
    engine::Object& child = root.GetChild(i)->object();
    if (!child.GetComponent<engine::physics::Collider>()) continue;
    MoveComponentToTop(child.AddComponent<CharacterBodyPart>());
  }
}

// Compares addresses, not types, so when an object carries two components of one type the result
// is the index of the very instance passed in: 2 for the third component.
int AutoCharacterBodyPartsSetup::MoveComponentToTop(const engine::Component& component) const {
  const auto& components = component.object().components();
  for (size_t i = 0; i < components.size(); ++i)
    if (components[i].get() == &component) return static_cast<int>(i);
  return -1;
}

void AutoCharacterBodyPartsSetup::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<AutoCharacterBodyPartsSetup>("AutoCharacterBodyPartsSetup");
}

}  // namespace game
