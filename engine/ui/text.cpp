/*
 * Draws a string that is either a literal or the resolved text of a localised term. Both end up in
 * run_.text, so Draw does not need to know which it shows. Setting a term, changing a parameter or
 * switching the language goes through Refresh, which rewrites that string; Draw fills in the rest
 * of the run from the layout state on each call.
 */
#include "engine/ui/text.h"

#include "engine/core/frame_context.h"
#include "engine/io/component_registry.h"
#include "engine/render/color_io.h"

namespace engine::ui {

void Text::Awake() {
  Graphic::Awake();
  // The push on subscribe fills in a term set before the object woke (a loaded scene).
  language_ =
      Frame().Service<loc::Localization>().language().Subscribe([this](const std::string&) { Refresh(); });
}

void Text::SetText(std::string text) {
  // Without a term Refresh returns early, so a later language or parameter change cannot overwrite
  // the literal.
  term_.clear();
  run_.text = std::move(text);
}

void Text::SetTerm(std::string term) {
  term_ = std::move(term);
  Refresh();
}

void Text::SetParameter(std::string_view name, std::string value) {
  for (auto& [n, v] : params_) {
    if (n != name) continue;
    if (v == value) return;
    v = std::move(value);
    Refresh();
    return;
  }
  // Parameters are kept even when no term is set, ready for a later SetTerm.
  params_.emplace_back(std::string(name), std::move(value));
  Refresh();
}

const std::string* Text::Parameter(std::string_view name) const {
  for (const auto& [n, v] : params_)
    if (n == name) return &v;
  return nullptr;
}

// Before a frame context exists the term is only stored; the subscription made in Awake resolves
// it.
void Text::Refresh() {
  if (term_.empty() || !HasFrame()) return;
  run_.text = Frame().Service<loc::Localization>().Get(term_, params_);
}

void Text::Draw(render::Renderer& renderer, const DrawState& state) {
  if (run_.text.empty()) return;
  // Text is not cut by a mask: it shows while its centre is inside.
  if (!state.clip.Contains(state.rect.center())) return;
  run_.color = DrawColor(state.alpha);
  if (run_.color.a <= 0) return;
  run_.origin = state.rect.min;
  run_.boxSize = state.rect.size();
  // A font size of 24 at canvas scale 1.5 and local scale 0.5 gives 18 pixels.
  run_.pixelSize = fontSize * state.scale * transform().localScale().y;
  // Written as a negated comparison so that NaN is rejected along with zero and negative sizes.
  if (!(run_.pixelSize > 0)) return;  // scaled to nothing (a marker waiting to pop up)
  run_.align = align;
  run_.verticalAlign = verticalAlign;
  run_.wrap = wrap;
  renderer.DrawText(run_);
}

namespace {

// Serves both axes: a, b and c are the words for start, middle and end, so "top" reads as Left and
// "bottom" as Right. Any other word ends in Fail.
render::Align ReadAlign(const io::Reader& r, const char* a, const char* b, const char* c) {
  const std::string s = r.As<std::string>();
  if (s == a) return render::Align::Left;
  if (s == b) return render::Align::Center;
  if (s == c) return render::Align::Right;
  r.Fail(std::string("expected ") + a + ", " + b + " or " + c);
}

}  // namespace

void Text::Register(io::ComponentRegistry& registry) {
  registry.Register<Text>("Text", [](Text& c, const io::Reader& r) {
    r.Get("color", c.color);
    r.Get("raycastTarget", c.raycastTarget);
    r.Get("fontSize", c.fontSize);
    r.Get("wrap", c.wrap);
    if (r.Has("align")) c.align = ReadAlign(r.Child("align"), "left", "center", "right");
    if (r.Has("verticalAlign"))
      c.verticalAlign = ReadAlign(r.Child("verticalAlign"), "top", "middle", "bottom");
    // Checked before either is applied, since SetText would drop the term and a term would replace
    // the text.
    if (r.Has("text") && r.Has("term")) r.Child("term").Fail("a text has either 'text' or 'term'");
    std::string s;
    if (r.Has("text")) {
      r.Get("text", s);
      c.SetText(std::move(s));
    }
    if (r.Has("params")) {
      const io::Reader p = r.Child("params");
      if (!p.IsObject()) p.Fail("expected an object of named parameters");
      for (const auto& [name, value] : p.json().items()) {
        if (!value.is_string()) p.Child(name).Fail("expected a string");
        // Appended directly, without SetParameter's search for an existing name, because the keys
        // of a parsed JSON object are unique. This also avoids a Refresh per parameter.
        c.params_.emplace_back(name, value.get<std::string>());
      }
    }
    if (r.Has("term")) {
      r.Get("term", s);
      c.term_ = std::move(s);  // resolved at Awake, when the language is known
    }
  });
}

}  // namespace engine::ui
