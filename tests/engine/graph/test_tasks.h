#pragma once
// Small tasks that write what they do into a journal, "<frame> <name>:<step>", for timing tests.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/frame_context.h"
#include "engine/core/routine.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/task.h"
#include "engine/graph/task_fields.h"
#include "engine/graph/task_registry.h"

namespace test {

using Journal = std::vector<std::string>;

// The agent of the test tasks: where they write.
struct Recorder : engine::Component {
  Journal* journal = nullptr;
  engine::graph::ActionTaskBase* held = nullptr;  // the running Hold task, for ending it from outside
  // For Meddle: the graph it stops, and the graph it gives a new object and starts.
  engine::graph::GraphOwner* toStop = nullptr;
  std::string toSpawn;
  void Write(const std::string& name, const char* step) {
    journal->push_back(fmt::format("{} {}:{}", engine::Frame().time.frameCount, name, step));
  }
};

// Logs each step. "Updates": ends in that update (0: in execute; -1: never); "Success": its result.
struct Step : engine::graph::ActionTask<Recorder> {
  std::string Name = "step";
  int Updates = -1;
  bool Success = true;
  int updates_ = 0;
  void Fields(engine::graph::TaskFields& f) override {
    f.Value("Name", Name);
    f.Value("Updates", Updates);
    f.Value("Success", Success);
  }
  void OnExecute() override {
    agent().Write(Name, "execute");
    updates_ = 0;
    if (Updates == 0) EndAction(Success);
  }
  void OnUpdate() override {
    agent().Write(Name, "update");
    if (++updates_ == Updates) EndAction(Success);
  }
  void OnStop() override { agent().Write(Name, "stop"); }
};

// Writes "Value" into its "Var" parameter on execute, ends there when "End", then goes on with a step of
// its own.
struct Write : engine::graph::ActionTask<Recorder> {
  std::string Name = "write";
  engine::graph::BBParameter<int> Var;
  int Value = 0;
  bool End = false;
  void Fields(engine::graph::TaskFields& f) override {
    f.Value("Name", Name);
    f.Param("Var", Var);
    f.Value("Value", Value);
    f.Value("End", End);
  }
  void OnExecute() override {
    Var.SetValue(Value);
    agent().Write(Name, "wrote");
    if (End) EndAction(true);
    agent().Write(Name, "after");  // a step after the end still comes before OnStop
  }
  void OnStop() override { agent().Write(Name, "stop"); }
};

// Runs until ended from outside through Recorder::held.
struct Hold : engine::graph::ActionTask<Recorder> {
  void OnExecute() override {
    agent().held = this;
    agent().Write("hold", "execute");
  }
  void OnStop() override { agent().Write("hold", "stop"); }
};

// Starts a routine on the shared runner that logs for "Frames" frames; never ends itself.
struct Pulse : engine::graph::ActionTask<Recorder> {
  int Frames = 3;
  void Fields(engine::graph::TaskFields& f) override { f.Value("Frames", Frames); }
  static engine::Routine Beat(Journal* j, int frames) {
    for (int i = 0; i < frames; ++i) {
      j->push_back(fmt::format("{} beat", engine::Frame().time.frameCount));
      co_await engine::NextFrame{};
    }
  }
  void OnExecute() override {
    agent().Write("pulse", "execute");
    StartRoutine(Beat(agent().journal, Frames));
  }
  void OnStop() override { agent().Write("pulse", "stop"); }
};

// Stops its own graph from inside its execute step.
struct StopOwnGraph : engine::graph::ActionTask<engine::graph::GraphOwner> {
  void OnExecute() override { agent().StopGraph(); }
};

// A narrower agent than the Recorder: Step's variant for it writes "narrow" into the journal too.
struct NarrowRecorder : Recorder {};
struct NarrowStep : engine::graph::NarrowedTask<Step, NarrowRecorder> {
  void OnExecute() override {
    agent().Write("narrow", "execute");
    Step::OnExecute();
  }
};

// On execute, from inside its own graph's tick: stops the Recorder's `toStop` graph, then makes a new
// object with a Recorder and an owner of `toSpawn`, and starts it. Never ends.
struct Meddle : engine::graph::ActionTask<Recorder> {
  void OnExecute() override {
    Recorder& r = agent();
    r.Write("meddle", "execute");
    if (r.toStop) r.toStop->StopGraph();
    if (r.toSpawn.empty()) return;
    engine::Object& o = engine::CreateObject("spawned");
    o.AddComponent<Recorder>().journal = r.journal;
    auto& owner = o.AddComponent<engine::graph::GraphOwner>();
    owner.Load(nlohmann::json::parse(r.toSpawn), "spawned.json");
    owner.StartGraph();
    r.Write("meddle", "spawned");
  }
};

// True when the int parameter "Var" equals "Need".
struct IsEqual : engine::graph::ConditionTask<> {
  engine::graph::BBParameter<int> Var;
  int Need = 0;
  void Fields(engine::graph::TaskFields& f) override {
    f.Param("Var", Var);
    f.Value("Need", Need);
  }
  bool OnCheck() override { return Var.value() == Need; }
};

// The bool parameter "Value".
struct IsTrue : engine::graph::ConditionTask<> {
  engine::graph::BBParameter<bool> Value;
  void Fields(engine::graph::TaskFields& f) override { f.Param("Value", Value); }
  bool OnCheck() override { return Value.value(); }
};

inline void RegisterTestTasks(engine::graph::TaskRegistry& r) {
  r.Register<Step>("Step");
  r.Register<Write>("Write");
  r.Register<Hold>("Hold");
  r.Register<Pulse>("Pulse");
  r.Register<StopOwnGraph>("StopOwnGraph");
  r.Register<NarrowStep>("NarrowStep");
  r.Register<Meddle>("Meddle");
  r.Register<IsEqual>("IsEqual");
  r.Register<IsTrue>("IsTrue");
}

}  // namespace test
