#include "app/shell/PluginEntrypoints.h"

#include <memory>
#include <vector>

namespace marvist::shell {

namespace {

// Slot 0 first; the plot tab's chart members follow as it comes to call them.
constexpr std::string_view kKeys[] = {"_"};

struct Table {
  std::unique_ptr<fw::plugin::PluginHost> host;
  std::vector<const fw::plugin::Member*> members;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

std::span<const std::string_view> PluginEntrypointKeys() { return kKeys; }

void RegisterPluginClasses() {
  if (TheTable().host == nullptr) TheTable().host = fw::plugin::PluginHost::Load();
}

void _InitPluginEntrypoints() {
  Table& table = TheTable();
  std::vector<const fw::plugin::Member*> members(std::size(kKeys), nullptr);
  for (size_t slot = 1; slot < members.size(); ++slot) members[slot] = &ChartPlugin().Bind(kKeys[slot]);
  table.members = std::move(members);
}

const fw::plugin::Member& PluginEntrypoint(size_t slot) {
  const Table& table = TheTable();
  if (slot >= table.members.size() || table.members[slot] == nullptr) throw fw::NilObjectException();
  return *table.members[slot];
}

fw::plugin::PluginHost& ChartPlugin() {
  if (TheTable().host == nullptr) throw fw::NilObjectException();
  return *TheTable().host;
}

void ReleasePluginEntrypoints() {
  TheTable().members.clear();
  TheTable().host.reset();
}

}  // namespace marvist::shell
