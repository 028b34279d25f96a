/*
 * Shows one weapon stat as a bar, a current value and either the next value or the max caption.
 * Each part follows its own property of the view-model.
 */
#include "game/ui/shop/weapon_stat_view.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/localize_params_name.h"
#include "game/ui/shop/weapon_stat_view_model.h"

namespace game {

float StatBarFill(int value, float maxValue) {
  // The cast keeps the fraction: 30 against 120 gives 0.25. The result is not clamped, so 150
  // against 120 gives 1.25.
  return maxValue > 0 ? static_cast<float>(value) / maxValue : 0.0f;
}

void WeaponStatView::Init() {
  _bindings.Dispose();
  WeaponStatViewModel& vm = *_viewModel;
  _bindings.Add(vm.NextValue.Subscribe([this](int next) { _nextValue->SetText(fmt::format("+{}", next)); }));
  _bindings.Add(vm.CurrentValue.Subscribe([this](int current) {
    _currentValuePM->SetParameter(ParamName(LocalizeParamsName::VALUE), std::to_string(current));
    // The maximum is read only when the current value is reported, so MaxValue has to be set
    // before CurrentValue.
    _progressBarImg->SetFillAmount(StatBarFill(current, _viewModel->MaxValue.Value()));
  }));
  _bindings.Add(vm.IsMaxUpgrade.Subscribe([this](bool isMax) {
    _maxText->SetActive(isMax);
    // _nextValue refers to a text component, so its owning object is switched; _maxText refers to
    // an object directly.
    _nextValue->object().SetActive(!isMax);
  }));
}

void WeaponStatView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<WeaponStatView>("WeaponStatView", [](WeaponStatView& c, const engine::io::Reader& r) {
    r.Need("_viewModel", c._viewModel);
    r.Need("_progressBarImg", c._progressBarImg);
    r.Need("_currentValuePM", c._currentValuePM);
    r.Need("_nextValue", c._nextValue);
    r.Need("_maxText", c._maxText);
  });
}

}  // namespace game
