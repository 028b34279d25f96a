/*
 * Takes the engine to a running game in two steps: PrepareEngine fills the frame's services from
 * the asset files, then BootRoot loads the root scene and returns the scope it built.
 * PrepareEngine has to run first, since the scene loader relies on the component registry filled
 * there.
 */
#include "game/boot.h"

#include <stdexcept>

#include "engine/graph/task_registry.h"
#include "engine/io/json_file.h"
#include "engine/io/reader.h"
#include "engine/io/scene_loader.h"
#include "engine/loc/localization.h"
#include "engine/loc/terms.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/register_components.h"

namespace game {

namespace {

void LoadLayers(engine::FrameContext& f, const std::string& path) {
  nlohmann::json doc = engine::io::ReadJsonFile(path);
  engine::io::Reader r(doc, path);
  std::vector<std::string> names;
  engine::io::Read(r, names);
  try {
    f.layers.SetNames(names);
  } catch (const std::invalid_argument& e) {
    // Turns the bare argument error into a failure of the reader, which knows the file.
    r.Fail(e.what());
  }
}

}  // namespace

void PrepareEngine(engine::Loop& loop, const std::string& assetsDir) {
  engine::FrameContext& f = loop.context();
  // Must precede the Resolve calls below, which look up paths under this root.
  f.assets.SetRoot(assetsDir);
  LoadLayers(f, f.assets.Resolve("layers.json"));
  f.Service<engine::loc::Localization>().SetTerms(engine::loc::LoadTerms(f.assets.Resolve("loc/terms.json")));
  RegisterComponents(f.Service<engine::io::SceneLoader>().registry(),
                     f.Service<engine::graph::TaskRegistry>());
  loop.scenes().LoadBuildList(f.assets.Resolve("scenes/build.json"));
}

GameLifetimeScope& BootRoot(engine::Loop& loop) {
  loop.scenes().LoadSceneNow("_Root");
  auto* root = engine::di::LifetimeScope::Find<GameLifetimeScope>();
  // A scope that exists but failed to build is refused just like a missing one.
  if (!root || !root->built())
    throw std::runtime_error("the \"_Root\" scene's GameLifetimeScope did not build (see above)");
  return *root;
}

}  // namespace game
