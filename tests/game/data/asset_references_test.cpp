#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/data/configs/asset_references.h"

namespace {

// Assets the configurations already name that the combat and shop work still has to add. Take a path
// off this list when its file lands; the list is empty when the game is done.
const std::set<std::string> kPending = {};

// Every template, sprite and sound the real configurations name exists under the assets folder, but the
// pending ones; and each pending one is still missing, so the list cannot go stale.
TEST(AssetReferences, EveryNamedAssetExistsButThePendingOnes) {
  engine::log::SetConsoleEnabled(false);
  const game::Configs configs = game::LoadConfigs(HC_ASSETS_DIR);
  engine::log::SetConsoleEnabled(true);
  ASSERT_TRUE(configs.errors.empty()) << configs.errors.front();

  std::set<std::string> missing;
  for (const game::AssetReference& ref : game::CollectAssetReferences(configs)) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(HC_ASSETS_DIR) / ref.path, ec)) {
      missing.insert(ref.path);
      EXPECT_TRUE(kPending.count(ref.path))
          << ref.owner << ": " << ref.field << ": no asset '" << ref.path << "'";
    }
  }
  for (const std::string& path : kPending)
    EXPECT_TRUE(missing.count(path)) << path << " exists now: take it off the pending list";
}

}  // namespace
