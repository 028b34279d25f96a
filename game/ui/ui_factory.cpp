#include "game/ui/ui_factory.h"

#include <vector>

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "engine/io/load_error.h"
#include "engine/io/scene_loader.h"
#include "game/data/configs/weapons_ui_config.h"

namespace game {

namespace {

void InjectTree(engine::di::Resolver& resolver, engine::Object& object) {
  resolver.InjectInto(object);
  for (engine::Transform* child : object.transform().children()) InjectTree(resolver, child->object());
}

}  // namespace

void UiFactory::Inject(engine::di::Resolver& resolver) {
  _weaponsUiConfig = &resolver.Resolve<WeaponsUiConfig>();
}

engine::Object* UiFactory::InstantiateWithInjection(const std::string& templatePath,
                                                    engine::Transform& parent) {
  engine::Object* root = nullptr;
  try {
    root = engine::Frame().scenes.loader().Instantiate(templatePath, parent.object().scene(), &parent).root;
  } catch (const engine::io::LoadError& e) {
    engine::log::Error("UiFactory: cannot create '{}': {}", templatePath, e.what());
    return nullptr;
  }
  InjectTree(_objectResolver, *root);
  return root;
}

}  // namespace game
