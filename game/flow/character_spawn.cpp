/*
 * Creates a character in two steps: InstantiateCharacter loads the template and returns its
 * builder, and BuildCharacter builds the scope. Between the two the caller sets the builder up.
 */
#include "game/flow/character_spawn.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/di/lifetime_scope.h"
#include "engine/di/resolver.h"
#include "engine/io/scene_loader.h"
#include "game/characters/builders/character_builder.h"
#include "game/tools/templates.h"

namespace game {

CharacterBuilder* InstantiateCharacter(const std::string& templatePath, engine::Transform& container,
                                       engine::di::LifetimeScope& root, std::string_view who) {
  engine::io::SceneLoader::Instance made =
      InstantiateTemplate(root.container().Resolve<engine::io::SceneLoader>(), templatePath, &container, who);
  if (!made.root) return nullptr;
  auto* builder = made.root->GetComponent<CharacterBuilder>();
  if (!builder) {
    engine::log::Error("{}: '{}' has no character builder on its root object", who, templatePath);
    engine::DestroyImmediate(*made.root);
    return nullptr;
  }
  // Must be set before Build runs, since the character's scope is built under this parent.
  builder->parent = &root;
  return builder;
}

bool BuildCharacter(CharacterBuilder& builder, std::string_view who) {
  try {
    builder.Build();
  } catch (const std::exception& e) {
    engine::log::Error("{}: {} did not build: {}", who, builder.DisplayName(), e.what());
    // The builder is destroyed along with its object, so the message that uses its name comes
    // first and the caller must drop its pointer on false.
    engine::DestroyImmediate(builder.object());
    return false;
  }
  return true;
}

}  // namespace game
