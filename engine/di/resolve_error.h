#pragma once
#include <stdexcept>

namespace engine::di {

// A type the scope chain cannot provide, a constructor that needs itself, or a disposed scope.
// The message names the type and the scope.
class ResolveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine::di
