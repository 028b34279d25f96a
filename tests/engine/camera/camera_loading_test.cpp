/*
 * Builds scenes from JSON written in the tests and checks what reaches the camera components. Both
 * tests make a loop and a scene, register component types with the SceneLoader's registry, and
 * then call Populate with the parsed JSON and a file name. Registration comes before Populate, so
 * the "type" names are known when the JSON is read. One test reads the fields back from the built
 * objects, the other gives a bad value and reads the error text.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/camera/register_camera.h"
#include "engine/io/load_error.h"
#include "engine/io/scene_loader.h"
#include "tests/engine/camera/rig_fixture.h"

namespace {

using camera_test::Near;

TEST(CameraRigLoading, ReadsEveryRigFieldFromAScene) {
  engine::Loop loop;
  engine::Scene& scene = loop.scenes().CreateScene("Level_1");
  engine::io::ComponentRegistry& registry = loop.context().Service<engine::io::SceneLoader>().registry();
  // Camera has a Register call of its own, and this scene needs both calls because "Main Camera"
  // holds a Camera beside its CameraBrain.
  engine::Camera::Register(registry);
  engine::RegisterCameraComponents(registry);
  loop.context().Service<engine::io::SceneLoader>().Populate(scene, nlohmann::json::parse(R"({"objects": [
    {"name": "Player", "position": [0, 0, 5]},
    {"name": "Main Camera", "components": [{"type": "Camera"},
      {"type": "CameraBrain", "blendTime": 0.25, "blendEase": "Linear"}]},
    {"name": "Vcam", "components": [
      {"type": "VirtualCamera", "follow": "Player", "lookAt": "Player", "aimDamping": 0.3, "fieldOfView": 50},
      {"type": "FramingBody", "offset": [0, 1, 0], "cameraDistance": 6, "damping": [0.5, 1, 2],
       "lookAheadTime": 0.4, "lookAheadSmoothing": 0.2},
      {"type": "ThirdPersonBody", "shoulderOffset": [0.6, 0.1, 0], "cameraDistance": 3, "damping": [1, 2, 3]},
      {"type": "CameraNoise", "amplitudeGain": 0, "frequencyGain": 0.5, "positionAmplitude": [0.1, 0.2, 0.3],
       "rotationAmplitude": [1, 2, 3], "frequency": 12}]}
  ]})"),
                                                             "Level_1.json");
  engine::Object& vcam = *scene.Find("Vcam");
  const auto& cam = *vcam.GetComponent<engine::VirtualCamera>();
  // The JSON gives an object's name but follow holds a Transform, so the name must resolve to that
  // very object; addresses are compared, not poses.
  EXPECT_EQ(cam.follow.Get(), &scene.Find("Player")->transform());
  EXPECT_EQ(cam.lookAt.Get(), &scene.Find("Player")->transform());
  EXPECT_FLOAT_EQ(cam.aimDamping, 0.3f);
  EXPECT_FLOAT_EQ(cam.fieldOfView, 50);

  const auto& framing = *cam.framing();
  EXPECT_TRUE(Near(framing.offset, {0, 1, 0}));
  EXPECT_FLOAT_EQ(framing.cameraDistance, 6);
  EXPECT_TRUE(Near(framing.damping, {0.5f, 1, 2}));
  EXPECT_FLOAT_EQ(framing.lookAheadTime, 0.4f);
  EXPECT_FLOAT_EQ(framing.lookAheadSmoothing, 0.2f);

  // The same object carries both bodies, each with its own cameraDistance (6 and 3) and damping,
  // so a value read into the wrong body would show.
  const auto& third = *cam.thirdPerson();
  EXPECT_TRUE(Near(third.shoulderOffset, {0.6f, 0.1f, 0}));
  EXPECT_FLOAT_EQ(third.cameraDistance, 3);
  EXPECT_TRUE(Near(third.damping, {1, 2, 3}));

  const auto& noise = *cam.noise();
  EXPECT_FLOAT_EQ(noise.amplitudeGain, 0);
  EXPECT_FLOAT_EQ(noise.frequencyGain, 0.5f);
  EXPECT_TRUE(Near(noise.positionAmplitude, {0.1f, 0.2f, 0.3f}));
  EXPECT_TRUE(Near(noise.rotationAmplitude, {1, 2, 3}));
  EXPECT_FLOAT_EQ(noise.frequency, 12);

  const auto& brain = *scene.Find("Main Camera")->GetComponent<engine::CameraBrain>();
  EXPECT_FLOAT_EQ(brain.blendTime, 0.25f);
  EXPECT_EQ(brain.blendEase, engine::tween::Ease::Linear);
}

TEST(CameraRigLoading, AnUnknownEaseNamesTheFileAndField) {
  engine::Loop loop;
  engine::Scene& scene = loop.scenes().CreateScene("Level_1");
  engine::RegisterCameraComponents(loop.context().Service<engine::io::SceneLoader>().registry());
  try {
    loop.context().Service<engine::io::SceneLoader>().Populate(scene, nlohmann::json::parse(R"({"objects": [
      {"name": "Main Camera", "components": [{"type": "CameraBrain", "blendEase": "Wobbly"}]}]})"),
                                                               "Level_1.json");
    // Reached only if Populate returns without throwing. FAIL() then leaves the test function, so
    // the count below is checked only after a LoadError was caught.
    FAIL() << "expected a load error";
  } catch (const engine::io::LoadError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("Level_1.json"), std::string::npos) << what;
    EXPECT_NE(what.find("blendEase"), std::string::npos) << what;
    EXPECT_NE(what.find("Wobbly"), std::string::npos) << what;
  }
  // The bad value sits inside a component of "Main Camera", yet that object must not stay in the
  // scene after the throw.
  EXPECT_EQ(scene.objectCount(), 0u) << "nothing half-built";
}

}  // namespace
