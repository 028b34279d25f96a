#pragma once
#include "game/data/types/cover_direction.h"
#include "game/data/types/cover_pose.h"

namespace engine::di {
class Resolver;
}

namespace game {

class CharacterModel;

// Sets the character's animator parameters for its moves; the names are those of AnimName.
class CharacterAnimSystem {
 public:
  void Inject(engine::di::Resolver& resolver);

  // "Run".
  void SetRunAnim(bool active);
  // "Aim".
  void SetAimAnim(bool active);
  // "CoverLeft": true for Left.
  void SetCoverDirectionAnim(CoverDirection coverDirection);
  // "CoverSit" and "CoverStay": both cleared, then the one of the pose set.
  void SetCoverCoverPoseAnim(CoverPose coverPose);
  // The trigger "Reload".
  void SetReloadTrigger();

 private:
  CharacterModel* _model = nullptr;
};

}  // namespace game
