/*
 * Gives the current moment as seconds since 1970, from the one installed source or, when that slot
 * is empty, from the system clock. Each ScopedClock keeps the source it displaced, so nested
 * scopes must end in reverse order.
 */
#include "framework/core/Clock.h"

#include <chrono>
#include <utility>

namespace fw {

namespace {
Clock::Source& CurrentSource() {
  // Being local to the function, it is ready at its first use, even during static initialisation.
  static Clock::Source source;
  return source;
}
}  // namespace

double Clock::Now() {
  const Source& source = CurrentSource();
  if (source) return source();
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count();
}

Clock::Source Clock::Set(Source source) { return std::exchange(CurrentSource(), std::move(source)); }

ScopedClock::ScopedClock(double fixedSecondsSince1970)
    : previous_(Clock::Set([fixedSecondsSince1970] { return fixedSecondsSince1970; })) {}

ScopedClock::ScopedClock(Clock::Source source) : previous_(Clock::Set(std::move(source))) {}

ScopedClock::~ScopedClock() { Clock::Set(std::move(previous_)); }

}  // namespace fw
