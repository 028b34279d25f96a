/*
 * Feeds broken scene documents to SceneLoader and broken files to ReadJsonFile, and pins the text
 * of the LoadError that comes back. The scene tests go through the fixture's ErrorOf, which turns
 * a throw into a string, so tables of documents and messages can be compared. The file tests call
 * ReadJsonFile directly and need no scene.
 */
#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/io/json_file.h"
#include "engine/io/scene_loader.h"
#include "tests/engine/core/mover.h"

namespace {

struct LoaderErrors : ::testing::Test {
  engine::Loop loop;
  // The loader checks documents against these names, so 'Water' below is an unknown layer. Without
  // Mover in the registry the field and reference cases would stop at an unknown component type.
  LoaderErrors() {
    loop.context().layers.SetNames({"Default", "Enemy"});
    test::Mover::Register(loop.context().Service<engine::io::SceneLoader>().registry());
  }
  // The error message of populating a scene with `text`, or "" when it loads.
  std::string ErrorOf(const std::string& text) {
    // A fresh scene per call ties the object count in the handler to this text alone. The text
    // must be valid JSON: a parse error is not a LoadError and would escape.
    engine::Scene& scene = loop.scenes().CreateScene("T");
    try {
      loop.context().Service<engine::io::SceneLoader>().Populate(scene, nlohmann::json::parse(text),
                                                                 "level.json");
    } catch (const engine::io::LoadError& e) {
      EXPECT_EQ(scene.objectCount(), 0u) << "a failed load leaves nothing behind";
      return e.what();
    }
    return "";
  }
};

}  // namespace

TEST_F(LoaderErrors, NameTheFileAndTheJsonPathOfTheBadField) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"objects": [{"name": "a"}, {"name": "b", "components": [{"type": "Mover", "speed": "x"}]}]})",
       "level.json: /objects/1/components/0/speed: expected a number (object 'b', Mover)"},
      {R"({"objects": [{"name": "a", "children": [{"components": []}]}]})",
       "level.json: /objects/0/children/0: missing field 'name'"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
       "level.json: /objects/0/components/0/type: unknown component type 'Nope'"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Mover", "sped": 1}]}]})",
       "level.json: /objects/0/components/0/sped: unknown field (object 'a', Mover)"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Mover", "target": "b"}]}]})",
       "level.json: /objects/0/components/0/target: no object at path 'b'"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Mover", "target": "b"}]}, {"name": "b"}]})",
       "level.json: /objects/0/components/0/target: object 'b' has no test::Mover"},
      {R"({"objects": [{"name": "a", "layer": "Water"}]})",
       "level.json: /objects/0/layer: unknown layer 'Water'"},
      {R"({"objects": [{"name": "a", "position": [1, 2]}]})",
       "level.json: /objects/0/position: expected an array of 3 numbers"},
      {R"({"objects": [{"name": "a"}], "inject": ["a", "z"]})",
       "level.json: /inject/1: no object at path 'z'"},
      {R"({"objects": {}})", "level.json: /objects: expected an array"},
      {R"([])", "level.json: /: expected an object"},
      {R"({"objects": [{"name": "a", "active": 1}]})",
       "level.json: /objects/0/active: expected true or false"},
  };
  // Whole messages are compared, so a change of wording in the loader shows up here. A document
  // that loads by mistake yields "" and fails too.
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.json), c.message) << c.json;
}

// Children nested past the limit are refused at the first list too deep (a file of 40,000 nested objects
// used to run the loader out of stack); the limit itself loads.
TEST_F(LoaderErrors, ObjectsNestedTooDeepAreRefusedWhereTheyGoTooDeep) {
  // Writes `depth` objects, one inside the other, around a leaf: nested(1) is one object "a" whose
  // child list holds "leaf".
  auto nested = [](int depth) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "a", "children": [)";
    text += R"({"name": "leaf"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
  };
  const int limit = engine::io::SceneLoader::kMaxObjectDepth;
  EXPECT_EQ(ErrorOf(nested(limit)), "");
  std::string pointer = "/objects/0";
  // With the limit at 64, the leaf of nested(64) sits 64 child lists down and loads. nested(65)
  // adds one list, on the object reached by 64 '/children/0' steps, and the error points at that
  // list. The expected text spells out 64, so it has to change along with the constant.
  for (int i = 0; i < limit; ++i) pointer += "/children/0";
  EXPECT_EQ(ErrorOf(nested(limit + 1)),
            "level.json: " + pointer + "/children: objects nest more than 64 deep");
  EXPECT_NE(ErrorOf(nested(40000)).find("objects nest more than 64 deep"), std::string::npos);
}

// Every loader reads its files through ReadJsonFile; a syntax error keeps the parser's own text, which
// says where the file goes wrong.
TEST_F(LoaderErrors, UnreadableOrInvalidFilesAreLoadErrors) {
  EXPECT_THROW(engine::io::ReadJsonFile(HC_FIXTURES_DIR "/nope.json"), engine::io::LoadError);
  try {
    engine::io::ReadJsonFile(HC_FIXTURES_DIR "/scenes/../scenes/build.json");
  } catch (...) {
    FAIL() << "a valid file parses";
  }
  const std::string bad = ::testing::TempDir() + "/bad.json";
  FILE* f = std::fopen(bad.c_str(), "w");
  std::fputs("{\"objects\": [", f);
  std::fclose(f);
  try {
    engine::io::ReadJsonFile(bad);
    FAIL();
  } catch (const engine::io::LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.json: not valid JSON"), std::string::npos) << e.what();
    // The text is 13 characters long, so the parser runs out of input at column 14.
    EXPECT_NE(std::string(e.what()).find("at line 1, column 14"), std::string::npos) << e.what();
  }
}
