#include "game/ui/ui_factory.h"

#include "engine/di/resolver.h"
#include "game/data/configs/weapons_ui_config.h"
#include "game/tools/templates.h"

namespace game {

void UiFactory::Inject(engine::di::Resolver& resolver) {
  _weaponsUiConfig = &resolver.Resolve<WeaponsUiConfig>();
}

engine::Object* UiFactory::InstantiateWithInjection(const std::string& templatePath,
                                                    engine::Transform& parent) {
  engine::Object* root = InstantiateTemplate(templatePath, &parent, "UiFactory").root;
  if (root) InjectTree(_objectResolver, *root);
  return root;
}

}  // namespace game
