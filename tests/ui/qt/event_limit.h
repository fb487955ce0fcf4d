// How long a test waits for an event that is sure to come. The wait ends as soon as the event
// does, so the limit costs nothing: it is long enough that only a hang reaches it, however
// loaded the machine.
#pragma once

namespace monvirta::qt {

inline constexpr int kEventLimitMs = 60000;

}  // namespace monvirta::qt
