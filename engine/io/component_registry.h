#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/io/reader.h"

namespace engine::io {

// Component types that files may name, each with the reader of its fields. Register each type once.
class ComponentRegistry {
 public:
  using Factory = std::function<Component&(Object&, const Reader&)>;

  template <class T>
  void Register(std::string type, std::function<void(T&, const Reader&)> readFields = {}) {
    Add(std::move(type), [readFields](Object& obj, const Reader& r) -> Component& {
      T& c = obj.AddComponent<T>();
      if (readFields) readFields(c, r);
      return c;
    });
  }
  const Factory* Find(std::string_view type) const;
  bool Has(std::string_view type) const { return Find(type) != nullptr; }

 private:
  void Add(std::string type, Factory factory);
  // Looked up by the type name as the file holds it, without copying it.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, Factory, NameHash, std::equal_to<>> factories_;
};

}  // namespace engine::io
