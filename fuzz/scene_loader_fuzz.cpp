// Feeds arbitrary bytes to the scene and template loader as a file of the game's assets, with every
// component type the game registers. A document with an "object" is read as a template, anything else as a
// scene; both are built asleep (no Awake, OnEnable or Start), so nothing they build acts, and are cleared
// again. The loader must never crash or hang, refuse only with a LoadError that names the file and a JSON
// path (or, for a syntax error, the line and column), and leave nothing behind when it refuses.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/io/json_file.h"
#include "engine/io/load_error.h"
#include "engine/io/scene_loader.h"
#include "game/boot.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "scene loader fuzz: %s\n", what.c_str());
  std::abort();
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// "<file>: /json/pointer: what", or "<file>: not valid JSON: ... at line L, column C: ...".
void CheckRefusal(const std::string& message, const std::string& file) {
  const std::string head = file + ": ";
  if (!StartsWith(message, head)) Broken("a refusal that does not name the file: " + message);
  const std::string rest = message.substr(head.size());
  if (StartsWith(rest, "/")) {
    if (rest.find(": ") == std::string::npos) Broken("a refusal without a reason: " + message);
    return;
  }
  if (StartsWith(rest, "not valid JSON: ") && rest.find(" at line ") != std::string::npos &&
      rest.find(", column ") != std::string::npos)
    return;
  Broken("a refusal with neither a JSON path nor a position: " + message);
}

struct Harness {
  engine::Loop loop;
  std::string file;
  Harness() {
    std::string tmpl = (fs::temp_directory_path() / "hc-scene-fuzz-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) Broken("mkdtemp failed");
    file = (fs::path(tmpl) / "Fuzzed.json").string();
    // The real assets: placed templates, layers and the game's whole component registry.
    game::PrepareEngine(loop, HC_ASSETS_DIR);
  }
};

Harness* harness = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::SetConsoleEnabled(false);
  harness = new Harness();  // lives as long as the process: libFuzzer exits without unwinding
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::SceneManager& scenes = harness->loop.scenes();
  const std::string& file = harness->file;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::Scene& scene = scenes.CreateScene("Fuzzed");
  try {
    const nlohmann::json doc = engine::io::ReadJsonFile(file);
    if (doc.is_object() && doc.contains("object"))
      harness->loop.context().Service<engine::io::SceneLoader>().InstantiateAsleep(doc, file, scene);
    else
      harness->loop.context().Service<engine::io::SceneLoader>().PopulateAsleep(scene, doc, file);
  } catch (const engine::io::LoadError& e) {
    CheckRefusal(e.what(), file);
    if (scene.objectCount() != 0) Broken("a refused file left objects in the scene");
  }
  scenes.UnloadAllNow();
  if (scenes.sceneCount() != 0) Broken("the scene did not unload");
  return 0;
}
