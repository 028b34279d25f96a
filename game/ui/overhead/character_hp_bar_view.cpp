/*
 * Draws a health bar from two sets of images, one following the health and one trailing behind it.
 * The commands only say when to look: the values are read from the view model at that moment, so
 * they have to be written before a hit or revive command is executed.
 */
#include "game/ui/overhead/character_hp_bar_view.h"

#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "game/ui/overhead/character_hp_bar_view_model.h"
#include "game/ui/ref_list.h"

namespace game {

void CharacterHpBarView::Init() {
  // Set directly instead of through UpdateBars, which would tween towards empty while the health
  // fields are still 0.
  for (const auto& img : _hpBarImgs)
    if (img) img->SetFillAmount(1);
  for (const auto& img : _hpBarHitImgs)
    if (img) img->SetFillAmount(1);
  ShowBar();
  _bindings.Dispose();
  CharacterHpBarViewModel& vm = *_viewModel;
  _bindings.Add(vm.KillCommand.Subscribe([this] { HideBar(); }));
  _bindings.Add(vm.HitCommand.Subscribe([this] { UpdateBars(); }));
  _bindings.Add(vm.ReviveCommand.Subscribe([this] {
    // A kill only hides the container and leaves the fills as they were, so they need the new
    // health here.
    UpdateBars();
    ShowBar();
  }));
}

void CharacterHpBarView::UpdateBars() {
  const CharacterHpBarViewModel& vm = *_viewModel;
  // 30 of 120 gives 0.25. The test also keeps a division by zero away from the fills.
  const float r = vm.MaxHp > 0 ? vm.CurrentHp / vm.MaxHp : 0.0f;
  // Each tween dies with its image.
  for (const auto& img : _hpBarImgs)
    if (img) engine::tween::Fill(*img, r, kFillTime);
  // The trailing fill starts at 0.3 s, just as the health fill arrives, and ends at 0.6 s, so the
  // lost part stays visible for a moment.
  for (const auto& img : _hpBarHitImgs)
    if (img) engine::tween::Fill(*img, r, kFillTime).SetDelay(kTrailDelay);
}

void CharacterHpBarView::ShowBar() {
  if (_hpBarsContainer) _hpBarsContainer->object().SetActive(true);
}

void CharacterHpBarView::HideBar() {
  if (_hpBarsContainer) _hpBarsContainer->object().SetActive(false);
}

void CharacterHpBarView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<CharacterHpBarView>("CharacterHpBarView",
                                        [](CharacterHpBarView& c, const engine::io::Reader& r) {
                                          r.Need("_viewModel", c._viewModel);
                                          r.Need("_hpBarsContainer", c._hpBarsContainer);
                                          ReadRefList(r, "_hpBarImgs", c._hpBarImgs);
                                          ReadRefList(r, "_hpBarHitImgs", c._hpBarHitImgs);
                                        });
}

}  // namespace game
