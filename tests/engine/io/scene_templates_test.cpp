#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/io/scene_loader.h"
#include "tests/engine/core/mover.h"

namespace {

struct SceneTemplates : ::testing::Test {
  engine::Loop loop;
  SceneTemplates() {
    test::Mover::Register(loop.context().Service<engine::io::SceneLoader>().registry());
    loop.context().assets.SetRoot(HC_FIXTURES_DIR);
  }
  engine::Scene& Load(const std::string& text) {
    engine::Scene& scene = loop.scenes().CreateScene("T");
    loop.context().Service<engine::io::SceneLoader>().Populate(scene, nlohmann::json::parse(text),
                                                               "placed.json");
    return scene;
  }
};

}  // namespace

TEST_F(SceneTemplates, PlacedTemplateTakesTheEntrysOverridesAndJoinsTheInjectList) {
  engine::Scene& s = Load(R"({
    "objects": [
      {"name": "Canvas", "children": [
        {"template": "templates/enemy.json", "name": "Boss", "active": false, "position": [4, 0, 0],
         "components": [{"type": "Mover", "speed": 9}],
         "children": [{"name": "Hat"}]}
      ]},
      {"name": "Aimer", "components": [{"type": "Mover", "target": "Canvas/Boss/Gun", "follow": "Canvas/Boss/Hat"}]}
    ],
    "inject": ["Aimer"]})");
  engine::Object* boss = s.Find("Canvas/Boss");
  ASSERT_NE(boss, nullptr);
  EXPECT_FALSE(boss->activeSelf());
  EXPECT_EQ(boss->transform().localPosition(), glm::vec3(4, 0, 0));
  std::vector<test::Mover*> movers;
  boss->GetComponents(movers);
  ASSERT_EQ(movers.size(), 2u);  // the template's own and the added one
  EXPECT_FLOAT_EQ(movers[1]->speed, 9);
  engine::Object* gun = s.Find("Canvas/Boss/Gun");
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(movers[0]->target.Get(), gun->GetComponent<test::Mover>());  // resolved inside the template
  auto* aimer = s.Find("Aimer")->GetComponent<test::Mover>();
  EXPECT_EQ(aimer->target.Get(), gun->GetComponent<test::Mover>());
  EXPECT_EQ(aimer->follow.Get(), &s.Find("Canvas/Boss/Hat")->transform());
  ASSERT_EQ(s.injectList().size(), 2u);  // the template's root, then the scene's own
  EXPECT_EQ(s.injectList()[0].Get(), boss);
  EXPECT_EQ(s.injectList()[1].Get(), s.Find("Aimer"));
}

// A placing file sets fields of the template root's component: values over the template's, references
// from the file's own top level (even over a reference the template resolved inside itself); fields it
// leaves out keep the template's, and components the entry adds are not touched.
TEST_F(SceneTemplates, PlacedTemplatesFieldsAreReadOverItsRootsComponent) {
  engine::Scene& s = Load(R"({
    "objects": [
      {"name": "Aimer", "components": [{"type": "Mover"}]},
      {"template": "templates/enemy.json", "name": "Boss",
       "fields": {"Mover": {"speed": 7, "follow": "Aimer"}},
       "components": [{"type": "Mover", "speed": 9}]},
      {"template": "templates/enemy.json", "name": "Turned", "fields": {"Mover": {"target": "Aimer"}}}
    ]})");
  std::vector<test::Mover*> movers;
  s.Find("Boss")->GetComponents(movers);
  ASSERT_EQ(movers.size(), 2u);
  EXPECT_FLOAT_EQ(movers[0]->speed, 7);
  EXPECT_EQ(movers[0]->follow.Get(), &s.Find("Aimer")->transform());
  EXPECT_EQ(movers[0]->target.Get(), s.Find("Boss/Gun")->GetComponent<test::Mover>());  // the template's
  EXPECT_FLOAT_EQ(movers[1]->speed, 9);
  EXPECT_EQ(movers[1]->follow.Get(), nullptr);
  const auto* turned = s.Find("Turned")->GetComponent<test::Mover>();
  EXPECT_EQ(turned->target.Get(), s.Find("Aimer")->GetComponent<test::Mover>());
  EXPECT_FLOAT_EQ(turned->speed, 1);
}

TEST_F(SceneTemplates, BadPlacementsNameTheSceneField) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"objects": [{"template": "templates/none.json"}]})", "placed.json: /objects/0/template: "},
      {R"({"objects": [{"template": "templates/enemy.json", "speed": 1}]})",
       "placed.json: /objects/0/speed: unknown field"},
      {R"({"objects": [{"template": "templates/loop.json"}]})", "templates nest more than 16 deep"},
      {R"({"objects": [{"template": "templates/enemy.json", "fields": {"Mover": {"sped": 1}}}]})",
       "placed.json: /objects/0/fields/Mover/sped: unknown field"},
      {R"({"objects": [{"template": "templates/enemy.json", "name": "Boss", "fields": {"Mover": {"target": "Enemy/Gun"}}}]})",
       "placed.json: /objects/0/fields/Mover/target: no object at path 'Enemy/Gun'"},  // not the template's
      {R"({"objects": [{"template": "templates/enemy.json", "fields": {"Rotor": {}}}]})",
       "placed.json: /objects/0/fields/Rotor: unknown component type 'Rotor'"},
      {R"({"objects": [{"template": "templates/sign.json", "fields": {"Mover": {"speed": 2}}}]})",
       "placed.json: /objects/0/fields/Mover: the template's root has no Mover"},
      {R"({"objects": [{"template": "templates/enemy.json", "fields": []}]})",
       "placed.json: /objects/0/fields: expected an object of component types"},
  };
  for (const Case& c : cases) {
    engine::Scene& scene = loop.scenes().CreateScene("Bad");
    try {
      loop.context().Service<engine::io::SceneLoader>().Populate(scene, nlohmann::json::parse(c.json),
                                                                 "placed.json");
      ADD_FAILURE() << c.json;
    } catch (const engine::io::LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_EQ(scene.objectCount(), 0u);
    }
  }
}

// A file read asleep holds its fields and references like any load, but nothing of it wakes or starts,
// however many frames pass, and clearing it destroys what never woke without calling it.
TEST_F(SceneTemplates, AnAsleepLoadReadsEverythingAndRunsNothing) {
  std::vector<std::string> journal;
  test::Mover::sharedJournal = &journal;
  engine::Scene& scene = loop.scenes().CreateScene("Asleep");
  loop.context().Service<engine::io::SceneLoader>().PopulateAsleep(scene,
                                                                   nlohmann::json::parse(R"({"objects": [
      {"name": "A", "components": [{"type": "Mover", "speed": 3, "target": "B"}]},
      {"name": "B", "components": [{"type": "Mover"}]}]})"),
                                                                   "asleep.json");
  for (int i = 0; i < 3; ++i) loop.Step(0.02f);
  auto* a = scene.Find("A")->GetComponent<test::Mover>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->speed, 3);
  EXPECT_EQ(a->target.Get(), scene.Find("B")->GetComponent<test::Mover>());
  loop.scenes().UnloadAllNow();
  test::Mover::sharedJournal = nullptr;
  EXPECT_EQ(journal, std::vector<std::string>{});
}

// A template document built asleep (as the loader fuzzer builds them): the references inside it resolve
// from its root and its inject list is read, nothing wakes; a bad one names the field and leaves nothing.
TEST_F(SceneTemplates, AnAsleepTemplateResolvesItsReferencesAndRunsNothing) {
  std::vector<std::string> journal;
  test::Mover::sharedJournal = &journal;
  engine::Scene& scene = loop.scenes().CreateScene("Asleep");
  engine::io::SceneLoader& loader = loop.context().Service<engine::io::SceneLoader>();
  const auto placed = loader.InstantiateAsleep(nlohmann::json::parse(R"({"object":
      {"name": "E", "components": [{"type": "Mover", "target": "E/Gun"}],
       "children": [{"name": "Gun", "components": [{"type": "Mover"}]}]},
      "inject": ["E/Gun"]})"),
                                               "t.json", scene);
  for (int i = 0; i < 3; ++i) loop.Step(0.02f);
  ASSERT_EQ(placed.root, scene.Find("E"));
  EXPECT_EQ(placed.root->GetComponent<test::Mover>()->target.Get(),
            scene.Find("E/Gun")->GetComponent<test::Mover>());
  ASSERT_EQ(placed.inject.size(), 1u);
  EXPECT_EQ(placed.inject[0].Get(), scene.Find("E/Gun"));
  try {
    loader.InstantiateAsleep(nlohmann::json::parse(R"({"object":
        {"name": "F", "components": [{"type": "Mover", "target": "F/None"}]}})"),
                             "bad.json", scene);
    ADD_FAILURE() << "a reference to nothing was accepted";
  } catch (const engine::io::LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.json: /object/components/0/target"), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(scene.Find("F"), nullptr);
  loop.scenes().UnloadAllNow();
  test::Mover::sharedJournal = nullptr;
  EXPECT_EQ(journal, std::vector<std::string>{});
}

// References resolve through an index of the top level; a path that goes on below a name several
// top-level objects share still finds the one that holds the rest, as a search of the scene does.
TEST_F(SceneTemplates, AReferenceBelowASharedTopLevelNameFindsTheObjectThatHoldsIt) {
  engine::Scene& s = Load(R"({
    "objects": [
      {"name": "Crate"},
      {"name": "Crate", "children": [{"name": "Lid"}]},
      {"name": "Looker", "components": [{"type": "Mover", "follow": "Crate/Lid"}]}
    ]})");
  engine::Object* lid = s.Find("Crate/Lid");
  ASSERT_NE(lid, nullptr);
  EXPECT_EQ(s.Find("Looker")->GetComponent<test::Mover>()->follow.Get(), &lid->transform());
}
