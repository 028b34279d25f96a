#pragma once
#include <string>
#include <string_view>

#include "engine/core/transform.h"

namespace engine::di {
class LifetimeScope;
}

namespace game {

class CharacterBuilder;

// A character template's object under `container`, its scope to be built under `root`; the builder of its
// root object, or null when the template does not load or carries no builder (logged as "<who>: ...",
// nothing left behind).
CharacterBuilder* InstantiateCharacter(const std::string& templatePath, engine::Transform& container,
                                       engine::di::LifetimeScope& root, std::string_view who);

// Builds the character's scope once its setters have run. On failure the error is logged, the character's
// object destroyed at once, and false returned.
bool BuildCharacter(CharacterBuilder& builder, std::string_view who);

}  // namespace game
