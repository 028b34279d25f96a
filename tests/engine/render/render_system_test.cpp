/*
 * Runs whole frames through the loop and checks what RenderSystem hands to the renderer. Scene
 * objects with cameras and meshes go in; one step later the recorded views, solids and texts come
 * out of a NullRenderer. Together the tests pin down camera order and masks, enabling and
 * destruction, solid placement and its cached matrix, overlay order, the fallback renderer and
 * billboards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"

namespace {

using engine::render::NullRenderer;
using engine::render::RenderSystem;

// Installs its own NullRenderer in the loop's render system, so that tests can read back what was
// drawn. Member order matters: loop comes first because system and scene are obtained from it.
struct RenderFrame : ::testing::Test {
  engine::Loop loop;
  NullRenderer null;
  RenderSystem& system = loop.context().Service<RenderSystem>();
  engine::Scene& scene = loop.scenes().CreateScene("T");

  RenderFrame() { system.SetRenderer(&null); }
  // The null member is destroyed before loop, so the system must let go of its pointer here, while
  // both still exist.
  ~RenderFrame() override { system.SetRenderer(nullptr); }

  engine::Camera& AddCamera(const char* name, float depth, engine::Color clear = {}) {
    auto& c = scene.CreateObject(name).AddComponent<engine::Camera>();
    c.depth = depth;
    c.clearColor = clear;
    return c;
  }
  engine::MeshRenderer& AddMesh(const char* name, int layer, engine::Color color) {
    engine::Object& o = scene.CreateObject(name);
    o.SetLayer(layer);
    auto& m = o.AddComponent<engine::MeshRenderer>();
    m.color = color;
    return m;
  }
  // Runs one full frame and returns a copy of its record, which later steps cannot change.
  NullRenderer::Record Step() {
    loop.Step(1.0f / 60);
    return null.lastFrame();
  }
};

constexpr engine::Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

}  // namespace

TEST_F(RenderFrame, EveryStepDrawsOneFrameInTheRenderPhase) {
  Step();
  Step();
  EXPECT_EQ(null.framesEnded(), 2);
}

// The cameras are added out of depth order, so the result must come from sorting: -1, 0, 5. Only
// the red one, at -1, clears the colour; the later views would otherwise wipe out what is already
// drawn.
TEST_F(RenderFrame, CamerasDrawByDepthAndOnlyTheFirstPaintsTheSky) {
  AddCamera("Overlay", 5, kBlue);
  AddCamera("Main", -1, kRed);
  AddCamera("Middle", 0, kBlue);
  const auto frame = Step();
  ASSERT_EQ(frame.views.size(), 3u);
  EXPECT_EQ(frame.views[0].clear, kRed);
  EXPECT_TRUE(frame.views[0].clearColor);
  EXPECT_FALSE(frame.views[1].clearColor);
  EXPECT_FALSE(frame.views[2].clearColor);
  // The viewport is the whole window.
  EXPECT_EQ(frame.views[0].viewport, glm::ivec4(0, 0, 1280, 720));
}

TEST_F(RenderFrame, ACameraDrawsOnlyTheLayersInItsMask) {
  // Bit n of the mask admits layer n, so this value admits layer 3 and shuts out the wall on layer
  // 0.
  AddCamera("Main", 0).cullingMask = 1u << 3;
  AddMesh("Wall", 0, kRed);
  AddMesh("Enemy", 3, kBlue);
  const auto frame = Step();
  ASSERT_EQ(frame.solids.size(), 1u);
  EXPECT_EQ(frame.solids[0].color, kBlue);
}

TEST_F(RenderFrame, DisabledCamerasAndMeshesAreLeftOutUntilEnabledAgain) {
  engine::Camera& camera = AddCamera("Main", 0);
  engine::MeshRenderer& mesh = AddMesh("Crate", 0, kRed);
  mesh.object().SetActive(false);
  EXPECT_EQ(Step().solids.size(), 0u);
  mesh.object().SetActive(true);
  EXPECT_EQ(Step().solids.size(), 1u);
  mesh.SetEnabled(false);
  EXPECT_EQ(Step().solids.size(), 0u);
  // The mesh is switched back on as the camera goes off, so the empty frame is down to the camera
  // alone.
  camera.SetEnabled(false);
  mesh.SetEnabled(true);
  EXPECT_EQ(Step().views.size(), 0u);
}

TEST_F(RenderFrame, ADestroyedMeshIsNoLongerDrawn) {
  AddCamera("Main", 0);
  engine::MeshRenderer& doomed = AddMesh("Crate", 0, kRed);
  AddMesh("Barrel", 0, kBlue);
  // Destruction is deferred to the step, after which the doomed reference must not be used.
  engine::Destroy(doomed.object());
  Step();  // removed at the end of this frame, before drawing
  const auto frame = Step();
  ASSERT_EQ(frame.solids.size(), 1u);
  EXPECT_EQ(frame.solids[0].color, kBlue);
}

TEST_F(RenderFrame, ASolidIsPlacedByItsTransformThenItsOffset) {
  AddCamera("Main", 0);
  engine::Object& body = scene.CreateObject("Body");
  body.transform().SetLocalPosition({10, 0, 0});
  body.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  engine::Object& arm = scene.CreateObject("Arm", &body.transform());
  auto& mesh = arm.AddComponent<engine::MeshRenderer>();
  mesh.offset = {0, 0, 2};
  mesh.size = {1, 1, 4};
  const auto frame = Step();
  ASSERT_EQ(frame.solids.size(), 1u);
  // Turning 90° about Y sends local +Z to world +X.
  const glm::vec3 centre = frame.solids[0].model * glm::vec4(0, 0, 0, 1);
  const glm::vec3 tip = frame.solids[0].model * glm::vec4(0, 0, 0.5f, 1);
  EXPECT_NEAR(centre.x, 12, 1e-4f);
  EXPECT_NEAR(tip.x, 14, 1e-4f);
  EXPECT_NEAR(tip.z, 0, 1e-4f);
}

// The drawn matrix is kept while nothing moves, and follows every change that places the solid: its own
// offset and size, its transform and a parent's.
TEST_F(RenderFrame, AKeptWorldMatrixFollowsEveryChangeThatPlacesTheSolid) {
  AddCamera("Main", 0);
  engine::Object& body = scene.CreateObject("Body");
  engine::Object& arm = scene.CreateObject("Arm", &body.transform());
  auto& mesh = arm.AddComponent<engine::MeshRenderer>();
  // Every call runs a whole frame, so each check below sees the matrix as redrawn after the
  // preceding change.
  auto centre = [&] { return glm::vec3(Step().solids[0].model * glm::vec4(0, 0, 0, 1)); };
  EXPECT_EQ(centre(), glm::vec3(0));
  // Read after a first frame has been drawn, so the next frame has no outstanding change that
  // could raise the version.
  const uint32_t version = arm.transform().worldVersion();
  centre();
  EXPECT_EQ(arm.transform().worldVersion(), version) << "a still transform is not recomputed";

  // The offset and size are set on the renderer, not on the transform, so a cache that watched
  // only the transform's version would miss them.
  mesh.offset = {0, 1, 0};
  EXPECT_EQ(centre(), glm::vec3(0, 1, 0));
  arm.transform().SetLocalPosition({2, 0, 0});
  EXPECT_EQ(centre(), glm::vec3(2, 1, 0));
  body.transform().SetLocalPosition({0, 0, 5});
  EXPECT_EQ(centre(), glm::vec3(2, 1, 5));
  mesh.size = {3, 3, 3};
  // The unit shape's corner is scaled by 3 to 1.5 on each axis, then added to the centre (2, 1,
  // 5).
  const glm::vec3 corner = Step().solids[0].model * glm::vec4(0.5f, 0.5f, 0.5f, 1);
  EXPECT_EQ(corner, glm::vec3(3.5f, 2.5f, 6.5f));
}

TEST_F(RenderFrame, OverlaysDrawAfterTheCamerasByOrderThenInTheOrderAdded) {
  std::vector<std::string> drawn;
  // The name is captured by value because the callback runs long after this helper returns, while
  // drawn is captured by reference and must outlive the steps.
  const auto add = [&](int order, std::string name) {
    return system.AddOverlay(order, [&drawn, name](engine::render::Renderer& r) {
      drawn.push_back(name);
      engine::render::TextRun t;
      t.text = name;
      r.DrawText(t);
    });
  };
  // Added out of order on purpose: lower orders draw first, and the two overlays at 10 keep the
  // order in which they were added.
  add(10, "popup");
  add(0, "hud");
  add(10, "popup 2");
  add(-5, "world labels");
  AddCamera("Main", 0);
  const auto frame = Step();
  EXPECT_EQ(drawn, (std::vector<std::string>{"world labels", "hud", "popup", "popup 2"}));
  ASSERT_EQ(frame.texts.size(), 4u);
  EXPECT_EQ(frame.texts[1].text, "hud");
}

// The first overlay edits the list while the system is going through it. The removed overlay must
// not draw even though its turn was still to come, and the one added at -1 waits for the next
// frame, where it draws ahead of the first.
TEST_F(RenderFrame, OverlaysMayRemoveAndAddOverlaysWhileDrawing) {
  std::vector<std::string> drawn;
  RenderSystem::OverlayId second = 0;
  system.AddOverlay(0, [&](engine::render::Renderer&) {
    drawn.push_back("first");
    // A nonzero id doubles as a run-once flag: it is assigned after this callback is registered
    // and cleared here, so the second frame changes nothing.
    if (second) {
      system.RemoveOverlay(second);
      second = 0;
      system.AddOverlay(-1, [&](engine::render::Renderer&) { drawn.push_back("late"); });
    }
  });
  second = system.AddOverlay(1, [&](engine::render::Renderer&) { drawn.push_back("second"); });
  Step();
  EXPECT_EQ(drawn, (std::vector<std::string>{"first"}));
  drawn.clear();
  Step();
  EXPECT_EQ(drawn, (std::vector<std::string>{"late", "first"}));
}

TEST_F(RenderFrame, WithoutAnInstalledRendererTheBuiltInNullOneDraws) {
  system.SetRenderer(nullptr);
  AddCamera("Main", 0);
  // Steps the loop directly because the fixture's Step would read the record of a renderer that is
  // no longer installed.
  loop.Step(1.0f / 60);
  EXPECT_EQ(system.renderer().screenSize(), glm::ivec2(1280, 720));
  EXPECT_EQ(null.framesEnded(), 0);
}

// A billboard turns to each camera that draws it: its +Y back at the eye, its +Z up the picture, at its
// own place and scale whatever its rotation; unlit solids say so to the backend.
TEST_F(RenderFrame, ABillboardFacesEachCameraAndAnUnlitSolidIsDrawnUnlit) {
  engine::Camera& front = AddCamera("Front", 0);
  front.transform().SetLocalPosition({0, 0, -5});
  engine::Camera& side = AddCamera("Side", 1);
  // This turn sends local +Z to world -X, so the two cameras have different orientations and a
  // billboard turned only once could not suit both.
  side.transform().SetLocalPositionAndRotation({5, 0, 0},
                                               glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));
  engine::MeshRenderer& flash = AddMesh("Flash", 0, kRed);
  flash.shape = engine::render::Shape::Plane;
  flash.billboard = true;
  flash.unlit = true;
  flash.transform().SetLocalPositionAndRotation({1, 2, 3}, glm::angleAxis(1.0f, glm::vec3(1, 1, 0)));
  flash.transform().SetLocalScale(glm::vec3(2));
  engine::MeshRenderer& wall = AddMesh("Wall", 0, kBlue);

  const auto frame = Step();
  // Two cameras each draw two meshes. The solids are grouped by camera in depth order, with
  // Front's at indices 0 and 1 and Side's at 2 and 3.
  ASSERT_EQ(frame.solids.size(), 4u);
  for (const engine::Camera* camera : {&front, &side}) {
    const size_t first = camera == &front ? 0 : 2;
    // The order of meshes within one camera is not assumed; the unlit flag tells the billboard
    // from the wall.
    const auto& faced = frame.solids[first].unlit ? frame.solids[first] : frame.solids[first + 1];
    const auto& other = frame.solids[first].unlit ? frame.solids[first + 1] : frame.solids[first];
    // A w of 0 transforms a direction, leaving the translation out.
    const glm::vec3 toEye = glm::normalize(glm::vec3(faced.model * glm::vec4(0, 1, 0, 0)));
    const glm::vec3 up = glm::normalize(glm::vec3(faced.model * glm::vec4(0, 0, 1, 0)));
    EXPECT_NEAR(glm::dot(toEye, -camera->transform().forward()), 1, 1e-5f) << camera->object().name();
    EXPECT_NEAR(glm::dot(up, camera->transform().up()), 1, 1e-5f) << camera->object().name();
    EXPECT_NEAR(glm::length(glm::vec3(faced.model[1])), 2, 1e-5f) << "scaled as its transform";
    EXPECT_EQ(glm::vec3(faced.model[3]), glm::vec3(1, 2, 3));
    EXPECT_FALSE(other.unlit);
    // The ordinary mesh has to keep the same matrix for both cameras.
    EXPECT_EQ(other.model, wall.WorldSolid().model);
  }
}
