#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/rx/subscription.h"

namespace engine::rx {

// How a run treats a callback removed while it runs. Live (every reactive type) no longer calls it;
// Snapshot still does, so a run calls exactly the callbacks present when it began (platform input events,
// whose handlers may come and go while they are told).
enum class Raise : uint8_t { Live, Snapshot };

}  // namespace engine::rx

namespace engine::rx::detail {

// The observer list behind every reactive type, safe against the callbacks it runs:
// - a callback removed during a run is not called later in that run (unless the list raises Snapshot);
//   one added during a run is not called in it (removals leave tombstones, compacted when the outermost
//   run ends, so indices stay put);
// - the list may be destroyed by one of its callbacks: the running loops stop and the callbacks (one of
//   them is still executing) are kept alive by the outermost run until it returns;
// - a steady-state run allocates nothing: entries sit behind stable pointers and are walked by index.
template <class... A>
class CallbackList {
 public:
  using Id = uint64_t;
  using Fn = std::function<void(A...)>;

  explicit CallbackList(Raise raise = Raise::Live) : snapshot_(raise == Raise::Snapshot) {}
  CallbackList(const CallbackList&) = delete;
  CallbackList& operator=(const CallbackList&) = delete;
  ~CallbackList() {
    if (!running_) return;
    Run* outer = running_;
    for (Run* r = running_; r; r = r->prev) {
      r->alive = false;
      outer = r;
    }
    outer->graveyard = std::move(entries_);
  }

  Id Add(Fn fn) {
    entries_.push_back(std::make_unique<Entry>(next_, std::move(fn)));
    ++live_;
    return next_++;
  }

  bool Remove(Id id) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i]->id != id || !entries_[i]->alive) continue;
      --live_;
      if (running_) {
        entries_[i]->alive = false;
        entries_[i]->removedAtRun = runs_;
        dirty_ = true;
      } else {
        // Out of the vector before it dies: its captures' destructors may come back to this list.
        std::unique_ptr<Entry> dead = std::move(entries_[i]);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return true;
    }
    return false;
  }

  void Clear() {
    live_ = 0;
    if (running_) {
      for (auto& e : entries_) {
        if (e->alive) e->removedAtRun = runs_;
        e->alive = false;
      }
      dirty_ = true;
    } else {
      auto dead = std::move(entries_);
      entries_.clear();
    }
  }

  size_t count() const { return live_; }

  // Calls the callbacks present when the run starts, in the order added. With kLatestOnly a nested run
  // (a callback changed the source and it notified again) supersedes this one: the nested run has already
  // told everyone the newer state, so this run stops rather than hand out a stale one.
  // Returns false when a callback destroyed the list; the caller must then not touch its owner.
  template <bool kLatestOnly = false, class... P>
  bool Invoke(P&&... args) {
    Run run{running_};
    running_ = &run;
    const uint64_t mine = ++runs_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      Entry& e = *entries_[i];
      // A snapshot run still calls what was removed after it began.
      if (!e.alive && !(snapshot_ && e.removedAtRun >= mine)) continue;
      e.fn(args...);
      if (!run.alive) return false;
      if (kLatestOnly && runs_ != mine) break;
    }
    return Finish(run);
  }

  // Calls one callback (the push a new subscriber gets), with the same protection as a full run.
  template <class... P>
  bool InvokeOne(Id id, P&&... args) {
    Run run{running_};
    running_ = &run;  // not a new run: a push inside a notification must not stop it
    for (size_t i = 0; i < entries_.size(); ++i) {
      Entry& e = *entries_[i];
      if (e.id != id) continue;
      if (e.alive) e.fn(args...);
      if (!run.alive) return false;
      break;
    }
    return Finish(run);
  }

 private:
  struct Entry {
    Entry(Id i, Fn f) : id(i), fn(std::move(f)) {}
    Id id;
    Fn fn;
    uint64_t removedAtRun = 0;  // runs begun when it was removed during one
    bool alive = true;
  };
  struct Run {
    explicit Run(Run* p) : prev(p) {}
    Run* prev;
    bool alive = true;
    std::vector<std::unique_ptr<Entry>> graveyard;
  };

  bool Finish(Run& run) {
    running_ = run.prev;
    if (!running_ && dirty_) Compact();
    return true;
  }

  void Compact() {
    dirty_ = false;
    std::vector<std::unique_ptr<Entry>> dead;
    size_t w = 0;
    for (size_t r = 0; r < entries_.size(); ++r) {
      if (!entries_[r]->alive) {
        dead.push_back(std::move(entries_[r]));
      } else {
        if (w != r) entries_[w] = std::move(entries_[r]);
        ++w;
      }
    }
    entries_.resize(w);
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  Run* running_ = nullptr;
  Id next_ = 1;
  uint64_t runs_ = 0;
  size_t live_ = 0;
  bool dirty_ = false;
  bool snapshot_ = false;
};

// Adds `fn` to the list and returns the subscription that removes it; a no-op once the list is gone.
template <class List>
Subscription Connect(const std::shared_ptr<List>& list, typename List::Fn fn,
                     typename List::Id* id = nullptr) {
  const typename List::Id added = list->Add(std::move(fn));
  if (id) *id = added;
  return Subscription([weak = std::weak_ptr<List>(list), added] {
    if (auto l = weak.lock()) l->Remove(added);
  });
}

}  // namespace engine::rx::detail
