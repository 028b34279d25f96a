#pragma once
#include <optional>

namespace engine::platform {

// Stand-in for the platform's leaderboard: keeps the last submitted score.
class Leaderboard {
 public:
  void SetScore(int score) { lastScore_ = score; }
  std::optional<int> lastScore() const { return lastScore_; }

 private:
  std::optional<int> lastScore_;
};

}  // namespace engine::platform
