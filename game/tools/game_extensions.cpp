#include "game/tools/game_extensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/scene_manager.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/navigation.h"

namespace game {

namespace {

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The "0.00" pattern: at least one integer digit and two decimals, halves away from zero, taken from the
// value's first significant digits (15 for a double, 7 for a float), so 1.005 counts as the 1.005 it was
// written as. No locale is involved.
std::string FormatTwoDecimals(double value, int significantDigits) {
  if (!std::isfinite(value)) value = 0;
  const bool negative = std::signbit(value);
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                 significantDigits - 1);
  const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));  // d.ddd…e±xx
  std::string digits;
  digits += text[0];
  digits.append(text.substr(2, static_cast<size_t>(significantDigits - 1)));
  int exponent = 0;
  const std::string_view expText = text.substr(text.find('e') + 1);
  std::from_chars(expText.data() + (expText[0] == '+' ? 1 : 0), expText.data() + expText.size(), exponent);

  // Digits before the point, plus two decimals.
  const int keep = exponent + 1 + 2;
  std::string hundredths;
  if (keep <= 0) {
    hundredths.assign(1, keep == 0 && digits[0] >= '5' ? '1' : '0');
  } else if (keep >= static_cast<int>(digits.size())) {
    hundredths = digits + std::string(static_cast<size_t>(keep) - digits.size(), '0');
  } else {
    hundredths = digits.substr(0, static_cast<size_t>(keep));
    if (digits[static_cast<size_t>(keep)] >= '5') Increment(hundredths);
  }
  hundredths.erase(0, std::min(hundredths.find_first_not_of('0'), hundredths.size()));
  if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');

  const bool zero = hundredths.find_first_not_of('0') == std::string::npos;
  std::string out = negative && !zero ? "-" : "";
  out.append(hundredths, 0, hundredths.size() - 2);
  out += ',';
  out.append(hundredths, hundredths.size() - 2, 2);
  return out;
}

struct Row {
  double threshold;
  const char* suffix;
};
constexpr Row kRows[] = {{1e12, "TH"}, {1e9, "B"}, {1e6, "M"}, {1e3, "K"}};

}  // namespace

bool GameExtensions::CheckIfAgentReachedDestination(const engine::nav::NavMeshAgent& agent) {
  if (agent.pathPending()) return false;
  if (agent.isStopped()) return false;
  if (!(agent.remainingDistance() <= agent.stoppingDistance)) return false;
  const glm::vec3 v = agent.velocity();
  return !agent.hasPath() || v.x * v.x + v.y * v.y + v.z * v.z == 0.0f;
}

glm::vec3 GameExtensions::GetNavMeshPosition(const glm::vec3& targetPosition, float maxDistance) {
  return engine::nav::SampleNavMeshPosition(targetPosition, maxDistance);
}

bool GameExtensions::IsSceneExists(std::string_view sceneName) {
  const engine::SceneManager& scenes = engine::Frame().scenes;
  for (const std::string& entry : scenes.buildList()) {
    // The scene file's name without its folder and extension.
    const std::string path = scenes.ScenePath(entry);
    std::string_view name(path);
    name.remove_prefix(std::min(name.size(), name.find_last_of('/') + 1));
    const size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    if (name == sceneName) return true;
  }
  return false;
}

float GameExtensions::RoundToDecimalPlaces(float value, int decimalPlaces) {
  const float p = static_cast<float>(std::pow(10.0, decimalPlaces));
  const float scaled = value * p;
  return static_cast<float>(std::nearbyint(static_cast<double>(scaled))) / p;
}

int GameExtensions::RoundIntToEven(int value) {
  const double r = std::nearbyint(value * 0.5) * 2.0;
  // INT_MAX would round up past the range; the largest even int is the nearest that fits.
  return static_cast<int>(std::min(r, static_cast<double>(std::numeric_limits<int>::max() - 1)));
}

std::string GameExtensions::FormatNumber(int64_t number) {
  for (const Row& row : kRows)
    if (number >= static_cast<int64_t>(row.threshold))
      return FormatTwoDecimals(static_cast<double>(number) / row.threshold, 15) + row.suffix;
  return std::to_string(number);
}

std::string GameExtensions::FormatNumberVersion2(float number) {
  if (!std::isfinite(number)) number = 0;
  for (const Row& row : kRows)
    if (number >= static_cast<float>(row.threshold))
      return FormatTwoDecimals(static_cast<double>(number) / row.threshold, 15) + row.suffix;
  return FormatTwoDecimals(number, 7);
}

namespace {
// The yaw-only rotation that faces `direction` on the ground plane; false when it has no ground heading.
bool GroundRotation(const glm::vec3& direction, glm::quat& out) {
  if (!std::isfinite(direction.x) || !std::isfinite(direction.z)) return false;
  if (direction.x * direction.x + direction.z * direction.z <= 1e-12f) return false;
  out = glm::angleAxis(std::atan2(direction.x, direction.z), glm::vec3(0, 1, 0));
  return true;
}
}  // namespace

void GameExtensions::RotateToDirection(engine::Transform& transform, const glm::vec3& direction) {
  glm::quat target;
  if (GroundRotation(direction, target)) transform.SetRotation(target);
}

void GameExtensions::RotateToDirection(engine::Transform& transform, const glm::vec3& direction,
                                       float speed) {
  glm::quat target;
  if (!GroundRotation(direction, target)) return;
  const float t = std::clamp(engine::Frame().time.deltaTime * speed, 0.0f, 1.0f);
  glm::quat from = transform.rotation();
  if (glm::dot(from, target) < 0) target = -target;
  transform.SetRotation(glm::normalize(from * (1.0f - t) + target * t));
}

// The frame context's random source, so a seeded run replays its draws.
std::mt19937& GameExtensions::Generator() { return engine::Frame().random.generator(); }

}  // namespace game
