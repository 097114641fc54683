#pragma once
// The registered classes in registration order (RegisteredClasses.inc).

#include <cstddef>
#include <span>

#include "framework/plugin/PluginApi.h"

namespace pv::plugin {

struct RegisteredClass {
    const char* name;
    PluginClassDefinition* definition; // null while the class is not built
};

std::span<const RegisteredClass> registeredClasses();
// The definition of a built class; null otherwise.
PluginClassDefinition* registeredDefinition(const char* name);

// Applies the host-version rule to the flags of a definition and of every
// method, shared-method, property and shared-property entry it lists.
void adaptFlagsToHostVersion(PluginClassDefinition& definition);
// Runs the engine's process-attach routine for this library.
void attachEngine();
// The entry body: attach (in a built application), adapt, register.
void initPlugin();

} // namespace pv::plugin

extern "C" __attribute__((visibility("default"))) void pluginEntry(PluginResolver resolver);
