/*
 * Opens and closes a window by setting its IsOpend flag, then its object's active state.
 */
#include "game/ui/window_base_view_model.h"

#include "engine/core/object.h"

namespace game {

void WindowBaseViewModel::Open() {
  IsOpend.SetValue(true);
  object().SetActive(true);
}

void WindowBaseViewModel::Close() {
  IsOpend.SetValue(false);
  object().SetActive(false);
}

}  // namespace game
