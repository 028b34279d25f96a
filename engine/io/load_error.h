#pragma once
#include <stdexcept>
#include <string>

namespace engine::io {

// A bad authored file. The message names the file and the JSON path of the bad field:
// "assets/scenes/Level_1.json: /objects/3/components/0/speed: expected a number".
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine::io
