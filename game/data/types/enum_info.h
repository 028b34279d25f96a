#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/io/reader.h"

namespace game {

// Names of an enumeration's members, by value: `names[i]` is the member whose value is i. Specialised next
// to each enumeration. The names double as external identifiers (config files, animator parameters,
// blackboard variables), so they are spelled exactly as the members.
template <class E>
struct EnumInfo;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumInfo<E>::type;
  EnumInfo<E>::names;
};

template <NamedEnum E>
constexpr int EnumCount() {
  return static_cast<int>(EnumInfo<E>::names.size());
}

// False for a number that no member has (a stored record may hold one).
template <NamedEnum E>
constexpr bool IsDefined(E value) {
  const auto i = static_cast<std::underlying_type_t<E>>(value);
  return i >= 0 && i < EnumCount<E>();
}

// The member's name; empty for a number that no member has.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  return IsDefined(value) ? EnumInfo<E>::names[static_cast<size_t>(value)] : std::string_view{};
}

// Exact, case-sensitive match.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (size_t i = 0; i < EnumInfo<E>::names.size(); ++i)
    if (EnumInfo<E>::names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

// Config files name members: "MP5". An unknown name fails with the file and field.
template <NamedEnum E>
void ReadEnumName(const engine::io::Reader& r, E& out) {
  if (!r.json().is_string()) r.Fail("expected a " + std::string(EnumInfo<E>::type) + " name");
  const auto& name = r.json().template get_ref<const std::string&>();
  std::optional<E> value = EnumFromName<E>(name);
  if (!value) r.Fail("unknown " + std::string(EnumInfo<E>::type) + " '" + name + "'");
  out = *value;
}

// The save record stores members as their numbers. Any whole number is taken as it is: the save service
// decides what to do with one that no member has.
template <NamedEnum E>
void ReadEnumNumber(const engine::io::Reader& r, E& out) {
  int value = 0;
  engine::io::Read(r, value);
  out = static_cast<E>(value);
}

}  // namespace game
