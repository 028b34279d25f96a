// Where the capture tools write, and how a frame's transparency is worked out from two backgrounds.
#include "game/tools/capture_files.h"

#include <array>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/tools/transparent_pixels.h"
#include "tests/case_name.h"
#include "tests/game/tools/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// One save path and the file it must lead to; the empty expected string doubles as the mark for a
// refusal.
struct PathCase {
  std::string name;
  std::string savePath;
  std::string expected;  // under /data; empty: refused
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

struct ScreenShotPaths : ::testing::TestWithParam<PathCase> {};

TEST_P(ScreenShotPaths, StayUnderTheDataFolder) {
  const PathCase& c = GetParam();
  fs::path out;
  std::string error;
  const bool ok = game::ScreenShotPath("/data", c.savePath, out, error);
  // A refusal must also quote the offending path in its error, so that whoever set it can find it.
  if (c.expected.empty()) {
    EXPECT_FALSE(ok) << out;
    EXPECT_NE(error.find(c.savePath), std::string::npos) << error;
  } else {
    // Fatal, because the output path means nothing after a refusal.
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(out, fs::path(c.expected));
  }
}

// Leading separators of both kinds are dropped before the rest is joined to the data folder, so
// "/Shots" can't replace the root as an absolute path would. A ".." is refused wherever it stands,
// even in "Shots/../../x", where it follows an ordinary folder.
INSTANTIATE_TEST_SUITE_P(
    Paths, ScreenShotPaths,
    ::testing::Values(PathCase{"a folder name", "Shots", "/data/Shots/Name Icon.png"},
                      PathCase{"a leading slash is stripped", "/Shots", "/data/Shots/Name Icon.png"},
                      PathCase{"several leading separators are stripped", "//\\Shots/Today",
                               "/data/Shots/Today/Name Icon.png"},
                      PathCase{"empty is the data folder itself", "", "/data/Name Icon.png"},
                      PathCase{"only separators is the data folder itself", "///", "/data/Name Icon.png"},
                      PathCase{"a parent step is refused", "../Shots", ""},
                      PathCase{"a parent step after a slash is refused", "/../../etc", ""},
                      PathCase{"a parent step inside is refused", "Shots/../../x", ""}),
    [](const auto& info) { return test::CaseName(info.param.name); });

TEST(RecorderFiles, FramesAreNumberedFromZeroInTheFirstFreeFolder) {
  // Numbers are padded to four digits, which keeps names in frame order when sorted as text up to
  // 9999; a longer number is written in full, not cut.
  EXPECT_EQ(game::FrameFileName(0), "0000 shot.png");
  EXPECT_EQ(game::FrameFileName(23), "0023 shot.png");
  EXPECT_EQ(game::FrameFileName(12345), "12345 shot.png");

  test::TempFolder data;
  EXPECT_EQ(game::FreeFolder(data.path(), "Screenshots"), data.path() / "Screenshots");
  // The folder is created between the calls because the answer depends on what exists on disk: the
  // bare name first, then the suffixes 1, 2 and so on.
  fs::create_directories(data.path() / "Screenshots");
  EXPECT_EQ(game::FreeFolder(data.path(), "Screenshots"), data.path() / "Screenshots1");
  fs::create_directories(data.path() / "Screenshots1");
  EXPECT_EQ(game::FreeFolder(data.path(), "Screenshots"), data.path() / "Screenshots2");
}

// The same pixel drawn over black and over white as RGB, and the RGBA that must be recovered from
// the two.
struct AlphaCase {
  std::string name;
  std::array<uint8_t, 3> overBlack, overWhite;
  std::array<uint8_t, 4> expected;
};
void PrintTo(const AlphaCase& c, std::ostream* os) { *os << c.name; }

struct TransparentPixels : ::testing::TestWithParam<AlphaCase> {};

TEST_P(TransparentPixels, ComeFromTheFrameOverBlackAndOverWhite) {
  const AlphaCase& c = GetParam();
  const std::array<uint8_t, 4> p = game::TransparentPixel(c.overBlack.data(), c.overWhite.data());
  // The casts print numbers; a uint8_t sent to a stream would come out as a character.
  EXPECT_EQ(p, c.expected) << int(p[0]) << " " << int(p[1]) << " " << int(p[2]) << " " << int(p[3]);
}

// The expected values follow from alpha = 255 - (white - black) in the red channel, and colour =
// black * 255 / alpha. Half cover: 255 - (191 - 64) = 128, and 64 * 255 / 128 = 127.5 gives 128.
// In the row that clamps alpha, the colour is divided by the value before the clamp: 255 + 10 =
// 265, so 100 * 255 / 265 gives 96. In the last row alpha is 205, and green 250 * 255 / 205 = 311
// is cut to 255.
INSTANTIATE_TEST_SUITE_P(
    Alpha, TransparentPixels,
    ::testing::Values(
        AlphaCase{"the background alone is transparent", {0, 0, 0}, {255, 255, 255}, {0, 0, 0, 0}},
        AlphaCase{"an opaque surface keeps its colour", {200, 40, 90}, {200, 40, 90}, {200, 40, 90, 255}},
        AlphaCase{
            "half cover divides the colour by its alpha", {64, 32, 0}, {191, 160, 128}, {128, 64, 0, 128}},
        AlphaCase{"darker over white than over black clamps alpha to 1",
                  {100, 100, 100},
                  {90, 90, 90},
                  {96, 96, 96, 255}},
        AlphaCase{"a colour past full after the division clamps to 255",
                  {200, 250, 10},
                  {250, 250, 60},
                  {249, 255, 12, 205}}),
    [](const auto& info) { return test::CaseName(info.param.name); });

TEST(TransparentImages, AreComposedPixelByPixel) {
  // Two RGBA pixels, background then opaque surface. The inputs' own alpha of 255 isn't carried
  // over: the first pixel must come out with 0. The output starts empty, so the function has to
  // size it.
  const std::vector<uint8_t> black{0, 0, 0, 255, 200, 40, 90, 255};
  const std::vector<uint8_t> white{255, 255, 255, 255, 200, 40, 90, 255};
  std::vector<uint8_t> out;
  game::ComposeTransparent(black, white, out);
  EXPECT_EQ(out, (std::vector<uint8_t>{0, 0, 0, 0, 200, 40, 90, 255}));
}

}  // namespace
