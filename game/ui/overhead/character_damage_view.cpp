/*
 * Adds successive hits into one number and plays a fade-in, hold and fade-out for it. The sum
 * lasts until the sequence reaches its final step: a hit before that restarts the sequence with a
 * larger sum, a later one begins again from 0.
 */
#include "game/ui/overhead/character_damage_view.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/io/component_registry.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/text.h"
#include "game/tools/round_to_int.h"
#include "game/ui/overhead/character_damage_view_model.h"

namespace game {

void CharacterDamageView::Init() {
  // A fade of zero length hides the text before the first hit.
  engine::tween::Fade(*_damageText, 0, 0);
  _bindings.Dispose();
  _bindings.Add(_viewModel->Damage.Subscribe([this](float damage) {
    // A sum beyond the int range stops at its end rather than wrap.
    const int64_t sum = static_cast<int64_t>(_receivedDamage) + RoundToInt(damage);
    // With 2147483600 received, a hit of 100 gives 2147483700 in 64 bits and is stored as
    // 2147483647.
    _receivedDamage = static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // A damage of 0 on an empty sum shows nothing.
    if (_receivedDamage > 0) ReceivedDamage();
  }));
}

void CharacterDamageView::ReceivedDamage() {
  // Killed without completing: its last step, which empties the sum, must not run.
  _sequence.Kill();
  _damageText->SetText(std::to_string(_receivedDamage));
  _sequence = engine::tween::NewSequence();
  // The steps end at 0.3, 2.3 and 2.8 s. A hit of 10 followed by 15 one second later shows 25, and
  // the sum is emptied 2.8 s after the second hit.
  _sequence.Append(engine::tween::Fade(*_damageText, 1, kFadeIn))
      .AppendInterval(kHold)
      .Append(engine::tween::Fade(*_damageText, 0, kFadeOut))
      .AppendCallback([this] { _receivedDamage = 0; });
  // The last step writes to this component, so the sequence is tied to it.
  _sequence.LinkTo(*this);
}

void CharacterDamageView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<CharacterDamageView>("CharacterDamageView",
                                         [](CharacterDamageView& c, const engine::io::Reader& r) {
                                           r.Need("_viewModel", c._viewModel);
                                           r.Need("_damageText", c._damageText);
                                         });
}

}  // namespace game
