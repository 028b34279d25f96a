// Hardcover: boots the root scene and runs the frame loop, in a window when video works, else headless.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/io/reader.h"
#include "engine/io/scene_loader.h"
#include "engine/loc/localization.h"
#include "engine/loc/terms.h"
#include "game/register_components.h"

namespace {

struct Options {
  bool headless = false;
  long frames = -1;  // run until closed
  std::string assets = HC_ASSETS_DIR;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      o.frames = std::strtol(argv[++i], &end, 10);
      if (*end || o.frames < 0) return false;
    } else if (a == "--assets" && i + 1 < argc) {
      o.assets = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

void LoadLayers(engine::FrameContext& f, const std::string& path) {
  nlohmann::json doc = engine::io::SceneLoader::ParseFile(path);
  engine::io::Reader r(doc, path);
  std::vector<std::string> names;
  engine::io::Read(r, names);
  try {
    f.layers.SetNames(names);
  } catch (const std::invalid_argument& e) {
    r.Fail(e.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseOptions(argc, argv, opt)) {
    std::fprintf(stderr, "usage: hardcover [--headless] [--frames N] [--assets DIR]\n");
    return 2;
  }

  SDL_Window* window = nullptr;
  if (!opt.headless && SDL_Init(SDL_INIT_VIDEO) == 0) {
    window = SDL_CreateWindow("Hardcover", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                              SDL_WINDOW_RESIZABLE);
    if (!window) SDL_Quit();
  }
  if (!window && !opt.headless) engine::log::Info("No display; running headless");

  int code = 0;
  try {
    engine::Loop loop;
    LoadLayers(loop.context(), opt.assets + "/layers.json");
    engine::loc::Library().SetTerms(engine::loc::LoadTerms(opt.assets + "/loc/terms.json"));
    game::RegisterComponents(loop.scenes().loader().registry());
    loop.scenes().LoadBuildList(opt.assets + "/scenes/build.json");
    loop.scenes().LoadSceneNow("_Root");

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    bool running = true;
    for (long frame = 0; running && (opt.frames < 0 || frame < opt.frames); ++frame) {
      float dt = 1.0f / 60.0f;
      if (window) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
          if (e.type == SDL_QUIT) running = false;
        auto now = Clock::now();
        dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
        last = now;
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (surface) {
          SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 32, 40, 52));
          SDL_UpdateWindowSurface(window);
        }
        SDL_Delay(1);
      }
      loop.Step(dt);
    }
  } catch (const std::exception& e) {
    engine::log::Error("Start-up failed: {}", e.what());
    code = 1;
  }
  if (window) {
    SDL_DestroyWindow(window);
    SDL_Quit();
  }
  return code;
}
