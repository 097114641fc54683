#pragma once
// The cooperative scheduler's yield point. Long loops call YieldToNextThread
// once per pass; the GUI installs a hook that lets other cooperative threads
// and the event loop run. Without a hook a yield does nothing, and costs a
// test of one flag: loops over millions of samples yield once per sample.
//
// A wait for the outside world (a socket's reply) calls YieldWhileWaiting
// instead. The GUI's wait hook gives way to the event loop at once from a
// thread's run, and runs the loop right there on the event thread, where a
// loop's yield does not: the waiting code has nothing half-done that a
// handler could trip over, and a window must stay live while it waits.

#include <functional>

namespace fw {

using YieldHook = std::function<void()>;
// Runs the event loop's waiting events; false once the program is quitting,
// when a wait should give up.
using WaitHook = std::function<bool()>;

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

// The wait hook, which gives the other threads their turn too; a yield
// where none is installed. False when the wait should give up.
bool YieldWhileWaiting();
// Installs a wait hook and returns the one it replaces.
WaitHook SetWaitHook(WaitHook hook);

}  // namespace fw
