#include "engine/core/frame_context.h"

#include <cassert>

namespace engine {
namespace {
FrameContext* g_current = nullptr;  // the one engine global: the context of the running Loop
}

FrameContext::~FrameContext() {
  // Order matters: scene objects may stop routines or reach services while they go.
  scenes.UnloadAllNow();
  routines.StopAll();
}

FrameContext& Frame() {
  assert(g_current && "no engine::Loop exists");
  return *g_current;
}

bool HasFrame() { return g_current != nullptr; }

namespace detail {
void SetFrame(FrameContext* context) { g_current = context; }
}  // namespace detail

}  // namespace engine
