// The data-only tools, the body-part helper and how scenes author the scene utilities.
#include <array>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/graph/task_registry.h"
#include "engine/io/scene_loader.h"
#include "engine/physics/box_collider.h"
#include "game/characters/body/character_body_part.h"
#include "game/register_components.h"
#include "game/tools/auto_character_body_parts_setup.h"
#include "game/tools/gravity_multiplier.h"
#include "game/tools/marker.h"
#include "game/tools/rotate.h"
#include "game/tools/rotate_sky.h"
#include "game/tools/rotate_to_camera.h"
#include "game/tools/screen_shot_raw.h"
#include "game/tools/transparent_background_screenshot_recorder.h"
#include "game/tools/unique_id.h"

namespace {

struct SceneToolsTest : ::testing::Test {
  engine::Loop loop;
  // Initialised through loop, so loop has to stay declared above it. The scene's name matters: it
  // becomes the prefix of the generated ids.
  engine::Scene& scene = loop.scenes().CreateScene("Level_3");
};

TEST_F(SceneToolsTest, UniqueIdsAreTheSceneNameAndARandomVersion4Uuid) {
  auto& a = scene.CreateObject("A").AddComponent<game::UniqueId>();
  auto& b = scene.CreateObject("B").AddComponent<game::UniqueId>();
  EXPECT_EQ(a.Id, "");
  a.GenerateId();
  b.GenerateId();
  // After the scene name and an underscore come 36 characters. The third group starts with 4, the
  // version; the fourth starts with 8, 9, a or b, because its top two bits are fixed to 10 and the
  // other two are free.
  const std::regex form("Level_3_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  EXPECT_TRUE(std::regex_match(a.Id, form)) << a.Id;
  EXPECT_TRUE(std::regex_match(b.Id, form)) << b.Id;
  EXPECT_NE(a.Id, b.Id);
  const std::string before = a.Id;
  a.GenerateId();
  EXPECT_NE(a.Id, before) << "each call makes a new one";

  // All ones and then all zeros reveal which bits are forced. Byte 6 keeps its low half and gets 4
  // as its high half, so 0xFF becomes 0x4F and 0x00 becomes 0x40. Byte 8 keeps its low six bits,
  // so 0xFF becomes 0xBF and 0x00 becomes 0x80.
  std::array<uint8_t, 16> ones;
  ones.fill(0xFF);
  EXPECT_EQ(game::UuidV4Text(ones), "ffffffff-ffff-4fff-bfff-ffffffffffff") << "version and variant bits set";
  EXPECT_EQ(game::UuidV4Text({}), "00000000-0000-4000-8000-000000000000");
}

TEST_F(SceneToolsTest, BodyPartsGoOnDirectChildrenWithACollider) {
  // The tree is Character with the children Head and Bare, and Hand below Bare. At first only Hand
  // has a collider, which separates "has a collider" from "is a direct child".
  engine::Object& root = scene.CreateObject("Character");
  auto& setup = root.AddComponent<game::AutoCharacterBodyPartsSetup>();
  engine::Object& head = scene.CreateObject("Head");
  head.transform().SetParent(&root.transform());
  engine::Object& bare = scene.CreateObject("Bare");
  bare.transform().SetParent(&root.transform());
  engine::Object& hand = scene.CreateObject("Hand");
  hand.transform().SetParent(&bare.transform());
  hand.AddComponent<engine::physics::BoxCollider>();  // a grandchild: not the helper's business
  const auto parts = [](const engine::Object& o) {
    std::vector<game::CharacterBodyPart*> found;
    o.GetComponents(found);
    return found.size();
  };

  setup.SetUp();
  EXPECT_EQ(parts(head) + parts(bare) + parts(hand), 0u) << "no child has a collider yet";

  // Head now meets both conditions. Bare still lacks a collider and Hand is still one level too
  // deep, so the same call gives a part to Head alone.
  head.AddComponent<engine::physics::BoxCollider>();
  setup.SetUp();
  EXPECT_EQ(parts(head), 1u);
  EXPECT_EQ(parts(bare), 0u);
  EXPECT_EQ(parts(hand), 0u);
  // SetUp does not check for a part that is already there, so it is not idempotent: over the three
  // calls Head's count goes 0, 1, 2.
  setup.SetUp();
  EXPECT_EQ(parts(head), 2u) << "a second run adds a second part";
  // The result is the component's index on its own object. Head lists the collider at 0 and the
  // parts at 1 and 2, so its last component gives 2; setup is the first on the root and gives 0.
  EXPECT_EQ(setup.MoveComponentToTop(*head.components().back()), 2)
      << "collider, part, part: found, not moved";
  EXPECT_EQ(setup.MoveComponentToTop(setup), 0);
}

TEST_F(SceneToolsTest, ScenesAuthorEveryToolWithItsFields) {
  // Registration has to come before the scene is populated, since the JSON names its components
  // only by their type strings.
  game::RegisterComponents(loop.context().Service<engine::io::SceneLoader>().registry(),
                           loop.context().Service<engine::graph::TaskRegistry>());
  engine::Scene& authored = loop.scenes().CreateScene("T");
  loop.context().Service<engine::io::SceneLoader>().PopulateAsleep(authored,
                                                                   nlohmann::json::parse(R"({"objects": [
    {"name": "A", "components": [
      {"type": "Rotate", "x": 1, "y": -2, "z": 0.5},
      {"type": "RotateSky", "RotateSpeed": 3},
      {"type": "RotateToCamera", "_reverse": true},
      {"type": "GravityMultiplier", "IsOn": false, "_gravityMultiplier": 4},
      {"type": "Marker", "Color": [0, 1, 0, 1], "Radius": 2.5},
      {"type": "UniqueId", "Id": "Level_1_x"},
      {"type": "ScreenShotRaw", "_savePath": "Shots"},
      {"type": "TransparentBackgroundScreenshotRecorder", "folderBaseName": "Take", "frameRate": 30,
       "framesToCapture": 5},
      {"type": "AutoCharacterBodyPartsSetup"}]},
    {"name": "Defaults", "components": [{"type": "Marker"}, {"type": "GravityMultiplier"},
                                         {"type": "TransparentBackgroundScreenshotRecorder"}]}]})"),
                                                                   "tools.json");
  const engine::Object& a = *authored.Find("A");
  EXPECT_EQ(a.GetComponent<game::Rotate>()->y, -2);
  EXPECT_EQ(a.GetComponent<game::RotateSky>()->RotateSpeed, 3);
  EXPECT_TRUE(a.GetComponent<game::RotateToCamera>()->_reverse);
  // For the types that also appear on the "Defaults" object, the authored values differ from the
  // defaults checked below, such as 4 against 2 for the multiplier, so a field that was not read
  // cannot pass by chance.
  EXPECT_FALSE(a.GetComponent<game::GravityMultiplier>()->IsOn);
  EXPECT_EQ(a.GetComponent<game::GravityMultiplier>()->_gravityMultiplier, 4);
  EXPECT_EQ(a.GetComponent<game::Marker>()->Color, (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(a.GetComponent<game::Marker>()->Radius, 2.5f);
  // The scene is called "T", yet the id keeps its "Level_1_" prefix: an authored id is taken as it
  // stands and not generated again on loading.
  EXPECT_EQ(a.GetComponent<game::UniqueId>()->Id, "Level_1_x");
  EXPECT_EQ(a.GetComponent<game::ScreenShotRaw>()->_savePath, "Shots");
  const auto* recorder = a.GetComponent<game::TransparentBackgroundScreenshotRecorder>();
  EXPECT_EQ(recorder->folderBaseName, "Take");
  EXPECT_EQ(recorder->frameRate, 30);
  EXPECT_EQ(recorder->framesToCapture, 5);
  // This component is authored without fields, so its presence is all there is to check.
  EXPECT_NE(a.GetComponent<game::AutoCharacterBodyPartsSetup>(), nullptr);

  // These components are authored by type alone, so the checks below pin the defaults. Changing a
  // default changes each scene that leaves the field out.
  const engine::Object& d = *authored.Find("Defaults");
  EXPECT_EQ(d.GetComponent<game::Marker>()->Color, (engine::Color{1, 0, 0, 1})) << "opaque red";
  EXPECT_EQ(d.GetComponent<game::Marker>()->Radius, 1);
  EXPECT_TRUE(d.GetComponent<game::GravityMultiplier>()->IsOn);
  EXPECT_EQ(d.GetComponent<game::GravityMultiplier>()->_gravityMultiplier, 2);
  const auto* plain = d.GetComponent<game::TransparentBackgroundScreenshotRecorder>();
  EXPECT_EQ(plain->folderBaseName, "Screenshots");
  EXPECT_EQ(plain->frameRate, 24);
  EXPECT_EQ(plain->framesToCapture, 24);
}

}  // namespace
