/*
 * Reads clips from JSON and samples their keys. ReadKeys lets through only non-empty lists whose
 * times rise strictly and stay inside the clip; Segment and the two Sample functions count on that
 * without checking again. A sampler must therefore not be given an empty key list: a track may
 * lack rotations or positions, and the caller has to test for that first.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <string>

#include "engine/io/reader.h"

namespace engine::anim {

namespace {

// Positions need no adjusting; this overload lets ReadKeys serve both key types.
void Normalise(const io::Reader&, glm::vec3&) {}
// Authored quaternions are rounded: make them unit again.
void Normalise(const io::Reader& r, glm::quat& q) {
  const float n = glm::length(q);
  // Written as a negated range so that a NaN length fails too.
  if (!(n > 0.5f && n < 1.5f)) r.Fail("not a rotation (a quaternion of length near 1)");
  q /= n;
}

template <class Key>
void ReadKeys(const io::Reader& list, float length, std::vector<Key>& out) {
  if (!list.IsArray() || list.size() == 0) list.Fail("expected an array of [time, value] keys");
  out.resize(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const io::Reader key = list.At(i);
    if (!key.IsArray() || key.size() != 2) key.Fail("expected [time, value]");
    Read(key.At(0), out[i].time);
    if (!(out[i].time >= 0 && out[i].time <= length)) key.At(0).Fail("the key lies outside the clip");
    if (i > 0 && !(out[i].time > out[i - 1].time)) key.At(0).Fail("key times must rise");
    Read(key.At(1), out[i].value);
    Normalise(key.At(1), out[i].value);
  }
}

// The pair of keys around `time`, and how far between them it lies.
template <class Key>
size_t Segment(const std::vector<Key>& keys, float time, float& t) {
  // Finds the first key later than `time`. With keys at 0, 0.4 and 0.8 and time 0.5 that is the
  // key at 0.8, which gives index 1 and t = 0.1 / 0.4 = 0.25. Before the first key, and from the
  // last one on, t is 0, which tells the caller not to touch keys[i + 1].
  const auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float at, const Key& k) { return at < k.time; });
  if (after == keys.begin()) {
    t = 0;
    return 0;
  }
  if (after == keys.end()) {
    t = 0;
    return keys.size() - 1;
  }
  const Key& a = *(after - 1);
  t = (time - a.time) / (after->time - a.time);
  return static_cast<size_t>(after - keys.begin()) - 1;
}

}  // namespace

std::shared_ptr<const AnimationClip> ReadClip(const io::Reader& r) {
  if (!r.IsObject()) r.Fail("expected an object");
  auto clip = std::make_shared<AnimationClip>();
  r.Need("length", clip->length);
  // The animator divides by the length, so zero must not get past this point.
  if (!(clip->length > 0)) r.Child("length").Fail("must be above 0");
  r.Get("loop", clip->loop);
  if (r.Has("bones")) {
    const io::Reader bones = r.Child("bones");
    if (!bones.IsObject()) bones.Fail("expected an object of bone names");
    for (const auto& item : bones.json().items()) {
      const io::Reader bone = bones.Child(item.key());
      BoneTrack& track = clip->tracks.emplace_back();
      track.bone = item.key();
      if (bone.Has("rotation")) ReadKeys(bone.Child("rotation"), clip->length, track.rotations);
      if (bone.Has("position")) ReadKeys(bone.Child("position"), clip->length, track.positions);
      bone.FailOnUnreadKeys();
    }
  }
  if (r.Has("events")) {
    const io::Reader list = r.Child("events");
    if (!list.IsArray()) list.Fail("expected an array");
    for (size_t i = 0; i < list.size(); ++i) {
      const io::Reader e = list.At(i);
      AnimationEvent& ev = clip->events.emplace_back();
      e.Need("time", ev.time);
      if (!(ev.time >= 0 && ev.time <= clip->length)) e.Child("time").Fail("the event lies outside the clip");
      e.Need("function", ev.function);
      if (ev.function.empty()) e.Child("function").Fail("names no handler");
      e.FailOnUnreadKeys();
    }
    // Stable, so events that share a time keep their authored order.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  r.FailOnUnreadKeys();
  return clip;
}

glm::quat SampleRotation(const std::vector<RotationKey>& keys, float time) {
  float t = 0;
  const size_t i = Segment(keys, time, t);
  if (t <= 0) return keys[i].value;
  glm::quat b = keys[i + 1].value;
  if (glm::dot(keys[i].value, b) < 0) b = -b;  // the short way round
  // A straight blend of two unit quaternions comes out shorter than 1, hence the normalize.
  return glm::normalize(keys[i].value * (1 - t) + b * t);
}

glm::vec3 SamplePosition(const std::vector<PositionKey>& keys, float time) {
  float t = 0;
  const size_t i = Segment(keys, time, t);
  if (t <= 0) return keys[i].value;
  return glm::mix(keys[i].value, keys[i + 1].value, t);
}

}  // namespace engine::anim
