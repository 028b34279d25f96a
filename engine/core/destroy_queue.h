#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

// Delayed destroys: each runs at the end of the frame in which its game time comes.
class DestroyQueue {
 public:
  void Add(Object& object, double dueTime);
  void Run(double now);
  size_t pending() const { return entries_.size(); }

 private:
  struct Entry {
    Ref<Object> object;
    double due;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
