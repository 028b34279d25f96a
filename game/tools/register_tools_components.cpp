/*
 * Passes one registry to each listed component class in turn, so every class keeps its own type
 * name and field reader.
 */
#include "game/tools/register_tools_components.h"

#include "game/tools/auto_character_body_parts_setup.h"
#include "game/tools/gravity_multiplier.h"
#include "game/tools/marker.h"
#include "game/tools/rotate.h"
#include "game/tools/rotate_sky.h"
#include "game/tools/rotate_to_camera.h"
#include "game/tools/screen_shot_raw.h"
#include "game/tools/transparent_background_screenshot_recorder.h"
#include "game/tools/unique_id.h"

namespace game {

// A component class in this folder is registered through this call only if its Register is listed
// in the body.
void RegisterToolsComponents(engine::io::ComponentRegistry& registry) {
  Rotate::Register(registry);
  RotateSky::Register(registry);
  RotateToCamera::Register(registry);
  GravityMultiplier::Register(registry);
  Marker::Register(registry);
  UniqueId::Register(registry);
  ScreenShotRaw::Register(registry);
  TransparentBackgroundScreenshotRecorder::Register(registry);
  AutoCharacterBodyPartsSetup::Register(registry);
}

}  // namespace game
