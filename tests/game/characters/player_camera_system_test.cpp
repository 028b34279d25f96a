// The player's camera system on the real first level's spawner and cameras, for a stand-in player (its
// facade, cover system and input stubbed, so the system is seen alone).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/di/engine_services.h"
#include "engine/di/scope.h"
#include "game/characters/camera/player_camera_system.h"
#include "game/characters/character_model.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/input/player_input_base.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/player_character_model.h"
#include "game/data/configs/camera_config.h"
#include "game/flow/cover_point.h"
#include "game/flow/player_spawner.h"
#include "game/services/camera_feature.h"
#include "game/services/sdk_feature.h"
#include "tests/game/flow/level_world.h"

namespace {

using game::CoverDirection;

// Holds one cover point and hands it back, so the camera system can read the point's side and
// rotation with no movement or animation behind it. The other calls do nothing or give a fixed
// answer: the id is 0 and the point counts as the last one, whatever was set.
struct StandInCover : game::ICharacterCoverSystem {
  engine::Ref<game::CoverPoint> point;
  void Init() override {}
  engine::Ref<game::CoverPoint> CurrentCoverPoint() const override { return point; }
  void SetCurrentCoverPoint(engine::Ref<game::CoverPoint> p) override { point = p; }
  int CurrentPointId() const override { return 0; }
  void SetCurrentPointId(int) override {}
  void GoToCover() override {}
  void GoToAim(bool) override {}
  bool IsLastPoint() const override { return true; }
  void SetNextPoint() override {}
};

// The look is a plain field that nothing resets between frames. A value set once is read again by
// each LookAround until the test changes it.
struct StandInInput : game::PlayerInputBase {
  glm::vec2 look{0.0f};
  glm::vec2 LookInputValue() override { return look; }
};

// Answers as a desktop, so the system picks kPcSpeed. Rows without it run on the plain SdkFeature,
// for which the table expects kMobileSpeed.
class DesktopSdk : public game::SdkFeature {
 public:
  bool IsMobile() const override { return false; }
};

// Speeds are degrees per second for one unit of look. The clamps are half-widths in degrees around
// the cover point, X for pitch and Y for yaw: a point at pitch 10 allows -10 to 30, a point at yaw
// 0 allows -30 to 30.
constexpr float kPcSpeed = 10, kMobileSpeed = 20, kClampX = 20, kClampY = 30;

struct CameraSystemFixture : ::testing::Test {
  test::LevelWorld world;
  game::Level* level = nullptr;
  game::CoverPoint* point = nullptr;
  engine::Object* player = nullptr;
  engine::Object* followTarget = nullptr;
  game::CameraFeature* cameras = nullptr;
  StandInCover cover;
  StandInInput input;
  game::CameraConfig config{kPcSpeed, kMobileSpeed, kClampX, kClampY};
  std::unique_ptr<game::CharacterModel> model;
  std::unique_ptr<game::PlayerCharacterModel> playerModel;
  // Null until Build, because a test first chooses between mobile and desktop. The system is
  // resolved from this scope, so the pointer below is of use only while the scope lives.
  std::unique_ptr<engine::di::Scope> scope;
  game::PlayerCameraSystem* system = nullptr;

  // Spawns the real level and puts a bare player into it, whose facade carries just the stubbed
  // cover and input. The camera system is not made here; that waits for Build.
  CameraSystemFixture() {
    world.loop.scenes().LoadBuildList(std::string(HC_ASSETS_DIR) + "/scenes/build.json");
    bool loaded = false;
    // The level is reported through a callback, so the loop is stepped until the flag is set.
    // Level() and its spawner are read only after that.
    world.factory->SpawnLevel(0, [&] { loaded = true; });
    EXPECT_TRUE(world.StepUntil([&] { return loaded; }, 120));
    level = world.factory->Level();
    point = level->PlayerSpawner->CoverPoints.front().Get();
    cover.point = point;
    engine::Scene& scene = level->object().scene();
    player = &scene.CreateObject("Player");
    followTarget = &scene.CreateObject("CameraTarget", &player->transform());
    auto& facade = player->AddComponent<game::PlayerCharacterFacade>();
    facade.CoverSystem = &cover;
    facade.PlayerInput = &input;
    level->SpanwedPlayerFacade = &facade;
    cameras = &world.root->CreateObject("CameraFeature").AddComponent<game::CameraFeature>();
    // Only the character's own transform is filled in, because the idle and aim cameras have to
    // follow it. The rest is left null or empty.
    model = std::make_unique<game::CharacterModel>(
        &player->transform(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        std::vector<engine::Ref<game::CoverPoint>>{}, std::vector<engine::Ref<engine::physics::Collider>>{});
    // The main camera follows this child object and not the player itself. With two separate
    // transforms the Init test can tell which target each camera was given.
    playerModel = std::make_unique<game::PlayerCharacterModel>(&followTarget->transform(), true);
  }
  // Disposing in the destructor's body ends the camera system while the models, config, input and
  // cameras it was built with still exist.
  ~CameraSystemFixture() override {
    if (scope) scope->Dispose();
  }

  // The player's scope as far as the camera system needs it, under the game's root.
  void Build(bool desktop = false) {
    engine::di::Builder b;
    engine::di::RegisterEngineServices(b);
    b.RegisterInstance(*model);
    b.RegisterInstance(*playerModel);
    b.RegisterInstance(input).As<game::IPlayerInput>();
    b.RegisterInstance(*cameras);
    b.RegisterInstance(config);
    if (desktop)
      b.Register<DesktopSdk>(engine::di::Lifetime::Singleton).As<game::SdkFeature>();
    else
      b.Register<game::SdkFeature>(engine::di::Lifetime::Singleton);
    b.Register<game::PlayerCameraSystem>(engine::di::Lifetime::Scoped);
    // The parent is the level world's own scope, so the system can also get what the root
    // registered and this builder did not.
    scope = std::make_unique<engine::di::Scope>(std::move(b), world.scope->scope(), "Player");
    scope->Build();
    system = &scope->Resolve<game::PlayerCameraSystem>();
  }
  // Taking cover at the point: its side's idle camera goes live, then the yaw reset.
  void TakeCover(glm::vec3 pointEuler) {
    // The point is turned first because the reset takes its angles from it. Init has to precede
    // the switch, as it fetches the spawner's cameras, and the reset comes last so that it levels
    // cameras already in place.
    point->transform().SetRotation(game::FromEulerDegrees(pointEuler));
    system->Init();
    system->SetIdleDirectionCamera(point->Direction);
    system->SetCamerasYRotationAsCurrentPlayerPoint();
  }
  glm::vec3 Euler(const engine::Ref<engine::VirtualCamera>& c) {
    return game::EulerDegrees(c->transform().rotation());
  }
};

}  // namespace

// The active flags are noted before Init and compared afterwards, so the test holds whatever state
// the scene gives its cameras.
TEST_F(CameraSystemFixture, InitPointsTheSpawnersCamerasAtThePlayerAndActivatesNone) {
  Build();
  const game::PlayerSpawner& spawner = *level->PlayerSpawner;
  std::vector<bool> active;
  for (auto* c : {&spawner.MainCamera, &spawner.LeftIdleCamera, &spawner.RightIdleCamera,
                  &spawner.LeftAimCamera, &spawner.RightAimCamera})
    active.push_back((*c)->object().activeSelf());
  const engine::Ref<engine::Transform> idleLookAt = spawner.LeftIdleCamera->lookAt;
  system->Init();
  EXPECT_EQ(system->MainCamera, spawner.MainCamera);
  EXPECT_EQ(system->RightAimCamera, spawner.RightAimCamera);
  EXPECT_EQ(system->MainCamera->follow.Get(), &followTarget->transform());
  EXPECT_EQ(system->MainCamera->lookAt.Get(), &followTarget->transform());
  for (auto* c :
       {&system->LeftIdleCamera, &system->RightIdleCamera, &system->LeftAimCamera, &system->RightAimCamera})
    EXPECT_EQ((*c)->follow.Get(), &player->transform());
  EXPECT_EQ(system->LeftIdleCamera->lookAt, idleLookAt);  // not touched
  std::vector<bool> after;
  for (auto* c : {&spawner.MainCamera, &spawner.LeftIdleCamera, &spawner.RightIdleCamera,
                  &spawner.LeftAimCamera, &spawner.RightAimCamera})
    after.push_back((*c)->object().activeSelf());
  EXPECT_EQ(after, active);
  // Init only wires the cameras. The rig has no live one until a side or the main camera is
  // chosen.
  EXPECT_EQ(cameras->VirtualCamera, nullptr);
}

TEST_F(CameraSystemFixture, TheSidesCamerasGoLiveThroughTheRig) {
  Build();
  system->Init();
  system->SetAimDirectionCamera(CoverDirection::Right);
  EXPECT_EQ(cameras->VirtualCamera, system->RightAimCamera);
  system->SetIdleDirectionCamera(CoverDirection::Left);
  EXPECT_EQ(cameras->VirtualCamera, system->LeftIdleCamera);
  // Making the left idle camera live must also switch off the aim camera that was live before it.
  EXPECT_FALSE(system->RightAimCamera->object().activeSelf());
  system->SetToMainCamera();
  EXPECT_EQ(cameras->VirtualCamera, system->MainCamera);
  EXPECT_EQ(system->GetCameraTransform(), &system->MainCamera->transform());
}

// The yaw reset turns the idle and aim cameras to the point's yaw, level, each idle keeping its roll;
// with no look they stay so.
TEST_F(CameraSystemFixture, TheResetTurnsTheCoverCamerasToThePointAndNoLookLeavesThemThere) {
  Build();
  system->Init();
  // The tilt is set before the reset on purpose: pitch 4 has to be gone afterwards, while roll 10
  // has to remain.
  system->RightIdleCamera->transform().SetRotation(game::FromEulerDegrees({4, 0, 10}));
  TakeCover({12, 0, 0});
  EXPECT_NEAR(Euler(system->RightIdleCamera).x, 0, 1e-3f);  // the point's pitch tilts nothing
  EXPECT_NEAR(Euler(system->RightIdleCamera).z, 10, 1e-3f);
  EXPECT_NEAR(Euler(system->LeftAimCamera).y, 0, 1e-3f);
  // The point's pitch is still remembered as the centre of the pitch clamp. Here that allows -8 to
  // 32, so the level view at 0 lies inside and a zero look does not push it.
  EXPECT_FLOAT_EQ(system->xPlayerRot, 12);
  for (int i = 0; i < 5; ++i) system->LookAround();
  EXPECT_NEAR(Euler(system->RightIdleCamera).z, 10, 1e-3f);  // untouched: the look is the identity
}

namespace {

// One row: the point's angles, the looks played in order, and the angles the system must end with.
// The end angles are not wrapped, so 180.5 and -180.5 are different results.
struct LookCase {
  const char* name;
  glm::vec3 pointEuler;
  std::optional<glm::vec3> liveEuler;            // the live camera turned after the reset
  std::vector<std::pair<glm::vec2, int>> looks;  // look value, frames
  bool desktop;
  float pitch, yaw;  // where the look ends
};
// GoogleTest finds this overload through the argument's type and prints the row's name instead of
// its raw bytes.
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

struct LookClamp : CameraSystemFixture, ::testing::WithParamInterface<LookCase> {};

constexpr float kFrame = test::LevelWorld::kDt;

}  // namespace

TEST_P(LookClamp, Holds) {
  const LookCase& c = GetParam();
  Build(c.desktop);
  TakeCover(c.pointEuler);
  // Only the live camera is turned, and only after the reset, so its angles differ from the
  // point's. The first look must then start from the camera and not from the point.
  if (c.liveEuler) cameras->VirtualCamera->transform().SetRotation(game::FromEulerDegrees(*c.liveEuler));
  for (const auto& [look, frames] : c.looks) {
    input.look = look;
    for (int i = 0; i < frames; ++i) world.Step();  // the frame time of the look
    for (int i = 0; i < frames; ++i) system->LookAround();
  }
  // The stored angles are compared as they are, so a result that is a full turn off fails here.
  EXPECT_NEAR(system->xCameraRot, c.pitch, 1e-3f);
  EXPECT_NEAR(system->yCameraRot, c.yaw, 1e-3f);
  // Every cover camera shows the look, whichever is live.
  EXPECT_NEAR(game::DeltaAngle(Euler(system->LeftAimCamera).y, c.yaw), 0, 1e-2f);
  // Angles read back from a rotation may come out a turn away, such as 320 for -40, so the cameras
  // are compared by the shortest difference.
  EXPECT_NEAR(game::DeltaAngle(Euler(system->RightIdleCamera).x, c.pitch), 0, 1e-2f);
}

// Yaw 350 counts as -10, so its clamp runs from -40 to 20. In the first seam row a live yaw read
// as -179.5 must be taken as 180.5, within 149.5 to 209.5 around the point, or it would be clamped
// to 149.5. Moving back leaves the clamp in one frame because the stored angle itself is clamped,
// with no overshoot to unwind. The speed rows must end inside the clamp: 30 frames at 20 degrees
// per second stay under 30 only while a frame is shorter than 0.05 s.
INSTANTIATE_TEST_SUITE_P(
    Table, LookClamp,
    ::testing::Values(
        LookCase{"DraggingRightTurnsRightUpToTheClamp", {0, 0, 0}, {}, {{{1000, 0}, 3}}, false, 0, kClampY},
        LookCase{"AYawOf350CentresTheClampAtMinus10Right", {0, 350, 0}, {}, {{{1000, 0}, 3}}, false, 0, 20},
        LookCase{"AYawOf350CentresTheClampAtMinus10Left", {0, 350, 0}, {}, {{{-1000, 0}, 3}}, false, 0, -40},
        LookCase{"DraggingUpLooksUpAroundThePointsPitch", {10, 0, 0}, {}, {{{0, 1000}, 3}}, false, -10, 0},
        LookCase{"DraggingDownLooksDownToTheClamp", {10, 0, 0}, {}, {{{0, -1000}, 3}}, false, 30, 0},
        LookCase{"MovingBackLeavesTheClampAtOnce",
                 {0, 0, 0},
                 {},
                 {{{1000, 0}, 3}, {{-3, 0}, 1}},
                 false,
                 0,
                 kClampY - 3 * kMobileSpeed* kFrame},
        LookCase{"TheFirstLookStartsFromTheLiveCamera",
                 {0, 90, 0},
                 glm::vec3{5, 100, 0},
                 {{{0, 0}, 1}},
                 false,
                 5,
                 100},
        LookCase{"APointAtTheSeamDoesNotJumpToItsClamp",
                 {0, 179.5f, 0},
                 glm::vec3{0, 180.5f, 0},
                 {{{0, 0}, 1}},
                 false,
                 0,
                 180.5f},
        LookCase{"TheSeamSeenFromTheOtherSide",
                 {0, 180.5f, 0},
                 glm::vec3{0, 179.5f, 0},
                 {{{0, 0}, 1}},
                 false,
                 0,
                 -180.5f},
        LookCase{"AMobileDeviceLooksAtItsSpeed",
                 {0, 0, 0},
                 {},
                 {{{1, 0}, 30}},
                 false,
                 0,
                 30 * kMobileSpeed* kFrame},
        LookCase{"ADesktopLooksAtItsSpeed", {0, 0, 0}, {}, {{{1, 0}, 30}}, true, 0, 30 * kPcSpeed* kFrame}),
    [](const auto& info) { return std::string(info.param.name); });

// Forward is +z at yaw 0, so a turn to the right shows as a positive x. The bound of 0.05 is a
// turn of about 3 degrees, which one frame of look 30 at the mobile speed has to exceed.
TEST_F(CameraSystemFixture, PositiveYawTurnsTheViewRightAndAnAimCameraKeepsTheLastLook) {
  Build();
  TakeCover({0, 0, 0});
  input.look = {30, 0};
  world.Step();
  system->LookAround();
  EXPECT_GT(system->LeftAimCamera->transform().forward().x, 0.05f);
  // With the look back at zero, the yaw found after the switch can only come from the earlier
  // LookAround. Going live must not reset it.
  input.look = {0, 0};
  system->SetAimDirectionCamera(CoverDirection::Left);
  EXPECT_NEAR(Euler(system->LeftAimCamera).y, system->yCameraRot, 1e-3f);
}
