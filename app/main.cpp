// Hardcover: boots the root scene and runs the frame loop, in a window when video works, else headless.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/leak_suppressions.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer_audio_backend.h"
#include "engine/core/developer_options.h"
#include "engine/core/frame_pacer.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/input/input_system.h"
#include "engine/platform/ad_overlay.h"
#include "engine/platform/cursor.h"
#include "engine/platform/platform.h"
#include "engine/render/gl_target.h"
#include "engine/render/render_system.h"
#include "game/authored_data_check.h"
#include "game/boot.h"

namespace {

struct Options {
  bool headless = false;
  // Negative means no limit. ParseOptions refuses negative counts, so this value only ever comes
  // from the default.
  long frames = -1;  // run until closed
  std::string assets = HC_ASSETS_DIR;
  std::string capture;  // PNG of the last frame, written at exit
  bool developer = false;
};

// Fills o as it goes, so after a false return it may be half changed; main then prints the usage
// and drops it. An option with a value matches only when another argument follows, so a trailing
// "--frames" falls through to the last branch and is refused. A repeated option keeps its last
// value.
bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      o.frames = std::strtol(argv[++i], &end, 10);
      // strtol stops at the first character it cannot use: "12x" leaves end at the x and is
      // refused. "0" passes, and Run then boots without stepping a frame.
      if (*end || o.frames < 0) return false;
    } else if (a == "--assets" && i + 1 < argc) {
      o.assets = argv[++i];
    } else if (a == "--capture" && i + 1 < argc) {
      o.capture = argv[++i];
    } else if (a == "--developer") {
      o.developer = true;
    } else {
      return false;
    }
  }
  return true;
}

int Run(const Options& opt) {
  // Declared before the loop so that it is destroyed after it: the services hold plain pointers to
  // the window and renderer that this object owns.
  engine::render::GlTarget target;
  if (!opt.headless) {
    target = engine::render::OpenGlTarget("Hardcover", 1280, 720, opt.assets);
    if (!target) engine::log::Info("Running headless: {}", target.whyNot);
  }
  // Has to come after the window attempt, because it pins only libraries that are loaded at the
  // time of the call.
  app::KeepSystemLibrariesLoaded();
  engine::render::Window* window = target.window.get();
  engine::render::GlRenderer* gl = target.renderer.get();

  engine::Loop loop;
  engine::FrameContext& f = loop.context();
  if (gl) f.Service<engine::render::RenderSystem>().SetRenderer(gl);
  if (window) {
    f.Service<engine::audio::Audio>().SetBackend(engine::audio::OpenAudioBackend());
    f.Service<engine::platform::Cursor>().SetBackend(
        std::make_unique<engine::platform::SdlCursorBackend>(window->window));
  }
  // The rewarded-advertisement stand-in draws over everything while it plays.
  f.Service<engine::render::RenderSystem>().AddOverlay(1000, [&f](engine::render::Renderer& r) {
    engine::platform::DrawRewardedOverlay(f.Service<engine::platform::Platform>().ads, r);
  });

  f.Service<engine::DeveloperOptions>().enabled = opt.developer;
  game::PrepareEngine(loop, opt.assets);
  // Before the menu: authored data that breaks would otherwise surface only when the game reaches it.
  if (const std::vector<std::string> problems = game::CheckAuthoredData(loop); !problems.empty()) {
    engine::log::Error("The authored data has {} problem(s), listed above; not starting", problems.size());
    return 1;
  }
  game::BootRoot(loop);

  // A window paces to its display (vsync, else 60 Hz deadlines); headless, only a run without a frame count
  // is paced (one with a count is a test or a benchmark and runs flat out).
  using Pace = engine::FramePacer::Mode;
  const Pace pace = window ? (window->vsyncAccepted ? Pace::Vsync : Pace::Deadlines)
                           : (opt.frames < 0 ? Pace::Deadlines : Pace::Unpaced);
  engine::FramePacer pacer(pace, window ? window->refreshRate : 0);
  if (pace != Pace::Unpaced)
    engine::log::Info("Pacing to {}", pace == Pace::Vsync ? "vsync (watched)" : "60 Hz deadlines");

  using Clock = std::chrono::steady_clock;
  // Taken after booting, so the first frame's dt leaves out the loading time.
  auto last = Clock::now();
  bool running = true;
  engine::input::InputSystem& input = f.Service<engine::input::InputSystem>();
  // A close request clears running in mid-frame, but that frame is still stepped before the
  // condition is tested again.
  for (long frame = 0; running && !f.quitCode && (opt.frames < 0 || frame < opt.frames); ++frame) {
    // Headless frames keep this fixed step however fast they run: 600 frames are 10 seconds of
    // game time.
    float dt = 1.0f / 60.0f;
    if (window) {
      glm::ivec2 size(0);
      SDL_GetWindowSize(window->window, &size.x, &size.y);
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) running = false;
        input.Feed(e, size);
      }
      auto now = Clock::now();
      // Caps the step after a stall: a 2 s pause advances the game by 0.1 s instead of one huge
      // jump.
      dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
      last = now;
    }
    loop.Step(dt);
    pacer.FrameDone();
  }
  if (!opt.capture.empty()) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // The order matters: Capture fills the pixels and size that WritePng uses. Without a renderer
    // the capture fails, so a headless run with --capture returns 1, whatever quitCode holds.
    if (!gl || !gl->Capture(rgba, w, h) || !engine::render::WritePng(opt.capture, rgba, w, h)) {
      engine::log::Error("Could not capture the last frame to {}", opt.capture);
      return 1;
    }
  }
  return f.quitCode.value_or(0);
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseOptions(argc, argv, opt)) {
    std::fprintf(
        stderr,
        "usage: hardcover [--headless] [--frames N] [--assets DIR] [--capture FILE.png] [--developer]\n");
    return 2;
  }
  int code = 0;
  try {
    code = Run(opt);
  } catch (const std::exception& e) {
    engine::log::Error("Start-up failed: {}", e.what());
    code = 1;
  }
  // Run has returned or unwound by now, so its window and renderer are gone before SDL shuts down.
  SDL_Quit();
  return code;
}
