// The tutorial guides on small authored definitions: when a guide starts, what one step does frame by
// frame, how its progress is kept and saved, and where the highlight circle goes.
#include "game/services/guid/guid_feature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/loop.h"
#include "engine/di/scope.h"
#include "engine/io/scene_loader.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_ui.h"
#include "game/data/save/save_data.h"
#include "game/services/camera_feature.h"
#include "game/services/save_feature.h"
#include "game/ui/guid_window_view.h"
#include "tests/engine/save/save_dir.h"
#include "tests/game/services/save_records.h"

namespace {

using game::GuidName;

// What a step's events call: notes the frame it was called in and what the switches of its group read.
struct Recorder : engine::Component {
  std::vector<std::string>* journal = nullptr;
  const int* saves = nullptr;
  void Note(game::GuidElements& group) {
    (void)group;
    journal->push_back(fmt::format("event {} at frame {}, saved {}", object().name(),
                                   engine::Frame().time.frameCount, *saves));
  }
};

// The level's camera, for circles anchored on a world object.
struct LevelCameras : game::ILevelCamerasProvider {
  engine::Ref<engine::Camera> camera;
  bool GetLevelCameras(engine::Ref<engine::Camera>& c, engine::Ref<engine::VirtualCamera>&) override {
    c = camera;
    return static_cast<bool>(camera);
  }
};

// Two steps of the upgrade guide: step 0 with two groups turned on (the first with its event and the
// switch object "Panel", the second with the circle on "Target") and one turned off (the button); step 1
// with its event only. The buy guide has one step whose event is "B".
constexpr const char* kGuides = R"([
  {"Name": "UpgradeWeapon", "GuidSteps": [
    {"TurnOnElements": [
       {"Events": [[{"target": "A", "component": "Recorder", "operation": "Note"}], null],
        "Objects": ["Canvas/Panel"]},
       {"CircleSettings": {"ActiveMode": true, "LockToUiElement": "Canvas/Target", "Scale": [2, 2, 1]}}],
     "TurnOffElements": [{"Buttons": ["Canvas/Button"]}]},
    {"TurnOnElements": [{"Events": [[{"target": "A", "component": "Recorder", "operation": "Note"}]]}]}
  ]},
  {"Name": "BuyNewWeapon", "GuidSteps": [
    {"TurnOnElements": [{"Events": [[{"target": "B", "component": "Recorder", "operation": "Note"}]]}]}
  ]}
])";

struct Guides : ::testing::Test {
  test::SaveDir dir;
  engine::Loop loop;
  engine::Scene& scene = loop.scenes().CreateScene("T");
  game::SaveFeature* save = nullptr;
  game::GuidFeature* guides = nullptr;
  LevelCameras levelCameras;
  std::unique_ptr<engine::di::Scope> scope;
  std::vector<std::string> journal;
  int saves = 0;

  ~Guides() override {
    if (scope) scope->Dispose();
  }

  void Load(const std::string& guideData) {
    auto& loader = loop.context().Service<engine::io::SceneLoader>();
    engine::ui::RegisterUiComponents(loader.registry());
    game::GuidFeature::Register(loader.registry());
    game::GuidWindowView::Register(loader.registry());
    loader.registry().Register<Recorder>("Recorder");
    loader.registry().RegisterOperation("Recorder", "Note", &Recorder::Note);
    const std::string text = R"({"objects": [
      {"name": "A", "components": [{"type": "Recorder"}]},
      {"name": "B", "components": [{"type": "Recorder"}]},
      {"name": "Guides", "components": [{"type": "GuidFeature", "Guids": )" +
                             guideData + R"(}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"},
                                        {"type": "Canvas", "referenceResolution": [1280, 720]}],
       "children": [
        {"name": "Panel", "active": false, "components": [{"type": "RectTransform"}]},
        {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "Target", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                           "anchoredPosition": [300, 200], "sizeDelta": [100, 40]}]},
        {"name": "Overlay", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                            "sizeDelta": [0, 0]},
                                           {"type": "GuidWindowView", "CircleImg": "Canvas/Overlay/Circle",
                                            "HandImg": "Canvas/Overlay/Circle"}],
         "children": [{"name": "Circle", "active": false, "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [160, 160]},
           {"type": "Image"}]}]}
       ]}
    ]})";
    loader.Populate(scene, nlohmann::json::parse(text), "guides.json");
    for (const char* recorder : {"A", "B"}) {
      Recorder& r = *scene.Find(recorder)->GetComponent<Recorder>();
      r.journal = &journal;
      r.saves = &saves;
    }
    save = &scene.CreateObject("Save").AddComponent<game::SaveFeature>();
    save->store().beforeRename = [this](const std::filesystem::path&) { ++saves; };
    guides = scene.Find("Guides")->GetComponent<game::GuidFeature>();
  }

  // Loads the guides `guideData` and builds their scope over `record` (made live as a load finds nothing
  // stored).
  void Start(std::unique_ptr<game::SaveData> record, const std::string& guideData = kGuides) {
    Load(guideData);
    save->SetStartingRecord(std::move(record));
    engine::di::Builder b;
    b.RegisterInstance(*save);
    b.RegisterInstance(*scene.Find("Canvas/Overlay")->GetComponent<game::GuidWindowView>());
    b.RegisterInstance(levelCameras).As<game::ILevelCamerasProvider>();
    scope = std::make_unique<engine::di::Scope>(std::move(b), nullptr, "Guides");
    scope->Build();
    guides->Inject(*scope);
    save->LoadGame();
  }
  static std::unique_ptr<game::SaveData> OnLevel(int level, int loops = 0) {
    auto record = test::StartingRecord();
    record->LevelSaveData.CurrentLevel.SetValue(level);
    record->LevelSaveData.LevelsLoopsAmount.SetValue(loops);
    return record;
  }
  game::GuidStepSaveData& Progress(GuidName name) { return *save->GetGuidStepSaveData(name); }
  int Frame() { return static_cast<int>(loop.time().frameCount); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) loop.Step(0.02f);
  }
  bool PanelShown() { return scene.Find("Canvas/Panel")->activeSelf(); }
  bool ButtonOn() { return scene.Find("Canvas/Button")->GetComponent<engine::ui::Button>()->interactable(); }
  engine::ui::RectTransform& Circle() { return engine::ui::RectOf(*scene.Find("Canvas/Overlay/Circle")); }
  glm::vec2 CircleCentre() { return Circle().ComputeScreenRect().center(); }
};

struct StartCase {
  const char* name;
  GuidName guide;
  int onLevel;
  int level, loops;
  bool done, mp5Owned;
  bool starts;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
struct GuideStarts : Guides, ::testing::WithParamInterface<StartCase> {};

}  // namespace

TEST_P(GuideStarts, OnlyOnItsLevelOfTheFirstLoopUntilDone) {
  const StartCase& c = GetParam();
  auto record = OnLevel(c.level, c.loops);
  record->GuidSaveData.GuidStepSaveDataList = {test::Guide(c.guide, 1, c.done)};
  if (c.mp5Owned)
    record->PlayerSaveData.BoughtWeapons.ListData.push_back(test::Weapon(game::WeaponName::MP5, 0));
  Start(std::move(record));
  guides->TryPlayGuid(c.guide, c.onLevel);
  Steps(5);
  EXPECT_EQ(!journal.empty(), c.starts);
  if (c.starts) {
    EXPECT_EQ(Progress(c.guide).StepId, 1) << "started over at the first step";
  }
  if (c.mp5Owned) {
    EXPECT_TRUE(Progress(c.guide).IsDone);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, GuideStarts,
    ::testing::Values(
        StartCase{"OnItsLevelItStartsOverFromTheFirstStep", GuidName::UpgradeWeapon, 1, 1, 0, false, false,
                  true},
        StartCase{"OnAnotherLevelNothing", GuidName::UpgradeWeapon, 1, 2, 0, false, false, false},
        StartCase{"InALaterLoopNothing", GuidName::UpgradeWeapon, 1, 1, 1, false, false, false},
        StartCase{"DoneNothingEvenOnItsLevel", GuidName::UpgradeWeapon, 1, 1, 0, true, false, false},
        StartCase{"TheBuyGuideOnItsLevel", GuidName::BuyNewWeapon, 3, 3, 0, false, false, true},
        StartCase{"TheBuyGuideWithTheMp5OwnedCountsAsDone", GuidName::BuyNewWeapon, 3, 3, 0, false, true,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// A step waits a frame, then each group costs a frame: its events run one frame before its switches and
// its circle, so an event can set the anchor the circle then moves to.
TEST_F(Guides, AStepsEventsRunOneFrameBeforeTheirGroupsSwitches) {
  Start(OnLevel(1));
  guides->TryPlayGuid(GuidName::UpgradeWeapon, 1);
  const int asked = Frame();
  EXPECT_TRUE(journal.empty()) << "nothing in the frame of the request";
  Steps(1);
  EXPECT_EQ(journal, std::vector<std::string>{fmt::format("event A at frame {}, saved 0", asked + 1)});
  EXPECT_FALSE(PanelShown());
  Steps(1);  // the first group's switches; the second group has no events
  EXPECT_TRUE(PanelShown());
  EXPECT_FALSE(guides->IsCircleShown());
  Steps(1);  // the second group: its circle
  EXPECT_TRUE(guides->IsCircleShown());
  EXPECT_TRUE(ButtonOn());
  EXPECT_EQ(Progress(GuidName::UpgradeWeapon).StepId, 0);
  Steps(1);  // the turned-off group
  EXPECT_FALSE(ButtonOn());
  EXPECT_EQ(Progress(GuidName::UpgradeWeapon).StepId, 1);
  EXPECT_EQ(saves, 0) << "an unfinished guide's index waits for the next save point";
}

TEST_F(Guides, TheLastStepIsSavedAsDoneBeforeItsGroupsPlay) {
  Start(OnLevel(1));
  guides->TryPlayGuid(GuidName::UpgradeWeapon, 1);
  Steps(5);
  journal.clear();
  guides->PlayStep(GuidName::UpgradeWeapon);
  Steps(1);
  EXPECT_EQ(journal, std::vector<std::string>{fmt::format("event A at frame {}, saved 1", Frame())});
  EXPECT_TRUE(Progress(GuidName::UpgradeWeapon).IsDone);
  Steps(2);
  journal.clear();
  guides->PlayStep(GuidName::UpgradeWeapon);
  guides->TryPlayGuid(GuidName::UpgradeWeapon, 1);
  Steps(3);
  EXPECT_TRUE(journal.empty()) << "a done guide plays nothing";
}

TEST_F(Guides, TwoRequestsInOneFramePlayALastStepOnceAndAnyOtherTwiceWithoutReadingPastTheList) {
  Start(OnLevel(1));
  guides->TryPlayGuid(GuidName::UpgradeWeapon, 1);
  guides->TryPlayGuid(GuidName::UpgradeWeapon, 1);  // two routines on step 0
  Steps(5);
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_EQ(Progress(GuidName::UpgradeWeapon).StepId, 2) << "each routine that played moved it on";
  EXPECT_FALSE(Progress(GuidName::UpgradeWeapon).IsDone);

  // Index 2 is past both steps: the guide has nothing left and is done, saved.
  journal.clear();
  guides->PlayStep(GuidName::UpgradeWeapon);
  guides->PlayStep(GuidName::UpgradeWeapon);
  Steps(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(Progress(GuidName::UpgradeWeapon).IsDone);
  EXPECT_EQ(saves, 1);

  // On its last step (the buy guide has one) two requests play it once and end one higher.
  save->GetLevelSaveData().CurrentLevel.SetValue(3);
  guides->TryPlayGuid(GuidName::BuyNewWeapon, 3);
  guides->PlayStep(GuidName::BuyNewWeapon);
  Steps(3);
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_EQ(Progress(GuidName::BuyNewWeapon).StepId, 1);
  EXPECT_TRUE(Progress(GuidName::BuyNewWeapon).IsDone);
}

// The shop's requests before the guide was offered on its level do nothing: a click on an earlier level
// neither plays its steps early nor switches anything off.
TEST_F(Guides, ShopRequestsPlayOnlyOnceTheGuideWasOfferedOnItsLevel) {
  Start(OnLevel(0));
  guides->PlayStep(GuidName::UpgradeWeapon);
  Steps(3);
  EXPECT_TRUE(journal.empty()) << "never offered yet";
  guides->TryPlayGuid(GuidName::UpgradeWeapon, 1);  // the menu of the first level
  guides->PlayStep(GuidName::UpgradeWeapon);
  Steps(3);
  EXPECT_TRUE(journal.empty()) << "offered, but its level is still ahead";
  EXPECT_TRUE(ButtonOn());

  save->GetLevelSaveData().CurrentLevel.SetValue(2);  // past its level without finishing it
  guides->PlayStep(GuidName::UpgradeWeapon);
  Steps(1);
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(Guides, AStepPlayedTwiceInOneRoutineByTwoDefinitionsMovesTheIndexOnce) {
  Start(OnLevel(1), R"([
    {"Name": "UpgradeWeapon", "GuidSteps": [{"TurnOnElements": [{"Events": [[{"target": "A", "component": "Recorder", "operation": "Note"}]]}]}, {}]},
    {"Name": "UpgradeWeapon", "GuidSteps": [{"TurnOnElements": [{"Events": [[{"target": "B", "component": "Recorder", "operation": "Note"}]]}]}]}
  ])");
  guides->TryPlayGuid(GuidName::UpgradeWeapon, 1);
  Steps(4);
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0].substr(0, 8), "event A ");
  EXPECT_EQ(journal[1].substr(0, 8), "event B ");
  EXPECT_EQ(Progress(GuidName::UpgradeWeapon).StepId, 1);
  EXPECT_TRUE(Progress(GuidName::UpgradeWeapon).IsDone) << "the shorter definition played its last step";
  EXPECT_EQ(save->limits().guidSteps[0], 2) << "the save keeps indexes within the longest";
}

TEST_F(Guides, TheCircleGrowsOntoItsAnchorThenFollowsItUntilAGroupHidesIt) {
  Start(OnLevel(1));
  guides->TryPlayGuid(GuidName::UpgradeWeapon, 1);
  Steps(3);
  ASSERT_TRUE(guides->IsCircleShown());
  Steps(30);  // the 0.5 s tweens
  const glm::vec2 target = engine::ui::RectOf(*scene.Find("Canvas/Target")).ComputeScreenRect().center();
  EXPECT_NEAR(CircleCentre().x, target.x, 0.01f);
  EXPECT_NEAR(CircleCentre().y, target.y, 0.01f);
  EXPECT_FLOAT_EQ(scene.Find("Canvas/Overlay/Circle")->transform().localScale().x, 2);

  engine::ui::RectOf(*scene.Find("Canvas/Target")).anchoredPosition += glm::vec2(40, -10);
  Steps(1);
  EXPECT_NEAR(CircleCentre().x, target.x + 40, 0.01f) << "it keeps on the anchor";

  engine::DestroyImmediate(*scene.Find("Canvas/Target"));
  Steps(1);
  EXPECT_NEAR(CircleCentre().x, target.x + 40, 0.01f) << "a gone anchor leaves it where it is";
  guides->HideCircle();
  EXPECT_FALSE(guides->IsCircleShown());
}

TEST_F(Guides, AWorldAnchorProjectsThroughTheLevelCameraOrLeavesTheCircleWhereItIs) {
  Start(OnLevel(1));
  engine::Object& eye = scene.CreateObject("Level Camera");
  engine::Object& thing = scene.CreateObject("Thing");
  thing.transform().SetLocalPosition({0, 0, 10});  // straight ahead: the screen's centre
  game::GuidCircleSettings world;
  world.ActiveMode = true;
  world.IsLockUiInWorldPos = true;
  world.LockToUiElement = &thing.transform();

  guides->HandleGuidCircle(world);  // no level camera yet
  Steps(30);
  EXPECT_TRUE(guides->IsCircleShown());
  EXPECT_EQ(Circle().anchoredPosition, glm::vec2(0.0f)) << "not moved";

  levelCameras.camera = &eye.AddComponent<engine::Camera>();
  guides->HandleGuidCircle(world);
  Steps(30);
  const glm::vec2 centre = levelCameras.camera->WorldToScreenPoint(glm::vec3(0, 0, 10));
  EXPECT_NEAR(CircleCentre().x, centre.x, 0.5f);
  EXPECT_NEAR(CircleCentre().y, centre.y, 0.5f);
  thing.transform().SetLocalPosition({0, 0, -10});  // behind the camera
  Steps(1);
  EXPECT_NEAR(CircleCentre().x, centre.x, 0.5f) << "a point behind the camera is not followed";
}
