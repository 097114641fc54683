#pragma once
// The chart plug-in as the workbench reaches it: the framework's host, which
// loaded the library and registered its classes, and the table of the
// members the workbench calls, each bound once at start-up by its key (the
// class name, a dot and the declaration text exactly as the plug-in
// registers it). Slot 0 stands for no member and is never bound or called.
//
// Use: 1. RegisterPluginClasses; 2. _InitPluginEntrypoints (both raise a
// RuntimeException whose message names the library paths tried, the missing
// key or the member whose declaration the plot tab cannot call); then
// PluginEntrypoint(slot) for the calls (the plot tab's ChartMembers hold them
// typed); ReleasePluginEntrypoints after the last plug-in object is gone.

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "framework/plugin/PluginHost.h"

namespace marvist::shell {

// The slots of the chart members that the plot tab calls, in table order.
enum PluginSlot : size_t {
  kNoMember = 0,
  kXYChartConstructor,
  kLinearGradientColor,
  kSetPlotArea,
  kSetClipping,
  kAddLineLayer,
  kXAxis,
  kXAxis2,
  kYAxis,
  kLayoutAxes,
  kGetXCoor,
  kAddLegend,
  kBoxSetBackground,
  kMakeChartPicture,
  kGetChartMetrics,
  kChartTime,
  kSetXData,
  kSetLineWidth,
  kAddDataSet,
  kSetDataSymbol,
  kSetTickDensity,
  kSetLabelStyle,
  kSetWidth,
  kSetTitle,
  kSetDateScale,
  kSetLinearScale,
  kSetRounding,
  kGetMinValue,
  kGetMaxValue,
  kViewPortManagerConstructor,
  kSetViewPortLeft,
  kSetViewPortTop,
  kSetViewPortWidth,
  kSetViewPortHeight,
  kGetViewPortLeft,
  kGetViewPortTop,
  kGetViewPortWidth,
  kGetViewPortHeight,
  kValidateViewPort,
  kSetChartMetrics,
  kStartDrag,
  kDragTo,
  kCanZoomIn,
  kCanZoomOut,
  kZoomAt,
  kZoomTo,
  kPluginSlotCount
};

// The keys of the table, slot by slot.
std::span<const std::string_view> PluginEntrypointKeys();

void RegisterPluginClasses();
// The same with a host the caller made (a plug-in linked into a test program).
void RegisterPluginClasses(std::unique_ptr<fw::plugin::PluginHost> host);
void _InitPluginEntrypoints();
// The member bound for the slot; raises NilObjectException before start-up
// bound it (or for slot 0).
const fw::plugin::Member& PluginEntrypoint(size_t slot);
// The host; raises NilObjectException before RegisterPluginClasses.
fw::plugin::PluginHost& ChartPlugin();
void ReleasePluginEntrypoints();

}  // namespace marvist::shell
