#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/action.h"
#include "engine/input/action_set_def.h"

namespace engine::input {

class InputSystem;

// The live actions of one authored map, in authored order.
class ActionMap {
 public:
  ActionMap(const ActionMapDef& def, InputSystem& input, const std::shared_ptr<const void>& keep);

  const std::string& name() const { return def_->name; }
  // Null when the map has no action of that name.
  Action* FindAction(std::string_view name) const;
  const std::vector<std::shared_ptr<Action>>& actions() const { return actions_; }
  void Enable();
  void Disable();

 private:
  const ActionMapDef* def_;
  std::vector<std::shared_ptr<Action>> actions_;
};

// A set of live action maps built from a parsed definition; disabled at first. Each owner builds its
// own (each player character has its own actions). Destroying it disables every action without telling
// anyone: disable it first to have actions in progress canceled.
class ActionSet {
 public:
  ActionSet(std::shared_ptr<const ActionSetDef> def, InputSystem& input);
  ActionSet(const ActionSet&) = delete;
  ActionSet& operator=(const ActionSet&) = delete;
  ~ActionSet();

  const std::string& name() const { return def_->name; }
  const std::string& file() const { return def_->file; }
  // Null when there is no map of that name.
  ActionMap* FindMap(std::string_view name);
  void Enable();
  void Disable();

 private:
  std::shared_ptr<const ActionSetDef> def_;  // the actions point into it
  std::vector<std::unique_ptr<ActionMap>> maps_;
};

}  // namespace engine::input
