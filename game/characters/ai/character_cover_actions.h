#pragma once
#include "engine/graph/task.h"
#include "game/characters/character_facade.h"
#include "game/characters/enemy_facade.h"
#include "game/characters/player_character_facade.h"

namespace game {

// Runs to the current cover point; ends on arrival, and stops running however it ends.
class CharacterMoveToCoverAction : public engine::graph::ActionTask<CharacterFacade> {
 protected:
  void OnExecute() override;
  void OnUpdate() override;
  void OnStop() override;
};

// Turns into the current point's cover pose and ends.
class CharacterGoToCoverAction : public engine::graph::ActionTask<CharacterFacade> {
 protected:
  void OnExecute() override;
};

// Steps out of cover and raises the aim; runs until the graph leaves the state.
class CharacterAimAction : public engine::graph::ActionTask<CharacterFacade> {
 protected:
  void OnExecute() override;
};

// Lowers the aim, steps back onto the point and turns into cover; ends.
class CharacterBackToCoverAction : public engine::graph::ActionTask<CharacterFacade> {
 protected:
  void OnExecute() override;
};

// The player's run also takes the running camera.
class PlayerMoveToCoverAction
    : public engine::graph::NarrowedTask<CharacterMoveToCoverAction, PlayerCharacterFacade> {
 protected:
  void OnExecute() override;
};

// The player's cover also turns its cover cameras to the point.
class PlayerGoToCoverAction
    : public engine::graph::NarrowedTask<CharacterGoToCoverAction, PlayerCharacterFacade> {
 protected:
  void OnExecute() override;
};

// An enemy keeps its aim on the player while it is stepped out.
class EnemyAimAction : public engine::graph::NarrowedTask<CharacterAimAction, EnemyFacade> {
 protected:
  void OnUpdate() override;
};

}  // namespace game
