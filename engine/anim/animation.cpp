/*
 * Steps the enabled animators of a frame context and loads the controllers and clips they play.
 * Animators join and leave the list through Add and Remove as they are enabled and disabled. The
 * hook set by the constructor calls Run, which advances them all, gathers the events that came due
 * and only then dispatches them. Loaded files are cached by resolved path and handed out as
 * shared, constant objects.
 */
#include "engine/anim/animation.h"

#include <algorithm>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/io/json_file.h"
#include "engine/io/load_error.h"
#include "engine/io/reader.h"
#include "engine/io/scene_loader.h"

namespace engine::anim {

Animation::Animation() : hooks_(&Frame().hooks) {
  animators_.reserve(32);
  due_.reserve(16);
  fired_.reserve(8);
  hook_ = hooks_->Add(Phase::Animation, [this] { Run(); });
}

Animation::~Animation() {
  // hooks_ was stored at construction, so the hook leaves the registry it was added to. It
  // captures `this` and must not outlive it.
  hooks_->Remove(hook_);
  // Animators still listed (an object outside every scene) must not reach back into a dead service.
  for (Animator* a : animators_) a->animation_ = nullptr;
}

void Animation::Add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
    animators_.push_back(&animator);
}

void Animation::Remove(Animator& animator) { std::erase(animators_, &animator); }

std::shared_ptr<const AnimationClip> Animation::LoadClip(std::string_view path) {
  const std::string file = Frame().Service<io::SceneLoader>().ResolvePath(std::string(path));
  if (auto it = clips_.find(file); it != clips_.end()) return it->second;
  const nlohmann::json doc = io::ReadJsonFile(file);
  std::shared_ptr<const AnimationClip> clip = ReadClip(io::Reader(doc, file));
  // Reached only when the read succeeded, so a file that failed is read again at the next request.
  clips_.emplace(file, clip);
  return clip;
}

std::shared_ptr<const AnimatorController> Animation::LoadController(std::string_view path) {
  const std::string file = Frame().Service<io::SceneLoader>().ResolvePath(std::string(path));
  if (auto it = controllers_.find(file); it != controllers_.end()) return it->second;
  const nlohmann::json doc = io::ReadJsonFile(file);
  std::shared_ptr<const AnimatorController> controller =
      ReadController(io::Reader(doc, file), [this](const io::Reader& field) {
        // A clip's error is raised again on the controller's field, so the message leads to the
        // place that names the clip.
        try {
          return LoadClip(field.As<std::string>());
        } catch (const io::LoadError& e) {
          field.Fail(e.what());
        }
      });
  controllers_.emplace(file, controller);
  return controller;
}

void Animation::Dispatch(Animator& animator, const std::string& function) {
  bool handled = false;
  const auto& components = animator.object().components();
  // Index loop: a handler may add a component.
  for (size_t i = 0; i < components.size(); ++i)
    if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(components[i].get()))
      handled |= receiver->OnAnimationEvent(function);
  if (!handled)
    log::Warning("Animator on '{}': no component handles the animation event '{}'", animator.object().name(),
                 function);
}

void Animation::Run() {
  const float dt = Frame().time.deltaTime;
  // Nothing here enables, disables or destroys components; the handlers run after the loop.
  for (Animator* a : animators_) {
    a->Advance(dt, fired_);
    for (const std::string* function : fired_) due_.push_back({a, a->controller, function});
    fired_.clear();
  }
  for (size_t i = 0; i < due_.size(); ++i) {
    Animator* a = due_[i].animator.Get();
    // Tested anew for each event: a handler earlier in the list may have destroyed or disabled
    // this animator, and its remaining events are then dropped.
    if (a && a->isActiveAndEnabled()) Dispatch(*a, *due_[i].function);
  }
  due_.clear();
}

}  // namespace engine::anim
