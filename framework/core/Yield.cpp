#include "framework/core/Yield.h"

#include <utility>

namespace fw {

namespace {
YieldHook& CurrentHook() {
  static YieldHook hook;
  return hook;
}
}  // namespace

void YieldToNextThread() {
  YieldHook& hook = CurrentHook();
  if (hook) hook();
}

YieldHook SetYieldHook(YieldHook hook) {
  return std::exchange(CurrentHook(), std::move(hook));
}

}  // namespace fw
