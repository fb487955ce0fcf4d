#pragma once

#include <string>

#include "core/error.h"

namespace monvirta {

class AutostartError : public Error {
 public:
  using Error::Error;
};

// The full path of the running executable, UTF-8.
std::string ExecutablePath();

// Whether an entry that starts this executable at log-on exists.
bool AutostartEnabled();

// Adds or removes that entry. Throws AutostartError when it cannot.
void SetAutostart(bool enabled);

}  // namespace monvirta
