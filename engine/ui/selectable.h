#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine::io {
class Reader;
}

namespace engine::ui {

// Tints a selectable puts on its target graphic in each state (they multiply the graphic's own colour).
struct ColorBlock {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.92f, 0.92f, 0.92f, 1};
  Color pressed{0.75f, 0.75f, 0.75f, 1};
  Color disabled{0.75f, 0.75f, 0.75f, 0.5f};
};

// The base of the widgets the pointer operates (Button, Slider): interactability, hover and press state,
// and the colour transition on the target graphic.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  enum class State : uint8_t { Normal, Highlighted, Pressed, Disabled };

  Ref<Graphic> targetGraphic;  // the graphic on the same object when not set
  ColorBlock colors;
  bool transition = true;  // false leaves the target's tint alone

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Its own flag and the canvas groups above it (as of the last layout of its canvas).
  bool IsInteractable() const { return interactable_ && groupsAllow_ && isActiveAndEnabled(); }
  State state() const;

  // Called by the canvas layout: the groups' verdict, then the transition for the current state.
  void Refresh(bool groupsAllow);

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerEnter(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent& e) override;

 protected:
  void OnDisable() override;
  bool hovered() const { return hovered_; }
  bool held() const { return held_; }
  // Fields every selectable reads from a file.
  static void ReadFields(Selectable& s, const io::Reader& r);

 private:
  bool interactable_ = true;
  bool groupsAllow_ = true;
  bool hovered_ = false;
  bool held_ = false;
  bool searched_ = false;
};

}  // namespace engine::ui
