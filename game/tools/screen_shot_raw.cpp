/*
 * Turns a key press into a PNG on disk. Update checks the key and starts a routine, which waits
 * for the end of the frame, settles the path, reads the pixels back, creates the folder and writes
 * the file. A step that fails logs an error and ends the routine, so later steps can rely on the
 * earlier ones.
 */
#include "game/tools/screen_shot_raw.h"

#include <cstdint>
#include <vector>

#include "engine/core/developer_options.h"
#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "engine/input/input_system.h"
#include "engine/io/component_registry.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/save/data_dir.h"
#include "game/tools/capture_files.h"

namespace game {

namespace {

engine::input::Key SpaceKey() {
  engine::input::Key key = 0;
  engine::input::KeyFromName("space", key);
  return key;
}

}  // namespace

void ScreenShotRaw::Inject(engine::di::Resolver& resolver) {
  _input = &resolver.Resolve<engine::input::InputSystem>();
  _renderSystem = &resolver.Resolve<engine::render::RenderSystem>();
  _developerOptions = &resolver.Resolve<engine::DeveloperOptions>();
}

void ScreenShotRaw::Update() {
  // Looked up on the first Update that runs and then shared by every instance.
  static const engine::input::Key kSpace = SpaceKey();
  // Inject sets _renderSystem before _developerOptions, so passing this test also means the
  // pointer that the routine uses unchecked is set.
  if (!_input || !_developerOptions || !_developerOptions->enabled) return;
  if (_input->keyboard().pressedThisFrame(kSpace)) StartRoutine(TakeScreenShotIE());
}

engine::Routine ScreenShotRaw::TakeScreenShotIE() {
  co_await engine::EndOfFrame{};
  const std::filesystem::path dataDir = _dataDir.empty() ? engine::save::DataDirFromEnvironment() : _dataDir;
  std::filesystem::path path;
  std::string error;
  if (!ScreenShotPath(dataDir, _savePath, path, error)) {
    engine::log::Error("Screenshot not saved: {}", error);
    co_return;
  }
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  if (!_renderSystem->renderer().Capture(rgba, width, height)) {
    engine::log::Error("Screenshot not saved to {}: the renderer has no pixels", path.string());
    co_return;
  }
  // With ec, a file-system failure is reported here instead of thrown; a folder that already
  // exists is no error.
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    engine::log::Error("Screenshot not saved to {}: cannot create its folder: {}", path.string(),
                       ec.message());
    co_return;
  }
  if (!engine::render::WritePng(path.string(), rgba, width, height)) {
    engine::log::Error("Screenshot not saved to {}", path.string());  // the reason is logged above
    co_return;
  }
  engine::log::Info("Screenshot saved to: {}", path.string());
}

void ScreenShotRaw::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<ScreenShotRaw>("ScreenShotRaw", [](ScreenShotRaw& c, const engine::io::Reader& r) {
    r.Get("_savePath", c._savePath);
  });
}

}  // namespace game
