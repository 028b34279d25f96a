/*
 * Loads the table of localised texts from a JSON file and looks texts up in it. LoadTerms reads
 * the language list first, because each text is then checked against it, and any other top-level
 * key is an error.
 */
#include "engine/loc/terms.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/io/json_file.h"
#include "engine/io/load_error.h"
#include "engine/io/reader.h"

namespace engine::loc {

// The result points into `texts`, so it is good only until the table is changed, replaced or
// destroyed.
const std::string* Terms::Find(std::string_view term, std::string_view language) const {
  auto t = texts.find(std::string(term));
  if (t == texts.end()) return nullptr;
  auto l = t->second.find(std::string(language));
  return l == t->second.end() ? nullptr : &l->second;
}

Terms LoadTerms(const std::filesystem::path& file) {
  const nlohmann::json doc = io::ReadJsonFile(file);
  io::Reader r(doc, file.string());
  if (!r.IsObject()) r.Fail("expected an object");
  Terms terms;
  r.Need("languages", terms.languages);
  if (terms.languages.empty()) r.Child("languages").Fail("lists no language");
  io::Reader all = r.Child("terms");
  if (!all.IsObject()) all.Fail("expected an object");
  for (const auto& [term, byLanguage] : all.json().items()) {
    io::Reader t = all.Child(term);
    if (!t.IsObject()) t.Fail("expected an object of texts by language");
    // A term with an empty object still gets an entry, but Find returns nullptr for it in every
    // language.
    auto& texts = terms.texts[term];
    for (const auto& [language, value] : byLanguage.items()) {
      io::Reader v = t.Child(language);
      if (std::find(terms.languages.begin(), terms.languages.end(), language) == terms.languages.end())
        v.Fail("language '" + language + "' is not in \"languages\"");
      texts[language] = v.As<std::string>();
    }
  }
  r.FailOnUnreadKeys();
  return terms;
}

}  // namespace engine::loc
