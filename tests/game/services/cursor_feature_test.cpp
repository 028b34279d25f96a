/*
 * Checks when the cursor's lock state changes after a request, and how a mobile platform alters
 * the result. Each row gets its own loop, cursor state and feature, and a component makes the
 * row's requests from inside a frame's Update. The state is then read after that frame and again
 * after the next, so a change made too early shows up as well as a missing one.
 */
#include "game/services/cursor_feature.h"
#include "engine/di/engine_services.h"
#include "engine/di/scope.h"

#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/platform/cursor.h"
#include "game/services/sdk_feature.h"

namespace {

using engine::platform::CursorLockMode;
constexpr CursorLockMode Free = CursorLockMode::None, Locked = CursorLockMode::Locked;

// A facade that reports a desktop, as the platform could on another device.
class DesktopSdk : public game::SdkFeature {
 public:
  bool IsMobile() const override { return false; }
};

// Makes its requests in the Update of the frame it is armed for, as the level tasks do.
struct Requester : engine::Component {
  game::CursorFeature* feature = nullptr;
  std::vector<void (game::CursorFeature::*)()> requests;
  void Update() override {
    for (auto request : requests) (feature->*request)();
    // Emptied after use, so the second Step makes no new requests and what it shows comes from the
    // first frame.
    requests.clear();
  }
};

}  // namespace

TEST(CursorFeature, EachRequestTakesEffectOneFrameLaterAndOnlyOffMobile) {
  struct Case {
    const char* name;
    bool mobile;
    CursorLockMode before;
    std::vector<void (game::CursorFeature::*)()> requests;  // made in one frame, in this order
    CursorLockMode inThatFrame, nextFrame;
  };
  using F = game::CursorFeature;
  // Mobile holds back the lock alone: the mobile unlock still goes from Locked to None. With two
  // requests in one frame the later one decides, so lock then unlock ends free.
  const Case cases[] = {
      {"mobile lock", true, Free, {&F::LockCursor}, Free, Free},
      {"desktop lock", false, Free, {&F::LockCursor}, Free, Locked},
      {"mobile unlock", true, Locked, {&F::UnlockCursor}, Locked, Free},
      {"desktop unlock", false, Locked, {&F::UnlockCursor}, Locked, Free},
      {"desktop lock then unlock", false, Free, {&F::LockCursor, &F::UnlockCursor}, Free, Free},
      {"desktop unlock then lock", false, Locked, {&F::UnlockCursor, &F::LockCursor}, Locked, Locked},
  };
  for (const Case& c : cases) {
    engine::Loop loop;
    auto& cursor = loop.context().Service<engine::platform::Cursor>();
    // The starting state is set before any request, so the rows that expect no change have a known
    // value to keep.
    cursor.SetLockState(c.before);
    game::SdkFeature mobile;
    DesktopSdk desktop;
    game::CursorFeature feature(c.mobile ? mobile : static_cast<game::SdkFeature&>(desktop));
    engine::di::Builder b;
    engine::di::RegisterEngineServices(b);
    engine::di::Scope scope(std::move(b), nullptr, "Root");
    feature.Inject(scope);
    loop.scenes().CreateScene("_Root");
    auto& requester = engine::CreateObject("Level").AddComponent<Requester>();
    requester.feature = &feature;
    requester.requests = c.requests;
    loop.Step(0.02f);
    EXPECT_EQ(cursor.lockState(), c.inThatFrame) << c.name << ": at the end of the frame of the requests";
    loop.Step(0.02f);
    EXPECT_EQ(cursor.lockState(), c.nextFrame) << c.name;
  }
}
