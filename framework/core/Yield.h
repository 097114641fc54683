#pragma once
// The cooperative scheduler's yield point. Long loops call YieldToNextThread
// once per pass; the GUI installs a hook that lets other cooperative threads
// and the event loop run. Without a hook a yield does nothing, and costs a
// test of one flag: loops over millions of samples yield once per sample.

#include <functional>

namespace fw {

using YieldHook = std::function<void()>;

namespace detail {
// Whether a hook is installed (set by SetYieldHook only).
extern bool yieldHookInstalled;
void RunYieldHook();
}  // namespace detail

inline void YieldToNextThread() {
  if (detail::yieldHookInstalled) detail::RunYieldHook();
}

// Whether a yield may run other code (a hook is installed): a loop may then
// have to look again at what that code can change.
inline bool YieldRunsCode() { return detail::yieldHookInstalled; }

// Installs a hook and returns the one it replaces.
YieldHook SetYieldHook(YieldHook hook);

}  // namespace fw
