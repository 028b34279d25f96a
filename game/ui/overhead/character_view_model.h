#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/rx/reactive_command.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class CharacterView;

// An enemy's overhead object: detached from the body at its death and destroyed 3 s later.
class CharacterViewModel final : public engine::Component, public IInitable {
 public:
  engine::rx::ReactiveCommand<> PlayHeadShotAnimCommand;

  void Init() override;

  // "CharacterViewModel": {"_view": "path"}
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<CharacterView> _view;
};

}  // namespace game
