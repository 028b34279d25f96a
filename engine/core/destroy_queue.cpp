#include "engine/core/destroy_queue.h"

#include "engine/core/time.h"

namespace engine {

void DestroyQueue::Add(Object& object, double dueTime) {
  entries_.push_back({Ref<Object>(&object), dueTime});
}

void DestroyQueue::Run(double now) {
  // Index loop: an OnDestroy may queue more destroys, which run in this pass when due.
  for (size_t i = 0; i < entries_.size();) {
    if (entries_[i].due > now + Time::kEpsilon) {
      ++i;
      continue;
    }
    Ref<Object> target = std::move(entries_[i].object);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    if (Object* o = target.Get()) DestroyImmediate(*o);
  }
}

}  // namespace engine
