#include "game/flow/level_lifetime_scope.h"

#include "engine/io/component_registry.h"
#include "game/flow/level.h"

namespace game {

LevelLifetimeScope::LevelLifetimeScope() { autoRun = false; }

void LevelLifetimeScope::Configure(engine::di::Builder& builder) {
  // Nothing resolves the level from here (the current level is LevelsFactory::Level()); it is registered
  // so the level's own objects could.
  if (Level* level = _level.Get()) builder.RegisterInstance(*level);
}

void LevelLifetimeScope::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<LevelLifetimeScope>("LevelLifetimeScope",
                                        [](LevelLifetimeScope& s, const engine::io::Reader& r) {
                                          r.Get("_level", s._level);
                                          r.Get("autoRun", s.autoRun);
                                        });
}

}  // namespace game
