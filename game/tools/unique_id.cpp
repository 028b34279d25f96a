/*
 * Builds random identifiers in layers: random bytes, their UUID text, then that text behind the
 * scene's name.
 */
#include "game/tools/unique_id.h"

#include <random>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/io/component_registry.h"

namespace game {

std::string UuidV4Text(std::array<uint8_t, 16> bytes) {
  // The masks keep the low bits random: 0xFF becomes 0x4F here and 0xBF in byte 8.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 10xx (RFC 4122)
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Dashes fall before bytes 4, 6, 8 and 10, so 32 digits and 4 dashes fill the 36 reserved
    // characters.
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kHex[bytes[i] >> 4]);
    text.push_back(kHex[bytes[i] & 0x0F]);
  }
  return text;
}

std::string NewUuidV4() {
  // The operating system's entropy, not a seeded generator: ids made in two runs must never repeat.
  std::random_device source;
  std::array<uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); i += 4) {
    // One draw fills four bytes, lowest first, so four draws make the 16.
    const uint32_t word = source();
    for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
  }
  return UuidV4Text(bytes);
}

void UniqueId::GenerateId() { Id = object().scene().name() + "_" + NewUuidV4(); }

void UniqueId::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<UniqueId>("UniqueId",
                              [](UniqueId& c, const engine::io::Reader& r) { r.Get("Id", c.Id); });
}

}  // namespace game
