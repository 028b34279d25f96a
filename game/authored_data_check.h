#pragma once
#include <string>
#include <vector>

#include "engine/core/loop.h"

namespace game {

// The authored data that the game only reaches after the menu is up, checked at start-up so that a break
// stops the game at once instead of leaving it stuck behind the loading window: every scene of the build
// list but the root (with the level loader's check), every graph under graphs/ (its global variables from
// the root scene's blackboards), the save records the root scene's SaveFeature names (against the records'
// invariants and the weapon configurations), and the configurations' values (negative durations
// included). One line per problem, "file: field: message", each logged as an error; empty when all fits.
// Runs after PrepareEngine and before any scene is loaded: it builds each level scene, asleep, in a scene
// of its own and removes it again.
std::vector<std::string> CheckAuthoredData(engine::Loop& loop);

}  // namespace game
