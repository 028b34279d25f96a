#pragma once
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/io/component_registry.h"
#include "engine/io/reader.h"

namespace engine::io {

// A callback list authored in a file: each call names an object by path, a component type on it and an
// operation that type offers for an `Arg&` (ComponentRegistry::RegisterOperation).
//   "Events": [{"target": "Services/Handlers", "component": "Handler", "operation": "OpenShop"}]
// null or [] is an empty list. An unknown type or operation fails at once; an unknown target, or a target
// without that component, fails when the file's references resolve. Either way the load fails with the
// file and the JSON path of the bad field.
template <class Arg>
class AuthoredEvent {
 public:
  // Calls in authored order; a call whose component has been destroyed does nothing.
  void Invoke(Arg& arg) const {
    for (const auto& call : calls_)
      if (call) call(&arg);
  }
  bool empty() const { return calls_.empty(); }
  size_t size() const { return calls_.size(); }

 private:
  template <class A>
  friend void Read(const Reader& r, AuthoredEvent<A>& out);
  std::vector<std::function<void(void*)>> calls_;
};

template <class Arg>
void Read(const Reader& r, AuthoredEvent<Arg>& out) {
  out.calls_.clear();
  if (r.json().is_null()) return;
  if (!r.IsArray()) r.Fail("expected an array of calls");
  const LoadContext* context = r.context();
  if (!context || !context->registry) r.Fail("events need a scene or template");
  // Sized first: each call resolves later into its own slot.
  out.calls_.resize(r.size());
  for (size_t i = 0; i < r.size(); ++i) {
    const Reader call = r.At(i);
    if (!call.IsObject()) call.Fail("expected {\"target\", \"component\", \"operation\"}");
    std::string target, component, operation;
    call.Need("target", target);
    call.Need("component", component);
    call.Need("operation", operation);
    call.FailOnUnreadKeys();
    if (!context->registry->Has(component))
      call.Child("component").Fail("unknown component type '" + component + "'");
    const ComponentRegistry::Operation* op = context->registry->FindOperation(component, operation);
    if (!op) call.Child("operation").Fail(component + " has no operation '" + operation + "'");
    if (op->arg != typeid(Arg))
      call.Child("operation")
          .Fail(component + "." + operation + " does not take a " + detail::TypeName(typeid(Arg)));
    r.context()->Defer(
        [at = call.Child("target"), target, component, bind = op->bind, slot = &out.calls_[i]](LoadContext&) {
          Object* obj = detail::FindReferenced(at, target);
          std::function<void(void*)> bound = bind(*obj);
          if (!bound) at.Fail("object '" + obj->name() + "' has no " + component);
          *slot = std::move(bound);
        });
  }
}

}  // namespace engine::io
