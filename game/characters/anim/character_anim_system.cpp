/*
 * Writes a character's moves into its animator's parameters. Each setter asks the model for the
 * animator at the time of the call and does nothing when that reference is empty. Inject has to
 * come before the first setter, because that is where the model is found.
 */
#include "game/characters/anim/character_anim_system.h"

#include "engine/anim/animator.h"
#include "engine/di/resolver.h"
#include "game/characters/character_model.h"
#include "game/data/types/anim_name.h"

namespace game {

void CharacterAnimSystem::Inject(engine::di::Resolver& resolver) {
  _model = &resolver.Resolve<CharacterModel>();
}

void CharacterAnimSystem::SetRunAnim(bool active) {
  if (engine::anim::Animator* a = _model->Animator().Get()) a->SetBool(EnumName(AnimName::Run), active);
}

void CharacterAnimSystem::SetAimAnim(bool active) {
  if (engine::anim::Animator* a = _model->Animator().Get()) a->SetBool(EnumName(AnimName::Aim), active);
}

void CharacterAnimSystem::SetCoverDirectionAnim(CoverDirection coverDirection) {
  if (engine::anim::Animator* a = _model->Animator().Get())
    a->SetBool(EnumName(AnimName::CoverLeft), coverDirection == CoverDirection::Left);
}

void CharacterAnimSystem::SetCoverCoverPoseAnim(CoverPose coverPose) {
  engine::anim::Animator* a = _model->Animator().Get();
  if (!a) return;
  // Clearing both first keeps the two flags exclusive: going from Sit to Stay, CoverSit turns
  // false and only then CoverStay turns true.
  a->SetBool(EnumName(AnimName::CoverStay), false);
  a->SetBool(EnumName(AnimName::CoverSit), false);
  a->SetBool(EnumName(coverPose == CoverPose::Sit ? AnimName::CoverSit : AnimName::CoverStay), true);
}

void CharacterAnimSystem::SetReloadTrigger() {
  if (engine::anim::Animator* a = _model->Animator().Get()) a->SetTrigger(EnumName(AnimName::Reload));
}

}  // namespace game
