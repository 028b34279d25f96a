#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// An identifier on an object, made once by GenerateId and kept in the scene; the game reads it nowhere.
class UniqueId : public engine::Component {
 public:
  std::string Id;

  // Id := the object's scene name + "_" + a new random (version 4) UUID, e.g.
  // "Level_1_3f2b8c1e-9a4d-4e7b-b1c2-0d9e8f7a6b5c".
  void GenerateId();

  // "UniqueId": {"Id": "Level_1_…"}
  static void Register(engine::io::ComponentRegistry& registry);
};

// A version-4 UUID in its standard text form (8-4-4-4-12 lowercase hex digits) from 16 random bytes: the
// version and variant bits are set over them.
std::string UuidV4Text(std::array<uint8_t, 16> bytes);
// The same from the operating system's random source.
std::string NewUuidV4();

}  // namespace game
