#pragma once
// The process-wide id counter of SVG output. Every writer, geometry element,
// paint server and filter takes its number from it, so ids never repeat
// across the documents one process writes.

#include <cstdint>

namespace pv {

// The current value, then counts up by one (thread-safe).
int64_t nextSvgId();

// Tests only: sets the counter so that expected documents have fixed ids.
void resetSvgIdCounterForTesting(int64_t value = 0);

}  // namespace pv
