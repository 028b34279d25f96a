/*
 * Checks CameraFeature against a real engine loop stepped by hand, with a root scene holding the
 * feature and a second scene standing for the level. The feature learns of the level's cameras
 * only through Init, which asks the provider in the DI scope; StartLevel fills that fake provider
 * and then calls Init. Calls that depend on frame timing go through FrameScript, which runs them
 * in Update and samples the result in LateUpdate, before the camera pass uses it. A test that
 * unloads the level must build a new scene and level camera before it starts another.
 */
#include "game/services/camera_feature.h"
#include "engine/io/scene_loader.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/damping.h"
#include "engine/camera/register_camera.h"
#include "engine/core/frame_context.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/di/scope.h"

namespace {

// The frame counts in the tests rest on this step: 5 frames are 0.1 s, 8 frames 0.16 s. Another
// value would move the frame on which a shake stops.
constexpr float kDt = 0.02f;

// Stands in for the level factory: the cameras of the level that is loaded, if one is.
struct FakeLevels : game::ILevelCamerasProvider {
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::VirtualCamera> virtualCamera;
  // While false, the query refuses and leaves both output references as they were. UnloadLevel
  // does not reset it, so the provider then goes on offering references to cameras that are gone.
  bool loaded = false;
  bool GetLevelCameras(engine::Ref<engine::Camera>& c, engine::Ref<engine::VirtualCamera>& v) override {
    if (!loaded) return false;
    c = camera;
    v = virtualCamera;
    return true;
  }
};

// Runs game calls in the Update of a given frame, as the flow tasks and weapons do, and notes what the
// camera pass of each frame is about to use.
struct FrameScript : engine::Component {
  // Keyed by frame number; calls due in the same frame run in the order they were added. An entry
  // whose frame has passed stays here but is not run again.
  std::multimap<int64_t, std::function<void()>> calls;
  std::function<void()> late;
  void Update() override {
    auto [from, to] = calls.equal_range(engine::Frame().time.frameCount);
    for (auto it = from; it != to; ++it) it->second();
  }
  void LateUpdate() override {
    if (late) late();
  }
};

// Initialized by position throughout the tests: {true, false, true} means framing and noise
// without a third-person body.
struct Bodies {
  bool framing = false;
  bool thirdPerson = false;
  bool noise = false;
};

class CameraFeatureTest : public ::testing::Test {
 protected:
  CameraFeatureTest() {
    engine::Scene& root = loop.scenes().CreateScene("_Root");
    rootCamera = &root.CreateObject("Main Camera").AddComponent<engine::Camera>();
    rootCamera->object().AddComponent<engine::CameraBrain>();
    engine::Object& services = root.CreateObject("Services");
    // The feature and the script share one object in the root scene, so both outlive the level's
    // unloading.
    feature = &services.AddComponent<game::CameraFeature>();
    feature->Camera = rootCamera;
    script = &services.AddComponent<FrameScript>();
    // Injected by hand, as no scope is built here. The level camera made below stays unknown to
    // the feature until Init.
    feature->Inject(*Scope());
    level = &loop.scenes().CreateScene("Level_1");
    levelCamera = &level->CreateObject("Level Camera").AddComponent<engine::Camera>();
    levelCamera->object().AddComponent<engine::CameraBrain>();
  }

  // A scope with the fake level factory, built with the feature's object on its inject list.
  engine::di::Scope* Scope() {
    engine::di::Builder builder;
    builder.RegisterInstance(levels).As<game::ILevelCamerasProvider>();
    // Each call replaces the fixture's scope and destroys the one before, so a pointer from an
    // earlier call must not be kept.
    scope = std::make_unique<engine::di::Scope>(std::move(builder), nullptr, "Root");
    return scope.get();
  }

  engine::VirtualCamera& LevelVirtual(const char* name, Bodies bodies, bool active = true) {
    engine::Object& o = level->CreateObject(name);
    // Set before the component is added, so a camera asked for as inactive is at no moment an
    // active one.
    o.SetActive(active);
    auto& cam = o.AddComponent<engine::VirtualCamera>();
    if (bodies.framing) {
      auto& f = o.AddComponent<engine::FramingBody>();
      // Damping differs on each axis and from the third-person body's, so a test can tell which
      // body was written and which kept its authored values.
      f.damping = {0.1f, 0.2f, 0.3f};
      f.lookAheadTime = 0.5f;
      f.cameraDistance = 5;
    }
    if (bodies.thirdPerson) o.AddComponent<engine::ThirdPersonBody>().damping = {0.4f, 0.5f, 0.6f};
    if (bodies.noise) {
      auto& n = o.AddComponent<engine::CameraNoise>();
      // Zero gains at the start mean that a nonzero gain later can only come from a shake.
      n.amplitudeGain = 0;
      n.frequencyGain = 0;
      n.rotationAmplitude = {2, 2, 0};
      n.frequency = 40;
    }
    return cam;
  }

  // Loads the level's cameras and starts it, as the start-level task does.
  engine::VirtualCamera& StartLevel(Bodies bodies = {true, false, true}) {
    engine::VirtualCamera& main = LevelVirtual("Main Vcam", bodies);
    levels.camera = levelCamera;
    levels.virtualCamera = &main;
    // Must be set before Init, which otherwise finds no level and keeps the cameras it had.
    levels.loaded = true;
    feature->Init();
    return main;
  }

  void UnloadLevel() {
    auto op = loop.scenes().UnloadSceneAsync(*level);
    // Unloading takes frames, so components go on updating meanwhile, any `late` hook included. A
    // failed assertion below returns from this helper only, not from the test that called it.
    for (int i = 0; i < 10 && !op->isDone; ++i) Step();
    ASSERT_TRUE(op->isDone);
    // levelCamera is not cleared although its object went with the scene; it needs a new value
    // before the next StartLevel.
    level = nullptr;
  }

  // Runs `call` in the Update of the next frame and steps it.
  void DuringNextFrame(std::function<void()> call) {
    // Between steps the counter still holds the last frame's number, so the coming frame is one
    // more. A call filed under the current number would not run.
    script->calls.emplace(loop.time().frameCount + 1, std::move(call));
    Step();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop.Step(kDt);
  }

  // Declared first and so destroyed last, after the scope and the provider that refer to objects
  // in its scenes. The raw pointers below own nothing.
  engine::Loop loop;
  FakeLevels levels;
  std::unique_ptr<engine::di::Scope> scope;
  engine::Camera* rootCamera = nullptr;
  engine::Camera* levelCamera = nullptr;
  game::CameraFeature* feature = nullptr;
  FrameScript* script = nullptr;
  engine::Scene* level = nullptr;
};

// Both calls leave the damping at 1, not at the authored 0.1; they differ in the first frame,
// where the plain call has 0 and the camera jumps.
TEST_F(CameraFeatureTest, FollowingANewTargetJumpsInTheFirstFrameOnlyWhenNotSmooth) {
  struct Case {
    const char* name;
    bool smooth;
    std::vector<float> damping;  // as the camera pass of each frame finds it
  };
  const Case cases[] = {
      {"SetFollowTarget", false, {0, 1, 1}},
      {"SetFollowTargetSmooth", true, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    engine::VirtualCamera& main = StartLevel({true, false, false});
    // With the authored look-ahead of 0.5 the camera would aim ahead of the moving player, and the
    // exact positions below would not hold.
    main.framing()->lookAheadTime = 0;
    engine::Transform& player = level->CreateObject("Player").transform();
    player.SetLocalPosition({0, 0, 20});
    Step();
    std::vector<float> seen;
    // Hooked after the first step, so it records three frames: the one with the call and the two
    // stepped later, matching the three entries of each case.
    script->late = [&] { seen.push_back(feature->FramingComponent->damping.x); };

    DuringNextFrame([&] {
      if (c.smooth)
        feature->SetFollowTargetSmooth(&player);
      else
        feature->SetFollowTarget(&player);
    });
    EXPECT_EQ(main.follow.Get(), &player) << c.name;
    const float z = main.transform().position().z;
    // The player stands at z 20 and the framing distance is 5, so the goal is 15. A jump lands
    // there at once; a glide from 0 is still short of 2 after one frame.
    if (c.damping[0] == 0)
      EXPECT_FLOAT_EQ(z, 15) << c.name << ": straight onto the target, 5 m back";
    else
      EXPECT_LT(z, 2) << c.name << ": gliding";
    player.SetLocalPosition(player.localPosition() + glm::vec3(0, 0, 1));
    Step(2);
    EXPECT_EQ(seen, c.damping) << c.name;
    if (c.damping[0] == 0) {
      // The player moved from 20 to 21, so the goal is 16 and the camera at 15 has 1 m to go. Each
      // frame leaves the share `left` of that distance, hence 16 - left² after two frames.
      const float left = 1 - engine::DampFraction(1, kDt);
      EXPECT_NEAR(main.transform().position().z, 16 - std::pow(left, 2), 1e-4f) << c.name;
    }
    // Cleared before the unload, whose frames would otherwise run the hook on a framing body that
    // is gone, and before `seen` goes out of scope.
    script->late = nullptr;
    UnloadLevel();
    level = &loop.scenes().CreateScene("Level_1");
    levelCamera = &level->CreateObject("Level Camera").AddComponent<engine::Camera>();
  }
}

// The framing body takes precedence: with both present, the third-person body keeps its authored
// damping.
TEST_F(CameraFeatureTest, SetDampingChangesTheFramingBodyElseTheThirdPersonBody) {
  struct Case {
    const char* name;
    Bodies bodies;
    glm::vec3 framing, thirdPerson;  // afterwards, for the bodies the camera has
  };
  const glm::vec3 thirdAuthored{0.4f, 0.5f, 0.6f}, set{0.7f};
  const Case cases[] = {
      {"framing", {true, false, false}, set, {}},
      {"third person", {false, true, false}, {}, set},
      {"both", {true, true, false}, set, thirdAuthored},
      {"neither", {false, false, false}, {}, {}},
  };
  for (const Case& c : cases) {
    engine::VirtualCamera& main = StartLevel(c.bodies);
    feature->SetDamping(0.7f);
    if (c.bodies.framing) {
      EXPECT_EQ(main.framing()->damping, c.framing) << c.name;
    }
    if (c.bodies.thirdPerson) {
      EXPECT_EQ(main.thirdPerson()->damping, c.thirdPerson) << c.name;
    }
    // Init runs again for each case, so a body cached for the previous camera must not survive
    // when the new one lacks it.
    EXPECT_EQ(static_cast<bool>(feature->FramingComponent), c.bodies.framing) << c.name;
    EXPECT_EQ(static_cast<bool>(feature->ThirdPersonComponent), c.bodies.thirdPerson) << c.name;
    // Removes this case's camera, so the next StartLevel does not leave two active ones in the
    // level.
    engine::Destroy(main.object());
    Step();
  }
}

// SwitchCamera changes the current camera but not the cached bodies, so SetDamping still writes to
// the camera that Init took over.
TEST_F(CameraFeatureTest, TheCachedBodiesStayTheMainCamerasAfterSwitching) {
  engine::VirtualCamera& main = StartLevel({true, false, false});
  engine::VirtualCamera& aim = LevelVirtual("Aim Vcam", {true, false, false}, false);
  feature->SwitchCamera(&aim);
  feature->SetDamping(0);
  EXPECT_EQ(main.framing()->damping, glm::vec3(0));
  EXPECT_EQ(aim.framing()->damping, glm::vec3(0.1f, 0.2f, 0.3f));
}

// A new shake does not cancel the stop already pending. The second one starts at frame 5 and alone
// would last until frame 13, yet the first one's stop zeroes the gains at frame 8.
TEST_F(CameraFeatureTest, OverlappingShakesEndAtTheFirstStop) {
  engine::VirtualCamera& main = StartLevel();
  engine::CameraNoise& noise = *main.noise();
  using Gains = std::pair<float, float>;
  std::map<int64_t, Gains> gains;  // by frame, as the camera pass finds them
  script->late = [&] { gains[loop.time().frameCount] = {noise.amplitudeGain, noise.frequencyGain}; };
  const int64_t first = loop.time().frameCount + 1;  // the second shake comes 0.1 s later
  script->calls.emplace(first, [&] { feature->Shake(1.5f, 0.05f, game::CameraFeature::kShotShakeDuration); });
  script->calls.emplace(first + 5, [&] { feature->Shake(2, 0.1f, game::CameraFeature::kShotShakeDuration); });
  Step(20);

  EXPECT_EQ(gains[first], Gains(1.5f, 0.05f));
  EXPECT_EQ(gains[first + 7], Gains(2, 0.1f)) << "0.14 s after the first shake";
  EXPECT_EQ(gains[first + 8], Gains(0, 0)) << "0.16 s: the first stop ends the second shake too";
  // The 20 steps recorded frames first to first + 19, which is where this loop ends. Reading a
  // frame that was not recorded would insert zero gains and pass unnoticed.
  for (int64_t f = first + 8; f < first + 20; ++f) EXPECT_EQ(gains[f], Gains(0, 0)) << "frame " << f;
  EXPECT_EQ(main.framing()->lookAheadTime, 0) << "and look-ahead never comes back";
  EXPECT_TRUE(glm::all(glm::equal(levelCamera->transform().rotation(), main.transform().rotation())))
      << "no noise on screen once the gains are 0";
}

TEST_F(CameraFeatureTest, AShakeOnACameraWithoutNoiseOnlyTurnsOffLookAhead) {
  engine::VirtualCamera& main = StartLevel({true, false, false});
  // Compared with the count before the shake, so routines already running do not matter.
  const size_t routines = loop.context().routines.count();
  feature->Shake(1.5f, 0.05f, game::CameraFeature::kShotShakeDuration);
  EXPECT_EQ(main.framing()->lookAheadTime, 0);
  EXPECT_EQ(loop.context().routines.count(), routines) << "no stop routine";
}

// Unlike SetDamping, Shake reaches both look-ahead and noise through the current camera, so the
// main one keeps 0.5 and zero gain.
TEST_F(CameraFeatureTest, AShotTurnsOffTheLookAheadOfTheCurrentCameraNotTheCachedOne) {
  engine::VirtualCamera& main = StartLevel();
  engine::VirtualCamera& aim = LevelVirtual("Aim Vcam", {true, false, true}, false);
  aim.framing()->lookAheadTime = 0.4f;
  feature->SwitchCamera(&aim);
  feature->Shake(1.5f, 0.05f, game::CameraFeature::kShotShakeDuration);
  EXPECT_EQ(aim.framing()->lookAheadTime, 0);
  EXPECT_EQ(main.framing()->lookAheadTime, 0.5f);
  EXPECT_EQ(aim.noise()->amplitudeGain, 1.5f);
  EXPECT_EQ(main.noise()->amplitudeGain, 0);
  // 0.4 s, well past the stop, which resets the gains but not the look-ahead.
  Step(20);
  EXPECT_EQ(aim.framing()->lookAheadTime, 0);
}

// The method hides whichever camera the feature currently holds. That is the root's only until
// Init hands over the level's.
TEST_F(CameraFeatureTest, HideRootCameraHidesOnlyOnTheFirstLevelLoad) {
  feature->HideRootCamera();
  EXPECT_FALSE(rootCamera->object().activeSelf());
  StartLevel();
  UnloadLevel();

  rootCamera->object().SetActive(true);  // so a second hide would show
  feature->HideRootCamera();
  EXPECT_TRUE(rootCamera->object().activeSelf()) << "the camera in use is the last level's, gone now";
}

TEST_F(CameraFeatureTest, InitTakesOverTheLevelsCamerasAndNothingWithoutALevel) {
  engine::Object& sceneValue = engine::CreateObject("Root Vcam");
  feature->VirtualCamera = &sceneValue.AddComponent<engine::VirtualCamera>();
  // No level is loaded yet, so Init must keep both scene values and cache no body.
  feature->Init();
  EXPECT_EQ(feature->Camera.Get(), rootCamera);
  EXPECT_EQ(feature->VirtualCamera.Get(), sceneValue.GetComponent<engine::VirtualCamera>());
  EXPECT_FALSE(feature->FramingComponent);

  engine::VirtualCamera& main = StartLevel({true, true, false});
  EXPECT_EQ(feature->Camera.Get(), levelCamera);
  EXPECT_EQ(feature->VirtualCamera.Get(), &main);
  EXPECT_EQ(feature->FramingComponent.Get(), main.framing());
  EXPECT_EQ(feature->ThirdPersonComponent.Get(), main.thirdPerson());
  EXPECT_TRUE(sceneValue.activeSelf()) << "Init activates and deactivates nothing";
}

TEST_F(CameraFeatureTest, SwitchCameraMakesTheGivenOneLiveAndCurrent) {
  struct Case {
    const char* name;
    bool levelStarted;
    bool sameCamera;
  };
  for (const Case c : {Case{"another camera", true, false}, Case{"the live camera", true, true},
                       Case{"before any level start", false, false}}) {
    engine::VirtualCamera* main = c.levelStarted ? &StartLevel() : nullptr;
    // The other camera starts inactive, so SwitchCamera itself has to activate it. When it is the
    // live camera, switching must not end by deactivating it.
    engine::VirtualCamera& other = c.sameCamera ? *main : LevelVirtual("Idle Vcam", {}, false);
    feature->SwitchCamera(&other);
    Step();
    EXPECT_EQ(feature->VirtualCamera.Get(), &other) << c.name;
    EXPECT_TRUE(other.object().activeSelf()) << c.name;
    EXPECT_TRUE(other.live()) << c.name;
    EXPECT_EQ(levelCamera->object().GetComponent<engine::CameraBrain>()->liveCamera(), &other) << c.name;
    if (main && main != &other) {
      EXPECT_FALSE(main->object().activeSelf()) << c.name;
    }
    UnloadLevel();
    level = &loop.scenes().CreateScene("Level_1");
    levelCamera = &level->CreateObject("Level Camera").AddComponent<engine::Camera>();
    // The new level camera needs its own brain, because the next case reads liveCamera from it.
    levelCamera->object().AddComponent<engine::CameraBrain>();
    // The last case stands for a feature that has had no level, though two cases have run before
    // it, so the current camera is cleared here.
    feature->VirtualCamera = nullptr;
  }
}

TEST_F(CameraFeatureTest, OperationsOnAnUnloadedLevelsCamerasDoNothing) {
  using Op = std::function<void(game::CameraFeature&, engine::Transform&)>;
  const std::pair<const char*, Op> ops[] = {
      {"HideRootCamera", [](game::CameraFeature& f, engine::Transform&) { f.HideRootCamera(); }},
      {"SetFollowTarget", [](game::CameraFeature& f, engine::Transform& t) { f.SetFollowTarget(&t); }},
      {"SetFollowTargetSmooth",
       [](game::CameraFeature& f, engine::Transform& t) { f.SetFollowTargetSmooth(&t); }},
      {"SetDamping", [](game::CameraFeature& f, engine::Transform&) { f.SetDamping(0.5f); }},
      {"TrunOffLookAhead", [](game::CameraFeature& f, engine::Transform&) { f.TrunOffLookAhead(); }},
      {"Shake", [](game::CameraFeature& f, engine::Transform&) { f.Shake(1.5f, 0.05f, 0.15f); }},
      {"SwitchCamera to nothing",
       [](game::CameraFeature& f, engine::Transform&) { f.SwitchCamera(nullptr); }},
  };
  engine::Transform& player = engine::CreateObject("Player").transform();
  // Hidden beforehand, so an operation that fell back to the root camera and showed it would be
  // noticed.
  rootCamera->object().SetActive(false);
  StartLevel({true, true, true});
  UnloadLevel();
  for (const auto& [name, op] : ops) {
    op(*feature, player);
    // 0.2 s, longer than the 0.15 s shake, so a routine started by the operation would come due
    // within its own case.
    Step(10);
    EXPECT_FALSE(feature->Camera) << name;
    EXPECT_FALSE(feature->VirtualCamera) << name;
    EXPECT_FALSE(rootCamera->object().activeSelf()) << name;
  }
  EXPECT_EQ(loop.context().routines.count(), 0u) << "every follow routine ran out";
}

TEST_F(CameraFeatureTest, AStopAfterItsLevelUnloadedDoesNothing) {
  StartLevel();
  feature->Shake(1.5f, 0.05f, 0.15f);
  UnloadLevel();  // within the shake
  // A stop for 0.15 s falls due on the eighth frame, so these ten are enough even without those
  // the unload took.
  Step(10);       // the stop comes due and finds its noise gone
  EXPECT_EQ(loop.context().routines.count(), 0u);
}

TEST_F(CameraFeatureTest, SwitchingToNothingKeepsTheCurrentCameraLive) {
  engine::VirtualCamera& main = StartLevel();
  feature->SwitchCamera(nullptr);
  EXPECT_EQ(feature->VirtualCamera.Get(), &main);
  EXPECT_TRUE(main.live());
}

// The constructor already injected a provider, so building the bare scope must replace it with
// none rather than keep the old one.
TEST_F(CameraFeatureTest, TheLevelFactoryComesFromTheScopeWhenThereIsOne) {
  // Built as the root scope builds: the feature on the inject list, nothing else injected.
  engine::di::Builder empty;
  engine::di::Scope bare(std::move(empty), nullptr, "Root");
  bare.Build({engine::Ref<engine::Object>(&feature->object())});
  // The provider would now offer a level, so the root camera staying in place can only be due to
  // the missing registration.
  levels.loaded = true;
  levels.camera = levelCamera;
  feature->Init();
  EXPECT_EQ(feature->Camera.Get(), rootCamera) << "no level factory: never a level to take over";

  scope.reset();
  Scope()->Build({engine::Ref<engine::Object>(&feature->object())});
  feature->Init();
  EXPECT_EQ(feature->Camera.Get(), levelCamera);
}

TEST_F(CameraFeatureTest, ReadsItsSceneValues) {
  engine::Scene& root = *loop.scenes().GetSceneByName("_Root");
  auto& registry = loop.context().Service<engine::io::SceneLoader>().registry();
  // The loader creates components by their type name, so the types are registered before Populate
  // reads the objects.
  engine::Camera::Register(registry);
  engine::RegisterCameraComponents(registry);
  game::CameraFeature::Register(registry);
  // The JSON refers to cameras by object name, and the feature ends up with the component on that
  // object. The names differ from the fixture's "Main Camera" and "Services", so Find returns the
  // loaded objects.
  loop.context().Service<engine::io::SceneLoader>().Populate(root, nlohmann::json::parse(R"({"objects": [
    {"name": "Root Camera", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
    {"name": "Root Vcam", "components": [{"type": "VirtualCamera"}]},
    {"name": "Game", "components": [{"type": "CameraFeature", "Camera": "Root Camera", "VirtualCamera": "Root Vcam"}]}
  ]})"),
                                                             "_Root.json");
  // A second CameraFeature, made by the loader; the fixture's own plays no part in these checks.
  const auto& loaded = *root.Find("Game")->GetComponent<game::CameraFeature>();
  EXPECT_EQ(loaded.Camera.Get(), root.Find("Root Camera")->GetComponent<engine::Camera>());
  EXPECT_EQ(loaded.VirtualCamera.Get(), root.Find("Root Vcam")->GetComponent<engine::VirtualCamera>());
}

}  // namespace
