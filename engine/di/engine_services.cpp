#include "game/composition/engine_services.h"

#include "engine/audio/audio.h"
#include "engine/core/frame_context.h"
#include "engine/di/builder.h"
#include "engine/io/scene_loader.h"
#include "engine/loc/localization.h"
#include "engine/platform/cursor.h"
#include "engine/platform/platform.h"

namespace game {

void RegisterEngineServices(engine::di::Builder& builder) {
  engine::FrameContext& frame = engine::Frame();
  builder.RegisterInstance(frame.Service<engine::io::SceneLoader>());
  builder.RegisterInstance(frame.Service<engine::loc::Localization>());
  builder.RegisterInstance(frame.Service<engine::audio::Audio>());
  builder.RegisterInstance(frame.Service<engine::platform::Platform>());
  builder.RegisterInstance(frame.Service<engine::platform::Cursor>());
}

}  // namespace game
