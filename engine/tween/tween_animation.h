#pragma once
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::tween {

// One tween authored on an object and played on demand (a marker that pops up, a pulse). It starts from
// `from` when given, else from where the target is; it dies with the target or with this component.
class TweenAnimation final : public Component {
 public:
  enum class Kind : uint8_t {
    Scale,         // the target's local scale (uniform or per axis)
    Fade,          // the alpha of the target's image or text, else of its canvas group
    MoveAnchored,  // the target's UI position (x, y)
  };

  Ref<Object> target;
  Kind kind = Kind::Scale;
  std::optional<glm::vec3> from;
  glm::vec3 to{1.0f};
  float duration = 0.3f;
  float delay = 0;
  Ease ease = kDefaultEase;
  int loops = 1;
  LoopType loopType = LoopType::Restart;

  // Plays it from its start; a run still going is dropped. Nothing happens without a target, or with a
  // Fade target that has nothing to fade.
  void Play();
  bool IsPlaying() const { return running_.IsActive(); }

  // "TweenAnimation": {"target": "path", "kind": "Scale" | "Fade" | "MoveAnchored", "from": 0 | [x, y, z],
  //                    "to": 1 | [x, y, z], "duration": 0.3, "delay": 0, "ease": "OutBack", "loops": 1,
  //                    "loopType": "Restart" | "Yoyo"}
  static void Register(io::ComponentRegistry& registry);

 private:
  Tween running_;
};

}  // namespace engine::tween
