#pragma once
#include "engine/core/ref.h"
#include "engine/di/lifetime_scope.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class Level;

// The scope of a level scene, a child of the root scope. The level loader builds it once the scene has
// loaded; it never builds itself.
class LevelLifetimeScope : public engine::di::LifetimeScope {
 public:
  LevelLifetimeScope();

  engine::Ref<Level> _level;  // the Level of the same scene

  // "LevelLifetimeScope": {"_level": "Level", "autoRun": false}
  static void Register(engine::io::ComponentRegistry& registry);

 protected:
  void Configure(engine::di::Builder& builder) override;
};

}  // namespace game
