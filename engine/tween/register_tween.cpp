/*
 * Passes the registry on to TweenAnimation, the one component type registered here.
 */
#include "engine/tween/register_tween.h"

#include "engine/tween/tween_animation.h"

namespace engine::tween {

void RegisterTweenComponents(io::ComponentRegistry& registry) { TweenAnimation::Register(registry); }

}  // namespace engine::tween
