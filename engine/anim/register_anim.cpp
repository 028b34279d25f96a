/*
 * Passes the registry on to Animator, the one component registered here.
 */
#include "engine/anim/register_anim.h"

#include "engine/anim/animator.h"

namespace engine::anim {

void RegisterAnimComponents(io::ComponentRegistry& registry) { Animator::Register(registry); }

}  // namespace engine::anim
