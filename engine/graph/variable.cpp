/*
 * Stores blackboard variables and loads them from JSON. Read picks a VarType from each entry's
 * type name, has Add make the variable with its zero value, then reads the optional value into the
 * matching variant alternative.
 */
#include "engine/graph/variable.h"

#include "engine/io/reader.h"

namespace engine::graph {

const char* VarTypeName(VarType type) {
  switch (type) {
    case VarType::Bool:
      return "bool";
    case VarType::Int:
      return "int";
    case VarType::Float:
      return "float";
    case VarType::String:
      return "string";
  }
  return "?";
}

// An existing variable comes back with its own type, even when `type` differs, so a caller that
// cares looks first, as Read does.
Variable& Variables::Add(std::string name, VarType type) {
  if (Variable* existing = Find(name)) return *existing;
  Variable& v = vars_.emplace_back();
  v.name = std::move(name);
  v.type = type;
  // These indexes must follow VarType's order: Get<float>() computes index 2 from VarType::Float
  // and expects that alternative to be active.
  switch (type) {
    case VarType::Bool:
      v.value.emplace<0>(false);
      break;
    case VarType::Int:
      v.value.emplace<1>(0);
      break;
    case VarType::Float:
      v.value.emplace<2>(0.f);
      break;
    case VarType::String:
      v.value.emplace<3>();
      break;
  }
  return v;
}

Variable* Variables::Find(std::string_view name) {
  for (Variable& v : vars_)
    if (v.name == name) return &v;
  return nullptr;
}

const Variable* Variables::Find(std::string_view name) const {
  for (const Variable& v : vars_)
    if (v.name == name) return &v;
  return nullptr;
}

void Read(const io::Reader& r, Variables& out) {
  if (!r.IsObject()) r.Fail("expected an object of variables");
  for (auto it = r.json().begin(); it != r.json().end(); ++it) {
    io::Reader var = r.Child(it.key());
    std::string type;
    var.Need("type", type);
    VarType t;
    if (type == "bool")
      t = VarType::Bool;
    else if (type == "int")
      t = VarType::Int;
    else if (type == "float")
      t = VarType::Float;
    else if (type == "string")
      t = VarType::String;
    else
      var.Child("type").Fail("unknown variable type '" + type + "' (bool, int, float or string)");
    // Checked before Add, which would return the earlier variable, perhaps of another type, and
    // std::get below would throw.
    if (out.Find(it.key())) var.Fail("variable '" + it.key() + "' is declared twice");
    Variable& v = out.Add(it.key(), t);
    // Values are read in place, not through Set, so loading does not count as a write.
    switch (t) {
      case VarType::Bool:
        var.Get("value", std::get<0>(v.value));
        break;
      case VarType::Int:
        var.Get("value", std::get<1>(v.value));
        break;
      case VarType::Float:
        var.Get("value", std::get<2>(v.value));
        break;
      case VarType::String:
        var.Get("value", std::get<3>(v.value));
        break;
    }
    var.FailOnUnreadKeys();
  }
}

}  // namespace engine::graph
