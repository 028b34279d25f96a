/*
 * Declares the single entry point for registering the animation components.
 */
#pragma once

namespace engine::io {
class ComponentRegistry;
}

namespace engine::anim {

void RegisterAnimComponents(io::ComponentRegistry& registry);

}  // namespace engine::anim
