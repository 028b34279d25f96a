/*
 * Connects the HUD's widgets to its view-model. Init subscribes to the ammunition values and
 * commands, and from then on changes arrive through those handlers. Presses go the other way, from
 * the touch area to GoToAimCommand. ReloadAnim also sends the view-model a command, which comes
 * back to this view's own handler for the crosshair container. Inject has to run before the
 * go-to-aim handler is used, since that handler asks the SDK feature for the platform.
 */
#include "game/ui/hud/hud_window_view.h"

#include <string>

#include "engine/core/object.h"
#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/sdk_feature.h"
#include "game/ui/hud/go_to_aim_area_img.h"
#include "game/ui/hud/hud_window_view_model.h"

namespace game {

void HudWindowView::Inject(engine::di::Resolver& resolver) { _sdkFeature = &resolver.Resolve<SdkFeature>(); }

void HudWindowView::Init() {
  // Ends the earlier bindings first, so a second Init does not make one press or reload act twice.
  _bindings.Dispose();
  HudWindowViewModel& vm = *ViewModel;
  // The area hides before the command runs, so the drag that follows the press is not over the UI.
  _bindings.Add(_goToAimArea->PointerDownEvent.Subscribe([this] {
    if (_goToAimArea) _goToAimArea->object().SetActive(false);
    ViewModel->GoToAimCommand.Execute();
  }));
  _bindings.Add(vm.MaxAmmoAmount.Subscribe([this](int) { UpdateAmmoAmountText(); }));
  _bindings.Add(vm.CurrentAmmoAmount.Subscribe([this](int) { UpdateAmmoAmountText(); }));
  _bindings.Add(vm.ReloadCommand.Subscribe([this] { ReloadAnim(); }));
  _bindings.Add(vm.SetActiveCrosshairUiCommand.Subscribe([this](bool on) {
    if (_crossHairContainer) _crossHairContainer->object().SetActive(on);
  }));
  _bindings.Add(vm.SetActiveGoToAimAreaUiCommand.Subscribe([this](bool on) {
    // The platform check covers both directions: off mobile, a request to hide the area is ignored
    // just like one to show it.
    if (_sdkFeature->IsMobile() && _goToAimArea) _goToAimArea->object().SetActive(on);
  }));
}

// Rebuilds the whole text whichever value changed; 7 rounds with a maximum of 30 gives "7/30".
void HudWindowView::UpdateAmmoAmountText() {
  _ammoAmountText->SetText(std::to_string(ViewModel->CurrentAmmoAmount.Value()) + "/" +
                           std::to_string(ViewModel->MaxAmmoAmount.Value()));
}

void HudWindowView::ReloadAnim() {
  ViewModel->SetActiveCrosshairUiCommand.Execute(false);
  // Emptied before the bar is shown, so the full fill left by the last reload does not appear.
  _reloadBarFilledImg->SetFillAmount(0);
  _reloadBar->SetActive(true);
  // Linked to the view as well as the bar: the completion reaches back into the view.
  engine::tween::Fill(*_reloadBarFilledImg, 1, kReloadFillDuration).LinkTo(*this).OnComplete([this] {
    // The bar is checked again because it may have gone during the fill.
    if (_reloadBar) _reloadBar->SetActive(false);
    ViewModel->SetActiveCrosshairUiCommand.Execute(true);
  });
}

void HudWindowView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<HudWindowView>("HudWindowView", [](HudWindowView& c, const engine::io::Reader& r) {
    r.Need("ViewModel", c.ViewModel);
    r.Need("_crossHairContainer", c._crossHairContainer);
    r.Need("_goToAimArea", c._goToAimArea);
    r.Need("_ammoAmountText", c._ammoAmountText);
    r.Need("_reloadBar", c._reloadBar);
    r.Need("_reloadBarFilledImg", c._reloadBarFilledImg);
  });
}

}  // namespace game
