/*
 * Turns the player template into a character standing in the current level, either for play or as
 * the menu's preview. Both creators take a spawn pose from the level and pass it to one shared
 * build step, which instantiates the template, sets up its builder and then builds. The playing
 * character alone is then followed by the camera, has its graph started and is recorded in the
 * level.
 */
#include "game/flow/player_factory.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/di/resolver.h"
#include "engine/graph/graph_owner.h"
#include "game/characters/builders/player_character_builder.h"
#include "game/characters/character_model.h"
#include "game/characters/player_character_facade.h"
#include "game/data/configs/characters/player_config.h"
#include "game/flow/character_spawn.h"
#include "game/flow/level.h"
#include "game/flow/levels_factory.h"
#include "game/services/camera_feature.h"
#include "game/services/sdk_feature.h"
#include "game/ui/hud/hud_window_view_model.h"

namespace game {

// The camera service and the HUD model are kept as Refs and checked at each use. The other three
// are plain pointers used without a check, so this must run before either creator.
void PlayerFactory::Inject(engine::di::Resolver& resolver) {
  _playerConfig = &resolver.Resolve<PlayerConfig>();
  _levelsFactory = &resolver.Resolve<LevelsFactory>();
  _cameraFeature = &resolver.Resolve<CameraFeature>();
  _sdkFeature = &resolver.Resolve<SdkFeature>();
  _hudWindowViewModel = &resolver.Resolve<HudWindowViewModel>();
}

game::PlayerCharacterFacade* PlayerFactory::Create() {
  Level* level = _levelsFactory->Level();
  // A missing level also gives a null spawner, so the one test below covers both cases.
  const PlayerSpawner* spawner = level ? level->PlayerSpawner.Get() : nullptr;
  if (!spawner) {
    engine::log::Error("PlayerFactory: no level with a player spawner to build the player in");
    return nullptr;
  }
  game::PlayerCharacterFacade* player = Build(spawner->transform(), "PlayerFactory");
  if (!player) return nullptr;
  // Stored only after a successful build; a failed one leaves the earlier reference as it was.
  PlayerCharacterFacade = player;
  if (CameraFeature* camera = _cameraFeature.Get()) camera->SetFollowTarget(&player->transform());
  if (engine::graph::GraphOwner* graph = player->Model->BehaviourTreeOwner().Get()) graph->StartGraph();
  // PlayerFeature takes the player it moves between waves from the level, not from this factory.
  level->SpanwedPlayerFacade = player;
  return player;
}

game::PlayerCharacterFacade* PlayerFactory::CreateForPreview() {
  Level* level = _levelsFactory->Level();
  const engine::Transform* point = level ? level->PreviewPlayerSpawnPoint.Get() : nullptr;
  if (!point) {
    engine::log::Error("PlayerFactory: no level with a preview spawn point to build the preview player in");
    return nullptr;
  }
  game::PlayerCharacterFacade* preview = Build(*point, "PlayerFactory (preview)");
  if (preview) PreviewPlayerCharacterFacade = preview;
  return preview;
}

void PlayerFactory::DestroyPreviewPlayer() {
  if (game::PlayerCharacterFacade* preview = PreviewPlayerCharacterFacade.Get())
    engine::Destroy(preview->object());
}

game::PlayerCharacterFacade* PlayerFactory::Build(const engine::Transform& spawnPoint, const char* who) {
  // Dereferenced unchecked: both callers have already found a spawn point in this level.
  Level& level = *_levelsFactory->Level();
  engine::Transform* container = level.AllCharactersContainer.Get();
  engine::di::LifetimeScope* root = _scope.Get();
  if (!container || !root) {
    engine::log::Error("{}: the level has no character container", who);
    return nullptr;
  }
  auto* builder = dynamic_cast<PlayerCharacterBuilder*>(
      InstantiateCharacter(_playerConfig->PlayerCharacterTemplate, *container, *root, who));
  // Null when the instantiated object is not a PlayerCharacterBuilder; a null result from
  // InstantiateCharacter also passes through the cast as null.
  if (!builder) return nullptr;
  const HudWindowViewModel* hud = _hudWindowViewModel.Get();
  // Everything is set on the builder before BuildCharacter runs. The pose comes from the spawn
  // point but the parent is the container, so the character does not hang under its spawner.
  builder->SetCharacterHpBarModel(hud ? hud->CharacterHpBarViewModel : nullptr)
      .SetIsMobileInput(_sdkFeature->IsMobile())
      .SetPosRotParent(spawnPoint.position(), spawnPoint.rotation(), container)
      // The preview stands elsewhere but holds the same route: its cover system takes point 0.
      .SetCoverPoints(level.PlayerSpawner->CoverPoints);
  if (!BuildCharacter(*builder, who)) return nullptr;
  return dynamic_cast<game::PlayerCharacterFacade*>(builder->_characterFacade.Get());
}

}  // namespace game
