#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::loc {

// Every localised text, by term and then by language name ("English", "Russian").
struct Terms {
  std::vector<std::string> languages;  // in file order; the first is the fallback
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> texts;

  // The term's text in `language`, or nullptr when the term or that language's text is missing.
  const std::string* Find(std::string_view term, std::string_view language) const;
};

// Reads {"languages": [...], "terms": {"Term": {"English": "...", ...}}}. Throws io::LoadError naming the
// file and field on a bad file, and for a text in a language the file does not list.
Terms LoadTerms(const std::filesystem::path& file);

}  // namespace engine::loc
