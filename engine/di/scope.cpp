#include "engine/di/scope.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/core/frame_context.h"

namespace engine::di {

Scope::Scope(Builder builder, Scope* parent, std::string name)
    : Resolver(builder.TakeRegistrations(), parent, std::move(name)), parentScope_(parent) {
  if (parent) {
    if (parent->disposed())
      throw std::logic_error("scope '" + this->name() + "' cannot be a child of disposed scope '" +
                             parent->name() + "'");
    parent->children_.push_back(this);
  }
}

Scope::~Scope() {
  assert(!ticking_ && "a scope must not be destroyed from its own Tick; Dispose it instead");
  Dispose();
}

void Scope::Build(const std::vector<Ref<Object>>& injectList) {
  assert(!built_ && "a scope is built once");
  if (built_) return;
  built_ = true;
  try {
    for (const Ref<Object>& ref : injectList)
      if (Object* object = ref.Get()) InjectInto(*object);

    std::vector<const detail::Registration*> entries;
    std::vector<void*> objects;
    for (const auto& reg : registrations())
      if (reg->entryPoint) {
        entries.push_back(reg.get());
        objects.push_back(Own(*reg));
      }
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i]->asInitializable) entries[i]->asInitializable(objects[i])->Initialize();
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i]->asStartable) entries[i]->asStartable(objects[i])->Start();
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i]->asTickable) tickables_.push_back(entries[i]->asTickable(objects[i]));

    if (!tickables_.empty() && !disposed()) {
      hooks_ = &Frame().hooks;
      tickHook_ = hooks_->Add(Phase::Tick, [this] { Tick(); });
    }
  } catch (...) {
    Dispose();
    throw;
  }
}

void Scope::Tick() {
  ticking_ = true;
  for (size_t i = 0; i < tickables_.size() && !disposed(); ++i) tickables_[i]->Tick();
  ticking_ = false;
  if (releaseAfterTick_) {
    releaseAfterTick_ = false;
    ReleaseObjects();
  }
}

void Scope::StopTicking() {
  // The frame context may already be gone when a scope outlives its loop.
  if (hooks_ && HasFrame() && hooks_ == &Frame().hooks) hooks_->Remove(tickHook_);
  hooks_ = nullptr;
  tickables_.clear();
}

void Scope::Dispose() {
  if (disposed()) return;
  // Children first: they resolve through this scope and may hold its objects.
  while (!children_.empty()) children_.back()->Dispose();
  if (parentScope_) {
    std::erase(parentScope_->children_, this);
    parentScope_ = nullptr;
    DetachParent();
  }
  StopTicking();
  MarkDisposed();
  if (ticking_)
    releaseAfterTick_ = true;  // an entry point's Tick is still on the stack
  else
    ReleaseObjects();
}

}  // namespace engine::di
