#pragma once
// A loop with a small walled-in yard to walk: a 20 m square floor, a 4 m block across the middle, and a
// raised platform in one corner too high to climb (walkable on top, unreachable from the floor).
// Stepped at a fixed 50 fps.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/navigation.h"
#include "engine/render/mesh_renderer.h"

namespace nav_test {

inline constexpr float kDt = 0.02f;
inline const glm::vec3 kBlockCentre{0, 0.6f, 0};
inline const glm::vec3 kBlockSize{4, 1.2f, 1};
inline const glm::vec3 kPlatformTop{7, 1, 7};

class NavWorld {
 public:
  NavWorld() {
    loop.scenes().CreateScene("Yard");
    engine::Object& yard = engine::CreateObject("Yard");
    Solid(yard, engine::render::Shape::Plane, {0, 0, 0}, {20, 1, 20});
    Solid(yard, engine::render::Shape::Box, kBlockCentre, kBlockSize);
    Solid(yard, engine::render::Shape::Box, kPlatformTop - glm::vec3(0, 0.5f, 0), {3, 1, 3});
    surface = &yard.AddComponent<engine::nav::NavMeshSurface>();
  }

  engine::nav::NavMeshAgent& Agent(glm::vec3 at, float speed = 4, const std::string& name = "Agent") {
    engine::Object& o = engine::CreateObject(name);
    o.transform().SetLocalPosition(at);
    auto& agent = o.AddComponent<engine::nav::NavMeshAgent>();
    agent.speed = speed;
    return agent;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop.Step(kDt);
  }
  // Steps until `done` holds; false when it still does not after `maxFrames`.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 500) {
    for (int i = 0; i < maxFrames && !done(); ++i) Step();
    return done();
  }

  engine::Loop loop;
  engine::nav::NavMeshSurface* surface = nullptr;

 private:
  static void Solid(engine::Object& parent, engine::render::Shape shape, glm::vec3 at, glm::vec3 size) {
    engine::Object& o = engine::CreateObject("Solid", &parent.transform());
    o.transform().SetLocalPosition(at);
    auto& m = o.AddComponent<engine::MeshRenderer>();
    m.shape = shape;
    m.size = size;
  }
};

}  // namespace nav_test
