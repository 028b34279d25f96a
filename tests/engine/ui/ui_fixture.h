#pragma once
// A loop with one canvas at the reference resolution (one canvas unit = one pixel), a scripted pointer
// and helpers that place widgets by their top-left corner.
#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/input/scripted_pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/recording_renderer.h"

namespace test {

struct UiFixture : ::testing::Test {
  static constexpr float kDt = 0.02f;
  engine::Loop loop;
  engine::input::ScriptedPointer script{engine::Frame().Service<engine::input::InputSystem>()};
  RecordingRenderer renderer;
  engine::Object* canvasObject = nullptr;
  engine::ui::Canvas* canvas = nullptr;

  UiFixture() {
    loop.scenes().CreateScene("Ui");
    canvasObject = &engine::CreateObject("Canvas");
    engine::ui::RectOf(*canvasObject);
    canvas = &canvasObject->AddComponent<engine::ui::Canvas>();
  }

  engine::Transform& Root() { return canvasObject->transform(); }

  // An element whose top-left corner is at `pos` inside its parent, `size` big.
  engine::Object& Widget(const char* name, glm::vec2 pos, glm::vec2 size,
                         engine::Transform* parent = nullptr) {
    engine::Object& o = engine::CreateObject(name, parent ? parent : &Root());
    engine::ui::RectOf(o).SetAnchor({0, 0}, {0, 0}, pos, size);
    return o;
  }
  engine::ui::Image& Panel(const char* name, glm::vec2 pos, glm::vec2 size,
                           engine::Transform* parent = nullptr) {
    return Widget(name, pos, size, parent).AddComponent<engine::ui::Image>();
  }
  engine::ui::Button& MakeButton(const char* name, glm::vec2 pos, glm::vec2 size,
                                 engine::Transform* parent = nullptr) {
    engine::Object& o = Widget(name, pos, size, parent);
    o.AddComponent<engine::ui::Image>();
    return o.AddComponent<engine::ui::Button>();
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) loop.Step(kDt);
  }
  // Plays the script to its end.
  void Play() {
    while (!script.done()) loop.Step(kDt);
  }
};

}  // namespace test
