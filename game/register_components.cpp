/*
 * Fills the two registries that scenes, templates and graphs draw on: component types go into one,
 * graph tasks into the other. The engine's components come first, then game components added one
 * at a time, then the game's group registrars, and the tasks last. No object is created here; each
 * call only adds to the registry it is given.
 */
#include "game/register_components.h"

#include "engine/anim/register_anim.h"
#include "engine/audio/register_audio.h"
#include "engine/camera/register_camera.h"
#include "engine/core/frame_context.h"
#include "engine/graph/register_graph_components.h"
#include "engine/graph/task_registry.h"
#include "engine/nav/register_nav.h"
#include "engine/physics/register_physics.h"
#include "engine/render/camera.h"
#include "engine/render/flare.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rig/register_rig.h"
#include "engine/tween/register_tween.h"
#include "engine/ui/register_ui.h"
#include "game/characters/ai/register_ai_tasks.h"
#include "game/characters/register_character_components.h"
#include "game/composition/game_behavior.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/composition/register_flow_tasks.h"
#include "game/flow/register_flow_components.h"
#include "game/services/camera_feature.h"
#include "game/services/cheats_feature.h"
#include "game/services/money.h"
#include "game/services/guid/buy_new_weapon_guid_actions_handler.h"
#include "game/services/guid/guid_feature.h"
#include "game/services/guid/upgrade_weapon_actions_handler.h"
#include "game/services/save_feature.h"
#include "game/tools/register_tools_components.h"
#include "game/ui/register_ui_components.h"
#include "game/weapons/register_weapon_components.h"

namespace game {

void RegisterComponents(engine::io::ComponentRegistry& registry, engine::graph::TaskRegistry& tasks) {
  engine::audio::RegisterAudioComponents(registry);
  engine::graph::RegisterGraphComponents(registry);
  // The flow's registrar leaves cameras and mesh renderers to the engine, so level scenes that
  // hold them depend on these lines.
  engine::Camera::Register(registry);
  engine::MeshRenderer::Register(registry);
  engine::Flare::Register(registry);
  engine::RegisterCameraComponents(registry);
  engine::physics::RegisterPhysicsComponents(registry);
  engine::rig::RegisterRigComponents(registry);
  engine::nav::RegisterNavComponents(registry);
  engine::anim::RegisterAnimComponents(registry);
  engine::ui::RegisterUiComponents(registry);
  engine::tween::RegisterTweenComponents(registry);
  // SaveFeature is registered directly with a free function as its reader, unlike the types below,
  // which each supply their own static Register.
  registry.Register<SaveFeature>("SaveFeature", &ReadSaveFeatureFields);
  CameraFeature::Register(registry);
  CheatsFeature::Register(registry);
  Money::Register(registry);
  GuidFeature::Register(registry);
  UpgradeWeaponActionsHandler::Register(registry);
  BuyNewWeaponGuidActionsHandler::Register(registry);
  GameBehavior::Register(registry);
  GameLifetimeScope::Register(registry);
  RegisterFlowComponents(registry);
  RegisterCharacterComponents(registry);
  // This is the game's function, not the engine::ui one of the same name called above; both are
  // needed, as each covers its own components.
  game::RegisterUiComponents(registry);
  RegisterWeaponComponents(registry);
  RegisterToolsComponents(registry);
  // The two calls that fill the task registry; a task group added elsewhere in the game needs its
  // call here too.
  RegisterFlowTasks(tasks);
  RegisterAiTasks(tasks);
}

}  // namespace game
