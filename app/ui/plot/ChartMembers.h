#pragma once
// The chart plug-in's members that the plot tab calls, typed for direct
// calls. They are made once at start-up from the members the shell bound by
// key (PluginEntrypoints.h), so that a declaration the tab cannot call stops
// start-up instead of a later draw; the plot tab reaches the chart classes
// through nothing else.
//
// Use: BindChartMembers after the shell bound its table (raises
// TypeMismatchException naming the member); ChartMembers::Bound() for the
// calls; ReleaseChartMembers before the plug-in goes.

#include <cstdint>
#include <string_view>

#include "framework/plugin/PluginHost.h"

namespace marvist {

using fw::plugin::HostObject;
using fw::plugin::Method;

struct ChartMembers {
  ChartMembers();

  // The bound members; raises NilObjectException before BindChartMembers.
  static const ChartMembers& Bound();

  // A new object of a plug-in class, without its Constructor run.
  HostObject New(std::string_view className) const;

  // Charts.
  Method<void(int32_t, int32_t, int32_t, int32_t, int32_t)> XYChartConstructor;
  Method<int32_t(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool)> linearGradientColor;
  Method<HostObject(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)> setPlotArea;
  Method<void(int32_t)> setClipping;
  Method<HostObject(int32_t, int32_t)> addLineLayer;
  Method<HostObject()> xAxis;
  Method<HostObject()> xAxis2;
  Method<HostObject()> yAxis;
  Method<void()> layoutAxes;
  Method<int32_t(double)> getXCoor;
  Method<HostObject(int32_t, int32_t, bool, HostObject, double)> addLegend;
  Method<void(int32_t, int32_t, int32_t)> setBackground;
  Method<HostObject()> layoutLegend;
  Method<HostObject(int32_t, int32_t, int32_t)> getImageCoor;  // of a legend's entry
  Method<void(int32_t, int32_t)> setPos;
  Method<HostObject()> makeChartPicture;
  Method<HostObject()> getChartMetrics;
  Method<double(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)> chartTime;  // shared

  // Layers and data sets.
  Method<void(HostObject)> setXData;
  Method<void(int32_t)> setLineWidth;
  Method<HostObject(HostObject, int32_t, HostObject)> addDataSet;
  Method<void(int32_t, int32_t, int32_t, int32_t, int32_t)> setDataSymbol;

  // Axes.
  Method<void(int32_t, int32_t)> setTickDensity;
  Method<HostObject(HostObject, double, int32_t, double)> setLabelStyle;
  Method<void(int32_t)> setWidth;
  Method<HostObject(HostObject, HostObject, double, int32_t)> setTitle;
  Method<void(double, double, double, double)> setDateScale;
  Method<void(double, double, double, double)> setLinearScale;
  Method<void(bool, bool)> setRounding;
  Method<double()> getMinValue;
  Method<double()> getMaxValue;

  // The view-port manager.
  Method<void()> ViewPortManagerConstructor;
  Method<void(double)> setViewPortLeft;
  Method<void(double)> setViewPortTop;
  Method<void(double)> setViewPortWidth;
  Method<void(double)> setViewPortHeight;
  Method<double()> getViewPortLeft;
  Method<double()> getViewPortTop;
  Method<double()> getViewPortWidth;
  Method<double()> getViewPortHeight;
  Method<void()> validateViewPort;
  Method<void(HostObject)> setChartMetrics;
  Method<void()> startDrag;
  Method<bool(int32_t, int32_t, int32_t)> dragTo;
  Method<bool(int32_t)> canZoomIn;
  Method<bool(int32_t)> canZoomOut;
  Method<bool(int32_t, int32_t, int32_t, double)> zoomAt;
  Method<bool(int32_t, int32_t, int32_t, int32_t, int32_t)> zoomTo;
};

void BindChartMembers();
void ReleaseChartMembers();

}  // namespace marvist
