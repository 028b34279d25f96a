/*
 * Checks how MeshRenderer fields are read from scene JSON, both when they are valid and when they
 * are not. Each case wraps a fragment of fields in a one-object level, populates a scene with it,
 * then inspects the resulting component or the text of the LoadError. The expected errors carry
 * the file name and the JSON path of the bad field.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/loop.h"
#include "engine/io/load_error.h"
#include "engine/io/scene_loader.h"
#include "engine/render/mesh_renderer.h"

namespace {

struct MeshLoading : ::testing::Test {
  engine::Loop loop;
  MeshLoading() {
    // The loader resolves "MeshRenderer" through this registry, so registration has to come before
    // the first Populate.
    engine::MeshRenderer::Register(loop.context().Service<engine::io::SceneLoader>().registry());
  }
  // The fragment is pasted straight after the type entry, so it must be empty or begin with a
  // comma. The returned component belongs to a scene of the fixture's loop and must not be used
  // after the fixture is gone.
  engine::MeshRenderer& Load(const std::string& fields) {
    engine::Scene& scene = loop.scenes().CreateScene("T");
    loop.context().Service<engine::io::SceneLoader>().Populate(
        scene,
        nlohmann::json::parse(R"({"objects": [{"name": "Crate", "components": [{"type": "MeshRenderer")" +
                              fields + "}]}]}"),
        "level.json");
    return *scene.Find("Crate")->GetComponent<engine::MeshRenderer>();
  }
  // A successful load returns "loaded", which matches no expected message, so a bad field that is
  // accepted fails the comparison. Exceptions other than LoadError pass through to the test.
  std::string ErrorOf(const std::string& fields) {
    try {
      Load(fields);
    } catch (const engine::io::LoadError& e) {
      return e.what();
    }
    return "loaded";
  }
};

}  // namespace

TEST_F(MeshLoading, ReadsTheShapeByNameAndItsOffset) {
  engine::MeshRenderer& m = Load(R"(, "shape": "Capsule", "color": [0.2, 0.4, 0.6], "offset": [0, 1, 0],
      "rotation": {"euler": [0, 0, 90]}, "size": [0.5, 1, 0.5], "unlit": true, "billboard": true)");
  EXPECT_EQ(m.shape, engine::render::Shape::Capsule);
  EXPECT_EQ(m.color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(m.offset, glm::vec3(0, 1, 0));
  EXPECT_EQ(m.size, glm::vec3(0.5f, 1, 0.5f));
  EXPECT_TRUE(m.unlit);
  EXPECT_TRUE(m.billboard);
  // Turned 90° about Z, the capsule's long axis lies along -X.
  const glm::vec3 top = m.OffsetMatrix() * glm::vec4(0, 1, 0, 1);
  // The turn takes (0, 1, 0) to (-1, 0, 0), and the offset then adds 1 to y, giving (-1, 1, 0).
  // Offsetting before turning would give a different point.
  EXPECT_NEAR(top.x, -1, 1e-5f);
  EXPECT_NEAR(top.y, 1, 1e-5f);
}

TEST_F(MeshLoading, ColoursReadAsListsOrHex) {
  struct Case {
    const char* json;
    engine::Color color;
  } cases[] = {
      {R"("#ff8000")", {1, 128 / 255.0f, 0, 1}},
      {R"("#FF800040")", {1, 128 / 255.0f, 0, 64 / 255.0f}},
      {"[1, 0, 0, 0.5]", {1, 0, 0, 0.5f}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Load(std::string(R"(, "color": )") + c.json).color, c.color) << c.json;
}

TEST_F(MeshLoading, BadFieldsFailWithTheFileAndField) {
  struct Case {
    const char* fields;
    const char* error;
  } cases[] = {
      {R"(, "shape": "Cube")",
       "level.json: /objects/0/components/0/shape: unknown shape 'Cube' (Box, Plane, Sphere, Capsule or "
       "Cylinder)"},
      {R"(, "color": "#12345")",
       "level.json: /objects/0/components/0/color: expected a colour \"#rrggbb\" or \"#rrggbbaa\""},
      {R"(, "color": "#12g456")", "level.json: /objects/0/components/0/color: '#12g456' is not a hex colour"},
      {R"(, "color": [1, 0])",
       "level.json: /objects/0/components/0/color: expected a colour [r, g, b], [r, g, b, a] or \"#rrggbb\""},
  };
  for (const Case& c : cases) EXPECT_THAT(ErrorOf(c.fields), ::testing::StartsWith(c.error)) << c.fields;
}
