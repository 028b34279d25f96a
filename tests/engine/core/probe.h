/*
 * Turns lifecycle calls into "tag:call" strings, so a test can compare their order across several
 * components as one list.
 */
#pragma once
// A component that records each lifecycle call into a shared journal, for ordering tests.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace test {

class Probe : public engine::Component {
 public:
  Probe(std::vector<std::string>& journal, std::string tag) : journal_(&journal), tag_(std::move(tag)) {}

 protected:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* what) { journal_->push_back(tag_ + ":" + what); }
  // Not owned. OnDisable and OnDestroy also write through it, so the journal must outlive the
  // component, including the loop's teardown.
  std::vector<std::string>* journal_;
  std::string tag_;
};

}  // namespace test
