/*
 * Adds a turn scaled by the frame time to the object's local rotation, at a speed loaded from the
 * scene.
 */
#include "game/tools/rotate_sky.h"

#include "engine/core/frame_context.h"
#include "engine/core/transform.h"
#include "engine/io/component_registry.h"
#include "game/tools/local_turn.h"

namespace game {

void RotateSky::Update() {
  // At zero speed the transform is not written at all.
  if (RotateSpeed == 0) return;
  engine::Transform& t = transform();
  t.SetLocalRotation(t.localRotation() * LocalTurn(RotateSpeed * engine::Frame().time.deltaTime, {0, 1, 0}));
}

void RotateSky::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<RotateSky>(
      "RotateSky", [](RotateSky& c, const engine::io::Reader& r) { r.Get("RotateSpeed", c.RotateSpeed); });
}

}  // namespace game
