#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/di/builder.h"
#include "engine/di/scope.h"
#include "engine/di/scope_registry.h"

namespace engine::di {

// A scope that lives on a scene object. Subclasses make their registrations in Configure. With autoRun it
// builds itself in Awake (the root scope); otherwise someone calls Build (the level loader, a character
// factory). Its parent is `parent` when set, else the parent imposed when the component was created, else
// none. Destroying the object disposes the scope.
class LifetimeScope : public Component {
 public:
  LifetimeScope();
  ~LifetimeScope() override;

  bool autoRun = true;
  Ref<LifetimeScope> parent;

  // Builds the parent first when it is not built yet; a second Build while built only warns.
  void Build();
  void Dispose();
  bool built() const { return scope_ && scope_->built() && !scope_->disposed(); }

  // The built container; asserts that the scope is built.
  Resolver& container();
  // Null until built.
  Scope* scope() const { return scope_.get(); }

  // The objects whose components the build injects. Default: the inject list of this object's scene.
  void SetInjectList(std::vector<Ref<Object>> objects) { injectList_ = std::move(objects); }

  // "GameLifetimeScope (Root)": the class and its object, for messages.
  std::string DisplayName() const;

  // The first live scope of type T, built or not; null when there is none.
  template <class T>
  static T* Find() {
    for (LifetimeScope* s : Frame().Service<ScopeRegistry>().live())
      if (T* t = dynamic_cast<T*>(s)) return t;
    return nullptr;
  }

 protected:
  virtual void Configure(Builder& builder);
  // Subclasses that override these call the base.
  void Awake() override;
  void OnDestroy() override;

 private:
  void Unregister();

  std::unique_ptr<Scope> scope_;
  std::optional<std::vector<Ref<Object>>> injectList_;
  Ref<LifetimeScope> imposedParent_;  // taken when created
  bool building_ = false;
  bool registered_ = false;
};

}  // namespace engine::di
