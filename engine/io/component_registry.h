#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/io/reader.h"

namespace engine::io {

// Component types that files may name, each with the reader of its fields. Register each type once.
// A type may also offer operations by name, which authored events call (engine/io/authored_event.h).
class ComponentRegistry {
 public:
  using Factory = std::function<Component&(Object&, const Reader&)>;
  // Reads fields over the object's first component of the type (a placed template's fields set by the
  // placing file); false when the object has none.
  using FieldReader = std::function<bool(Object&, const Reader&)>;

  template <class T>
  void Register(std::string type, std::function<void(T&, const Reader&)> readFields = {}) {
    Type entry;
    entry.make = [readFields](Object& obj, const Reader& r) -> Component& {
      T& c = obj.AddComponent<T>();
      if (readFields) readFields(c, r);
      return c;
    };
    entry.readFields = [readFields](Object& obj, const Reader& r) {
      T* c = obj.GetComponent<T>();
      if (!c) return false;
      if (readFields) readFields(*c, r);
      return true;
    };
    Add(std::move(type), std::move(entry));
  }
  const Factory* Find(std::string_view type) const;
  const FieldReader* FindFieldReader(std::string_view type) const;
  bool Has(std::string_view type) const { return Find(type) != nullptr; }

  // One operation of a registered type that takes one argument by reference.
  struct Operation {
    std::type_index arg = typeid(void);
    // The call on the object's component of that type, or empty when the object has none. The call holds
    // the component by Ref and does nothing once it is destroyed.
    std::function<std::function<void(void*)>(Object&)> bind;
  };

  // Offers `fn` of the component type registered as `type` to authored events as `operation`.
  template <class T, class Arg>
  void RegisterOperation(std::string_view type, std::string operation, void (T::*fn)(Arg&)) {
    Operation op;
    op.arg = typeid(Arg);
    op.bind = [fn](Object& obj) -> std::function<void(void*)> {
      T* component = obj.GetComponent<T>();
      if (!component) return {};
      return [target = Ref<T>(component), fn](void* arg) {
        if (T* t = target.Get()) (t->*fn)(*static_cast<Arg*>(arg));
      };
    };
    AddOperation(type, std::move(operation), std::move(op));
  }
  const Operation* FindOperation(std::string_view type, std::string_view operation) const;

 private:
  struct Type {
    Factory make;
    FieldReader readFields;
  };
  void Add(std::string type, Type entry);
  // Looked up by the type name as the file holds it, without copying it.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  void AddOperation(std::string_view type, std::string operation, Operation op);
  std::unordered_map<std::string, Type, NameHash, std::equal_to<>> types_;
  // "Type.operation" → the operation.
  std::unordered_map<std::string, Operation> operations_;
};

}  // namespace engine::io
