/*
 * Keeps one shared, read-only table of the chart plug-in's callable members. BindChartMembers
 * builds it, with the constructor fetching every member by key from the shell's entry points;
 * Bound then lends it to callers until ReleaseChartMembers drops it. Because the lookups happen
 * together at binding, a later chart call needs no search by key.
 */
#include "app/ui/plot/ChartMembers.h"

#include <memory>

#include "app/shell/PluginEntrypoints.h"

namespace marvist {

namespace {

using shell::PluginEntrypoint;

// Empty until BindChartMembers fills it, which is the state Bound tests for. The const element
// type keeps callers from altering the table.
std::unique_ptr<const ChartMembers>& TheMembers() {
  static std::unique_ptr<const ChartMembers> members;
  return members;
}

}  // namespace

// Pairs each key with the signature declared in the header. Type checking cannot catch a swap
// between members of equal signature, such as getMinValue and getMaxValue, so check the key by eye
// when adding one. Members initialise in declaration order, so keep this list in the header's
// order.
ChartMembers::ChartMembers()
    : XYChartConstructor(PluginEntrypoint(shell::kXYChartConstructor)),
      linearGradientColor(PluginEntrypoint(shell::kLinearGradientColor)),
      setPlotArea(PluginEntrypoint(shell::kSetPlotArea)),
      setClipping(PluginEntrypoint(shell::kSetClipping)),
      addLineLayer(PluginEntrypoint(shell::kAddLineLayer)),
      xAxis(PluginEntrypoint(shell::kXAxis)),
      xAxis2(PluginEntrypoint(shell::kXAxis2)),
      yAxis(PluginEntrypoint(shell::kYAxis)),
      layoutAxes(PluginEntrypoint(shell::kLayoutAxes)),
      getXCoor(PluginEntrypoint(shell::kGetXCoor)),
      addLegend(PluginEntrypoint(shell::kAddLegend)),
      setBackground(PluginEntrypoint(shell::kBoxSetBackground)),
      layoutLegend(PluginEntrypoint(shell::kLayoutLegend)),
      getImageCoor(PluginEntrypoint(shell::kLegendGetImageCoor)),
      setPos(PluginEntrypoint(shell::kBoxSetPos)),
      makeChartPicture(PluginEntrypoint(shell::kMakeChartPicture)),
      getChartMetrics(PluginEntrypoint(shell::kGetChartMetrics)),
      chartTime(PluginEntrypoint(shell::kChartTime)),
      setXData(PluginEntrypoint(shell::kSetXData)),
      setLineWidth(PluginEntrypoint(shell::kSetLineWidth)),
      addDataSet(PluginEntrypoint(shell::kAddDataSet)),
      setDataSymbol(PluginEntrypoint(shell::kSetDataSymbol)),
      setTickDensity(PluginEntrypoint(shell::kSetTickDensity)),
      setLabelStyle(PluginEntrypoint(shell::kSetLabelStyle)),
      setWidth(PluginEntrypoint(shell::kSetWidth)),
      setTitle(PluginEntrypoint(shell::kSetTitle)),
      setDateScale(PluginEntrypoint(shell::kSetDateScale)),
      setLinearScale(PluginEntrypoint(shell::kSetLinearScale)),
      setRounding(PluginEntrypoint(shell::kSetRounding)),
      getMinValue(PluginEntrypoint(shell::kGetMinValue)),
      getMaxValue(PluginEntrypoint(shell::kGetMaxValue)),
      ViewPortManagerConstructor(PluginEntrypoint(shell::kViewPortManagerConstructor)),
      setViewPortLeft(PluginEntrypoint(shell::kSetViewPortLeft)),
      setViewPortTop(PluginEntrypoint(shell::kSetViewPortTop)),
      setViewPortWidth(PluginEntrypoint(shell::kSetViewPortWidth)),
      setViewPortHeight(PluginEntrypoint(shell::kSetViewPortHeight)),
      getViewPortLeft(PluginEntrypoint(shell::kGetViewPortLeft)),
      getViewPortTop(PluginEntrypoint(shell::kGetViewPortTop)),
      getViewPortWidth(PluginEntrypoint(shell::kGetViewPortWidth)),
      getViewPortHeight(PluginEntrypoint(shell::kGetViewPortHeight)),
      validateViewPort(PluginEntrypoint(shell::kValidateViewPort)),
      setChartMetrics(PluginEntrypoint(shell::kSetChartMetrics)),
      startDrag(PluginEntrypoint(shell::kStartDrag)),
      dragTo(PluginEntrypoint(shell::kDragTo)),
      canZoomIn(PluginEntrypoint(shell::kCanZoomIn)),
      canZoomOut(PluginEntrypoint(shell::kCanZoomOut)),
      zoomAt(PluginEntrypoint(shell::kZoomAt)),
      zoomTo(PluginEntrypoint(shell::kZoomTo)) {}

const ChartMembers& ChartMembers::Bound() {
  // Turns use before binding or after release into an exception instead of a null dereference.
  if (TheMembers() == nullptr) throw fw::NilObjectException();
  return *TheMembers();
}

// Asks the plug-in directly and uses none of the bound members. The caller still has to run the
// matching constructor member, such as XYChartConstructor.
HostObject ChartMembers::New(std::string_view className) const { return shell::ChartPlugin().New(className); }

// The table is complete before it is stored, so an exception from a lookup leaves the previous
// state in place. Binding again destroys the old table and any reference from Bound with it.
void BindChartMembers() { TheMembers() = std::make_unique<const ChartMembers>(); }

// References obtained from Bound dangle after this; a second call does nothing.
void ReleaseChartMembers() { TheMembers().reset(); }

}  // namespace marvist
