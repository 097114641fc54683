#include "app/shell/PluginEntrypoints.h"

#include <memory>
#include <vector>

#include "app/ui/plot/ChartMembers.h"

namespace marvist::shell {

namespace {

// Slot 0 first, then the chart members of the plot tab in PluginSlot order.
constexpr std::string_view kKeys[] = {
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
static_assert(std::size(kKeys) == kPluginSlotCount);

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

void RegisterPluginClasses(std::unique_ptr<fw::plugin::PluginHost> host) {
  ReleasePluginEntrypoints();
  TheTable().host = std::move(host);
}

void _InitPluginEntrypoints() {
  Table& table = TheTable();
  std::vector<const fw::plugin::Member*> members(std::size(kKeys), nullptr);
  for (size_t slot = 1; slot < members.size(); ++slot) members[slot] = &ChartPlugin().Bind(kKeys[slot]);
  table.members = std::move(members);
  BindChartMembers();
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
  ReleaseChartMembers();
  TheTable().members.clear();
  TheTable().host.reset();
}

}  // namespace marvist::shell
