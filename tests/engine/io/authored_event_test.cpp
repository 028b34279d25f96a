// Callback lists authored in scene and template files: resolved when the file loads, called in order with
// their argument, and rejected with the file and JSON path when a call names something that is not there.
#include "engine/io/authored_event.h"
#include "engine/io/scene_loader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/scene.h"

namespace {

// The argument handed to the calls. They write into it, so the journal shows which ran and in what
// order.
struct Group {
  std::vector<std::string> journal;
};

// The target of the authored calls; the label tells its instances apart in the journal. Count
// takes an int instead of a Group, so naming it in an Owner's list is a type mismatch that the
// load must reject.
struct Handler : engine::Component {
  std::string label;
  void Open(Group& g) { g.journal.push_back(label + " open"); }
  void Close(Group& g) { g.journal.push_back(label + " close"); }
  void Count(int& n) { ++n; }
};

// Holds both the list and the argument it is invoked with. The event's type fixes what an
// operation must accept.
struct Owner : engine::Component {
  Group group;
  engine::io::AuthoredEvent<Group> events;
};

struct AuthoredEvents : ::testing::Test {
  engine::Loop loop;
  // Types and operations are registered before any test loads a scene, because calls are resolved
  // by these names during the load. An operation's first name must match the one its component
  // type is registered under.
  AuthoredEvents() {
    auto& registry = loop.context().Service<engine::io::SceneLoader>().registry();
    registry.Register<Handler>("Handler",
                               [](Handler& h, const engine::io::Reader& r) { r.Get("label", h.label); });
    registry.RegisterOperation("Handler", "Open", &Handler::Open);
    registry.RegisterOperation("Handler", "Close", &Handler::Close);
    registry.RegisterOperation("Handler", "Count", &Handler::Count);
    registry.Register<Owner>("Owner",
                             [](Owner& o, const engine::io::Reader& r) { r.Get("events", o.events); });
  }

  // A scene of two handlers ("A", "B") and an owner whose events are `events`.
  static std::string SceneWith(const std::string& events) {
    // The owner is the fourth object and has a single component, so the error paths below begin
    // with /objects/3/components/0/events. Reordering the objects would change them. "Plain" is
    // there as a target without a Handler.
    return R"({"objects": [
      {"name": "A", "components": [{"type": "Handler", "label": "a"}]},
      {"name": "B", "components": [{"type": "Handler", "label": "b"}]},
      {"name": "Plain"},
      {"name": "O", "components": [{"type": "Owner", "events": )" +
           events + "}]}]}";
  }
  // The text is parsed from memory; "level.json" is just the name that errors report.
  engine::Scene& Load(const std::string& text) {
    engine::Scene& scene = loop.scenes().CreateScene("T");
    loop.context().Service<engine::io::SceneLoader>().Populate(scene, nlohmann::json::parse(text),
                                                               "level.json");
    return scene;
  }
  // Returns the message of the failed load, or an empty string when the list loads after all,
  // which then matches none of the expected messages. Errors of other types pass through and fail
  // the test.
  std::string ErrorOf(const std::string& events) {
    engine::Scene& scene = loop.scenes().CreateScene("T");
    try {
      loop.context().Service<engine::io::SceneLoader>().Populate(
          scene, nlohmann::json::parse(SceneWith(events)), "level.json");
    } catch (const engine::io::LoadError& e) {
      EXPECT_EQ(scene.objectCount(), 0u) << "a failed load leaves nothing behind";
      return e.what();
    }
    return "";
  }
};

}  // namespace

TEST_F(AuthoredEvents, CallTheirOperationsInAuthoredOrderWithTheArgument) {
  // B comes before A here but after it in the scene, so the result shows the order of the list and
  // not that of the objects.
  engine::Scene& scene = Load(SceneWith(R"([
      {"target": "B", "component": "Handler", "operation": "Open"},
      {"target": "A", "component": "Handler", "operation": "Close"},
      {"target": "B", "component": "Handler", "operation": "Close"}])"));
  Owner& owner = *scene.Find("O")->GetComponent<Owner>();
  EXPECT_EQ(owner.events.size(), 3u);
  owner.events.Invoke(owner.group);
  EXPECT_EQ(owner.group.journal, (std::vector<std::string>{"b open", "a close", "b close"}));

  // A destroyed target's calls do nothing; the others still run.
  engine::DestroyImmediate(*scene.Find("B"));
  owner.group.journal.clear();
  owner.events.Invoke(owner.group);
  EXPECT_EQ(owner.group.journal, std::vector<std::string>{"a close"});
}

TEST_F(AuthoredEvents, AnEmptyOrNullListCallsNothing) {
  // An explicit null is accepted like an empty array, although an object in its place is an error.
  for (const char* empty : {"[]", "null"}) {
    engine::Scene& scene = Load(SceneWith(empty));
    Owner& owner = *scene.Find("O")->GetComponent<Owner>();
    EXPECT_TRUE(owner.events.empty()) << empty;
    owner.events.Invoke(owner.group);
    EXPECT_TRUE(owner.group.journal.empty()) << empty;
  }
}

TEST_F(AuthoredEvents, ResolveInsideTheirTemplate) {
  const std::string dir = ::testing::TempDir() + "/events";
  std::filesystem::create_directories(dir);
  std::FILE* f = std::fopen((dir + "/row.json").c_str(), "w");
  // The target path starts at the template's own root name, "Row". The instances are named "First"
  // and "Second", so the path has to resolve inside the template and not by the names in the
  // scene.
  std::fputs(R"({"object": {"name": "Row", "components": [
      {"type": "Owner", "events": [{"target": "Row/Button", "component": "Handler", "operation": "Open"}]}],
    "children": [{"name": "Button", "components": [{"type": "Handler", "label": "row"}]}]}})",
             f);
  // The file must be closed, and so written out, before the load below reads it through the asset
  // root.
  std::fclose(f);
  loop.context().assets.SetRoot(dir);
  engine::Scene& scene = Load(R"({"objects": [{"template": "row.json", "name": "First"},
                                              {"template": "row.json", "name": "Second"}]})");
  Owner& second = *scene.Find("Second")->GetComponent<Owner>();
  second.events.Invoke(second.group);
  EXPECT_EQ(second.group.journal, std::vector<std::string>{"row open"});
  // Each instance calls its own button.
  engine::DestroyImmediate(*scene.Find("First/Button"));
  second.group.journal.clear();
  second.events.Invoke(second.group);
  EXPECT_EQ(second.group.journal, std::vector<std::string>{"row open"});
}

TEST_F(AuthoredEvents, ABadCallFailsTheLoadWithTheFileAndJsonPath) {
  struct Case {
    const char* events;
    const char* message;
  };
  // Whole messages, so the wording and the index both count. The misspelt "Opn" comes second,
  // after a valid call, to show that the path names the failing entry, events/1. The Count message
  // spells out Group's qualified name, so moving or renaming that struct changes the text.
  const Case cases[] = {
      {R"([{"target": "Z", "component": "Handler", "operation": "Open"}])",
       "level.json: /objects/3/components/0/events/0/target: no object at path 'Z'"},
      {R"([{"target": "Plain", "component": "Handler", "operation": "Open"}])",
       "level.json: /objects/3/components/0/events/0/target: object 'Plain' has no Handler"},
      {R"([{"target": "A", "component": "Handler", "operation": "Open"},
           {"target": "A", "component": "Handler", "operation": "Opn"}])",
       "level.json: /objects/3/components/0/events/1/operation: Handler has no operation 'Opn'"},
      {R"([{"target": "A", "component": "Handler", "operation": "Count"}])",
       "level.json: /objects/3/components/0/events/0/operation: Handler.Count does not take a (anonymous "
       "namespace)::Group"},
      {R"([{"target": "A", "component": "Nope", "operation": "Open"}])",
       "level.json: /objects/3/components/0/events/0/component: unknown component type 'Nope'"},
      {R"([{"target": "A", "component": "Handler"}])",
       "level.json: /objects/3/components/0/events/0: missing field 'operation'"},
      {R"([{"target": "A", "component": "Handler", "operation": "Open", "argument": 1}])",
       "level.json: /objects/3/components/0/events/0/argument: unknown field"},
      {R"({"target": "A"})", "level.json: /objects/3/components/0/events: expected an array of calls"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf(c.events);
    // Cuts off a trailing part that starts with " (object", if there is one; otherwise find
    // returns npos and substr keeps the whole message.
    EXPECT_EQ(error.substr(0, error.find(" (object")), c.message) << c.events;
  }
}
