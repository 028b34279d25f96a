#pragma once

namespace engine::platform {

// Stand-in for the analytics SDK: it only has to be brought up once; nothing is ever sent.
class Analytics {
 public:
  // Logs "Analytics initialised" the first time; later calls do nothing.
  void Init();
  bool initialised() const { return initialised_; }

 private:
  bool initialised_ = false;
};

}  // namespace engine::platform
