// The C runtime's calls, whose counts are int, and the Win32 file identity.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <climits>

#include "tools/monvirta-calc/calc_descriptors.h"
#include "tools/monvirta-calc/calc_files.h"

namespace monvirta {

// _read and _write return the count as an int and refuse a larger size.
const size_t descriptors::kLargestCall = INT_MAX;

// Callers cap `size` at kLargestCall, so the cast to unsigned loses nothing.
long long descriptors::Read(int descriptor, char* buffer, size_t size) {
  return _read(descriptor, buffer, static_cast<unsigned>(size));
}

long long descriptors::Write(int descriptor, const char* bytes, size_t size) {
  return _write(descriptor, bytes, static_cast<unsigned>(size));
}

int descriptors::Close(int descriptor) {
  return _close(descriptor);
}

int descriptors::OpenForReading(const std::string& path) {
  // Without _O_BINARY the runtime could translate line ends, as on the standard files.
  return _open(path.c_str(), _O_RDONLY | _O_BINARY);
}

bool OpensNamedFiles() {
  return true;
}

void MakeStandardFilesBinary() {
  _setmode(0, _O_BINARY);
  // Descriptor 2 is left as it is: it carries messages, not documents.
  _setmode(1, _O_BINARY);
}

bool SameFile(int a, int b) {
  const auto handle_a = reinterpret_cast<HANDLE>(_get_osfhandle(a));
  const auto handle_b = reinterpret_cast<HANDLE>(_get_osfhandle(b));
  if (handle_a == INVALID_HANDLE_VALUE || handle_b == INVALID_HANDLE_VALUE) return false;
  // A process has one console; console handles carry no file identity.
  DWORD mode;
  // GetConsoleMode succeeds only on a console handle, so `mode` itself is not needed. A console
  // paired with a file goes on to the identity check below.
  if (GetConsoleMode(handle_a, &mode) && GetConsoleMode(handle_b, &mode)) return true;
  BY_HANDLE_FILE_INFORMATION info_a, info_b;
  if (!GetFileInformationByHandle(handle_a, &info_a) ||
      !GetFileInformationByHandle(handle_b, &info_b)) {
    return false;
  }
  // The index comes in two halves and is unique only within its volume, hence all three
  // comparisons.
  return info_a.dwVolumeSerialNumber == info_b.dwVolumeSerialNumber &&
         info_a.nFileIndexHigh == info_b.nFileIndexHigh &&
         info_a.nFileIndexLow == info_b.nFileIndexLow;
}

}  // namespace monvirta
