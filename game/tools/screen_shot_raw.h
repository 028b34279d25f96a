#pragma once
#include <filesystem>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/di/injectable.h"

namespace engine {
struct DeveloperOptions;
}
namespace engine::input {
class InputSystem;
}
namespace engine::io {
class ComponentRegistry;
}
namespace engine::render {
class RenderSystem;
}

namespace game {

// A developer tool: with the developer option on, Space saves the frame as it is drawn to
// <data folder>/<_savePath>/Name Icon.png, over the last one. Its object must be on a scope's inject list.
class ScreenShotRaw : public engine::Component, public engine::di::Injectable {
 public:
  std::string _savePath;

  void Inject(engine::di::Resolver& resolver) override;
  // The data folder; by default the game's (engine::save::DataDirFromEnvironment).
  void SetDataDir(std::filesystem::path dataDir) { _dataDir = std::move(dataDir); }

  // "ScreenShotRaw": {"_savePath": "Screenshots"}
  static void Register(engine::io::ComponentRegistry& registry);

 protected:
  void Update() override;

 private:
  engine::Routine TakeScreenShotIE();

  // Engine services of the root scope, which outlives every scene object.
  engine::input::InputSystem* _input = nullptr;
  engine::render::RenderSystem* _renderSystem = nullptr;
  const engine::DeveloperOptions* _developerOptions = nullptr;
  std::filesystem::path _dataDir;
};

}  // namespace game
