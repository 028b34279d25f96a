/*
 * Checks the camera in two halves. The first places a camera in a scene and compares its
 * conversions between world, screen and viewport with hand-worked points and with each other, then
 * tests the layer mask. The second loads a camera from scene JSON and checks the fields it ends up
 * with, or the error raised for a bad layer name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/io/load_error.h"
#include "engine/io/scene_loader.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace {

constexpr glm::ivec2 kScreen{1280, 720};

// Members are built in order, each from the one before: the loop owns the scenes, the scene holds
// the object, and the object carries the camera.
struct CameraMath : ::testing::Test {
  engine::Loop loop;
  engine::Scene& scene = loop.scenes().CreateScene("T");
  engine::Camera& camera = scene.CreateObject("Eye").AddComponent<engine::Camera>();

  // Takes degrees for readability; glm's quaternion constructor wants radians.
  void Place(glm::vec3 position, glm::vec3 eulerDegrees) {
    camera.transform().SetLocalPosition(position);
    camera.transform().SetLocalRotation(glm::quat(glm::radians(eulerDegrees)));
  }
};

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST_F(CameraMath, TheRayThroughTheScreenCentreIsTheCameraForward) {
  for (glm::vec3 euler : {glm::vec3(0), glm::vec3(0, 90, 0), glm::vec3(-30, 45, 0), glm::vec3(20, 200, 10)}) {
    Place({3, 2, -5}, euler);
    const engine::Ray ray = camera.ScreenPointToRay(glm::vec2(kScreen) * 0.5f, kScreen);
    ExpectNear(ray.direction, camera.transform().forward());
    // It starts on the near plane, in front of the eye.
    ExpectNear(ray.origin, camera.transform().position() + camera.transform().forward() * camera.nearClip);
  }
}

// Screen origin top-left: right of the camera is right on screen, up is up (smaller y).
TEST_F(CameraMath, WorldToScreenPutsPointsInFrontWhereTheyAreSeen) {
  Place({0, 0, 0}, {0, 0, 0});
  camera.fieldOfView = 90;  // tan(45°) = 1: a point at depth d and height d sits on the top edge
  struct Case {
    glm::vec3 world;
    glm::vec3 screen;
  };
  // Half the screen height is 360 pixels, so a point 5 below the axis at depth 10 lands 5/10 of
  // that under the centre: 360 + 180 = 540. Sideways offsets carry the 1280/720 aspect, so the
  // same half way to the left gives 640 - 320 = 320. The third number is the distance along the
  // camera's forward.
  const Case cases[] = {
      {{0, 0, 10}, {640, 360, 10}},
      {{0, 10, 10}, {640, 0, 10}},
      {{0, -5, 10}, {640, 540, 10}},
      {{10 * 1280.0f / 720.0f, 0, 10}, {1280, 360, 10}},
      {{-5 * 1280.0f / 720.0f, 0, 10}, {320, 360, 10}},
      {{0, 0, -4}, {640, 360, -4}},  // behind: negative distance
  };
  for (const Case& c : cases) ExpectNear(camera.WorldToScreenPoint(c.world, kScreen), c.screen, 0.05f);
}

TEST_F(CameraMath, ScreenRaysAndWorldToScreenAgreeForATurnedCamera) {
  Place({-2, 5, 7}, {25, -130, 0});
  camera.fieldOfView = 50;
  // A round trip: whatever the distance along the ray, here 12, the point must project back onto
  // the pixel the ray came from.
  for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(1279, 0), glm::vec2(200, 650), glm::vec2(900, 333)}) {
    const engine::Ray ray = camera.ScreenPointToRay(p, kScreen);
    const glm::vec3 s = camera.WorldToScreenPoint(ray.GetPoint(12), kScreen);
    EXPECT_NEAR(s.x, p.x, 0.05f);
    EXPECT_NEAR(s.y, p.y, 0.05f);
  }
}

TEST_F(CameraMath, ViewportPointsRunFromTopLeftToBottomRightOfTheRunningScreen) {
  loop.context().Service<engine::render::RenderSystem>().SetRenderer(nullptr);  // the null one, 1280×720
  Place({0, 1, 0}, {0, 30, 0});
  // ViewportPointToRay takes no screen size, so it can match kScreen only while the running
  // renderer has that same size.
  ExpectNear(camera.ViewportPointToRay({0.5f, 0.5f}).direction, camera.transform().forward());
  ExpectNear(camera.ViewportPointToRay({0, 0}).direction, camera.ScreenPointToRay({0, 0}, kScreen).direction);
  ExpectNear(camera.ViewportPointToRay({1, 1}).direction,
             camera.ScreenPointToRay({1280, 720}, kScreen).direction);
}

TEST_F(CameraMath, TheMaskSeesExactlyItsLayers) {
  camera.cullingMask = (1u << 0) | (1u << 5);
  EXPECT_TRUE(camera.Sees(0));
  EXPECT_TRUE(camera.Sees(5));
  EXPECT_FALSE(camera.Sees(4));
  EXPECT_FALSE(camera.Sees(31));
  // Layers -1 and 32 lie outside the 32-bit mask, where a bare shift would be undefined behaviour;
  // they must simply read as not seen.
  EXPECT_FALSE(camera.Sees(-1));
  EXPECT_FALSE(camera.Sees(32));
}

namespace {

struct CameraLoading : ::testing::Test {
  engine::Loop loop;
  CameraLoading() {
    // A name's place in this list is its layer number: "Default" is 0 and "Player" is 6.
    loop.context().layers.SetNames(
        {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "Player"});
    // Has to come before Load, so that the loader's registry knows the "Camera" type named in the
    // JSON.
    engine::Camera::Register(loop.context().Service<engine::io::SceneLoader>().registry());
  }
  // The fields are spliced in right after the type's value, so they must start with a comma or be
  // empty. The object and component braces are closed here, not by the caller.
  engine::Camera& Load(const std::string& fields) {
    engine::Scene& scene = loop.scenes().CreateScene("T");
    loop.context().Service<engine::io::SceneLoader>().Populate(
        scene,
        nlohmann::json::parse(R"({"objects": [{"name": "Eye", "components": [{"type": "Camera")" + fields +
                              "}]}]}"),
        "level.json");
    return *scene.Find("Eye")->GetComponent<engine::Camera>();
  }
};

}  // namespace

TEST_F(CameraLoading, ReadsEveryFieldWithTheMaskByLayerName) {
  engine::Camera& c =
      Load(R"(, "fieldOfView": 40, "near": 0.1, "far": 250, "cullingMask": ["Default", "Player"],
      "depth": 2, "clearColor": [0.1, 0.2, 0.3, 1])");
  EXPECT_FLOAT_EQ(c.fieldOfView, 40);
  EXPECT_FLOAT_EQ(c.nearClip, 0.1f);
  EXPECT_FLOAT_EQ(c.farClip, 250);
  // Bit 0 for "Default" and bit 6 for "Player", 1 + 64 = 65.
  EXPECT_EQ(c.cullingMask, (1u << 0) | (1u << 6));
  EXPECT_FLOAT_EQ(c.depth, 2);
  EXPECT_EQ(c.clearColor, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST_F(CameraLoading, DefaultsSeeEveryLayer) { EXPECT_EQ(Load("").cullingMask, ~0u); }

TEST_F(CameraLoading, AnUnknownLayerFailsWithTheFileAndField) {
  try {
    Load(R"(, "cullingMask": ["Default", "Plyer"])");
    // Reached only if the load did not throw.
    FAIL() << "loaded";
  } catch (const engine::io::LoadError& e) {
    // The path counts from zero, so the trailing 1 is the second mask entry. Only the start is
    // compared, which leaves the message free to go on.
    EXPECT_THAT(e.what(), ::testing::StartsWith(
                              "level.json: /objects/0/components/0/cullingMask/1: unknown layer 'Plyer'"));
  }
}
