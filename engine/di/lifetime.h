#pragma once
#include <cstdint>

namespace engine::di {

// How long a registered object lives. Singleton: one per registering scope, made on first resolve.
// Scoped: one per scope that resolves it (a child makes its own). Transient: a new one per resolve, owned
// by the resolving scope until it is disposed.
enum class Lifetime : uint8_t { Singleton, Scoped, Transient };

}  // namespace engine::di
