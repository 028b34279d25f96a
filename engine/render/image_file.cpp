/*
 * Moves images between disk and RGBA8 memory through stb, whose implementation is compiled into
 * this source file and so must not be compiled into another. STBI_ONLY_PNG limits decoding to PNG.
 * Reading and probing hand their failure text to the caller, while WritePng logs its own.
 */
#include "engine/render/image_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/renderer.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine::render {

bool ReadImageFile(const std::string& path, ImageData& out, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // The 4 forces RGBA whatever the file holds; `channels` receives the file's own count and is not
  // used.
  stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable image";
    return false;
  }
  out.width = w;
  out.height = h;
  // Copied because stb owns `pixels`. `out` is written only after a successful decode, so a
  // failure leaves it as it was.
  out.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
  stbi_image_free(pixels);
  return true;
}

bool IsReadableImage(const std::string& path, std::string& error) {
  int w = 0, h = 0, channels = 0;
  if (stbi_info(path.c_str(), &w, &h, &channels)) return true;
  error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable image";
  return false;
}

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
  // The signs are tested first, since a negative size cast to size_t would turn huge. 2x2 pixels
  // need 16 bytes; a longer buffer is accepted and its tail ignored.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    log::Error("cannot write {}: {}x{} pixels need {} bytes, got {}", path, width, height,
               static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4, rgba.size());
    return false;
  }
  // Encoded into memory first: stb's own file writer does not check its writes, and a full disk must not
  // pass for a saved image.
  std::string png;
  // Appends, so the encoder may deliver the file in several pieces.
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) {
    log::Error("cannot write {}: the PNG encoder failed", path);
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(png.data(), static_cast<std::streamsize>(png.size()));
  // Closing flushes what is still buffered, so a late write error shows in the test below. A
  // failed open skips both steps and ends there too.
  if (out) out.close();
  if (!out) {
    log::Error("cannot write {}: {}", path, std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace engine::render
