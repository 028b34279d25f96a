#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/loop.h"
#include "engine/graph/graph_owner.h"
#include "tests/engine/graph/test_tasks.h"

namespace test {

// A loop with the test tasks registered and helpers to build owners and play frames.
struct GraphFixture : ::testing::Test {
  Journal j;  // outlives the loop: shared routines may still write into it
  engine::Loop loop;

  GraphFixture() {
    loop.scenes().CreateScene("Test");
    RegisterTestTasks(loop.context().Service<engine::graph::TaskRegistry>());
  }

  // An object with a Recorder and an owner holding the graph `json` ("test.json"), not started.
  engine::graph::GraphOwner& MakeOwner(const std::string& json, const char* name = "npc") {
    engine::Object& o = engine::CreateObject(name);
    o.AddComponent<Recorder>().journal = &j;
    auto& owner = o.AddComponent<engine::graph::GraphOwner>();
    owner.Load(nlohmann::json::parse(json), "test.json");
    return owner;
  }

  // The journal lines written during one frame.
  Journal StepFrame() {
    const size_t before = j.size();
    loop.Step(0.1f);
    return Journal(j.begin() + static_cast<std::ptrdiff_t>(before), j.end());
  }

  // One frame of a scripted run: the "State" value written before it (-1: none), the lines it writes.
  struct FrameCase {
    int state;
    Journal lines;
  };
  void Play(engine::graph::GraphOwner& owner, const std::vector<FrameCase>& frames) {
    for (size_t i = 0; i < frames.size(); ++i) {
      if (frames[i].state >= 0) {
        ASSERT_TRUE(owner.variables().Set("State", frames[i].state));
      }
      EXPECT_EQ(StepFrame(), frames[i].lines) << "frame " << loop.time().frameCount;
    }
  }
};

// A graph with an int variable "State" (0) and `root`.
inline std::string WithState(const std::string& root) {
  return R"({"variables": {"State": {"type": "int", "value": 0}}, "root": )" + root + "}";
}

// A guard that holds while "State" is `need`.
inline std::string StateIs(int need) {
  return R"({"type": "Condition", "task": "IsEqual", "params": {"Var": {"var": "State"}, "Need": )" +
         std::to_string(need) + "}}";
}

// An Action node running Step named `name`.
inline std::string StepNode(const std::string& name, int updates = -1, bool success = true) {
  return R"({"type": "Action", "task": "Step", "params": {"Name": ")" + name + R"(", "Updates": )" +
         std::to_string(updates) + R"(, "Success": )" + (success ? "true" : "false") + "}}";
}

// `node` with a "guard" added (node must be a JSON object).
inline std::string Guarded(const std::string& guard, const std::string& node) {
  return R"({"guard": )" + guard + ", " + node.substr(1);
}

}  // namespace test
