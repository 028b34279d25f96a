#pragma once
#include <cassert>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine::io {
class Reader;
}

namespace engine::graph {

// What a blackboard variable holds. Enumerations are stored as their int value.
enum class VarType : uint8_t { Bool, Int, Float, String };
const char* VarTypeName(VarType type);

// The blackboard type that stores a C++ value of type T.
template <class T>
constexpr VarType VarTypeOf() {
  if constexpr (std::is_same_v<T, bool>) {
    return VarType::Bool;
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    return VarType::Int;
  } else if constexpr (std::is_floating_point_v<T>) {
    return VarType::Float;
  } else {
    static_assert(std::is_same_v<T, std::string>, "blackboards hold bool, int, float, string and enums");
    return VarType::String;
  }
}

// One named, typed value of a blackboard. Its type never changes after it is made. Written through Set,
// which counts the writes (a graph asks a condition over it again only after one).
struct Variable {
  using Value = std::variant<bool, int, float, std::string>;  // indexes follow VarType

  std::string name;
  VarType type = VarType::Bool;
  Value value;
  uint32_t writes = 0;

  // T must be stored as `type` (VarTypeOf<T>() == type); the binder checks this once at load.
  template <class T>
  T Get() const {
    constexpr auto index = static_cast<size_t>(VarTypeOf<T>());
    // The type was checked when the parameter was bound; no second check on every read.
    const auto* stored = std::get_if<index>(&value);
    assert(stored && "a variable read as another type");
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>)
      return *stored;
    else
      return static_cast<T>(*stored);
  }
  template <class T>
  void Set(const T& v) {
    constexpr auto index = static_cast<size_t>(VarTypeOf<T>());
    using Stored = std::variant_alternative_t<index, Value>;
    if constexpr (std::is_same_v<Stored, std::string>)
      std::get<index>(value) = v;
    else
      std::get<index>(value) = static_cast<Stored>(v);
    ++writes;
  }
};

// The writes so far to `vars` together: the same sum while none of them was written.
inline uint32_t WritesTo(std::span<const Variable* const> vars) {
  uint32_t sum = 0;
  for (const Variable* v : vars) sum += v->writes;
  return sum;
}

// A set of variables by name: a graph's local blackboard or a Blackboard component's.
class Variables {
 public:
  // Adds a variable holding its type's zero value. A name that exists already keeps its variable.
  Variable& Add(std::string name, VarType type);
  Variable* Find(std::string_view name);
  const Variable* Find(std::string_view name) const;
  size_t size() const { return vars_.size(); }

  // By name from outside code. Set is false (and changes nothing) when the variable is missing or holds
  // another type; Get is empty then.
  template <class T>
  bool Set(std::string_view name, const T& v) {
    Variable* var = Find(name);
    if (!var || var->type != VarTypeOf<T>()) return false;
    var->Set(v);
    return true;
  }
  template <class T>
  std::optional<T> Get(std::string_view name) const {
    const Variable* var = Find(name);
    if (!var || var->type != VarTypeOf<T>()) return std::nullopt;
    return var->Get<T>();
  }

 private:
  std::deque<Variable> vars_;  // deque: parameters keep pointers to variables while more are added
};

// {"Name": {"type": "bool" | "int" | "float" | "string", "value": ...}, ...}; "value" defaults to zero.
void Read(const io::Reader& r, Variables& out);

}  // namespace engine::graph
