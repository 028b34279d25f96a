#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

struct ImageData {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // RGBA8 rows top-down
};

// Decodes a PNG (or any format stb_image reads) into RGBA8. False with `error` set when it cannot.
bool ReadImageFile(const std::string& path, ImageData& out, std::string& error);
// Reads only the header: true when the file is an image stb_image can decode.
bool IsReadableImage(const std::string& path, std::string& error);

}  // namespace engine::render
