/*
 * Moves a scripted pointer across two panels and checks, one step after each move, whether it
 * counts as over the UI and whether it lies inside the first panel's rect.
 */
#include <gtest/gtest.h>

#include "game/tools/game_extensions.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

struct PointerOverUi : test::UiFixture {};

}  // namespace

TEST_F(PointerOverUi, FollowsThePointerOverRaycastTargetsAndImageRects) {
  engine::ui::Image& panel = Panel("Panel", {100, 100}, {200, 100});
  engine::ui::Image& hidden = Panel("Hidden", {600, 100}, {100, 100});
  hidden.raycastTarget = false;
  struct Case {
    glm::vec2 at;
    bool overUi, insidePanel;
  };
  // The panel covers x 100 to 300 and y 100 to 200, so (299, 199) is just inside; (650, 150) is on
  // the panel whose raycastTarget is off.
  for (Case c : {Case{{150, 150}, true, true}, Case{{50, 50}, false, false}, Case{{650, 150}, false, false},
                 Case{{299, 199}, true, true}}) {
    script.MoveTo(c.at);
    Play();
    Steps(1);
    EXPECT_EQ(game::GameExtensions::IsPointerOverUIObject(), c.overUi) << c.at.x << "," << c.at.y;
    EXPECT_EQ(game::GameExtensions::IsInsideImageArea(panel, c.at), c.insidePanel) << c.at.x << "," << c.at.y;
  }
}
