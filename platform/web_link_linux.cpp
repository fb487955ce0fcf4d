#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>

#include "platform/web_link.h"

extern char** environ;

namespace monvirta {

// The desktop's opener takes the address as one argument; no shell ever sees it.
void OpenWebAddress(std::string_view address) {
  std::string opener = "xdg-open";
  std::string argument(address);
  char* argv[] = {opener.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, argv, environ) != 0) return;
  // The opener may wait for the browser; reap it off the user-interface thread so that
  // neither a blocked window nor a zombie process is left.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace monvirta
