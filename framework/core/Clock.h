#pragma once
// The source of "now" for new dates. Tests replace it to fix the current
// moment; ScopedClock puts the previous source back when it goes.

#include <functional>

namespace fw {

class Clock {
 public:
  // Seconds since 1970-01-01 00:00:00 GMT.
  using Source = std::function<double()>;

  static double Now();
  // Installs a source and returns the one it replaces (empty = system clock).
  static Source Set(Source source);
};

class ScopedClock {
 public:
  explicit ScopedClock(double fixedSecondsSince1970);
  explicit ScopedClock(Clock::Source source);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  Clock::Source previous_;
};

}  // namespace fw
