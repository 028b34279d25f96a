#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/rx/reactive_property.h"
#include "game/data/types/body_part_type.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class CharacterDamageView;

// An enemy's floating damage number.
class CharacterDamageViewModel final : public engine::Component, public IInitable {
 public:
  // The latest hit's damage. Tells its subscribers on every assignment, an equal value too: each hit
  // counts once.
  engine::rx::ReactiveProperty<float> Damage{0.0f, true};
  // The latest hit's body part; written on every hit, read by nothing.
  engine::rx::ReactiveProperty<game::BodyPartType> BodyPartType{game::BodyPartType::Spline1};

  void Init() override;

  // "CharacterDamageViewModel": {"_view": "path"}
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<CharacterDamageView> _view;
};

}  // namespace game
