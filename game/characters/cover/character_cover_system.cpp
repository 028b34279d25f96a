/*
 * Moves a character along its cover route and animates it into cover or out to aim. Init picks the
 * current point from the model's route, and SetNextPoint advances it without moving the body;
 * GoToCover and GoToAim then start tweens toward that point and set the matching animation state.
 * The player's version adds a camera switch when taking cover.
 */
#include "game/characters/cover/character_cover_system.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/di/resolver.h"
#include "engine/tween/transform_tweens.h"
#include "game/characters/anim/character_anim_system.h"
#include "game/characters/camera/player_camera_system.h"
#include "game/characters/character_model.h"
#include "game/characters/cover/player_character_cover_system.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/flow/cover_point.h"

namespace game {

namespace {

constexpr float kTurnIntoCoverDuration = 0.3f;

std::string CharacterName(const CharacterModel& model) {
  return model.Transform() ? model.Transform()->object().name() : std::string("a character");
}

}  // namespace

void CharacterCoverSystem::Inject(engine::di::Resolver& resolver) {
  _animSystem = &resolver.Resolve<CharacterAnimSystem>();
  _characterStats = &resolver.Resolve<ICharacterStatsSystem>();
  _model = &resolver.Resolve<CharacterModel>();
}

void CharacterCoverSystem::Init() {
  const auto& points = _model->CoverPoints();
  // The cast to int keeps the comparison signed. An empty route fails even at index 0, and the
  // point is then cleared so that the movement methods return early.
  if (_currentPointId < 0 || _currentPointId >= static_cast<int>(points.size())) {
    engine::log::Error("{}: no cover point {} in a route of {}", CharacterName(*_model), _currentPointId,
                       points.size());
    _currentCoverPoint = nullptr;
    return;
  }
  _currentCoverPoint = points[_currentPointId];
}

void CharacterCoverSystem::SetNextPoint() {
  if (IsLastPoint()) {
    // The levels give every route one point per move; staying beats running off the route.
    engine::log::Warning("{}: already at the last cover point of its route ({}); staying there",
                         CharacterName(*_model), _currentPointId);
    return;
  }
  // The index and the reference change together; the separate setters each change one of them, so
  // a caller using those must keep the pair matched.
  ++_currentPointId;
  _currentCoverPoint = _model->CoverPoints()[_currentPointId];
}

bool CharacterCoverSystem::IsLastPoint() const {
  // In a route of three, index 1 gives 2 >= 3, false, and index 2 gives 3 >= 3, true. An empty
  // route also counts as last, which keeps SetNextPoint from indexing it.
  return _currentPointId + 1 >= static_cast<int>(_model->CoverPoints().size());
}

void CharacterCoverSystem::GoToCover() {
  const CoverPoint* point = _currentCoverPoint.Get();
  engine::Transform* body = _model->Transform().Get();
  if (!point || !body) return;
  engine::tween::Rotate(*body, point->transform().rotation(), kTurnIntoCoverDuration);
  _animSystem->SetCoverCoverPoseAnim(point->Pose);
  _animSystem->SetCoverDirectionAnim(point->Direction);
}

void CharacterCoverSystem::GoToAim(bool isAim) {
  const CoverPoint* point = _currentCoverPoint.Get();
  engine::Transform* body = _model->Transform().Get();
  if (!point || !body) return;
  const float distance = point->MoveOutFromCoverDistance;
  const float duration = _characterStats->Stats().GetStatValue(CharacterStatType::MoveOutFromCoverDuration);
  // The target starts from the point, not from the body, so repeated calls do not add up. For a
  // left-side point at x = 4 with its right axis along +x and distance 0.5, aiming goes to 3.5 and
  // returning goes to 4.
  glm::vec3 target = point->transform().position();
  if (isAim) {
    const glm::vec3 side = point->transform().right() * distance;
    target += point->Direction == CoverDirection::Right ? side : -side;
  }
  engine::tween::Move(*body, target, duration);
  _animSystem->SetAimAnim(isAim);
}

void PlayerCharacterCoverSystem::Inject(engine::di::Resolver& resolver) {
  // Inject is not virtual, so the base has to be called by name to fill the pointers its inherited
  // methods use.
  CharacterCoverSystem::Inject(resolver);
  _cameraSystem = &resolver.Resolve<PlayerCameraSystem>();
}

void PlayerCharacterCoverSystem::GoToCover() {
  CharacterCoverSystem::GoToCover();
  if (const CoverPoint* point = CurrentCoverPoint().Get())
    _cameraSystem->SetIdleDirectionCamera(point->Direction);
}

}  // namespace game
