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
#include <iterator>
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
  kLayoutLegend,
  kLegendGetImageCoor,
  kBoxSetPos,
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

// The keys of the table: slot 0 first, then the chart members of the plot
// tab in PluginSlot order. Header-only, so the plug-in's own tests can check
// the very keys the workbench binds.
inline constexpr std::string_view kPluginEntrypointKeys[] = {
    "_",
    "VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as integer=&hFFFF0000, edgeColor "
    "as integer=&hFF000000, raisedEffect as integer=0)",
    "VxBaseChartQb.linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
    "startColor as integer, endColor as integer, periodic as boolean=false) as integer",
    "VxXYChartQb.setPlotArea(x as integer, y as integer, width as integer, height as integer, bgColor as "
    "integer=&hff000000, altBgColor as integer=-1, edgeColor as integer=-1, hGridColor as integer=&hc0c0c0, "
    "vGridColor as integer=&hff000000) as VxPlotAreaQb",
    "VxXYChartQb.setClipping(margin as integer=0)",
    "VxXYChartQb.addLineLayer(dataCombineMethod as integer=0, depth as integer=0) as VxLineLayerQb",
    "VxXYChartQb.xAxis as VxAxisQb",
    "VxXYChartQb.xAxis2 as VxAxisQb",
    "VxXYChartQb.yAxis as VxAxisQb",
    "VxXYChartQb.layoutAxes",
    "VxXYChartQb.getXCoor(value as double) as integer",
    "VxBaseChartQb.addLegend(x as integer, y as integer, vertical as boolean=true, font as string=\"\", fontsize as "
    "double=10) as VxLegendBoxQb",
    "VxBoxQb.setBackground(colorvalue as integer, edgeColor as integer=-1, raisedEffect as integer=0)",
    "VxBaseChartQb.layoutLegend as VxLegendBoxQb",
    "VxLegendBoxQb.getImageCoor(dataItem as integer, offsetX as integer=0, offsetY as integer=0) as string",
    "VxBoxQb.setPos(x as integer, y as integer)",
    "VxBaseChartQb.makeChartPicture as picture",
    "VxBaseChartQb.getChartMetrics as string",
    "VxBaseChartQb.chartTime(year as integer, month as integer, day as integer, hour as integer=0, minute as "
    "integer=0, second as integer=0) as double",
    "VxLayerQb.setXData(data() as double)",
    "VxLayerQb.setLineWidth(w as integer)",
    "VxLayerQb.addDataSet(data() as double, colorvalue as integer=-1, name as string=\"\") as VxDataSetQb",
    "VxDataSetQb.setDataSymbol(symbol as integer, size as integer=5, fillColor as integer=-1, edgeColor as "
    "integer=-1, lineWidth as integer=1)",
    "VxAxisQb.setTickDensity(majorTickSpacing as integer, minorTickSpacing as integer=-1)",
    "VxAxisQb.setLabelStyle(font as string=\"\", fontsize as double=8, fontcolor as integer=&hffff0002, fontAngle as "
    "double=0) as VxTextBoxQb",
    "VxAxisQb.setWidth(width as integer)",
    "VxAxisQb.setTitle(text as string, font as string=\"\", fontsize as double=8, fontcolor as integer=&hffff0002) "
    "as VxTextBoxQb",
    "VxAxisQb.setDateScale(lowerLimit as double, upperLimit as double, majorTickInc as double=0, minorTickInc as "
    "double=0)",
    "VxAxisQb.setLinearScale(lowerLimit as double, upperLimit as double, majorTickInc as double=0, minorTickInc as "
    "double=0)",
    "VxAxisQb.setRounding(roundMin as boolean, roundMax as boolean)",
    "VxAxisQb.getMinValue as double",
    "VxAxisQb.getMaxValue as double",
    "VxViewPortManagerQb.Constructor",
    "VxViewPortManagerQb.setViewPortLeft(value as double)",
    "VxViewPortManagerQb.setViewPortTop(value as double)",
    "VxViewPortManagerQb.setViewPortWidth(value as double)",
    "VxViewPortManagerQb.setViewPortHeight(value as double)",
    "VxViewPortManagerQb.getViewPortLeft as double",
    "VxViewPortManagerQb.getViewPortTop as double",
    "VxViewPortManagerQb.getViewPortWidth as double",
    "VxViewPortManagerQb.getViewPortHeight as double",
    "VxViewPortManagerQb.validateViewPort",
    "VxViewPortManagerQb.setChartMetrics(metrics as string)",
    "VxViewPortManagerQb.startDrag",
    "VxViewPortManagerQb.dragTo(scrollDirection as integer, x as integer, y as integer) as boolean",
    "VxViewPortManagerQb.canZoomIn(zoomDirection as integer) as boolean",
    "VxViewPortManagerQb.canZoomOut(zoomDirection as integer) as boolean",
    "VxViewPortManagerQb.zoomAt(zoomDirection as integer, x as integer, y as integer, zoomRatio as double) as "
    "boolean",
    "VxViewPortManagerQb.zoomTo(zoomDirection as integer, x1 as integer, y1 as integer, x2 as integer, y2 as "
    "integer) as boolean",
};
static_assert(std::size(kPluginEntrypointKeys) == kPluginSlotCount);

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
