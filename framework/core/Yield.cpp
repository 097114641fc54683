/*
 * Holds the two process-wide hooks, each in a function's static so that it exists at its first
 * use, even during static initialisation.
 */
#include "framework/core/Yield.h"

#include <utility>

namespace fw {

namespace detail {
bool yieldHookInstalled = false;
}  // namespace detail

namespace {
YieldHook& CurrentHook() {
  static YieldHook hook;
  return hook;
}
WaitHook& CurrentWaitHook() {
  static WaitHook hook;
  return hook;
}
}  // namespace

void detail::RunYieldHook() {
  YieldHook& hook = CurrentHook();
  if (hook) hook();
}

YieldHook SetYieldHook(YieldHook hook) {
  YieldHook previous = std::exchange(CurrentHook(), std::move(hook));
  // Set from the stored hook, so installing an empty one makes yields do nothing again.
  detail::yieldHookInstalled = static_cast<bool>(CurrentHook());
  return previous;
}

bool YieldWhileWaiting() {
  // A copy: the hook runs event handlers, which may install another.
  const WaitHook hook = CurrentWaitHook();
  if (hook) return hook();
  YieldToNextThread();
  return true;
}

WaitHook SetWaitHook(WaitHook hook) { return std::exchange(CurrentWaitHook(), std::move(hook)); }

}  // namespace fw
