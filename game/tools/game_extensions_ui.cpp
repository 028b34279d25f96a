// The pointer helpers of GameExtensions, apart so that code without the UI (the save fuzzer) links without
// it.
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/tools/game_extensions.h"

namespace game {

bool GameExtensions::IsPointerOverUIObject() { return engine::ui::IsPointerOverUi(); }

bool GameExtensions::IsInsideImageArea(const engine::ui::Image& uiImage, glm::vec2 inputPos) {
  const engine::ui::RectTransform* rect = uiImage.object().GetComponent<engine::ui::RectTransform>();
  return rect && engine::ui::IsInsideRect(*rect, inputPos);
}

}  // namespace game
