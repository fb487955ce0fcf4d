#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/web_link.h"

extern char** environ;

namespace monvirta {

// How long the opener is given to report that it found nothing to open the address with.
// One that is still running after it has started a browser (some wait for it) is taken as
// having succeeded.
constexpr auto kOpenerVerdictWait = std::chrono::milliseconds(1500);

// The desktop's opener takes the address as one argument; no shell ever sees it.
bool OpenWebAddress(std::string_view address) {
  std::string opener = "xdg-open";
  std::string argument(address);
  char* argv[] = {opener.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + kOpenerVerdictWait;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ended < 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Still waiting for the browser: reap it off the user-interface thread so that neither a
  // blocked window nor a zombie process is left.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace monvirta
