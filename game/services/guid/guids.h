#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/io/authored_event.h"
#include "engine/io/reader.h"
#include "game/data/types/guid_name.h"

namespace engine::ui {
class Button;
class ScrollRect;
}  // namespace engine::ui

namespace game {

// Where and how a guide step shows the highlight circle.
struct GuidCircleSettings {
  bool ActiveMode = false;                         // show the circle for this group (false hides it)
  bool IsLockUiInWorldPos = false;                 // the anchor is a world object, projected to the screen
  engine::Ref<engine::Transform> LockToUiElement;  // the anchor; handlers may set it at run time
  glm::vec3 Scale{1.0f};
  glm::vec3 Rotation{0.0f};  // Euler angles in degrees
};

// One group of a step: its events run first, a frame later its switches and its circle.
struct GuidElements {
  GuidCircleSettings CircleSettings;
  // Each entry is called with the group itself.
  std::vector<engine::io::AuthoredEvent<GuidElements>> Events;
  std::vector<engine::Ref<engine::Object>> Objects;
  std::vector<engine::Ref<engine::ui::Button>> Buttons;
  std::vector<engine::Ref<engine::ui::ScrollRect>> ScrollRects;
};

struct GuidStep {
  std::vector<GuidElements> TurnOnElements;
  std::vector<GuidElements> TurnOffElements;
};

// One guide definition; several may share a name and then play side by side.
struct Guids {
  GuidName Name = GuidName::UpgradeWeapon;
  std::vector<GuidStep> GuidSteps;
};

// Authored as the guide component's "Guids":
//   [{"Name": "UpgradeWeapon", "GuidSteps": [{"TurnOnElements": [{
//       "CircleSettings": {"ActiveMode": true, "IsLockUiInWorldPos": false, "LockToUiElement": "path",
//                          "Scale": [1, 1, 1], "Rotation": [0, 0, 0]},
//       "Events": [[{"target": "path", "component": "Type", "operation": "Name"}]],
//       "Objects": ["path"], "Buttons": ["path"], "ScrollRects": ["path"]}],
//     "TurnOffElements": [...]}]}]
// Every field but the name may be left out. The lists are read in place and never move afterwards, since
// their references resolve into them.
void Read(const engine::io::Reader& r, GuidCircleSettings& out);
void Read(const engine::io::Reader& r, GuidElements& out);
void Read(const engine::io::Reader& r, GuidStep& out);
void Read(const engine::io::Reader& r, Guids& out);

}  // namespace game
