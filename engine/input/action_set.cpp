/*
 * Builds the maps and actions of a definition and passes lookups, enabling and disabling down to
 * them. The actions point into the definition and share its ownership, so one still held elsewhere
 * can outlive the set.
 */
#include "engine/input/action_set.h"

#include "engine/input/input_system.h"

namespace engine::input {

ActionMap::ActionMap(const ActionMapDef& def, InputSystem& input, const std::shared_ptr<const void>& keep)
    : def_(&def) {
  actions_.reserve(def.actions.size());
  for (const ActionDef& a : def.actions) actions_.push_back(std::make_shared<Action>(a, input, keep));
  // Needs every action made first; actionIndex is not checked and must be below the action count.
  for (const BindingDef& b : def.bindings) actions_[b.actionIndex]->AddBinding(b);
}

Action* ActionMap::FindAction(std::string_view name) const {
  for (const auto& a : actions_)
    if (a->name() == name) return a.get();
  return nullptr;
}

void ActionMap::Enable() {
  for (const auto& a : actions_) a->Enable();
}

void ActionMap::Disable() {
  for (const auto& a : actions_) a->Disable();
}

ActionSet::ActionSet(std::shared_ptr<const ActionSetDef> def, InputSystem& input) : def_(std::move(def)) {
  // Uses def_, since the parameter `def` has been moved from.
  for (const ActionMapDef& m : def_->maps) maps_.push_back(std::make_unique<ActionMap>(m, input, def_));
}

ActionSet::~ActionSet() {
  // Detach, unlike Disable, raises no canceled, so no such handler runs during destruction.
  for (const auto& m : maps_)
    for (const auto& a : m->actions()) a->Detach();
}

ActionMap* ActionSet::FindMap(std::string_view name) {
  for (const auto& m : maps_)
    if (m->name() == name) return m.get();
  return nullptr;
}

void ActionSet::Enable() {
  for (const auto& m : maps_) m->Enable();
}

void ActionSet::Disable() {
  for (const auto& m : maps_) m->Disable();
}

}  // namespace engine::input
