#include "engine/di/type_id.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>

namespace engine::di::detail {

uint32_t NextTypeId() {
  // Process-wide on purpose: ids only name types, they hold no game state.
  static std::atomic<uint32_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

std::string Demangle(const char* mangled) {
  int status = 0;
  char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : mangled;
  std::free(name);
  return out;
}

}  // namespace engine::di::detail
