#pragma once
// The chart plug-in as the workbench reaches it: the framework's host, which
// loaded the library and registered its classes, and the table of the
// members the workbench calls, each bound once at start-up by its key (the
// class name, a dot and the declaration text exactly as the plug-in
// registers it). Slot 0 stands for no member and is never bound or called.
//
// Use: 1. RegisterPluginClasses; 2. _InitPluginEntrypoints (both raise a
// RuntimeException whose message names the library paths tried or the
// missing key); then PluginEntrypoint(slot) for the calls;
// ReleasePluginEntrypoints after the last plug-in object is gone.

#include <cstddef>
#include <span>
#include <string_view>

#include "framework/plugin/PluginHost.h"

namespace marvist::shell {

// The keys of the table, slot by slot.
std::span<const std::string_view> PluginEntrypointKeys();

void RegisterPluginClasses();
void _InitPluginEntrypoints();
// The member bound for the slot; raises NilObjectException before start-up
// bound it (or for slot 0).
const fw::plugin::Member& PluginEntrypoint(size_t slot);
// The host; raises NilObjectException before RegisterPluginClasses.
fw::plugin::PluginHost& ChartPlugin();
void ReleasePluginEntrypoints();

}  // namespace marvist::shell
