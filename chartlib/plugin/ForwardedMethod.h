#pragma once
// Methods that hand their arguments to one C export unchanged, on the
// engine handle of their class level: integers, colours and doubles as they
// come, the host's boolean byte as the engine's boolean, and the export's
// result back (a boolean as the host's byte). Written once here instead of
// one wrapper per setter:
//   constexpr auto areaOf = levelHandle<&DrawAreaInstanceData::drawArea, &DrawAreaBinding::drawArea>;
//   PV_METHOD("circle(cx as integer, ...)", forwarded<areaOf, CDrawArea_circle>)
// The handle getter yields null (after the not-initialised exception) for
// an object without its engine object; the method then calls nothing and
// returns its zero value.

#include <type_traits>

#include "chartlib/plugin/ArgumentConversions.h"
#include "chartlib/plugin/PluginFrame.h"

namespace pv::plugin {

// The engine handle of a class level: the binding in the level's slot, then
// the binding's handle of that level.
template <auto Slot, auto Handle> struct LevelHandle;

template <class Record, class B, B* Record::*Slot, class Owner, class H, H* Owner::*Handle>
struct LevelHandle<Slot, Handle> {
    static H* of(PluginObject self)
    {
        B* binding = bound(self, Slot);
        return binding ? binding->*Handle : nullptr;
    }
};

template <auto Slot, auto Handle> inline constexpr auto levelHandle = &LevelHandle<Slot, Handle>::of;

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
        if (!handle) return Result();
        return static_cast<Result>(Export(handle, toEngine<P>(arguments)...));
    }
};

template <auto HandleOf, auto Export> inline constexpr auto forwarded = &Forwarded<HandleOf, Export>::call;

// The table entry of a forwarded scalar method without PV_METHOD's guard:
// it converts nothing that allocates, raiseNotInitialized never throws, and
// no C export lets an exception out. Without the guard the export is its
// tail call, which is most of what a host call of a small setter costs
// beyond the export itself.
template <auto HandleOf, auto Export>
PluginMethodDefinition forwardMethod(const char* declaration, uintptr_t flags = kMethodFlag)
{
    return {reinterpret_cast<void (*)()>(forwarded<HandleOf, Export>), nullptr, declaration, flags};
}

// The same for an export whose first argument is an array of integers or
// doubles: the host array goes as a counted copy, freed after the call.
template <auto HandleOf, auto Export> struct ArrayForwarded;

template <class H, H* (*HandleOf)(PluginObject), class R, class T, class... P, R (*Export)(H*, const T*, int, P...)>
struct ArrayForwarded<HandleOf, Export> {
    using Result = HostType<R>;
    static Result call(PluginObject self, PluginArray array, HostType<P>... arguments)
    {
        H* handle = HandleOf(self);
        if (!handle) return Result();
        const auto copy = [array] {
            if constexpr (std::is_same_v<T, double>) {
                return convertDoubleArray(array);
            } else {
                return convertIntegerArray(array);
            }
        }();
        return static_cast<Result>(Export(handle, copy.values(), copy.count(), toEngine<P>(arguments)...));
    }
};

template <auto HandleOf, auto Export> inline constexpr auto arrayForwarded = &ArrayForwarded<HandleOf, Export>::call;

} // namespace pv::plugin
