/*
 * Opens named files read-only, with O_CLOEXEC so that no program executed later inherits them.
 */
#include <fcntl.h>

#include "tools/monvirta-calc/calc_descriptors.h"
#include "tools/monvirta-calc/calc_files.h"

namespace monvirta {

int descriptors::OpenForReading(const std::string& path) {
  return open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

bool OpensNamedFiles() {
  return true;
}

}  // namespace monvirta
