/*
 * Tests the authored character body templates in a headless loop: their bone hierarchy, the poses
 * the animator reaches, the event in the reload clip and the ragdoll. Each test builds its own
 * BodyWorld, places a body, changes animator parameters or the ragdoll state, steps frames of 0.02
 * s and then reads bone positions. Steps between a change and a check matter, because poses and
 * physics advance only when the loop does. Bones are looked up by name through one helper that
 * reports a missing one.
 */
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animation_event_receiver.h"
#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"
#include "engine/rig/ragdoll.h"
#include "tests/case_name.h"
#include "tests/game/characters/body_world.h"

namespace {

using test::BodyWorld;

// The hit parts, each a bone with its solid, and the bone it hangs from.
const std::pair<const char*, const char*> kParts[] = {
    {"Spline1", "Body"},       {"Spline2", "Spline1"},       {"Head", "Spline2"},
    {"Upperarm_L", "Spline2"}, {"Lowerarm_L", "Upperarm_L"}, {"Hand_L", "Lowerarm_L"},
    {"Upperarm_R", "Spline2"}, {"Lowerarm_R", "Upperarm_R"}, {"Hand_R", "Lowerarm_R"},
    {"Thigh_L", "Spline1"},    {"Calf_L", "Thigh_L"},        {"Foot_L", "Calf_L"},
    {"Thigh_R", "Spline1"},    {"Calf_R", "Thigh_R"},        {"Foot_R", "Calf_R"},
};

// Records a non-fatal failure for a missing bone and falls back to the body's root, so callers
// always get a valid reference and the test goes on to its other checks while still failing.
engine::Transform& Bone(engine::Object& body, const char* name) {
  engine::Transform* t = BodyWorld::Find(body, name);
  if (!t) ADD_FAILURE() << "no bone " << name;
  return t ? *t : body.transform();
}

TEST(CharacterBody, EverySideHasItsFifteenHitPartsEachWithASolidAndAWeaponSocketInTheRightHand) {
  BodyWorld world;
  // Colours become text keys in a set, which drops duplicates: two sides with the same chest
  // colour would leave three entries instead of four.
  std::set<std::string> shirts;
  for (const char* side : test::kSides) {
    SCOPED_TRACE(side);
    engine::Object& body = world.Place(side);
    for (const auto& [part, parent] : kParts) {
      engine::Transform& bone = Bone(body, part);
      // An assertion rather than an expectation, because the next check dereferences the parent.
      ASSERT_NE(bone.parent(), nullptr) << part;
      EXPECT_EQ(bone.parent()->object().name(), parent) << part;
      EXPECT_NE(bone.object().GetComponent<engine::MeshRenderer>(), nullptr) << part << " has no solid";
    }
    engine::Transform& socket = Bone(body, "WeaponSocket");
    EXPECT_EQ(socket.parent(), &Bone(body, "Hand_R"));
    const engine::MeshRenderer& chest = *Bone(body, "Spline2").object().GetComponent<engine::MeshRenderer>();
    shirts.insert(std::to_string(chest.color.r) + std::to_string(chest.color.g) +
                  std::to_string(chest.color.b));
    // About as tall as a person.
    const engine::Transform& head = Bone(body, "Head");
    // The body is placed at height 0 and no frame has been stepped, so this measures the
    // template's own pose: the head bone must lie between 1.4 and 1.6.
    EXPECT_NEAR(head.position().y, 1.5f, 0.1f);
  }
  EXPECT_EQ(shirts.size(), 4u) << "each side wears its own colour";
}

// The parameters the character systems set, and the state the body settles in.
struct PoseCase {
  const char* name;
  std::function<void(engine::anim::Animator&)> set;
  const char* state;
};

void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }

void Cover(engine::anim::Animator& a, bool sit, bool left) { BodyWorld::Cover(a, sit, left); }

// Aiming is set on top of a low left cover, so the cover flags stay on. The weapon id then picks
// the state: 0 ends in AimPistol, 1 in AimRifle, 2 in AimSniper.
void Aim(engine::anim::Animator& a, int weaponId) {
  Cover(a, true, true);
  a.SetInteger("WeaponId", weaponId);
  a.SetBool("Aim", true);
}

// Each row must name the animator state exactly. The reload rows show that the cover height alone
// decides the expected state name: CoverSit gives ReloadSit and CoverStay gives ReloadStay, with
// no side in either.
const PoseCase kPoses[] = {
    {"standing", [](auto&) {}, "Idle"},
    {"running", [](auto& a) { a.SetBool("Run", true); }, "Run"},
    {"in a low cover, out to the left", [](auto& a) { Cover(a, true, true); }, "CoverSitLeft"},
    {"in a low cover, out to the right", [](auto& a) { Cover(a, true, false); }, "CoverSitRight"},
    {"in a high cover, out to the left", [](auto& a) { Cover(a, false, true); }, "CoverStayLeft"},
    {"in a high cover, out to the right", [](auto& a) { Cover(a, false, false); }, "CoverStayRight"},
    {"aiming a pistol", [](auto& a) { Aim(a, 0); }, "AimPistol"},
    {"aiming a rifle", [](auto& a) { Aim(a, 1); }, "AimRifle"},
    {"aiming a sniper rifle", [](auto& a) { Aim(a, 2); }, "AimSniper"},
    {"reloading in a low cover",
     [](auto& a) {
       Cover(a, true, false);
       a.SetTrigger("Reload");
     },
     "ReloadSit"},
    {"reloading in a high cover",
     [](auto& a) {
       Cover(a, false, true);
       a.SetTrigger("Reload");
     },
     "ReloadStay"},
};

class BodyPoses : public ::testing::TestWithParam<PoseCase> {};

// Reached from the parameters alone, with every bone found, the feet on the ground (but for the run),
// and both hands on the weapon, its barrel ahead when aiming.
TEST_P(BodyPoses, SettleFromTheParameters) {
  BodyWorld world;
  // Opened before the body is placed, so warnings raised while loading the template count as well
  // as those from stepping.
  engine::log::Capture log;
  engine::Object& body = world.Place("Player");
  engine::anim::Animator& animator = BodyWorld::AnimatorOf(body);
  // One frame runs on the template's default parameters first, so the case's parameters arrive as
  // a change to an animator already in use.
  world.Step();
  GetParam().set(animator);
  // 30 frames are 0.6 s: enough for the transition to end, yet well short of the reload event at
  // about 2.6 s, so a reload case is still in its reload state when checked.
  world.Step(30);
  EXPECT_EQ(animator.currentState(), GetParam().state);
  EXPECT_FALSE(animator.isInTransition());
  for (const auto& e : log.entries()) EXPECT_NE(e.level, engine::log::Level::Warning) << e.text;

  const std::string state = GetParam().state;
  // The lower foot is what counts, since a pose may lift the other one. It must be above 0 and
  // below 0.12.
  const float left = Bone(body, "Foot_L").position().y, right = Bone(body, "Foot_R").position().y;
  if (state != "Run") {
    EXPECT_LT(std::min(left, right), 0.12f) << "a foot on the ground";
    EXPECT_GT(std::min(left, right), 0.0f) << "feet above the ground";
  }
  const glm::vec3 hands = Bone(body, "Hand_L").position() - Bone(body, "Hand_R").position();
  EXPECT_LT(glm::length(hands), 0.45f) << "both hands on the weapon";
  if (state.starts_with("Aim")) {
    // Placed with no yaw, the body faces +z. A dot product above 0.95 keeps the barrel within
    // about 18 degrees of that direction.
    const glm::vec3 barrel = Bone(body, "WeaponSocket").forward();
    EXPECT_GT(glm::dot(barrel, glm::vec3(0, 0, 1)), 0.95f) << "the barrel points ahead";
    EXPECT_GT(Bone(body, "WeaponSocket").position().y, 1.2f) << "raised to the shoulder";
  }
}

INSTANTIATE_TEST_SUITE_P(CharacterBody, BodyPoses, ::testing::ValuesIn(kPoses),
                         [](const ::testing::TestParamInfo<PoseCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, and the case names hold spaces and commas.
                           return test::CaseName(info.param.name);
                         });

// Notes the frame number of each ReloadWeapon event, so the test can check both how often it came
// and when. Other events return false, as not handled here.
struct ReloadCounter : engine::Component, engine::anim::AnimationEventReceiver {
  std::vector<int64_t> frames;
  bool OnAnimationEvent(std::string_view function) override {
    if (function != "ReloadWeapon") return false;
    frames.push_back(engine::Frame().time.frameCount);
    return true;
  }
};

TEST(CharacterBody, TheReloadClipCallsReloadWeaponOnceAboutTwoAndAHalfSecondsInThenReturnsToCover) {
  BodyWorld world;
  engine::Object& body = world.Place("Gangster");
  auto& counter = body.AddComponent<ReloadCounter>();
  engine::anim::Animator& animator = BodyWorld::AnimatorOf(body);
  Cover(animator, true, true);
  // 0.4 s to settle in the cover before the reload is triggered from it.
  world.Step(20);
  animator.SetTrigger("Reload");
  // The trigger is set between steps, so the next frame is the first that can react to it and
  // counts as zero.
  const int64_t start = world.loop.context().time.frameCount + 1;
  // 200 frames are 4 s, which leaves time after the event for the clip to end, for the return to
  // cover and for a wrongly repeated event to show.
  world.Step(200);
  ASSERT_EQ(counter.frames.size(), 1u);
  // 2.6 s is 130 frames of 0.02 s, and the tolerance admits frames 128 to 132.
  EXPECT_NEAR(static_cast<float>(counter.frames[0] - start) * BodyWorld::kDt, 2.6f, 0.05f);
  EXPECT_EQ(animator.currentState(), "CoverSitLeft");
}

}  // namespace

namespace {

// Every hit part is a bone of the ragdoll, on its side's layer, with its collider where its solid is.
TEST(CharacterBody, EveryHitPartIsARagdollBoneWithItsColliderOnItsSidesLayer) {
  BodyWorld world;
  for (const char* side : test::kSides) {
    SCOPED_TRACE(side);
    engine::Object& body = world.Place(side);
    world.Step();
    const engine::rig::Ragdoll& ragdoll = *body.GetComponent<engine::rig::Ragdoll>();
    // Stops the test on a wrong count, before the first bone is indexed.
    ASSERT_EQ(ragdoll.bones.size(), 15u);
    EXPECT_EQ(&ragdoll.bones[0]->transform(), &Bone(body, "Spline1")) << "the root bone first";
    // The player has a layer of its own; the other three sides share Enemy.
    const int layer =
        world.loop.context().layers.NameToLayer(std::string(side) == "Player" ? "Player" : "Enemy");
    for (const auto& [part, parent] : kParts) {
      engine::Object& bone = Bone(body, part).object();
      EXPECT_EQ(bone.layer(), layer) << part;
      EXPECT_NE(bone.GetComponent<engine::physics::Collider>(), nullptr) << part;
      // The root bone has no parent bone to hang from, so it is exempt. Each other part's joint
      // must connect to the body on its parent bone, making the joint chain match the hierarchy.
      if (std::string(part) != "Spline1") {
        const auto* joint = bone.GetComponent<engine::physics::Joint>();
        ASSERT_NE(joint, nullptr) << part;
        EXPECT_EQ(&joint->connectedBody->transform(), bone.transform().parent()) << part;
        EXPECT_TRUE(joint->connected()) << part;
      }
    }
    // A ray at the chest meets the chest.
    const glm::vec3 chest = Bone(body, "Spline2").position() + glm::vec3(0, 0.2f, 0);
    // The ray starts 3 units in front of the chest and runs back along -z, so an arm or another
    // body in the way would be reported instead.
    auto hit =
        engine::Frame().Service<engine::physics::World>().Raycast(chest + glm::vec3(0, 0, 3), {0, 0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Spline2");
    // The next side is placed at the same spot, so this body must be gone at once or its colliders
    // could catch the next ray.
    engine::DestroyImmediate(body);
  }
}

// Killed, the body falls as a ragdoll and the animator leaves it lying; revived, it takes its pose again.
TEST(CharacterBody, DeadItLiesWhereItFellAndRevivedTheAnimatorPosesItAgain) {
  BodyWorld world;
  engine::Object& floor = world.scene->CreateObject("Floor");
  // The box is 1 high and centred at -0.5, which puts its top at height 0, where the feet stand.
  floor.transform().SetLocalPosition({0, -0.5f, 0});
  floor.AddComponent<engine::physics::BoxCollider>().SetSize({20, 1, 20});
  engine::Object& body = world.Place("Police");
  engine::anim::Animator& animator = BodyWorld::AnimatorOf(body);
  auto& ragdoll = *body.GetComponent<engine::rig::Ragdoll>();
  world.Step(10);
  // Taken after 0.2 s of animation, as the reference for the revived pose.
  const glm::vec3 standing = Bone(body, "Head").position();
  ragdoll.SetState(engine::rig::RagdollState::Dead);
  ragdoll.bones[1]->AddImpulse({0, 0, -40});
  animator.SetBool("Run", true);  // a graph still running would not bring it back up
  // 3 s for the fall to finish. The head, near 1.5 when standing, must then be under 0.5 but still
  // above the floor's top.
  world.Step(150);
  EXPECT_LT(Bone(body, "Head").position().y, 0.5f) << "lying on the floor";
  EXPECT_GT(Bone(body, "Head").position().y, 0.0f);

  ragdoll.SetState(engine::rig::RagdollState::Alive);
  // Run is cleared so the animator returns to the pose in which the reference was taken.
  animator.SetBool("Run", false);
  world.Step(30);
  // Compares the whole position and not just the height, so the body must also stand in its old
  // place.
  EXPECT_LT(glm::distance(Bone(body, "Head").position(), standing), 0.05f) << "standing again";
}

}  // namespace
