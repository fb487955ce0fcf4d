#include <windows.h>

#include "platform/memory_status.h"

namespace monvirta {

// The extended call: its 64-bit counts do not stop at 4 GB.
MemoryStatus ReadMemoryStatus() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) return {};
  return {status.ullTotalPhys >> 10, status.ullAvailPhys >> 10};
}

}  // namespace monvirta
