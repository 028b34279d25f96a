// The rig's authored fields: the fixture body loads whole, and a bad field names its file and path.
#include "engine/physics/joint.h"
#include "tests/engine/rig/body_fixture.h"

using RigLoading = rig_test::BodyTest;

TEST_F(RigLoading, TheFixtureBodyLoadsItsPartsJointsAimAndRecoil) {
  engine::Object& body = Spawn({0, 0, 0});
  EXPECT_EQ(world().bodyCount(), 15u);
  std::vector<engine::physics::Joint*> joints;
  body.GetComponentsInChildren(joints);
  // Fifteen bodies joined as one tree need fourteen joints, one for each body but the root.
  ASSERT_EQ(joints.size(), 14u);
  // No step has run yet, so the joints have to be connected by the time Spawn returns.
  for (const auto* j : joints) EXPECT_TRUE(j->connected()) << j->object().name();
  const auto& aim = *body.GetComponent<engine::rig::AimSolver>();
  ASSERT_EQ(aim.bones.size(), 2u);
  // Compared by address: the path in the template must resolve to the bone of this very instance.
  EXPECT_EQ(aim.bones[0].transform.Get(), &Bone(body, "Spine1/Spine2"));
  EXPECT_FLOAT_EQ(aim.bones[0].weight, 0.4f);
  EXPECT_EQ(aim.target.Get(), &Bone(body, "AimPoint"));
  EXPECT_EQ(body.GetComponent<engine::rig::Recoil>()->bone.Get(), &Bone(body, "Spine1/Spine2/UpperarmR"));
}

TEST_F(RigLoading, BadFieldsNameTheFileAndTheJsonPath) {
  // `component` is the JSON of one component, pasted into the level built below; `message` is the
  // whole expected error, compared word for word.
  struct Case {
    const char* component;
    const char* message;
  };
  // The pasted component is the first one of the first object, so each path begins with
  // /objects/0/components/0. In the case with two ragdoll bones, Body/Arm at index 0 has a
  // RigidBody and passes, so the error names index 1, the Body itself.
  const Case cases[] = {
      {R"({"type": "AimSolver", "weight": 2})",
       "level.json: /objects/0/components/0/weight: must be a number within 0..1 (object 'Body', AimSolver)"},
      {R"({"type": "AimSolver", "iterations": 0})",
       "level.json: /objects/0/components/0/iterations: must be within 1..10 (object 'Body', AimSolver)"},
      {R"({"type": "AimSolver", "bones": [{"transform": "Body/Arm", "wieght": 1}]})",
       "level.json: /objects/0/components/0/bones/0/wieght: unknown field (object 'Body', AimSolver)"},
      {R"({"type": "AimSolver", "axis": [0, 0, 0]})",
       "level.json: /objects/0/components/0/axis: must not be zero (object 'Body', AimSolver)"},
      {R"({"type": "Recoil", "bone": "Body/Arm", "duration": 0})",
       "level.json: /objects/0/components/0/duration: must be a finite number above 0 (object 'Body', "
       "Recoil)"},
      {R"({"type": "Recoil"})",
       "level.json: /objects/0/components/0: missing field 'bone' (object 'Body', Recoil)"},
      {R"({"type": "Ragdoll", "bones": ["Body/Arm", "Body"]})",
       "level.json: /objects/0/components/0/bones/1: object 'Body' has no engine::physics::RigidBody"},
      {R"({"type": "Ragdoll", "bones": [], "state": "Asleep"})",
       "level.json: /objects/0/components/0/state: expected \"Alive\" or \"Dead\" (object 'Body', Ragdoll)"},
  };
  // The level around each case has a child "Arm" with a collider and a RigidBody, so that a
  // reference to "Body/Arm" finds its object and the load fails on the field under test.
  for (const Case& c : cases)
    EXPECT_EQ(LoadError(std::string(R"({"objects": [{"name": "Body", "components": [)") + c.component +
                        R"(], "children": [{"name": "Arm", "components": [{"type": "BoxCollider"},
                              {"type": "RigidBody"}]}]}]})"),
              c.message)
        << c.component;
  // Each level declares a RigidBody on the arm, so a failed load that left its objects behind
  // would show up here as a body.
  EXPECT_EQ(world().bodyCount(), 0u);
}
