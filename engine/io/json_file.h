#pragma once
#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/io/load_error.h"

namespace engine::io {

// What a file may hold before it is refused unread. Zero means no limit.
struct JsonFileLimits {
  std::uintmax_t maxBytes = 0;
  int maxNesting = 0;  // deepest bracket nesting outside strings
};

// The file could not be had at all (opened, looked at or read): nothing is known of what it holds.
class FileAccessError : public LoadError {
 public:
  using LoadError::LoadError;
};

// Reads and parses one JSON file: the one way every loader reads its files. Only regular files are read
// (a FIFO under the name cannot hang the game). Throws LoadError "<file>: <problem>": "cannot open the
// file: <reason>", "not a regular file", "larger than 1 MiB", "nested too deeply", or "not valid JSON: "
// followed by the parser's own text (line, column and what it expected). The first three are a
// FileAccessError.
nlohmann::json ReadJsonFile(const std::filesystem::path& file, const JsonFileLimits& limits = {});

}  // namespace engine::io
