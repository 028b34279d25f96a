/*
 * Lets tests see which fields the loader filled and which lifecycle calls ran. Register ties the
 * type name to a callback that reads fields into a new Mover, and lifecycle calls go to the shared
 * journal as "name:call".
 */
#pragma once
// A small component with fields of each kind the loader reads, for scene and template tests.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/io/component_registry.h"

namespace test {

struct Mover : engine::Component {
  float speed = 1;
  std::string label;
  engine::Ref<Mover> target;
  engine::Ref<engine::Transform> follow;
  std::vector<std::string>* journal = nullptr;
  // Static, so a test can set it before any Mover exists. While it is null, Note records nothing.
  static std::vector<std::string>* sharedJournal;

  void Awake() override { Note("Awake"); }
  void Start() override { Note("Start"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const char* what) {
    if (sharedJournal) sharedJournal->push_back(object().name() + ":" + what);
  }

  static void Register(engine::io::ComponentRegistry& registry) {
    registry.Register<Mover>("Mover", [](Mover& m, const engine::io::Reader& r) {
      r.Get("speed", m.speed);
      r.Get("label", m.label);
      r.Get("target", m.target);
      r.Get("follow", m.follow);
    });
  }
};

inline std::vector<std::string>* Mover::sharedJournal = nullptr;

}  // namespace test
