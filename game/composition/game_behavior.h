#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"

namespace engine::graph {
class GraphOwner;
class Blackboard;
}  // namespace engine::graph
namespace engine::io {
class ComponentRegistry;
}

namespace game {

class GameStateFeature;
class SaveFeature;
class CameraFeature;
class CursorFeature;
class MusicFeature;
class SdkFeature;
class LevelsFactory;
class PlayerFactory;
class EnemiesFactory;
class EnemiesWaveFeature;
class LoadingWindowViewModel;
class HudWindowViewModel;
class MenuOverlayWindowViewModel;
class MainMenuWindowViewModel;
class WeaponsUpgradeWindowViewModel;
class LoseWindowViewModel;
class WonWindowViewModel;
class GuidFeature;

// The game-flow graph's agent: its tasks reach the services and windows through these fields. No
// behaviour of its own. Services are owned by the root scope for the whole run (plain pointers); scene
// components are held by Ref.
class GameBehavior : public engine::Component, public engine::di::Injectable {
 public:
  void Inject(engine::di::Resolver& resolver) override;

  game::GameStateFeature* GameStateFeature = nullptr;
  engine::Ref<game::SaveFeature> SaveFeature;
  engine::Ref<game::CameraFeature> CameraFeature;
  game::LevelsFactory* LevelsFactory = nullptr;
  game::PlayerFactory* PlayerFactory = nullptr;
  game::EnemiesFactory* EnemiesFactory = nullptr;  // for the graph; no task of the game uses it
  game::CursorFeature* CursorFeature = nullptr;
  game::EnemiesWaveFeature* EnemiesWaveFeature = nullptr;
  game::MusicFeature* MusicFeature = nullptr;
  engine::Ref<game::GuidFeature> GuidFeature;
  game::SdkFeature* SdkFeature = nullptr;
  engine::Ref<game::LoadingWindowViewModel> LoadingWindowViewModel;
  engine::Ref<game::HudWindowViewModel> HudWindowViewModel;
  engine::Ref<game::MenuOverlayWindowViewModel> MenuOverlayWindowViewModel;
  engine::Ref<game::MainMenuWindowViewModel> MainMenuWindowViewModel;
  engine::Ref<game::WeaponsUpgradeWindowViewModel> WeaponsUpgradeWindowViewModel;
  engine::Ref<game::LoseWindowViewModel> LoseWindowViewModel;
  engine::Ref<game::WonWindowViewModel> WonWindowViewModel;

  // Authored.
  engine::Ref<engine::graph::GraphOwner> BehaviourTreeOwner;
  engine::Ref<engine::graph::Blackboard> GlobalBlackboard;

  // "GameBehavior": {"BehaviourTreeOwner": "path", "GlobalBlackboard": "path"}
  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game
