#pragma once
#include "engine/platform/ads.h"
#include "engine/platform/analytics.h"
#include "engine/platform/leaderboard.h"

namespace engine::platform {

// The web-games platform as the game sees it from here: a stand-in for each of its services
// (engine::Frame().Service<platform::Platform>()). The cursor is a service of its own (cursor.h).
struct Platform {
  Analytics analytics;
  Leaderboard leaderboard;
  Ads ads;
};

}  // namespace engine::platform
