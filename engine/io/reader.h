#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/io/load_error.h"

namespace engine::io {

class ComponentRegistry;

// Collects what can only be finished once every object of a file exists: references by path.
class LoadContext {
 public:
  using Resolver = std::function<void(LoadContext&)>;
  // Finds an object by path from the file's top level; set by the loader.
  std::function<Object*(std::string_view)> findObject;
  // The loader's component types, for fields that name a type or one of its operations (authored events).
  const ComponentRegistry* registry = nullptr;
  void Defer(Resolver r) { pending_.push_back(std::move(r)); }
  void ResolveAll();

 private:
  std::vector<Resolver> pending_;
};

// A position in a JSON document: reads values and reports errors with the file and JSON pointer.
// A Reader over an object remembers which keys were read, so a loader can reject unknown fields (a copy
// remembers on its own from then on). Readers point into the document, which must outlive them. Template
// instantiation reads every field of every object this way, so a child reader allocates nothing.
class Reader {
 public:
  Reader(const nlohmann::json& value, std::string file, std::string pointer = "",
         LoadContext* context = nullptr);

  const nlohmann::json& json() const { return *value_; }
  const std::string& file() const { return origin_->file; }
  // The JSON pointer of this value ("/objects/0/name"), found when asked: errors are rare, reads are not.
  std::string pointer() const;
  LoadContext* context() const { return context_; }

  [[noreturn]] void Fail(std::string_view what) const;
  std::string Where() const;  // "file: /pointer"

  bool Has(std::string_view key) const;
  Reader Child(std::string_view key) const;  // Fail when the key is absent
  Reader At(size_t index) const;
  size_t size() const { return value_->size(); }
  bool IsObject() const { return value_->is_object(); }
  bool IsArray() const { return value_->is_array(); }

  // Optional field: absent leaves `out` as it is; present with the wrong type fails.
  template <class T>
  void Get(std::string_view key, T& out) const;
  // Required field: absent fails with "missing field".
  template <class T>
  void Need(std::string_view key, T& out) const;
  template <class T>
  T As() const;

  // Keys of this object that no Get/Need/Has/Child asked for (besides `ignored`).
  std::vector<std::string> UnreadKeys(std::initializer_list<std::string_view> ignored = {}) const;
  void FailOnUnreadKeys(std::initializer_list<std::string_view> ignored = {}) const;

 private:
  // The keys of an object asked for, as pointers to the document's own key strings.
  struct Marks {
    static constexpr size_t kInline = 16;
    const std::string* first[kInline];  // the first `count` (up to kInline) are set
    size_t count = 0;
    std::vector<const std::string*> more;
    void Add(const std::string* key);
    bool Contains(const std::string& key) const;
  };
  Reader(const nlohmann::json& value, const Reader& parent);  // a value inside the parent's document
  // The member `key` of this object, marked as read; null when absent.
  const nlohmann::json* Find(std::string_view key) const;

  // Shared by a reader and every reader below it.
  struct Origin {
    std::string file;
    std::string rootPointer;     // the pointer of the root value itself, usually empty
    const nlohmann::json* root;  // where pointers are counted from
  };

  const nlohmann::json* value_;
  std::shared_ptr<const Origin> origin_;
  LoadContext* context_;
  mutable Marks read_;
  // The member Find found last: `Has(k)` then `Child(k)` looks it up once.
  mutable const std::string* lastKey_ = nullptr;
  mutable const nlohmann::json* lastValue_ = nullptr;
};

// Value readers. Add one for a type with a free `void Read(const engine::io::Reader&, T&)` in the type's
// namespace (found by argument-dependent lookup).
void Read(const Reader& r, bool& out);
void Read(const Reader& r, int& out);
void Read(const Reader& r, unsigned& out);
void Read(const Reader& r, int64_t& out);
void Read(const Reader& r, float& out);
void Read(const Reader& r, double& out);
void Read(const Reader& r, std::string& out);
void Read(const Reader& r, glm::vec2& out);
void Read(const Reader& r, glm::vec3& out);
void Read(const Reader& r, glm::vec4& out);
// [x, y, z, w], or {"euler": [x, y, z]} in degrees.
void Read(const Reader& r, glm::quat& out);

template <class E>
requires std::is_enum_v<E>
void Read(const Reader& r, E& out) {
  int v = 0;
  Read(r, v);
  out = static_cast<E>(v);
}

template <class T>
void Read(const Reader& r, std::vector<T>& out) {
  if (!r.IsArray()) r.Fail("expected an array");
  // Read in place: a reference item registers its own address for resolving later.
  out.clear();
  out.resize(r.size());
  for (size_t i = 0; i < r.size(); ++i) Read(r.At(i), out[i]);
}

namespace detail {
Object* FindReferenced(const Reader& r, std::string_view path);
// Fails at `r`: the object has no component of that type. The name is worked out only then.
[[noreturn]] void MissingComponent(const Reader& r, const Object& object, const std::type_info& type);
std::string TypeName(const std::type_info& type);
}  // namespace detail

// A reference to an object, transform or component by path ("Canvas/LoadingWindow"), or null.
// Resolved once every object of the file exists.
template <class T>
void Read(const Reader& r, Ref<T>& out) {
  if (r.json().is_null()) {
    out = nullptr;
    return;
  }
  if (!r.json().is_string()) r.Fail("expected an object path");
  if (!r.context()) r.Fail("references need a scene or template");
  std::string path = r.json().template get<std::string>();
  Reader at = r;
  Ref<T>* target = &out;
  r.context()->Defer([at, path, target](LoadContext&) {
    Object* obj = detail::FindReferenced(at, path);
    if constexpr (std::is_same_v<T, Object>) {
      *target = obj;
    } else if constexpr (std::is_same_v<T, Transform>) {
      *target = &obj->transform();
    } else {
      T* c = obj->template GetComponent<T>();
      if (!c) detail::MissingComponent(at, *obj, typeid(T));
      *target = c;
    }
  });
}

// One lookup each: these run for every field of every object a template makes.
template <class T>
void Reader::Get(std::string_view key, T& out) const {
  if (const nlohmann::json* value = Find(key)) Read(Reader(*value, *this), out);
}

template <class T>
void Reader::Need(std::string_view key, T& out) const {
  const nlohmann::json* value = Find(key);
  if (!value) Fail(std::string("missing field '") + std::string(key) + "'");
  Read(Reader(*value, *this), out);
}

template <class T>
T Reader::As() const {
  T v{};
  Read(*this, v);
  return v;
}

}  // namespace engine::io
