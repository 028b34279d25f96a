#pragma once
#include "engine/core/ref.h"
#include "game/ui/window_base_view_model.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class MainMenuWindowView;
class GameStateFeature;
class SaveFeature;
class SoundFactory;

// The main menu: the number of the level to be played and the play button.
class MainMenuWindowViewModel final : public WindowBaseViewModel {
 public:
  // 1-based; the saved level is 0-based.
  engine::rx::ReactiveProperty<int> Level{0};
  engine::rx::ReactiveCommand<> StartLevelCommand;

  void Inject(engine::di::Resolver& resolver) override;
  void Init() override;

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<MainMenuWindowView> _view;
  GameStateFeature* _gameStateFeature = nullptr;
  engine::Ref<SaveFeature> _saveFeature;
  SoundFactory* _soundFactory = nullptr;
};

}  // namespace game
