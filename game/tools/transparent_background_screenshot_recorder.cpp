/*
 * Records a camera to numbered PNGs by rendering each frame twice and deriving transparency from
 * the difference. Awake prepares the cameras, folder, buffers and clock; LateUpdate then starts
 * one routine per frame, which renders, composes and writes at the end of that frame. The done
 * flag ends the work, set either when the count is reached or by Stop on a failure, and OnDestroy
 * gives the clock back.
 */
#include "game/tools/transparent_background_screenshot_recorder.h"

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/save/data_dir.h"
#include "game/tools/capture_files.h"
#include "game/tools/transparent_pixels.h"

namespace game {

namespace {

// The two backgrounds differ by a full 1 in each colour channel, which lets the composer read
// coverage from how much of that difference shows through.
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};

}  // namespace

void TransparentBackgroundScreenshotRecorder::Awake() {
  mainCam = object().GetComponent<engine::Camera>();
  if (!mainCam) {
    Stop("the object has no Camera");
    return;
  }
  whiteCam = MakeBackgroundCamera("White Background Camera", whiteCamObject);
  blackCam = MakeBackgroundCamera("Black Background Camera", blackCamObject);

  const std::filesystem::path parent = _dataDir.empty() ? engine::save::DataDirFromEnvironment() : _dataDir;
  folderName = FreeFolder(parent, folderBaseName);
  std::error_code ec;
  std::filesystem::create_directories(folderName, ec);
  if (ec) {
    Stop("cannot create the folder " + folderName.string() + ": " + ec.message());
    return;
  }
  const glm::ivec2 screen = mainCam->screenSize();
  screenWidth = screen.x;
  screenHeight = screen.y;
  // Widened before multiplying, so the product is not computed in int; 1920 × 1080 × 4 gives
  // 8294400 bytes.
  const size_t bytes = static_cast<size_t>(screenWidth) * static_cast<size_t>(screenHeight) * 4;
  textureBlack.resize(bytes);
  textureWhite.resize(bytes);
  textureTransparentBackground.resize(bytes);
  engine::Time& time = engine::Frame().time;
  // Saved before it is overwritten. _setClock is set only here, so an Awake that returned early
  // makes OnDestroy leave the clock alone.
  _previousCaptureFramerate = time.captureFramerate;
  time.captureFramerate = frameRate;
  _setClock = true;
}

engine::Ref<engine::Camera> TransparentBackgroundScreenshotRecorder::MakeBackgroundCamera(
    const char* name, engine::Ref<engine::Object>& object) {
  // Made at the main camera's own pose, so as a child it keeps its world placement with a local identity.
  engine::Object& o = engine::CreateObject(name, &transform());
  object = &o;
  auto& camera = o.AddComponent<engine::Camera>();
  const engine::Camera& main = *mainCam;
  camera.fieldOfView = main.fieldOfView;
  camera.nearClip = main.nearClip;
  camera.farClip = main.farClip;
  camera.cullingMask = main.cullingMask;
  camera.depth = main.depth;
  camera.clearColor = main.clearColor;  // the light and fog; the flat background is given when it renders
  camera.SetEnabled(false);             // it draws only when the recorder renders it
  return &camera;
}

void TransparentBackgroundScreenshotRecorder::LateUpdate() {
  if (!done) {
    Capture();
    return;
  }
  // Logged once: an editor would pause here; the game just goes on.
  if (_completeLogged) return;
  _completeLogged = true;
  engine::log::Info("Complete! {} videoframes rendered. File names are 0 indexed)", videoFrame);
}

void TransparentBackgroundScreenshotRecorder::Capture() { StartRoutine(CaptureFrame()); }

engine::Routine TransparentBackgroundScreenshotRecorder::CaptureFrame() {
  co_await engine::EndOfFrame{};
  // Tested again after the wait, since done may have been set after this routine was started.
  if (done) co_return;
  // With framesToCapture = 24 the files run from 0 to 23, and the routine that finds videoFrame at
  // 24 ends the recording.
  if (videoFrame >= framesToCapture) {
    done = true;
    co_return;
  }
  engine::Camera* black = blackCam.Get();
  engine::Camera* white = whiteCam.Get();
  if (!black || !white) {
    Stop("its background cameras are gone");
    co_return;
  }
  // Both passes run without a wait between them, so they belong to the same frame. A failed black
  // pass skips the white one, and RenderInto has already called Stop, so nothing more is logged
  // here.
  if (!RenderInto(*black, false, textureBlack) || !RenderInto(*white, true, textureWhite)) co_return;
  ComposeTransparent(textureBlack, textureWhite, textureTransparentBackground);
  const std::filesystem::path file = folderName / FrameFileName(videoFrame);
  if (!engine::render::WritePng(file.string(), textureTransparentBackground, screenWidth, screenHeight)) {
    Stop("cannot write " + file.string());
    co_return;
  }
  // Raised only after the file is written, so the file numbers have no gaps; the log counts from
  // 1, so file 0 is reported as frame 1.
  ++videoFrame;
  engine::log::Info("Rendered frame {}", videoFrame);
}

bool TransparentBackgroundScreenshotRecorder::RenderInto(engine::Camera& camera, bool white,
                                                         std::vector<uint8_t>& texture) {
  int width = 0, height = 0;
  camera.SetEnabled(true);
  const bool drawn = camera.Render(white ? kWhite : kBlack, texture, width, height);
  camera.SetEnabled(false);
  if (!drawn) {
    Stop("the renderer has no pixels");
    return false;
  }
  // The composed buffer and the PNG use the size read in Awake, so an image of another size must
  // not go further.
  if (width != screenWidth || height != screenHeight) {
    Stop("the screen changed size while recording");
    return false;
  }
  return true;
}

// Nothing here clears done again, so LateUpdate starts no more captures and a waiting routine
// leaves at its check. A clock already fixed stays so until OnDestroy.
void TransparentBackgroundScreenshotRecorder::Stop(const std::string& why) {
  engine::log::Error("TransparentBackgroundScreenshotRecorder on '{}' stops: {}", object().name(), why);
  done = true;
}

void TransparentBackgroundScreenshotRecorder::OnDestroy() {
  if (_setClock && engine::HasFrame()) engine::Frame().time.captureFramerate = _previousCaptureFramerate;
}

void TransparentBackgroundScreenshotRecorder::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<TransparentBackgroundScreenshotRecorder>(
      "TransparentBackgroundScreenshotRecorder",
      [](TransparentBackgroundScreenshotRecorder& c, const engine::io::Reader& r) {
        r.Get("folderBaseName", c.folderBaseName);
        r.Get("frameRate", c.frameRate);
        r.Get("framesToCapture", c.framesToCapture);
      });
}

}  // namespace game
