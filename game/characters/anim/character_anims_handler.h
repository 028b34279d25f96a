#pragma once
#include "engine/anim/animation_event_receiver.h"
#include "engine/core/component.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class CharacterFacade;

// On the object of the character's animator: turns the reload clip's event into a refilled weapon and
// the weapons system's ReloadDone.
class CharacterAnimsHandler final : public engine::Component, public engine::anim::AnimationEventReceiver {
 public:
  // The character's facade; it lives on the same character, so it outlives nothing here.
  void Init(CharacterFacade& characterFacade) { _characterFacade = &characterFacade; }
  // Refills the weapon in the hand, then raises ReloadDone when it has handlers.
  void ReloadWeapon();

  bool OnAnimationEvent(std::string_view function) override;

  // "CharacterAnimsHandler": {}
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  CharacterFacade* _characterFacade = nullptr;
};

}  // namespace game
