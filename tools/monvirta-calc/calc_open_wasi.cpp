// Node gives the module its standard files alone: no file can be opened by its name, and
// the run refuses file names before it would try (OpensNamedFiles).
#include <cerrno>

#include "tools/monvirta-calc/calc_descriptors.h"
#include "tools/monvirta-calc/calc_files.h"

namespace monvirta {

int descriptors::OpenForReading(const std::string&) {
  errno = ENOTSUP;
  return -1;
}

bool OpensNamedFiles() {
  return false;
}

}  // namespace monvirta
