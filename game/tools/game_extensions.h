#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/rx/reactive_collection.h"
#include "game/data/types/enum_info.h"
#include "game/tools/deep_copy.h"

namespace engine::ui {
class Image;
}
namespace engine::nav {
class NavMeshAgent;
}

namespace game {

// Stateless operations shared by several systems. The one bit of state, the generator behind
// GetRandomEnumValue, lives in the frame context so each running game has its own.
class GameExtensions {
 public:
  GameExtensions() = delete;

  // Arrived: no path pending, not stopped, within the stopping distance (a NaN distance is not), and either
  // no path or standing exactly still.
  static bool CheckIfAgentReachedDestination(const engine::nav::NavMeshAgent& agent);

  // Whether the build list holds a scene of exactly this name (case and spaces count); a path or an
  // extension in the build list entry is ignored.
  static bool IsSceneExists(std::string_view sceneName);
  // True while the pointer is over a UI element that takes pointer events.
  static bool IsPointerOverUIObject();
  // True when `inputPos` (screen pixels) lies inside the image's own rectangle.
  static bool IsInsideImageArea(const engine::ui::Image& uiImage, glm::vec2 inputPos);

  // A complete, independent copy with equal values. Throws std::invalid_argument for a type that is not
  // marked serialisable, whatever the value, so a null pointer to such a type fails too.
  template <class T>
  static T DeepCopy(const T& obj) {
    if constexpr (!kIsSerializable<T>) {
      throw std::invalid_argument("The type must be serializable.");
    } else {
      DeepCopyContext ctx;
      return ctx.Clone(obj);
    }
  }

  // id + 1 < listCount, without overflow at the top of the int range.
  static bool HaveNextElementInList(int id, int listCount) {
    return static_cast<int64_t>(id) + 1 < static_cast<int64_t>(listCount);
  }

  static float CalculatePercentageOfTheNumber(int percentage, int number) {
    return static_cast<float>(number) / 100.0f * static_cast<float>(percentage);
  }

  // The bit index is taken modulo 32.
  static bool IsLayerInMask(uint32_t mask, int layer) { return (mask & (1u << (layer & 31))) != 0; }

  // The nearest point on the navigation mesh within `maxDistance` of `targetPosition`, over all areas;
  // `targetPosition` itself when there is none.
  static glm::vec3 GetNavMeshPosition(const glm::vec3& targetPosition, float maxDistance);

  // Ties go to the even neighbour: 0.125 to two places gives 0.12.
  static float RoundToDecimalPlaces(float value, int decimalPlaces);
  // An odd value goes to the neighbour that is a multiple of 4 (3 → 4, 5 → 4); the result stays in range.
  static int RoundIntToEven(int value);

  // "1,50K", "2,00M", "999": no grouping, "," as the decimal separator, halves away from zero.
  static std::string FormatNumber(int64_t number);
  static std::string FormatNumberVersion2(float number);

  // The nearest live entry to `checkFrom` (of equal distances the earlier one); the first entry when none
  // is alive. Throws std::out_of_range for an empty span.
  template <class T>
  static engine::Ref<T> FindNearestCollider(const engine::Transform& checkFrom,
                                            std::span<const engine::Ref<T>> objectsToCheck);

  // Turns to look along `direction` on the ground plane (pitch dropped). A zero direction changes nothing.
  static void RotateToDirection(engine::Transform& transform, const glm::vec3& direction);
  // Eases toward that rotation by frame time × speed (clamped to 0..1) each call.
  static void RotateToDirection(engine::Transform& transform, const glm::vec3& direction, float speed);

  // Shallow: what the fields point at is shared, not copied.
  template <class T>
  static void CopyValues(const T& formBase, T& copy) {
    copy = formBase;
  }

  // Depth first, pre-order; `parent` itself is not examined. Inactive children count. The pointers are
  // for this frame only.
  template <class T>
  static void FindChildrenRecursive(const engine::Transform& parent, std::vector<T*>& results) {
    for (engine::Transform* child : parent.children()) {
      if (T* found = child->object().GetComponent<T>()) results.push_back(found);
      FindChildrenRecursive(*child, results);
    }
  }
  template <class T>
  static std::vector<T*> FindAllChildrenOfType(const engine::Transform& parent) {
    std::vector<T*> results;
    FindChildrenRecursive(parent, results);
    return results;
  }

  // The first element that matches, or T's default.
  template <class T>
  static T FindInReactiveCollection(const engine::rx::ReactiveCollection<T>& collection,
                                    const std::function<bool(const T&)>& predicate) {
    for (const T& item : collection)
      if (predicate(item)) return item;
    return T{};
  }

  template <NamedEnum E>
  static E GetRandomEnumValue() {
    std::uniform_int_distribution<int> pick(0, EnumCount<E>() - 1);
    return static_cast<E>(pick(Generator()));
  }

  // Fisher–Yates with a generator of their own for each call.
  template <class T>
  static void ShuffleArray(std::span<T> array) {
    if (array.size() < 2) return;
    std::mt19937 gen{std::random_device{}()};
    for (size_t i = array.size() - 1; i > 0; --i) {
      std::uniform_int_distribution<size_t> pick(0, i);
      std::swap(array[i], array[pick(gen)]);
    }
  }
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    ShuffleArray(std::span<T>(list));
  }

 private:
  static std::mt19937& Generator();
  static glm::vec3 PositionOf(const engine::Transform& t) { return t.position(); }
  template <class T>
  static glm::vec3 PositionOf(const T& component) {
    return component.transform().position();
  }
};

template <class T>
engine::Ref<T> GameExtensions::FindNearestCollider(const engine::Transform& checkFrom,
                                                   std::span<const engine::Ref<T>> objectsToCheck) {
  if (objectsToCheck.empty()) throw std::out_of_range("FindNearestCollider needs at least one entry");
  const glm::vec3 from = checkFrom.position();
  float best = std::numeric_limits<float>::max();
  const engine::Ref<T>* nearest = nullptr;
  for (const engine::Ref<T>& entry : objectsToCheck) {
    T* target = entry.Get();
    if (!target) continue;
    const float distance = glm::distance(from, PositionOf(*target));
    if (distance < best) {
      best = distance;
      nearest = &entry;
    }
  }
  return nearest ? *nearest : objectsToCheck.front();
}

}  // namespace game
