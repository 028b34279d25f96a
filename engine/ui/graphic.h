#pragma once
#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/ui/rect.h"

namespace engine::render {
class Renderer;
}
namespace engine::io {
class ComponentRegistry;
}  // namespace engine::io

namespace engine::ui {

class RectTransform;

// How a graphic is drawn this frame: its rectangle, the alpha of the canvas groups above it, the clip of
// the masks above it (the whole screen without one) and the canvas scale.
struct DrawState {
  Rect rect;
  Rect clip;
  float alpha = 1;
  float scale = 1;
};

// Something a canvas draws and the pointer can hit: the base of Image and Text.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;  // false lets the pointer through to what lies behind

  // Multiplies the colour (a selectable's transition); the colour itself stays as set.
  void SetTint(const Color& tint) { tint_ = tint; }
  const Color& tint() const { return tint_; }
  void SetAlpha(float alpha) { color.a = alpha; }

  RectTransform& rectTransform();

  virtual void Draw(render::Renderer& renderer, const DrawState& state) = 0;

 protected:
  void Awake() override;
  // Colour times tint times the groups' alpha.
  Color DrawColor(float alpha) const;

 private:
  Color tint_;
  RectTransform* rect_ = nullptr;
};

}  // namespace engine::ui
