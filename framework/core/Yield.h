#pragma once
// The cooperative scheduler's yield point. Long loops call YieldToNextThread
// once per pass; the GUI installs a hook that lets other cooperative threads
// and the event loop run. Without a hook a yield does nothing.

#include <functional>

namespace fw {

using YieldHook = std::function<void()>;

void YieldToNextThread();

// Installs a hook and returns the one it replaces.
YieldHook SetYieldHook(YieldHook hook);

}  // namespace fw
