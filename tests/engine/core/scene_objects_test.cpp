#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop.h"

// A destroy leaves a hole in the scene's object list that is closed later: whatever the order of the
// destroys, the scene's count, its top level and its lookups stay right, and what is left keeps its
// creation order.
TEST(SceneObjects, DestroysInAnyOrderKeepTheListRight) {
  engine::Loop loop;
  engine::Scene& scene = loop.scenes().CreateScene("S");
  std::vector<engine::Object*> objects;
  for (int i = 0; i < 10; ++i) {
    engine::Object& o = scene.CreateObject("o" + std::to_string(i));
    scene.CreateObject("child", &o.transform());
    objects.push_back(&o);
  }
  for (int i : {7, 0, 3, 9, 4, 5}) engine::DestroyImmediate(*objects[static_cast<size_t>(i)]);
  EXPECT_EQ(scene.objectCount(), 8u);
  std::vector<std::string> names;
  for (engine::Object* o : scene.rootObjects()) names.push_back(o->name());
  EXPECT_EQ(names, (std::vector<std::string>{"o1", "o2", "o6", "o8"}));
  EXPECT_EQ(scene.Find("o4"), nullptr);
  ASSERT_NE(scene.Find("o8/child"), nullptr);
  engine::Object& late = scene.CreateObject("late");
  EXPECT_EQ(scene.Find("late"), &late);
  scene.Clear();
  EXPECT_EQ(scene.objectCount(), 0u);
}
