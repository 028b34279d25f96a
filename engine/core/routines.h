#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

// The routine runner. Routines resume in the order they were started, once a frame in the Update phase
// (end-of-frame waits after rendering). A routine with an owner component ends when the owner is
// destroyed; one without (the shared runner) runs until it finishes or is stopped.
class Routines {
 public:
  using Id = uint64_t;
  Routines() = default;
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;
  ~Routines();

  // Runs the routine's first step now. Returns an id for Stop (the routine may already be done).
  Id Start(Routine routine, Component* owner = nullptr);
  // Ends a routine; safe from inside the routine itself and for ids that already finished.
  void Stop(Id id);
  void StopAll();
  bool Running(Id id) const;
  size_t count() const;

  void Tick();        // the Update-phase pass
  void EndOfFrame();  // resumes routines waiting for the end of the frame

 private:
  struct Entry {
    Id id;
    Routine::Handle handle;
    Ref<Component> owner;
    bool owned;
    bool stopped;
  };
  void Pass(bool endOfFrame);
  void Sweep();
  std::vector<Entry> entries_;
  Id next_ = 1;
  int running_ = 0;  // nesting depth of passes, so Stop inside a pass only marks
};

}  // namespace engine
