/*
 * Gathers the registration of the virtual camera, its two bodies, its noise and the brain in one
 * call, so a new camera component needs its own line here.
 */
#include "engine/camera/register_camera.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/framing_body.h"
#include "engine/camera/third_person_body.h"
#include "engine/camera/virtual_camera.h"

namespace engine {

void RegisterCameraComponents(io::ComponentRegistry& registry) {
  VirtualCamera::Register(registry);
  FramingBody::Register(registry);
  ThirdPersonBody::Register(registry);
  CameraNoise::Register(registry);
  CameraBrain::Register(registry);
}

}  // namespace engine
