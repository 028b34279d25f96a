#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::io {
class Reader;
}

namespace engine::anim {

struct RotationKey {
  float time;
  glm::quat value;
};

struct PositionKey {
  float time;
  glm::vec3 value;
};

// The keys of one bone: local rotations, and local positions when the clip moves it (a hip dropping into
// a crouch). Between keys values are interpolated; outside them the nearest key holds.
struct BoneTrack {
  std::string bone;
  std::vector<RotationKey> rotations;
  std::vector<PositionKey> positions;
};

// A named handler called on the animator's object when a clip's time passes `time`.
struct AnimationEvent {
  float time;
  std::string function;
};

// Keyframed local poses of named bones over `length` seconds. Authored as JSON:
//   {"length": 0.8, "loop": true,
//    "bones": {"Thigh_L": {"rotation": [[0, [x, y, z, w]], [0.4, {"euler": [-30, 0, 0]}]],
//                          "position": [[0, [0, 0.98, 0]]]}},
//    "events": [{"time": 2.6, "function": "ReloadWeapon"}]}
// Key times rise and lie within 0..length.
struct AnimationClip {
  float length = 1;
  bool loop = false;
  std::vector<BoneTrack> tracks;
  std::vector<AnimationEvent> events;  // by time
};

// Throws io::LoadError naming the file and field.
std::shared_ptr<const AnimationClip> ReadClip(const io::Reader& r);

glm::quat SampleRotation(const std::vector<RotationKey>& keys, float time);
glm::vec3 SamplePosition(const std::vector<PositionKey>& keys, float time);

}  // namespace engine::anim
