#pragma once
#include "engine/core/ref.h"
#include "game/ui/window_base_view_model.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class LoadingWindowView;

// The loading window: a bar and a percentage for the progress the level loader writes each frame.
class LoadingWindowViewModel final : public WindowBaseViewModel {
 public:
  engine::Ref<LoadingWindowView> View;
  // 0 .. 1.
  engine::rx::ReactiveProperty<float> ProgressPersents{0.0f};

  void Init() override;
  // Shown with the progress back at 0, also after a load that ended at 100%.
  void Open() override;

  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game
