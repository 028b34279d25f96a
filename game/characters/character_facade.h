#pragma once
#include "engine/core/component.h"
#include "engine/di/injectable.h"

namespace game {

class ICharacterCoverSystem;

// How everything outside a character's scope reaches the character; filled from its scope when the scope
// is built. So far only what the HUD's flow and the player's camera use; the other systems come with the
// characters.
class CharacterFacade : public engine::Component, public engine::di::Injectable {
 public:
  ~CharacterFacade() override = 0;
  void Inject(engine::di::Resolver& resolver) override;

  // Scope objects, alive exactly as long as the character (and so this component).
  ICharacterCoverSystem* CoverSystem = nullptr;
};

}  // namespace game
