#pragma once
#include <glm/glm.hpp>

#include "engine/tween/tween.h"

namespace engine::ui {
class RectTransform;
class Graphic;
class Image;
class CanvasGroup;
}  // namespace engine::ui

namespace engine::tween {

// UI tweens; each dies with the component it drives.
Tween MoveAnchored(ui::RectTransform& rect, glm::vec2 anchoredPosition, float duration);
// The alpha of an image's or a text's colour.
Tween Fade(ui::Graphic& graphic, float alpha, float duration);
Tween Fade(ui::CanvasGroup& group, float alpha, float duration);
// An image's fill amount (kept within 0..1).
Tween Fill(ui::Image& image, float amount, float duration);

}  // namespace engine::tween
