// Blackboard variables: typed access by name and initial values from files.
#include <gtest/gtest.h>

#include "engine/graph/bb_parameter.h"
#include "engine/graph/variable.h"
#include "engine/io/reader.h"

using engine::graph::Variables;
using engine::graph::VarType;

namespace {
// Checks that variables read from JSON or added in code are reached by name and type, and that a
// mismatched type is refused rather than converted. The enumerators count up from 0, so Play is
// the 2 in the JSON and Menu the 1 read back as an int.
enum class Mode { Off, Menu, Play };
}

TEST(Blackboard, ReadsInitialValuesAndAccessIsCheckedByType) {
  const auto doc = nlohmann::json::parse(R"({"Mode": {"type": "int", "value": 2}, "Loaded": {"type": "bool"},
      "Speed": {"type": "float", "value": 1.5}, "Title": {"type": "string", "value": "Level_1"}})");
  Variables vars;
  Read(engine::io::Reader(doc, "board.json"), vars);  // found by argument-dependent lookup
  EXPECT_EQ(vars.Get<Mode>("Mode"), Mode::Play);      // enums live as their int
  // The JSON gives Loaded no value, so false is the starting value of a bool.
  EXPECT_EQ(vars.Get<bool>("Loaded"), false);
  EXPECT_EQ(vars.Get<float>("Speed"), 1.5f);
  EXPECT_EQ(vars.Get<std::string>("Title"), "Level_1");

  EXPECT_FALSE(vars.Set("Loaded", 1)) << "an int into a bool";
  EXPECT_FALSE(vars.Set("Missing", true));
  EXPECT_EQ(vars.Get<bool>("Loaded"), false);
  EXPECT_EQ(vars.Get<int>("Loaded"), std::nullopt);
  EXPECT_TRUE(vars.Set("Mode", Mode::Menu));
  EXPECT_EQ(vars.Get<int>("Mode"), 1);
}

TEST(Blackboard, AParameterBoundToAVariableSeesEveryWriteAndStaysValidAsVariablesAreAdded) {
  Variables vars;
  engine::graph::Variable& mode = vars.Add("Mode", VarType::Int);
  // These additions come after the reference was taken, so storage that moved its elements while
  // growing would fail the address check below.
  for (int i = 0; i < 100; ++i) vars.Add("v" + std::to_string(i), VarType::Float);
  EXPECT_EQ(&mode, vars.Find("Mode"));
  mode.Set(Mode::Menu);
  EXPECT_EQ(mode.Get<Mode>(), Mode::Menu);
  engine::graph::BBParameter<Mode> literal(Mode::Play);
  EXPECT_EQ(literal.value(), Mode::Play);
  EXPECT_FALSE(literal.bound());
}
