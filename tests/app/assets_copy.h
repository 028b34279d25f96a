#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace test {

// A copy of the build's assets folder for one test to change, with a data folder of its own; both go
// with it.
class AssetsCopy {
 public:
  AssetsCopy() : root_(::testing::TempDir() + "hc-assets-" + std::to_string(::getpid()) + "-" + Name()) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    std::filesystem::copy(HC_ASSETS_DIR, assets(), std::filesystem::copy_options::recursive);
  }
  ~AssetsCopy() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  AssetsCopy(const AssetsCopy&) = delete;
  AssetsCopy& operator=(const AssetsCopy&) = delete;

  std::filesystem::path assets() const { return root_ / "assets"; }
  std::filesystem::path data() const { return root_ / "data"; }

  // Changes the JSON file at `path` (under the copy) in place.
  void Edit(const std::string& path, const std::function<void(nlohmann::json&)>& edit) const {
    nlohmann::json doc;
    std::ifstream(assets() / path) >> doc;
    edit(doc);
    std::ofstream(assets() / path) << doc.dump(1);
  }

  // Runs the game on the copy (`prefix` goes before the command, e.g. a wrapper) and returns its exit
  // code; `output` gets what it printed.
  int Run(const std::string& args, std::string& output, const std::string& prefix = "") const {
    const std::string cmd = "XDG_DATA_HOME='" + data().string() + "' " + prefix + std::string(HC_GAME_EXE) +
                            " --assets '" + assets().string() + "' " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    output.clear();
    while (fgets(buf, sizeof buf, p)) output += buf;
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  static std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
  std::filesystem::path root_;
};

}  // namespace test
