// The one error type the engine throws on purpose. Its message is shown to the
// user as is, so it is always plain Spanish.
#pragma once

#include <stdexcept>

namespace rendopak {

struct ErrorMotor : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace rendopak
