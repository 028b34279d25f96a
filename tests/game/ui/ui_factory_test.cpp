/*
 * Checks how the UI factory makes an object from a template under a given parent, for a template
 * that exists and for one that doesn't. Start comes first in both tests, because the factory is
 * resolved from the root scope it builds.
 */
#include "game/ui/ui_factory.h"
#include "engine/di/engine_services.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/ui/money_view_model.h"
#include "tests/game/ui/menu_fixture.h"

namespace {

struct UiFactoryTest : test::MenuFixture {
  game::UiFactory& Factory() { return Resolve<game::UiFactory>(); }
};

}  // namespace

TEST_F(UiFactoryTest, CreatesUnderTheParentKeepingTheTemplatesPlacementAndInjectsEveryComponent) {
  Start();
  engine::Object& parent = Obj("Canvas/MenuOverlayWindow/TopBar");
  // The authored bar may already have children, so only the growth is compared.
  const int childrenBefore = parent.transform().childCount();

  engine::Object* counter =
      Factory().InstantiateWithInjection("templates/ui/money_counter_gold.json", parent.transform());
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(&counter->transform().parent()->object(), &parent);
  EXPECT_EQ(parent.transform().childCount(), childrenBefore + 1);
  EXPECT_EQ(engine::ui::RectOf(*counter).anchoredPosition, glm::vec2(260, 0));
  // Injected: its Init reaches the save record.
  counter->GetComponent<game::MoneyViewModel>()->Init();
  // Start was given no record, so this amount comes from the default starting record.
  EXPECT_EQ(counter->GetComponent<game::MoneyViewModel>()->MoneyAmount.Value(), 5);
}

TEST_F(UiFactoryTest, AMissingTemplateIsLoggedAndGivesNothing) {
  Start();
  // Must exist before the call whose error it is to catch.
  engine::log::Capture log;
  engine::Object& parent = Obj("Canvas");
  const int childrenBefore = parent.transform().childCount();
  EXPECT_EQ(Factory().InstantiateWithInjection("templates/ui/none.json", parent.transform()), nullptr);
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "templates/ui/none.json"));
  // A failed load must leave no partly made child behind.
  EXPECT_EQ(parent.transform().childCount(), childrenBefore);
}
