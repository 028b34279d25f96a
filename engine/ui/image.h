#pragma once
#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial };

// Where a fill starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial: from the Bottom, Right, Top
// or Left edge's middle, turning clockwise or not.
enum class FillOrigin : uint8_t {
  Left = 0,
  Right = 1,
  Bottom = 0,
  Top = 1,
  RadialBottom = 0,
  RadialRight = 1,
  RadialTop = 2,
  RadialLeft = 3
};

// A coloured rectangle, optionally textured with a PNG sprite, optionally filled to a fraction.
class Image final : public Graphic {
 public:
  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;  // a FillOrigin value for the method
  bool fillClockwise = true;

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string path);  // a PNG under the assets folder; empty for a plain colour

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1

  void Draw(render::Renderer& renderer, const DrawState& state) override;

  static void Register(io::ComponentRegistry& registry);

  static constexpr int kRadialCells = 24;  // radial fills are drawn as a grid of this many cells a side

 private:
  void DrawRadial(render::Renderer& renderer, const DrawState& state, render::Quad quad) const;

  std::string sprite_;
  float fillAmount_ = 1;
  render::Renderer* loadedBy_ = nullptr;  // the texture id belongs to this renderer
  render::TextureId texture_ = 0;
};

}  // namespace engine::ui
