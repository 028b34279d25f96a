#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::io {
class ComponentRegistry;
}
namespace engine::ui {
class Image;
}

namespace game {

// The tutorial guides' overlay: the highlight circle the guide service moves onto the control to press,
// and a hand beside it. No behaviour of its own.
class GuidWindowView final : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> CircleImg;
  engine::Ref<engine::ui::Image> HandImg;

  // "GuidWindowView": {"CircleImg": "path", "HandImg": "path"}
  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game
