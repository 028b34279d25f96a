#pragma once
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/io/scene_loader.h"

namespace engine::di {
class Resolver;
}

namespace game {

// A template's object as a child of `parent`, or at the top of the active scene, at the template's own
// local pose. On failure (a bad file, no active scene) the instance's root is null and the error is logged
// as "<who>: cannot create '<path>': <file and field>".
engine::io::SceneLoader::Instance InstantiateTemplate(engine::io::SceneLoader& loader,
                                                      const std::string& templatePath,
                                                      engine::Transform* parent, std::string_view who);

// Fills the injected fields of every component under `root`, children and inactive ones included.
void InjectTree(engine::di::Resolver& resolver, engine::Object& root);

}  // namespace game
