// The POSIX calls, which the WebAssembly C library offers alike.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "tools/monvirta-calc/calc_descriptors.h"
#include "tools/monvirta-calc/calc_files.h"

namespace monvirta {

const size_t descriptors::kLargestCall = SSIZE_MAX;

long long descriptors::Read(int descriptor, char* buffer, size_t size) {
  return read(descriptor, buffer, size);
}

long long descriptors::Write(int descriptor, const char* bytes, size_t size) {
  return write(descriptor, bytes, size);
}

int descriptors::Close(int descriptor) {
  return close(descriptor);
}

// The files are read and written byte for byte already.
void MakeStandardFilesBinary() {}

bool SameFile(int a, int b) {
  struct stat stat_a, stat_b;
  if (fstat(a, &stat_a) != 0 || fstat(b, &stat_b) != 0) return false;
  return stat_a.st_dev == stat_b.st_dev && stat_a.st_ino == stat_b.st_ino;
}

}  // namespace monvirta
