/*
 * Makes an effect from a template, injects its components from the factory's own scope, places it
 * and schedules its destruction, so a caller need not remove it.
 */
#include "game/weapons/vfx_factory.h"

#include "engine/di/resolver.h"
#include "game/tools/templates.h"

namespace game {

engine::Object* VfxFactory::SpawnEffect(const std::string& effectTemplate, engine::Transform* parent,
                                        glm::vec3 pos, glm::quat rot, float destroyTime) {
  engine::Object* effect =
      InstantiateTemplate(_resolver.Resolve<engine::io::SceneLoader>(), effectTemplate, parent, "VfxFactory")
          .root;
  if (!effect) return nullptr;
  InjectTree(_resolver, *effect);
  // Set after parenting and in world terms, so the parent's own pose does not offset the effect.
  effect->transform().SetPosition(pos);
  effect->transform().SetRotation(rot);
  engine::Destroy(*effect, destroyTime);
  return effect;
}

}  // namespace game
