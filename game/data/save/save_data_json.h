#pragma once
#include <nlohmann/json.hpp>

#include "engine/io/reader.h"
#include "game/data/save/save_data.h"

namespace game {

// The stored form: nested objects keyed by the field names, observable values as their current value,
// enumerations as their numbers, the bought weapons as {"ListData": [...]}.
nlohmann::json ToJson(const SaveData& save);

// Reads a stored record into `out`. Every field must be there; the first one of the wrong type fails with
// engine::io::LoadError "file: /json/pointer: message". Keys it does not know are ignored. Enumeration
// numbers that no member has are kept as they are (IsDefined tells). The bought weapons' view starts
// unconnected. A failed read leaves `out` partly filled: read into a fresh record.
void Read(const engine::io::Reader& r, SaveData& out);

}  // namespace game
