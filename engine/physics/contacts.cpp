/*
 * Turns Bullet's contact manifolds into a list of touches that began in the last step. Update
 * reduces each manifold to its closest point, sorts the pairs by key and compares them with the
 * sorted keys kept from the call before. It has to run once after every step, or touches that came
 * and went in between are missed.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/bullet_math.h"

namespace engine::physics {

BodyId IdOf(const btCollisionObject& body) {
  return {static_cast<uint32_t>(body.getUserIndex()), static_cast<uint32_t>(body.getUserIndex2())};
}

namespace {
// Widened before the shift, so the index keeps its bits: index 3, generation 2 gives
// 0x0000000300000002.
uint64_t Pack(BodyId id) { return uint64_t{id.index} << 32 | id.generation; }
}  // namespace

ContactTracker::ContactTracker() {
  touching_.reserve(256);
  now_.reserve(256);
}

void ContactTracker::Update(btDispatcher& dispatcher, std::vector<Began>& began) {
  now_.clear();
  const int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    const btManifoldPoint* closest = nullptr;
    for (int p = 0; p < m.getNumContacts(); ++p) {
      const btManifoldPoint& point = m.getContactPoint(p);
      if (point.getDistance() <= kTouchDistance && (!closest || point.getDistance() < closest->getDistance()))
        closest = &point;
    }
    // Bullet keeps manifolds for bodies that are merely near: one whose closest point is 0.03
    // apart is no touch.
    if (!closest) continue;
    const BodyId a = IdOf(*m.getBody0()), b = IdOf(*m.getBody1());
    Key key{Pack(a), Pack(b)};
    // Only the key is ordered, so a pair matches whichever body Bullet lists first. The ids in
    // Began keep the manifold's order, because the point and normal belong to its second body.
    if (key.b < key.a) std::swap(key.a, key.b);
    now_.push_back({key, {a, b, ToGlm(closest->getPositionWorldOnB()), ToGlm(closest->m_normalWorldOnB)}});
  }
  // Brings a pair's manifolds side by side for unique, and gives the walk below its order.
  std::sort(now_.begin(), now_.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
  now_.erase(
      std::unique(now_.begin(), now_.end(), [](const Touch& x, const Touch& y) { return x.key == y.key; }),
      now_.end());
  // Both lists are sorted: one walk finds the new pairs.
  auto was = touching_.begin();
  for (const Touch& t : now_) {
    while (was != touching_.end() && *was < t.key) ++was;
    // With keys 1 and 4 before and 1, 3 and 4 now, only 3 is reported.
    if (was == touching_.end() || *was != t.key) began.push_back(t.began);
  }
  touching_.clear();
  for (const Touch& t : now_) touching_.push_back(t.key);
}

}  // namespace engine::physics
