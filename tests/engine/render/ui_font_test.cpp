/*
 * Looks up a font with FindUiFont inside a scratch folder that the fixture creates before and
 * deletes after each test, so the test decides which files exist and not the machine. One test
 * adds the files one after the other to see which place wins; the other adds none and reads the
 * error text.
 */
#include "engine/render/ui_font.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct UiFont : ::testing::Test {
  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path assets = fs::path(::testing::TempDir()) / ("hc-font-" + std::to_string(::getpid()));
  UiFont() { fs::create_directories(assets); }
  ~UiFont() override { fs::remove_all(assets); }
};

TEST_F(UiFont, TheAssetsFolderComesFirstThenTheInstalledPackage) {
  const fs::path installed = assets / "installed.ttf";
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // lookup.
  std::ofstream(installed) << "font";
  EXPECT_EQ(engine::render::FindUiFont(assets, installed), installed.string());
  fs::create_directories(assets / "fonts");
  std::ofstream(assets / "fonts" / "DejaVuSans.ttf") << "font";
  EXPECT_EQ(engine::render::FindUiFont(assets, installed), (assets / "fonts" / "DejaVuSans.ttf").string());
}

TEST_F(UiFont, NoFontAnywhereIsAnErrorNamingBothPlaces) {
  const fs::path installed = assets / "not-installed.ttf";
  try {
    engine::render::FindUiFont(assets, installed);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find((assets / "fonts" / "DejaVuSans.ttf").string()), std::string::npos) << what;
    EXPECT_NE(what.find(installed.string()), std::string::npos) << what;
    EXPECT_NE(what.find("fonts-dejavu-core"), std::string::npos) << what;
  }
}

}  // namespace
