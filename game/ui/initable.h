#pragma once

namespace game {

// An element that binds itself when told to: a view, or a view-model that is not a window. Windows take
// their Init from WindowBaseViewModel instead.
class IInitable {
 public:
  virtual ~IInitable() = default;
  virtual void Init() = 0;
};

}  // namespace game
