/*
 * Creates objects from template files and fills injected fields, as two separate steps for the
 * caller to join: InstantiateTemplate does not call InjectTree.
 */
#include "game/tools/templates.h"

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/di/resolver.h"
#include "engine/io/load_error.h"
#include "engine/io/scene_loader.h"

namespace game {

engine::io::SceneLoader::Instance InstantiateTemplate(engine::io::SceneLoader& loader,
                                                      const std::string& templatePath,
                                                      engine::Transform* parent, std::string_view who) {
  engine::SceneManager& scenes = engine::Frame().scenes;
  // A parent decides the scene, so the child joins it there even when another scene is active.
  engine::Scene* scene = parent ? &parent->object().scene() : scenes.activeScene();
  if (!scene) {
    engine::log::Error("{}: cannot create '{}': no active scene", who, templatePath);
    return {};
  }
  // Only LoadError becomes a log line and an empty instance; other exceptions reach the caller.
  try {
    return loader.Instantiate(templatePath, *scene, parent);
  } catch (const engine::io::LoadError& e) {
    engine::log::Error("{}: cannot create '{}': {}", who, templatePath, e.what());
    return {};
  }
}

void InjectTree(engine::di::Resolver& resolver, engine::Object& root) {
  resolver.InjectInto(root);
  // Depth first: an object is injected before its children.
  for (engine::Transform* child : root.transform().children()) InjectTree(resolver, child->object());
}

}  // namespace game
