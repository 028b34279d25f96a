/*
 * Declares the entry point that registers the navigation components with a registry.
 */
#pragma once

namespace engine::io {
class ComponentRegistry;
}

namespace engine::nav {

void RegisterNavComponents(io::ComponentRegistry& registry);

}  // namespace engine::nav
