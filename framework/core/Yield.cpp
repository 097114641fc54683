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
}  // namespace

void detail::RunYieldHook() {
  YieldHook& hook = CurrentHook();
  if (hook) hook();
}

YieldHook SetYieldHook(YieldHook hook) {
  YieldHook previous = std::exchange(CurrentHook(), std::move(hook));
  detail::yieldHookInstalled = static_cast<bool>(CurrentHook());
  return previous;
}

}  // namespace fw
