#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/loc/terms.h"
#include "engine/rx/reactive_property.h"

namespace engine::loc {

// Named parameters that a text inserts: "Level {VALUE}" with {"VALUE", "3"} reads "Level 3".
using Params = std::vector<std::pair<std::string, std::string>>;

// The terms table and the current language. Texts on screen subscribe to `language()` to refresh.
class Localization {
 public:
  static constexpr std::string_view kFallbackLanguage = "English";

  Localization() = default;
  explicit Localization(Terms terms) : terms_(std::move(terms)) {}

  void SetTerms(Terms terms) { terms_ = std::move(terms); }
  const Terms& terms() const { return terms_; }

  const rx::ReactiveProperty<std::string>& language() const { return language_; }
  const std::string& CurrentLanguage() const { return language_.Value(); }
  // Any name is taken, as the settings hand it over; terms without a text in it fall back to English.
  void SetCurrentLanguage(std::string name) { language_.SetValue(std::move(name)); }

  // The term's text in the current language, else in English, else the term itself (a visible gap, not
  // an empty label).
  std::string Get(std::string_view term) const;
  std::string Get(std::string_view term, const Params& params) const;

 private:
  Terms terms_;
  rx::ReactiveProperty<std::string> language_{std::string(kFallbackLanguage)};
};

// Replaces each "{NAME}" whose name is in `params`; unknown names and lone braces stay as written.
std::string ApplyParams(std::string_view text, const Params& params);

}  // namespace engine::loc
