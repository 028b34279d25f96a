#pragma once
#include <string>

#include "engine/core/loop.h"

namespace game {

class GameLifetimeScope;

// Makes `assetsDir` the frame's assets folder and reads what the root scene needs before it loads from
// there: layers, texts, component types and tasks, the build list. Throws engine::io::LoadError for a bad
// asset file.
void PrepareEngine(engine::Loop& loop, const std::string& assetsDir);

// Loads "_Root" (replacing every scene) and returns its built root scope. Throws std::runtime_error when
// the scope did not build; the reason has been logged.
GameLifetimeScope& BootRoot(engine::Loop& loop);

}  // namespace game
