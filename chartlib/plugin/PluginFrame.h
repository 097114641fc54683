#pragma once
// The frame every plug-in class is written in: method-table entries, class
// definitions, binding slots with the not-initialised path, and the family
// destructors.
//
// How to add a class (one file per class, named after it, in this folder):
//   1. Look the class up in classes.txt: its superclass, family record and
//      the exact declaration texts, in table order. The texts are the host's
//      binding keys; copy them byte for byte.
//   2. Write one PV_METHOD per declaration, in that order, into a
//      PluginMethodDefinition array. The lambda takes the host object first
//      (shared methods: none), then the declared parameters as the host passes
//      them (PluginApi.h): int32_t, double, PluginBoolean, PluginObject.
//   3. A method that only hands its scalar arguments (integer, double,
//      boolean) to one C export on the bound handle and returns what it
//      gives is one forwarded entry (ForwardedMethod.h).
//      Otherwise, in each method read the
//      binding of the declaring level with bound()
//      (it raises the not-initialised exception and yields null for an empty
//      slot; return the zero value then), convert the arguments with
//      ArgumentConversions.h, call the one C export, and return texts with
//      textResult, objects with the result class's factory (Factories.h;
//      the factories of every class are there already) over a binding kept
//      on the owner's OwnedObjectList (keep() makes none for a null
//      handle). A nil or unbound object argument makes the method do
//      nothing. Bindings of new kinds go beside the others in Bindings.h.
//   4. Define the class with defineClass(name, superclass, data size (the
//      family record's size on a root, 0 on a subclass), destructor (roots
//      only: releaseView for views, your own for objects that own their
//      engine object), methods) as the global pv::plugin::<Class>Definition.
//      A class with a Constructor refuses a second call (keeps what it has).
//   5. In RegisteredClasses.inc change the class's line from PV_PENDING to
//      PV_CLASS. ClassTable_test then checks every declaration text against
//      classes.txt, and ClassSweep_test calls every method on a bare object
//      and (after you add a maker for the class) on a real one; add
//      behaviour tests beside them (ExportRecording_test shows what reaches
//      the C exports).
// Methods never let an exception out: PV_METHOD returns the zero value for
// any that escapes (a forwardMethod() entry of ForwardedMethod.h needs no
// guard, see there).

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "chartlib/plugin/HostCallbacks.h"
#include "chartlib/plugin/HostStrings.h"
#include "chartlib/plugin/InstanceData.h"
#include "framework/plugin/PluginApi.h"

namespace pv::plugin {

inline constexpr uintptr_t kMethodFlag = 4;
// The two methods that return pictures; registration adapts it to the host's version.
inline constexpr uintptr_t kPictureMethodFlag = 0x40000;

template <auto Fn> struct Guarded;

template <class R, class... A, R (*Fn)(A...)> struct Guarded<Fn> {
    static R call(A... args) noexcept
    {
        try {
            return Fn(args...);
        } catch (...) {
            if constexpr (!std::is_void_v<R>) return R{};
        }
    }
};

template <auto Fn> PluginMethodDefinition method(const char* declaration, uintptr_t flags = kMethodFlag)
{
    return {reinterpret_cast<void (*)()>(&Guarded<Fn>::call), nullptr, declaration, flags};
}

// One method-table entry: PV_METHOD("declaration", [](PluginObject self, ...) { ... })
#define PV_METHOD(declaration, ...) ::pv::plugin::method<+__VA_ARGS__>(declaration)
#define PV_PICTURE_METHOD(declaration, ...)                                                                            \
    ::pv::plugin::method<+__VA_ARGS__>(declaration, ::pv::plugin::kPictureMethodFlag)

inline PluginClassDefinition defineClass(const char* name, const char* superName, uintptr_t dataSize,
    void (*destructor)(PluginObject), PluginMethodDefinition* methods, uintptr_t methodCount)
{
    PluginClassDefinition definition{};
    definition.version = kPluginInterfaceVersion;
    definition.name = name;
    definition.superName = superName;
    definition.dataSize = dataSize;
    definition.destructor = destructor;
    definition.methods = methodCount ? methods : nullptr;
    definition.methodCount = methodCount;
    definition.flags = 4;
    return definition;
}

template <size_t N>
PluginClassDefinition defineClass(const char* name, const char* superName, uintptr_t dataSize,
    void (*destructor)(PluginObject), PluginMethodDefinition (&methods)[N])
{
    return defineClass(name, superName, dataSize, destructor, methods, N);
}

inline PluginClassDefinition defineClass(
    const char* name, const char* superName, uintptr_t dataSize = 0, void (*destructor)(PluginObject) = nullptr)
{
    return defineClass(name, superName, dataSize, destructor, nullptr, 0);
}

// The binding in the slot of the method's level; an empty slot (an object
// made without its Constructor or factory) raises the not-initialised
// exception and gives null, on which the method returns its zero value.
template <class Record, class B> B* bound(PluginObject self, B* Record::*slot)
{
    B* binding = slotOf(self, slot);
    if (!binding) raiseNotInitialized();
    return binding;
}

// Destructor of the families whose objects are views of a sub-object: the
// parent is unlocked and every field cleared; the binding stays with its
// owner.
template <class Record> void releaseView(PluginObject self)
{
    Record* data = instanceData<Record>(self);
    if (!data) return;
    PluginObject parent = data->parent;
    std::memset(static_cast<void*>(data), 0, sizeof(Record));
    unlockHostObject(parent);
}

} // namespace pv::plugin
