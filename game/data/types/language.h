/*
 * Enumerates the languages, read by name from config files and stored by number in the saved
 * settings.
 */
#pragma once
#include "game/data/types/enum_info.h"

namespace game {

enum class Language : int {
  English = 0,
  Russian = 1,
  Turkish = 2,
  French = 3,
  Italian = 4,
  German = 5,
  Spanish = 6,
  Chineese = 7,
  Portuguese = 8,
  Korean = 9,
  Japanese = 10,
  Arab = 11,
  Hindi = 12,
  // A new language goes after this one as 14, with a 15th string in `names`. Inserting it earlier
  // would change what the saved numbers mean.
  Indonesian = 13,
};

template <>
struct EnumInfo<Language> {
  static constexpr std::string_view type = "Language";
  static constexpr std::array<std::string_view, 14> names = {
      "English",  "Russian",    "Turkish", "French",   "Italian", "German", "Spanish",
      "Chineese", "Portuguese", "Korean",  "Japanese", "Arab",    "Hindi",  "Indonesian"};
};

inline void Read(const engine::io::Reader& r, Language& out) { ReadEnumName(r, out); }

}  // namespace game
