#pragma once
// Methods that hand their arguments to one C export unchanged, on the handle
// of their level: integers, colours and doubles as they come, the host's
// boolean byte as the engine's boolean, and the export's result back (a
// boolean as the host's byte). Written once here instead of one wrapper per
// setter:
//   PV_METHOD("circle(cx as integer, ...)", forwarded<areaOf, CDrawArea_circle>)
// where areaOf(self) gives the level's engine handle, or null (after the
// not-initialised exception) for an object without one; the method then
// returns its zero value and calls nothing.

#include <type_traits>

#include "framework/plugin/PluginApi.h"

namespace pv::plugin {

// The host's type of an export's parameter or result.
template <class T> using HostType = std::conditional_t<std::is_same_v<T, bool>, PluginBoolean, T>;

template <class T> T toEngine(HostType<T> value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return value != 0;
    } else {
        return value;
    }
}

template <auto HandleOf, auto Export> struct Forwarded;

template <class H, H* (*HandleOf)(PluginObject), class R, class... P, R (*Export)(H*, P...)>
struct Forwarded<HandleOf, Export> {
    using Result = HostType<R>;
    static Result call(PluginObject self, HostType<P>... arguments)
    {
        H* handle = HandleOf(self);
        if constexpr (std::is_void_v<R>) {
            if (handle) Export(handle, toEngine<P>(arguments)...);
        } else {
            if (!handle) return Result{};
            return static_cast<Result>(Export(handle, toEngine<P>(arguments)...));
        }
    }
};

template <auto HandleOf, auto Export> inline constexpr auto forwarded = &Forwarded<HandleOf, Export>::call;

} // namespace pv::plugin
