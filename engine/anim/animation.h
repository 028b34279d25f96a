#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/hooks.h"
#include "engine/core/ref.h"

namespace engine::anim {

class Animator;

// The animators of one frame context (engine::Frame().Service<anim::Animation>()) and the controllers
// and clips they share. In the Animation phase of every frame, after LateUpdate and before the rig: each
// enabled animator advances in the order it was enabled, then the animation events of the frame are
// handled in the order they fell due (a handler may change parameters, which count from the next frame).
class Animation {
 public:
  Animation();
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;
  ~Animation();

  // A controller file (a relative path starts at the scene loader's assets folder) with its clips, read
  // once. Throws io::LoadError naming the file and field.
  std::shared_ptr<const AnimatorController> LoadController(std::string_view path);
  std::shared_ptr<const AnimationClip> LoadClip(std::string_view path);

  size_t animatorCount() const { return animators_.size(); }

  // One frame; the Animation phase calls it.
  void Run();

 private:
  friend class Animator;
  struct Due {
    Ref<Animator> animator;
    std::shared_ptr<const AnimatorController> holder;  // keeps `function` alive through the handlers
    const std::string* function;
  };
  void Add(Animator& animator);
  void Remove(Animator& animator);
  static void Dispatch(Animator& animator, const std::string& function);

  std::vector<Animator*> animators_;
  std::vector<Due> due_;
  std::vector<const std::string*> fired_;  // one animator's, this frame
  std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
  std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips_;
  Hooks* hooks_;
  Hooks::Id hook_ = 0;
};

}  // namespace engine::anim
