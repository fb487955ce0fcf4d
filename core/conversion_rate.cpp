#include "core/engine.h"

namespace monvirta {

// 166.386 = 0xA662D0E560418937 × 2^-56 to the nearest of 64 significant bits (the exact
// value lies 0.296 of a unit in the last place above it).
const Extended kConversionRate = {false, 7, 0xA662D0E560418937u};

}  // namespace monvirta
