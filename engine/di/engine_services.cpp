/*
 * Offers the engine services held by the current frame context to a scope's builder as borrowed
 * instances.
 */
#include "engine/di/engine_services.h"

#include "engine/audio/audio.h"
#include "engine/core/developer_options.h"
#include "engine/core/frame_context.h"
#include "engine/di/builder.h"
#include "engine/input/input_system.h"
#include "engine/io/scene_loader.h"
#include "engine/loc/localization.h"
#include "engine/physics/world.h"
#include "engine/platform/cursor.h"
#include "engine/platform/platform.h"
#include "engine/render/render_system.h"

namespace engine::di {

void RegisterEngineServices(Builder& builder) {
  // The scope keeps just a pointer to each service and neither injects nor deletes it, so the
  // services must outlive their use through the scope. Registering one of these types again later
  // in the same builder replaces the binding made here.
  FrameContext& frame = Frame();
  builder.RegisterInstance(frame.Service<io::SceneLoader>());
  builder.RegisterInstance(frame.Service<loc::Localization>());
  builder.RegisterInstance(frame.Service<audio::Audio>());
  builder.RegisterInstance(frame.Service<platform::Platform>());
  builder.RegisterInstance(frame.Service<platform::Cursor>());
  builder.RegisterInstance(frame.Service<physics::World>());
  builder.RegisterInstance(frame.Service<input::InputSystem>());
  builder.RegisterInstance(frame.Service<render::RenderSystem>());
  builder.RegisterInstance(frame.Service<DeveloperOptions>());
}

}  // namespace engine::di
