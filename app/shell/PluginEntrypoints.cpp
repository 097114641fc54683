/*
 * Keeps the plug-in host and the members bound from it in one function-local table. Registration
 * sets the host, binding fills the members, and release drops the members before the host, so a
 * lookup made too early or after release throws.
 */
#include "app/shell/PluginEntrypoints.h"

#include <memory>
#include <vector>

#include "app/ui/plot/ChartMembers.h"

namespace marvist::shell {

namespace {

struct Table {
  std::unique_ptr<fw::plugin::PluginHost> host;
  std::vector<const fw::plugin::Member*> members;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

std::span<const std::string_view> PluginEntrypointKeys() { return kPluginEntrypointKeys; }

void RegisterPluginClasses() {
  // A host already present is kept, so one passed to the other overload beforehand is not
  // replaced.
  if (TheTable().host == nullptr) TheTable().host = fw::plugin::PluginHost::Load();
}

void RegisterPluginClasses(std::unique_ptr<fw::plugin::PluginHost> host) {
  // Members bound from the previous host go first; _InitPluginEntrypoints must run again before
  // the next lookup.
  ReleasePluginEntrypoints();
  TheTable().host = std::move(host);
}

void _InitPluginEntrypoints() {
  Table& table = TheTable();
  // Filled locally and moved in at the end, so a throw from Bind leaves the old members in place.
  // Slot 0 stays null.
  std::vector<const fw::plugin::Member*> members(std::size(kPluginEntrypointKeys), nullptr);
  for (size_t slot = 1; slot < members.size(); ++slot)
    members[slot] = &ChartPlugin().Bind(kPluginEntrypointKeys[slot]);
  table.members = std::move(members);
  BindChartMembers();
}

const fw::plugin::Member& PluginEntrypoint(size_t slot) {
  const Table& table = TheTable();
  // The size check also covers the empty table before binding; the null check covers slot 0.
  if (slot >= table.members.size() || table.members[slot] == nullptr) throw fw::NilObjectException();
  return *table.members[slot];
}

fw::plugin::PluginHost& ChartPlugin() {
  if (TheTable().host == nullptr) throw fw::NilObjectException();
  return *TheTable().host;
}

void ReleasePluginEntrypoints() {
  ReleaseChartMembers();
  TheTable().members.clear();
  TheTable().host.reset();
}

}  // namespace marvist::shell
