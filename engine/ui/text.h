#pragma once
#include <string>
#include <string_view>

#include "engine/loc/localization.h"
#include "engine/render/renderer.h"
#include "engine/rx/subscription.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// A line (or wrapped block) of text inside its rectangle. Shows either a literal string or a localised
// term whose named parameters ("{VALUE}") are filled in; a term refreshes when a parameter or the
// language changes.
class Text final : public Graphic {
 public:
  float fontSize = 24;  // canvas units
  render::Align align = render::Align::Center;
  render::Align verticalAlign = render::Align::Center;  // Left = top, Right = bottom
  bool wrap = false;

  const std::string& text() const { return run_.text; }
  // A literal string; drops the term.
  void SetText(std::string text);
  // Shows the term's text in the current language with the parameters set so far.
  void SetTerm(std::string term);
  const std::string& term() const { return term_; }
  // Sets a named parameter and refreshes a term's text; an unchanged value does nothing.
  void SetParameter(std::string_view name, std::string value);
  const std::string* Parameter(std::string_view name) const;

  void Draw(render::Renderer& renderer, const DrawState& state) override;

  static void Register(io::ComponentRegistry& registry);

 protected:
  void Awake() override;

 private:
  void Refresh();
  std::string term_;
  loc::Params params_;
  rx::Subscription language_;
  render::TextRun run_;  // kept between frames: drawing copies no string
};

}  // namespace engine::ui
