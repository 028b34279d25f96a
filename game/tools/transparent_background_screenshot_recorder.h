#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine
namespace engine::io {
class ComponentRegistry;
}

namespace game {

// A developer tool on a camera's object: from its creation on it records one frame per rendered frame,
// `framesToCapture` of them, as PNGs with a transparent background ("0000 shot.png", ...) into a new
// folder under the data folder, and fixes the game clock to 1 / frameRate a frame so the frames are
// evenly spaced. Each frame is the camera drawn twice, over black and over white, by two hidden copies
// of it.
class TransparentBackgroundScreenshotRecorder : public engine::Component {
 public:
  std::string folderBaseName = "Screenshots";
  int frameRate = 24;
  int framesToCapture = 24;

  // The folder the output folder is made in; by default the game's data folder. Set before the object
  // is first active.
  void SetDataDir(std::filesystem::path dataDir) { _dataDir = std::move(dataDir); }
  // Starts one capture routine (the recorder starts one every frame by itself).
  void Capture();

  // Run-time state, from creation on.
  std::filesystem::path folderName;
  engine::Ref<engine::Camera> mainCam;
  engine::Ref<engine::Object> whiteCamObject, blackCamObject;
  engine::Ref<engine::Camera> whiteCam, blackCam;
  int videoFrame = 0;
  bool done = false;
  int screenWidth = 0, screenHeight = 0;
  // RGBA8 rows top-down, of the screen's size; only the colour of the first two is read.
  std::vector<uint8_t> textureBlack, textureWhite, textureTransparentBackground;

  // "TransparentBackgroundScreenshotRecorder": {"folderBaseName": "Screenshots", "frameRate": 24,
  //                                             "framesToCapture": 24}
  static void Register(engine::io::ComponentRegistry& registry);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  engine::Routine CaptureFrame();
  engine::Ref<engine::Camera> MakeBackgroundCamera(const char* name, engine::Ref<engine::Object>& object);
  bool RenderInto(engine::Camera& camera, bool white, std::vector<uint8_t>& texture);
  void Stop(const std::string& why);

  std::filesystem::path _dataDir;
  int _previousCaptureFramerate = 0;
  bool _setClock = false;  // given back when the recorder goes
  bool _completeLogged = false;
};

}  // namespace game
