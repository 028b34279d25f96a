/*
 * Draws an image as a single quad, or a partial radial fill as runs of grid cells, cut to the clip
 * rectangle. Draw loads the texture when it is first needed, then trims the rectangle and the uv
 * by the same fraction, so a fill reveals the picture instead of squeezing it; cropping comes
 * last. SetSprite only marks the texture as stale and leaves loading to the next Draw.
 */
#include "engine/ui/image.h"

#include <cmath>
#include <numbers>

#include "engine/core/frame_context.h"
#include "engine/io/component_registry.h"
#include "engine/render/color_io.h"

namespace engine::ui {

void Image::SetSprite(std::string path) {
  // Setting the same path again keeps the texture and does not repeat a failed load.
  if (path == sprite_) return;
  sprite_ = std::move(path);
  loadedBy_ = nullptr;
  texture_ = 0;
}

void Image::SetFillAmount(float amount) {
  // NaN would pass through the clamp, since its comparisons are all false, and reach the geometry;
  // the old amount stays instead.
  if (std::isnan(amount)) return;
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

namespace {

// Crops `q` (screen rect and uv together) to `clip`; false when nothing is left.
bool Crop(render::Quad& q, const Rect& clip) {
  const glm::vec2 size = q.max - q.min;
  // Also rules out a division by zero below.
  if (size.x <= 0 || size.y <= 0) return false;
  const glm::vec2 lo = glm::max(q.min, clip.min);
  const glm::vec2 hi = glm::min(q.max, clip.max);
  if (hi.x <= lo.x || hi.y <= lo.y) return false;
  const glm::vec2 uv0{q.uv.x, q.uv.y}, uv1{q.uv.z, q.uv.w};
  // The kept part as fractions of the quad: x from 100 to 300 clipped to 150 to 250 gives 0.25 and
  // 0.75, which a uv span of 0 to 1 takes over as they are.
  const glm::vec2 t0 = (lo - q.min) / size, t1 = (hi - q.min) / size;
  const glm::vec2 n0 = uv0 + (uv1 - uv0) * t0, n1 = uv0 + (uv1 - uv0) * t1;
  q.min = lo;
  q.max = hi;
  q.uv = {n0.x, n0.y, n1.x, n1.y};
  return true;
}

}  // namespace

void Image::Draw(render::Renderer& renderer, const DrawState& state) {
  if (!sprite_.empty() && loadedBy_ != &renderer) {
    loadedBy_ = &renderer;  // one attempt per renderer: a missing file is logged once, then drawn plain
    texture_ = renderer.LoadTexture(Frame().assets.Resolve(sprite_));
  }
  render::Quad q;
  q.min = state.rect.min;
  q.max = state.rect.max;
  q.color = DrawColor(state.alpha);
  q.texture = texture_;
  if (q.color.a <= 0) return;

  const float f = fillAmount_;
  // Without a fill method the amount is ignored, so an image with amount 0 still draws whole.
  if (fillMethod != FillMethod::None && f <= 0) return;
  switch (fillMethod) {
    case FillMethod::None:
      break;
    case FillMethod::Horizontal: {
      // At 0.25 a quad 200 wide keeps 50 pixels and a quarter of its uv span. An origin other than
      // Right fills from the left.
      const float w = (q.max.x - q.min.x) * f, du = (q.uv.z - q.uv.x) * f;
      if (fillOrigin == static_cast<int>(FillOrigin::Right)) {
        q.min.x = q.max.x - w;
        q.uv.x = q.uv.z - du;
      } else {
        q.max.x = q.min.x + w;
        q.uv.z = q.uv.x + du;
      }
      break;
    }
    case FillMethod::Vertical: {
      const float h = (q.max.y - q.min.y) * f, dv = (q.uv.w - q.uv.y) * f;
      if (fillOrigin == static_cast<int>(FillOrigin::Top)) {
        q.max.y = q.min.y + h;
        q.uv.w = q.uv.y + dv;
      } else {  // from the bottom: y grows downwards
        q.min.y = q.max.y - h;
        q.uv.y = q.uv.w - dv;
      }
      break;
    }
    case FillMethod::Radial:
      // A full circle needs no cells and goes out below as one quad.
      if (f < 1) {
        DrawRadial(renderer, state, q);
        return;
      }
      break;
  }
  if (Crop(q, state.clip)) renderer.DrawQuad(q);
}

void Image::DrawRadial(render::Renderer& renderer, const DrawState& state, render::Quad quad) const {
  // Cells whose centre lies inside the filled sector, merged into runs along each row.
  constexpr float kTau = 2 * std::numbers::pi_v<float>;
  // With y down, atan2(1, 0), a quarter turn, points at the middle of the bottom edge, hence the
  // first entry.
  const float startAngle[] = {kTau * 0.25f, 0.0f, -kTau * 0.25f, kTau * 0.5f};  // bottom, right, top, left
  const float start = startAngle[std::clamp(fillOrigin, 0, 3)];
  const float sweep = fillAmount_ * kTau;
  const glm::vec2 size = quad.max - quad.min;
  const glm::vec2 cell = size / static_cast<float>(kRadialCells);
  const glm::vec2 uv0{quad.uv.x, quad.uv.y}, uvSize{quad.uv.z - quad.uv.x, quad.uv.w - quad.uv.y};
  // Cell centres are taken in a unit square, not in pixels, so the sector stretches with a wide
  // image and an eighth of a turn still ends at a corner.
  auto inside = [&](int col, int row) {
    // screen y points down, so a growing atan2 angle turns clockwise on screen
    const glm::vec2 p = (glm::vec2(col, row) + 0.5f) / static_cast<float>(kRadialCells) - 0.5f;
    float a = std::atan2(p.y, p.x) - start;
    if (!fillClockwise) a = -a;
    // fmod keeps the sign, so negative angles get a turn added. Starting from the left, the
    // direction straight right gives minus half a turn, then half a turn: filled once the amount
    // reaches one half.
    a = std::fmod(a, kTau);
    if (a < 0) a += kTau;
    return a <= sweep;
  };
  for (int row = 0; row < kRadialCells; ++row) {
    int col = 0;
    while (col < kRadialCells) {
      if (!inside(col, row)) {
        ++col;
        continue;
      }
      int end = col + 1;
      while (end < kRadialCells && inside(end, row)) ++end;
      render::Quad q = quad;
      // Both edges are measured from the quad's corner, not from the previous run, so rounding
      // does not add up across the grid.
      q.min = quad.min + glm::vec2(col * cell.x, row * cell.y);
      q.max = quad.min + glm::vec2(end * cell.x, (row + 1) * cell.y);
      const glm::vec2 t0 = (q.min - quad.min) / size, t1 = (q.max - quad.min) / size;
      q.uv = {uv0.x + uvSize.x * t0.x, uv0.y + uvSize.y * t0.y, uv0.x + uvSize.x * t1.x,
              uv0.y + uvSize.y * t1.y};
      if (Crop(q, state.clip)) renderer.DrawQuad(q);
      col = end;
    }
  }
}

void Image::Register(io::ComponentRegistry& registry) {
  registry.Register<Image>("Image", [](Image& c, const io::Reader& r) {
    r.Get("color", c.color);
    r.Get("raycastTarget", c.raycastTarget);
    // Read into a local so that the setter runs; a direct write would leave the old texture in
    // place.
    std::string sprite;
    r.Get("sprite", sprite);
    c.SetSprite(std::move(sprite));
    if (r.Has("fillMethod")) {
      const std::string m = r.Child("fillMethod").As<std::string>();
      if (m == "none")
        c.fillMethod = FillMethod::None;
      else if (m == "horizontal")
        c.fillMethod = FillMethod::Horizontal;
      else if (m == "vertical")
        c.fillMethod = FillMethod::Vertical;
      else if (m == "radial")
        c.fillMethod = FillMethod::Radial;
      else
        r.Child("fillMethod").Fail("expected none, horizontal, vertical or radial");
    }
    float amount = 1;
    r.Get("fillAmount", amount);
    // The setter applies its range here too: 1.5 in the data becomes 1.
    c.SetFillAmount(amount);
    r.Get("fillOrigin", c.fillOrigin);
    r.Get("fillClockwise", c.fillClockwise);
  });
}

}  // namespace engine::ui
