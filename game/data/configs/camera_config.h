#pragma once
#include "engine/io/reader.h"

namespace game {

class ConfigLoader;

// Look-around of the player's idle and aim cameras around the current cover point.
struct CameraConfig {
  // Degrees per second per unit of look input: without and with a mobile device.
  float LookAroundIdleCameraRotationSpeedPC = 0;
  float LookAroundIdleCameraRotationSpeedMobile = 0;
  // Largest pitch and yaw in degrees away from the cover point's.
  float LookAroundIdleXClampAngle = 0;
  float LookAroundIdleYClampAngle = 0;
};

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, CameraConfig& out);

}  // namespace game
