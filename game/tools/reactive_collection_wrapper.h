#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/rx/reactive_collection.h"
#include "engine/rx/subscription.h"
#include "game/tools/deep_copy.h"

namespace game {

// A persisted list with an observable view. `ListData` is what is stored; `ReactiveCollection` is what the
// game adds to and watches once `UpdateCollection` has built it. Both hold the same item objects, so a change
// of an item made through the view is the change that gets saved. Additions to the view are appended to
// `ListData` (whatever their position in the view), removals remove that very object; replacing or clearing
// the view is not copied back.
template <class T>
class ReactiveCollectionWrapper {
 public:
  static constexpr bool kSerializable = true;
  using Item = std::shared_ptr<T>;

  ReactiveCollectionWrapper() = default;
  ReactiveCollectionWrapper(const ReactiveCollectionWrapper&) = delete;
  ReactiveCollectionWrapper& operator=(const ReactiveCollectionWrapper&) = delete;
  // A moved wrapper takes the items but not the view: it starts unconnected, as a loaded one does (the
  // view's callbacks belong to the object they were made for).
  ReactiveCollectionWrapper(ReactiveCollectionWrapper&& o) noexcept : ListData(std::move(o.ListData)) {}
  ReactiveCollectionWrapper& operator=(ReactiveCollectionWrapper&& o) noexcept {
    if (this == &o) return *this;
    _added.Dispose();
    _removed.Dispose();
    ListData = std::move(o.ListData);
    ReactiveCollection = engine::rx::ReactiveCollection<Item>{};
    _isFirstUpdateDone = false;
    return *this;
  }

  std::vector<Item> ListData;
  engine::rx::ReactiveCollection<Item> ReactiveCollection;

  // Builds the view from `ListData` on the first call and connects it; later calls do nothing.
  void UpdateCollection() {
    if (_isFirstUpdateDone) return;
    ReactiveCollection = engine::rx::ReactiveCollection<Item>{};
    for (const Item& item : ListData) ReactiveCollection.Add(item);
    _added = ReactiveCollection.ObserveAdd([this](size_t, const Item& item) { ListData.push_back(item); });
    _removed = ReactiveCollection.ObserveRemove([this](size_t, const Item& item) {
      auto it = std::find(ListData.begin(), ListData.end(), item);
      if (it != ListData.end()) ListData.erase(it);
    });
    _isFirstUpdateDone = true;
  }

  bool isFirstUpdateDone() const { return _isFirstUpdateDone; }

  // A new wrapper over copies of the items (shared items stay shared), not yet connected.
  ReactiveCollectionWrapper CloneWith(DeepCopyContext& ctx) const {
    ReactiveCollectionWrapper out;
    out.ListData = ctx.Clone(ListData);
    return out;
  }

 private:
  bool _isFirstUpdateDone = false;
  // Declared after the view so they end before it.
  engine::rx::Subscription _added;
  engine::rx::Subscription _removed;
};

}  // namespace game
