#pragma once
#include "engine/core/ref.h"
#include "engine/rx/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::ui {

// A value in [minValue, maxValue] set by pressing or dragging along it (left is min). The fill spans from
// the left to the value; the handle sits at the value. `onValueChanged` fires only when the clamped
// (and, with whole numbers, rounded) value actually changes, whoever changes it.
class Slider final : public Selectable, public DragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  rx::Event<float> onValueChanged;

  float value() const { return value_; }
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  float normalizedValue() const;

  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // A changed range moves the value inside it, which notifies like any change.
  void SetRange(float min, float max);
  void SetWholeNumbers(bool whole);
  void SetNormalizedValue(float t);

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  bool UsesDragThreshold() const override { return false; }

  static void Register(io::ComponentRegistry& registry);

 protected:
  void Awake() override;

 private:
  float Constrain(float v) const;
  void Set(float v, bool notify);
  void SetFromPointer(glm::vec2 position);
  void UpdateVisuals();
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool whole_ = false;
};

}  // namespace engine::ui
