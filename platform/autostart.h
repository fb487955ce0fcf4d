#pragma once

#include <stdexcept>
#include <string>

namespace monvirta {

class AutostartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The full path of the running executable, UTF-8.
std::string ExecutablePath();

// Whether an entry that starts this executable at log-on exists.
bool AutostartEnabled();

// Adds or removes that entry. Throws AutostartError (or RegistryError) when it cannot.
void SetAutostart(bool enabled);

}  // namespace monvirta
