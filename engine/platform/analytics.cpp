/*
 * Keeps a one-way flag so that start-up is logged only once.
 */
#include "engine/platform/analytics.h"

#include "engine/core/log.h"

namespace engine::platform {

void Analytics::Init() {
  if (initialised_) return;
  initialised_ = true;
  log::Info("Analytics initialised");
}

}  // namespace engine::platform
