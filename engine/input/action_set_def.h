#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/controls.h"
#include "engine/input/interactions.h"

namespace engine::input {

// Button: pressed or not, through its interactions. Value: a value that performs whenever it changes
// and cancels at rest; of several bound controls the most actuated one gives it. PassThrough: performs
// on every change of any bound control, never starts or cancels.
enum class ActionType : uint8_t { Button, Value, PassThrough };

struct ActionDef {
  std::string name;
  std::string id;
  ActionType type = ActionType::Button;
  std::string expectedControlType;  // "Button", "Vector2", ... as authored; informational
  bool initialStateCheck = false;   // a control already actuated at Enable counts at once
};

struct BindingDef {
  std::string id;
  std::string path;
  Control control;
  std::string action;  // its action's name
  size_t actionIndex = 0;
  std::string interactionsText;
  std::vector<Interaction> interactions;  // in authored order
};

struct ActionMapDef {
  std::string name;
  std::string id;
  std::vector<ActionDef> actions;    // in authored order
  std::vector<BindingDef> bindings;  // in authored order
};

// An authored set of action maps (one file under assets/input/):
//   {"name": "Player_Input",
//    "maps": [{"name": "Player", "id": "…",
//              "actions": [{"name": "LookHold", "type": "Button", "id": "…", "expectedControlType": "Button",
//                           "processors": "", "interactions": "", "initialStateCheck": false}, …],
//              "bindings": [{"name": "", "id": "…", "path": "<Touchscreen>/primaryTouch/press",
//                            "interactions": "Hold", "processors": "", "groups": "", "action": "LookHold",
//                            "isComposite": false, "isPartOfComposite": false}, …]}],
//    "controlSchemes": []}
// Processors, groups, composites, action-level interactions and control schemes are not supported: a
// file that uses them fails to load rather than behave otherwise than written.
struct ActionSetDef {
  std::string file;
  std::string name;
  std::vector<ActionMapDef> maps;
};

// Throws io::LoadError naming the file and the JSON path of the bad field.
ActionSetDef ReadActionSet(const nlohmann::json& doc, const std::string& file);

}  // namespace engine::input
