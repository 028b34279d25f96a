/*
 * Builds an ActionSetDef from a parsed JSON document and throws at the first field it cannot
 * accept. ReadActionSet goes through the maps and ReadMap reads one map, actions before bindings,
 * because each binding is resolved to the position of an action in its own map. Each object is
 * closed with a check for unread keys, so a misspelled or unknown key stops the load instead of
 * being ignored.
 */
#include "engine/input/action_set_def.h"

#include <stdexcept>

#include "engine/io/reader.h"

namespace engine::input {

namespace {

using io::Reader;

// An optional field that must hold its neutral value: a feature we do not have.
void NeedNeutral(const Reader& r, const char* key, const char* what) {
  // An absent key passes, as do null, "", false and []. So "processors": "" loads, while
  // "isComposite": true fails, and so would a number, even 0.
  if (!r.Has(key)) return;
  const Reader f = r.Child(key);
  const nlohmann::json& j = f.json();
  const bool neutral = j.is_null() || (j.is_string() && j.get<std::string>().empty()) ||
                       (j.is_boolean() && !j.get<bool>()) || (j.is_array() && j.empty());
  if (!neutral) f.Fail(std::string(what) + " are not supported");
}

ActionType ReadType(const Reader& r) {
  const std::string s = r.As<std::string>();
  if (s == "Button") return ActionType::Button;
  if (s == "Value") return ActionType::Value;
  if (s == "PassThrough") return ActionType::PassThrough;
  r.Fail("expected Button, Value or PassThrough, not '" + s + "'");
}

ActionMapDef ReadMap(const Reader& r) {
  ActionMapDef map;
  r.Need("name", map.name);
  r.Get("id", map.id);
  const Reader actions = r.Child("actions");
  if (!actions.IsArray()) actions.Fail("expected an array of actions");
  for (size_t i = 0; i < actions.size(); ++i) {
    const Reader a = actions.At(i);
    ActionDef def;
    a.Need("name", def.name);
    a.Get("id", def.id);
    if (def.name.empty()) a.Child("name").Fail("an action needs a name");
    // Bindings refer to actions by name, so a name may occur once per map. The comparison is
    // exact: "Look" and "look" are two actions.
    for (const ActionDef& other : map.actions)
      if (other.name == def.name) a.Child("name").Fail("a second action named '" + def.name + "'");
    def.type = ReadType(a.Child("type"));
    a.Get("expectedControlType", def.expectedControlType);
    a.Get("initialStateCheck", def.initialStateCheck);
    NeedNeutral(a, "processors", "action processors");
    NeedNeutral(a, "interactions", "action-level interactions (put them on a binding)");
    // Must come after every read of this object. A new field has to be read above this line, or
    // files that use it are rejected.
    a.FailOnUnreadKeys();
    map.actions.push_back(std::move(def));
  }
  const Reader bindings = r.Child("bindings");
  if (!bindings.IsArray()) bindings.Fail("expected an array of bindings");
  for (size_t i = 0; i < bindings.size(); ++i) {
    const Reader b = bindings.At(i);
    BindingDef def;
    // Read and then dropped: BindingDef has no place for it, but the key must count as read.
    std::string name;
    b.Get("name", name);
    b.Get("id", def.id);
    b.Need("path", def.path);
    if (!ParseControlPath(def.path, def.control)) b.Child("path").Fail("no control '" + def.path + "'");
    b.Need("action", def.action);
    bool found = false;
    for (size_t k = 0; k < map.actions.size() && !found; ++k)
      if (map.actions[k].name == def.action) {
        // A position in map.actions, so that list must be complete by now and keep its order
        // afterwards.
        def.actionIndex = k;
        found = true;
      }
    if (!found) b.Child("action").Fail("no action '" + def.action + "' in map '" + map.name + "'");
    b.Get("interactions", def.interactionsText);
    // The parser knows nothing of the document, so its message is raised again here against the
    // binding's "interactions" field.
    try {
      def.interactions = ParseInteractions(def.interactionsText);
    } catch (const std::invalid_argument& e) {
      b.Child("interactions").Fail(e.what());
    }
    NeedNeutral(b, "processors", "binding processors");
    NeedNeutral(b, "groups", "binding groups");
    NeedNeutral(b, "isComposite", "composite bindings");
    NeedNeutral(b, "isPartOfComposite", "composite bindings");
    b.FailOnUnreadKeys();
    map.bindings.push_back(std::move(def));
  }
  r.FailOnUnreadKeys();
  return map;
}

}  // namespace

ActionSetDef ReadActionSet(const nlohmann::json& doc, const std::string& file) {
  const Reader r(doc, file);
  if (!r.IsObject()) r.Fail("expected an object with \"maps\"");
  ActionSetDef set;
  set.file = file;
  r.Get("name", set.name);
  const Reader maps = r.Child("maps");
  if (!maps.IsArray()) maps.Fail("expected an array of action maps");
  for (size_t i = 0; i < maps.size(); ++i) {
    ActionMapDef map = ReadMap(maps.At(i));
    // The map is read in full first, so an error inside it is reported before a repeated name.
    for (const ActionMapDef& other : set.maps)
      if (other.name == map.name) maps.At(i).Child("name").Fail("a second map named '" + map.name + "'");
    set.maps.push_back(std::move(map));
  }
  NeedNeutral(r, "controlSchemes", "control schemes");
  r.FailOnUnreadKeys();
  return set;
}

}  // namespace engine::input
