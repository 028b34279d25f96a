/*
 * Applies a turn scaled by the frame time on every update, with the three factors read from the
 * scene.
 */
#include "game/tools/rotate.h"

#include "engine/core/frame_context.h"
#include "engine/core/transform.h"
#include "engine/io/component_registry.h"
#include "game/tools/local_turn.h"

namespace game {

void Rotate::Update() {
  const float step = kDegreesPerSecond * engine::Frame().time.deltaTime;
  engine::Transform& t = transform();
  // Each right-hand factor turns about axes already moved by the previous ones, so their order
  // matters; x = 2 over 0.1 s gives -11 degrees.
  t.SetLocalRotation(t.localRotation() * LocalTurn(step * x, {1, 0, 0}) * LocalTurn(step * y, {0, 1, 0}) *
                     LocalTurn(step * z, {0, 0, 1}));
}

void Rotate::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<Rotate>("Rotate", [](Rotate& c, const engine::io::Reader& r) {
    r.Get("x", c.x);
    r.Get("y", c.y);
    r.Get("z", c.z);
  });
}

}  // namespace game
