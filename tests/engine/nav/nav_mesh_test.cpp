/*
 * Builds navigation meshes and checks where they are walkable and how a failed build is reported.
 * It starts with sampling the ready mesh of the test world, goes on to BuildNavMesh with bare
 * triangles, and ends with level files loaded through the scene system. For those the fixture
 * writes scenes into a temporary folder, so a load covers parsing, mesh building and the error the
 * scene operation carries.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/load_error.h"
#include "engine/io/scene_loader.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/register_nav.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/nav/nav_world.h"

namespace {

using nav_test::NavWorld;

TEST(NavMesh, TheFloorIsWalkableAroundTheBlockAndSamplingFindsTheNearestPointWithinReach) {
  NavWorld world;
  engine::nav::NavMesh& mesh = *world.surface->mesh();
  EXPECT_GT(mesh.polygonCount(), 0);
  struct Case {
    const char* what;
    glm::vec3 from;
    float maxDistance;
    bool found;
    glm::vec3 expected;  // where it lands, when found
  } cases[] = {
      {"a point on the floor", {-5, 0, 5}, 0.5f, true, {-5, 0, 5}},
      {"a point above the floor", {-5, 0.4f, 5}, 1, true, {-5, 0, 5}},
      // The mesh keeps the agent radius (0.35, to whole cells: 0.375) clear of the block's face at z = -0.5.
      {"a point inside the block", {0, 0, -0.3f}, 1, true, {0, 0, -0.875f}},
      {"a point inside the block, too far in", {0, 0, 0}, 0.5f, false, {}},
      {"a point far above everything", {-5, 5, 5}, 2, false, {}},
      {"a negative reach", {-5, 0, 5}, -1, false, {}},
  };
  // From z = -0.3 to -0.875 is 0.575, within the reach of 1. From the block's centre it is 0.875,
  // beyond the reach of 0.5.
  for (const Case& c : cases) {
    // Starts far from the expected points, so a call that reports success without writing the
    // point fails the distance check.
    glm::vec3 at(99);
    EXPECT_EQ(mesh.SamplePosition(c.from, c.maxDistance, at), c.found) << c.what;
    if (c.found) {
      EXPECT_LT(glm::distance(at, c.expected), 0.1f) << c.what;
    }
  }
}

TEST(NavMesh, GeometryWithoutGroundTheAgentFitsOnCannotBeBuilt) {
  const engine::nav::NavMeshSettings settings;
  // Three vertices make a triangle. `wall` stands upright in the plane x = 0, while `step` is
  // level and faces up, so what rules it out is its size.
  const glm::vec3 wall[] = {{0, 0, 0}, {0, 2, 0}, {0, 2, 2}};
  const glm::vec3 step[] = {{0, 0, 0}, {0, 0, 0.4f}, {0.4f, 0, 0.4f}};  // smaller than the agent
  const glm::vec3 broken[] = {{0, 0, 0}, {NAN, 0, 1}, {1, 0, 1}};
  struct Case {
    const char* what;
    std::span<const glm::vec3> triangles;
    const char* says;
  } cases[] = {
      {"no triangles", {}, "no geometry"},
      {"only a wall", wall, "no walkable ground"},
      {"a ledge too small to stand on", step, "no walkable ground"},
      {"a vertex that is not a number", broken, "not a number"},
  };
  for (const Case& c : cases) {
    try {
      engine::nav::BuildNavMesh(c.triangles, settings);
      ADD_FAILURE() << c.what << ": built";
    } catch (const engine::nav::NavMeshBuildError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

// Level scenes written for the test: one whose surface has ground, one whose surface has none.
class SurfaceScenes : public ::testing::Test {
 protected:
  // The files, the build list and the component types must be in place before Load is called. The
  // box of Level_Wall is 0.2 thick, so its top is narrower than the agent.
  SurfaceScenes() : dir(std::filesystem::temp_directory_path() / "hc_nav_surface_scenes") {
    std::filesystem::create_directories(dir);
    Write("Level_Ground", R"({"type": "MeshRenderer", "shape": "Plane", "size": [10, 1, 10]})");
    Write("Level_Wall", R"({"type": "MeshRenderer", "shape": "Box", "size": [0.2, 3, 10]})");
    // Written out here because Write fixes the agent radius at 0.4, and this level needs one that
    // is refused.
    std::ofstream(dir / "Level_Bad.json") << R"({"objects": [{"name": "Environment", "components": [
        {"type": "NavMeshSurface", "agentRadius": -1}]}]})";
    loop.scenes().SetBuildList({"Level_Ground", "Level_Wall", "Level_Bad"}, dir.string());
    engine::MeshRenderer::Register(loop.context().Service<engine::io::SceneLoader>().registry());
    engine::nav::RegisterNavComponents(loop.context().Service<engine::io::SceneLoader>().registry());
  }
  ~SurfaceScenes() override {
    // Scenes are unloaded before their folder goes. With an error_code remove_all reports a failed
    // deletion without throwing, and an exception leaving a destructor would end the program.
    loop.scenes().UnloadAllNow();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void Write(const std::string& name, const std::string& solid) {
    std::ofstream(dir / (name + ".json")) << R"({"objects": [
      {"name": "Environment", "components": [{"type": "NavMeshSurface", "agentRadius": 0.4,
                                              "agentHeight": 1.7}],
       "children": [{"name": "Ground", "components": [)"
                                          << solid << R"(]}]}]})";
  }
  // Steps the loop until the operation is done. A failed load finishes too, with the reason in
  // op->error.
  std::shared_ptr<const engine::SceneOperation> Load(const std::string& name) {
    auto op = loop.scenes().LoadSceneAsync(name);
    while (!op->isDone) loop.Step(0.02f);
    return op;
  }
  std::filesystem::path dir;
  engine::Loop loop;
};

TEST_F(SurfaceScenes, ALevelBuildsItsMeshAsItLoadsWithTheAuthoredAgentSize) {
  auto op = Load("Level_Ground");
  EXPECT_EQ(op->error, "");
  engine::nav::NavMeshSurface* surface = loop.context().Service<engine::nav::Navigation>().live();
  ASSERT_NE(surface, nullptr);
  EXPECT_FLOAT_EQ(surface->settings.agentRadius, 0.4f);
  EXPECT_FLOAT_EQ(surface->settings.agentHeight, 1.7f);
  glm::vec3 at;
  // The 10-wide plane ends at x = 5, and the radius of 0.4 holds the mesh back to 4.6 at most,
  // less once the radius is rounded up to whole cells. So nothing lies within 0.3 of x = 4.9.
  EXPECT_TRUE(surface->mesh()->SamplePosition({0, 0, 0}, 0.1f, at));
  // The radius is kept clear of the ground's open edge too.
  EXPECT_FALSE(surface->mesh()->SamplePosition({4.9f, 0, 0}, 0.3f, at));
  loop.scenes().UnloadSceneAsync(*loop.scenes().GetSceneByName("Level_Ground"));
  // The unload is asynchronous and needs steps of the loop before the surface stops being the live
  // one.
  loop.Step(0.02f);
  loop.Step(0.02f);
  EXPECT_EQ(loop.context().Service<engine::nav::Navigation>().live(), nullptr);
}

TEST_F(SurfaceScenes, ALevelWhoseMeshCannotBeBuiltFailsItsLoadNamingTheScene) {
  engine::log::Capture log;
  auto op = Load("Level_Wall");
  EXPECT_NE(op->error.find("scene 'Level_Wall'"), std::string::npos) << op->error;
  EXPECT_NE(op->error.find("navigation mesh of 'Environment'"), std::string::npos) << op->error;
  EXPECT_EQ(loop.scenes().GetSceneByName("Level_Wall"), nullptr) << "nothing stays loaded";
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "Failed to load scene 'Level_Wall'"));
  EXPECT_EQ(loop.context().Service<engine::nav::Navigation>().live(), nullptr);

  // This level fails on a field value, so its error names the file and the field. It runs on the
  // loop that has just refused Level_Wall, and still gets an error of its own.
  op = Load("Level_Bad");
  EXPECT_NE(op->error.find("Level_Bad.json"), std::string::npos) << op->error;
  EXPECT_NE(op->error.find("agentRadius"), std::string::npos) << op->error;
}

}  // namespace
