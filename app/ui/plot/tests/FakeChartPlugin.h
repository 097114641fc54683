/*
 * Entry keeps the host's resolver and registers the class tables, and from then on the host calls
 * these functions for the chart objects the tab makes. Each model object is owned by the one
 * State; a host object carries just a pointer to its model, which DataOf finds through the data
 * offset of its root class. Drawing and zoom calls first or last leave a text in the call list and
 * change the model, while plain reads such as getXCoor, canZoomIn and getViewPortLeft leave no
 * text. Host services are looked up by name through the resolver, so Entry must run before any
 * host string, array or object is touched.
 */
#pragma once
// A recording stand-in for the chart plug-in, written against PluginApi.h
// alone: it registers the classes and declaration texts the plot tab binds,
// records every call as text ("zoomAt(2,367,114,2)"; arrays as "#count",
// texts quoted) and keeps a small model of what was called, so that tests
// read the chart a draw built: its plot area, layers, data sets, axes and
// legend. Its view-port manager follows the rules the workbench relies on
// (zoom about the point under a pixel, zoom to a rectangle, drag, limits
// 0.01 and 1), its axes scale to their data or to the limits given, and
// getXCoor maps linearly over the plot area; pictures are blank.
//
// Use: PluginHost::FromEntry(&fakechart::Entry); fakechart::Reset() between
// tests.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/plugin/PluginApi.h"

namespace fakechart {

// One series as addDataSet received it; the symbol fields stay 0 until setDataSymbol is called on
// it.
struct DataSet {
  std::vector<double> values;
  int32_t color = 0;
  std::string name;
  int32_t symbol = 0, symbolSize = 0;
};

// The x values serve all data sets of the layer. The data sets are owned by State, so these
// pointers hold until Reset.
struct Layer {
  std::vector<double> x;
  int32_t lineWidth = 1;
  std::vector<DataSet*> dataSets;
};

// Once fixed is set, Range answers with lower and upper and ignores the data; date tells whether
// the latest limits came from setDateScale or setLinearScale.
struct Axis {
  bool fixed = false, date = false, rounding = true;
  double lower = 0, upper = 0;
  std::string title, titleFont, labelFont;
  int32_t width = 1, tickDensity = 0;
};

struct Chart {
  int32_t width = 0, height = 0;
  int32_t plotLeft = 0, plotTop = 0, plotWidth = 0, plotHeight = 0, plotBackground = 0, hGrid = 0;
  std::vector<int32_t> gradient;  // startX, startY, endX, endY, startColor, endColor
  std::vector<Layer*> layers;
  Axis x, y;  // the second x axis is the first's range
  int32_t legendX = -1, legendY = -1;
  bool legendVertical = true;
  std::string legendFont;
  int32_t legendBackground = 0;
  // Set by layoutAxes for tests to check; Range and getXCoor do not wait for it.
  bool laidOut = false;

  // The range of an axis: its limits, else its data's numbers.
  std::pair<double, double> Range(bool vertical) const {
    const Axis& a = vertical ? y : x;
    // Limits win over the data and are returned as given, without rounding or reordering.
    if (a.fixed) return {a.lower, a.upper};
    double lo = 0, hi = 0;
    bool any = false;
    for (const Layer* l : layers) {
      std::vector<double> values;
      if (vertical) {
        for (const DataSet* d : l->dataSets) values.insert(values.end(), d->values.begin(), d->values.end());
      } else if (!l->dataSets.empty()) {
        // The x values of a layer without data sets do not widen the axis.
        values = l->x;
      }
      for (double v : values) {
        // Without this skip a leading NaN would stay as both ends, because comparisons with it are
        // false.
        if (std::isnan(v)) continue;  // a missing value, as the library takes it
        // The first number sets both ends, so the starting 0 does not pull the range: 5, 3, 8
        // gives 3 to 8, not 0 to 8.
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
      }
    }
    // With no numbers at all this is 0 to 0, which getXCoor treats as an axis without width.
    return {lo, hi};
  }
};

// Position and size are fractions of the full chart, 0 to 1, starting with everything in view. The
// v fields are the plot area in pixels from setChartMetrics; while vw or vh is 0, zooming and
// dragging do nothing in that direction. The origin fields hold the position at startDrag.
struct ViewPort {
  double left = 0, top = 0, width = 1, height = 1;
  double originLeft = 0, originTop = 0;
  double vl = 0, vt = 0, vw = 0, vh = 0;
};

// Sole owner of the models. They sit behind unique_ptr so that their addresses stay put when a
// vector grows, since host objects, charts and layers keep raw pointers to them.
struct State {
  std::vector<std::string> calls;
  std::vector<std::unique_ptr<Chart>> charts;
  std::vector<std::unique_ptr<Layer>> layers;
  std::vector<std::unique_ptr<DataSet>> dataSets;
  std::vector<std::unique_ptr<ViewPort>> viewPorts;
  PluginResolver resolver = nullptr;
};

// The static lives in an inline function, so all sources that include this header share one state.
inline State& S() {
  static State state;
  return state;
}
// The resolver is carried over because Entry alone sets it, and Service would otherwise call a
// null pointer. The models are destroyed, so a host object made before Reset must not be used
// after it.
inline void Reset() {
  PluginResolver r = S().resolver;
  S() = State();
  S().resolver = r;
}
inline const std::vector<std::string>& Calls() { return S().calls; }
// Unlike Reset this keeps the models, so a test can clear the list after the set-up draw and go on
// with the same chart and view port.
inline void ClearCalls() { S().calls.clear(); }
// The calls whose text starts with the prefix ("zoomAt(").
inline std::vector<std::string> CallsOf(const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& c : S().calls) {
    // Matches at position 0 only. Include the bracket in the prefix, as "zoom" would match both
    // zoomAt and zoomTo.
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  }
  return out;
}
inline int64_t Count(const std::string& prefix) { return static_cast<int64_t>(CallsOf(prefix).size()); }
// The chart of the latest Constructor call.
inline const Chart& LastChart() { return *S().charts.back(); }

// The cast is not checked, so Proc must be the type that belongs to the name. The result is called
// without a null test, so the host must offer each service used here.
template <class Proc>
Proc Service(const char* name) {
  return reinterpret_cast<Proc>(S().resolver(name));
}

// ---- recording ----

inline std::string Text(double v) {
  char buffer[40];
  // Whole numbers print without a decimal point and up to 15 digits without an exponent: 2.0
  // becomes "2", 0.5 stays "0.5", 63424166400.0 becomes "63424166400". Expected texts in tests
  // must follow this form.
  std::snprintf(buffer, sizeof buffer, "%.15g", v);
  return buffer;
}
inline std::string Text(int32_t v) { return std::to_string(v); }
// Chosen by the argument's type, so a flag must reach it as PluginBoolean; widened to int32_t it
// would print as a number.
inline std::string Text(PluginBoolean v) { return v ? "true" : "false"; }
inline void Record(const std::string& name, const std::vector<std::string>& args) {
  std::string line = name + "(";
  // The comma goes before each argument but the first; a call without arguments is recorded as
  // "layoutAxes()".
  for (size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + args[i];
  S().calls.push_back(line + ")");
}

// ---- host values ----

inline std::vector<double> Doubles(PluginObject array) {
  if (array == nullptr) return {};
  const int32_t ubound = Service<RuntimeUBoundProc>("RuntimeUBound")(array);
  // An empty array may have no elements at all.
  if (ubound < 0) return {};
  const auto* items = static_cast<const double*>(array->arrayElements);
  // The upper bound is the last index, so a bound of 2 means three elements. They are copied, so
  // the model does not depend on the host array's lifetime.
  return std::vector<double>(items, items + (ubound + 1));
}
inline std::string String(PluginObject text) {
  if (text == nullptr) return "";
  int32_t length = 0;
  const char* bytes = Service<getHostStringDataProc>("getHostStringData")(text, &length);
  // The length comes from the host, so a zero byte inside the text does not cut it short. A null
  // text or null data reads as empty.
  return bytes ? std::string(bytes, static_cast<size_t>(length)) : "";
}
// Built by appending: GCC 12 warns falsely about "literal" + temporary string.
inline std::string Quoted(PluginObject text) { return std::string(1, '"').append(String(text)).append(1, '"'); }
inline std::string Counted(size_t n) { return std::string(1, '#').append(std::to_string(n)); }
inline PluginObject MakeString(const std::string& s) {
  return Service<buildHostStringProc>("buildHostString")(s.data(), static_cast<int32_t>(s.size()));
}

// ---- instance data: one pointer per object, in its family's data ----

struct Families {
  // The definitions stay here after registration because DataOf reads their dataOffset at each
  // access, and Define itself does not set that field.
  PluginClassDefinition chart{}, xyChart{}, layer{}, lineLayer{}, dataSet{}, axis{}, box{}, textBox{}, legend{},
      plotArea{}, viewPort{};
  std::vector<std::vector<PluginMethodDefinition>> tables;  // the methods registered, per class
};
inline Families& F() {
  static Families f;
  return f;
}
template <class T>
T*& DataOf(PluginObject self, const PluginClassDefinition& root) {
  // The slot lies dataOffset bytes into the object and holds a T pointer. Returning a reference
  // lets the same call read the slot or fill it. The root must be the class that has the data, so
  // an XY chart goes through F().chart, and T must match what was stored there: a box slot, for
  // example, holds a Chart.
  return *reinterpret_cast<T**>(reinterpret_cast<char*>(self) + root.dataOffset);
}
// Dereferences the slot, so the object's constructor must have filled it; the same holds for the
// two accessors below.
inline Chart& ChartOf(PluginObject self) { return *DataOf<Chart>(self, F().chart); }
inline Layer& LayerOf(PluginObject self) { return *DataOf<Layer>(self, F().layer); }
inline ViewPort& PortOf(PluginObject self) { return *DataOf<ViewPort>(self, F().viewPort); }
// An axis object holds its chart's axis; the second x axis is marked in its low bit.
inline Axis& AxisOf(PluginObject self) {
  // An Axis contains doubles and strings, so its address is even and the low bit is free for the
  // mark. Clearing it makes xAxis and xAxis2 reach the same Axis, and a scale set through one is
  // read through the other.
  auto bits = reinterpret_cast<uintptr_t>(DataOf<Axis>(self, F().axis));
  return *reinterpret_cast<Axis*>(bits & ~uintptr_t{1});
}

// Makes the host object alone; the caller fills its slot through DataOf when the class family has
// a model.
inline PluginObject New(const char* className) {
  return Service<PluginNewInstanceProc>("PluginNewInstance")(className);
}

// ---- charts ----

inline void XYChartConstructor(PluginObject self, int32_t w, int32_t h, int32_t bg, int32_t edge, int32_t raised) {
  // Recorded under the name "XYChart", not "Constructor", so a test counts draws with
  // Count("XYChart(").
  Record("XYChart", {Text(w), Text(h), Text(bg), Text(edge), Text(raised)});
  S().charts.push_back(std::make_unique<Chart>());
  Chart* c = S().charts.back().get();
  c->width = w;
  c->height = h;
  // The slot belongs to the base chart class, which lets methods declared there and on the XY
  // chart find the same model.
  DataOf<Chart>(self, F().chart) = c;
}
inline int32_t linearGradientColor(PluginObject self, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t c0,
                                   int32_t c1, PluginBoolean periodic) {
  Record("linearGradientColor", {Text(x0), Text(y0), Text(x1), Text(y1), Text(c0), Text(c1), Text(periodic)});
  ChartOf(self).gradient = {x0, y0, x1, y1, c0, c1};
  // The number does not depend on the arguments. As a signed integer it is -131072, which is the
  // text to expect when it is passed on as the background of setPlotArea.
  return static_cast<int32_t>(0xFFFE0000u);  // the first dynamic colour
}
inline PluginObject setPlotArea(PluginObject self, int32_t x, int32_t y, int32_t w, int32_t h, int32_t bg,
                                int32_t alt, int32_t edge, int32_t hGrid, int32_t vGrid) {
  Record("setPlotArea", {Text(x), Text(y), Text(w), Text(h), Text(bg), Text(alt), Text(edge), Text(hGrid), Text(vGrid)});
  Chart& c = ChartOf(self);
  c.plotLeft = x;
  c.plotTop = y;
  c.plotWidth = w;
  c.plotHeight = h;
  c.plotBackground = bg;
  c.hGrid = hGrid;
  // The plot area object gets no model pointer, since its class is registered without methods; the
  // values are kept on the chart.
  return New("VxPlotAreaQb");
}
inline void setClipping(PluginObject, int32_t margin) { Record("setClipping", {Text(margin)}); }
inline PluginObject addLineLayer(PluginObject self, int32_t method, int32_t depth) {
  Record("addLineLayer", {Text(method), Text(depth)});
  S().layers.push_back(std::make_unique<Layer>());
  ChartOf(self).layers.push_back(S().layers.back().get());
  PluginObject layer = New("VxLineLayerQb");
  // The slot is declared by VxLayerQb, the parent of the line layer, hence F().layer and not
  // F().lineLayer.
  DataOf<Layer>(layer, F().layer) = S().layers.back().get();
  return layer;
}
inline PluginObject AxisObject(Axis* axis, bool second) {
  PluginObject object = New("VxAxisQb");
  // The pointer goes into the chart itself, so each call makes a new host object that shows the
  // same axis. The low bit marks the second x axis, and AxisOf must strip it before use.
  DataOf<Axis>(object, F().axis) = reinterpret_cast<Axis*>(reinterpret_cast<uintptr_t>(axis) | (second ? 1 : 0));
  return object;
}
inline PluginObject xAxis(PluginObject self) { return AxisObject(&ChartOf(self).x, false); }
inline PluginObject xAxis2(PluginObject self) { return AxisObject(&ChartOf(self).x, true); }
inline PluginObject yAxis(PluginObject self) { return AxisObject(&ChartOf(self).y, false); }
inline void layoutAxes(PluginObject self) {
  Record("layoutAxes", {});
  ChartOf(self).laidOut = true;
}
inline int32_t getXCoor(PluginObject self, double v) {
  const Chart& c = ChartOf(self);
  const auto [lo, hi] = c.Range(false);
  // Avoids dividing by zero. Both ends of the axis then map to the same pixel, so TimeAtPixel
  // returns no time and the selected point stays.
  if (hi == lo) return c.plotLeft;
  // With a range of 0 to 10, a left edge of 50 and a width of 400, the value 2.5 maps to 50 + 0.25
  // * 400 = 150. Values outside the range map outside the plot area.
  return c.plotLeft + static_cast<int32_t>(std::lround((v - lo) / (hi - lo) * c.plotWidth));
}
inline PluginObject addLegend(PluginObject self, int32_t x, int32_t y, PluginBoolean vertical, PluginObject font,
                              double size) {
  Record("addLegend", {Text(x), Text(y), Text(vertical), Quoted(font), Text(size)});
  Chart& c = ChartOf(self);
  c.legendX = x;
  c.legendY = y;
  c.legendVertical = vertical != 0;
  c.legendFont = String(font);
  PluginObject legend = New("VxLegendBoxQb");
  // A legend has no model of its own: its slot holds the chart, and the box methods write the
  // chart's legend fields.
  DataOf<Chart>(legend, F().box) = &c;
  return legend;
}
inline void setBackground(PluginObject self, int32_t color, int32_t edge, int32_t raised) {
  Record("setBackground", {Text(color), Text(edge), Text(raised)});
  // Reads the box slot as a chart, so the box must come from addLegend or layoutLegend.
  DataOf<Chart>(self, F().box)->legendBackground = color;
}
// The chart's legend (a new view of it); it has no entries to map.
inline PluginObject layoutLegend(PluginObject self) {
  Record("layoutLegend", {});
  PluginObject legend = New("VxLegendBoxQb");
  // Points at the same chart as the object from addLegend, so setPos through either one moves the
  // same legend.
  DataOf<Chart>(legend, F().box) = &ChartOf(self);
  return legend;
}
inline PluginObject getImageCoor(PluginObject, int32_t item, int32_t dx, int32_t dy) {
  Record("getImageCoor", {Text(item), Text(dx), Text(dy)});
  // A null host string, which String in this header reads as empty.
  return nullptr;
}
inline void setPos(PluginObject self, int32_t x, int32_t y) {
  Record("setPos", {Text(x), Text(y)});
  Chart& c = *DataOf<Chart>(self, F().box);
  c.legendX = x;
  c.legendY = y;
}
inline PluginObject makeChartPicture(PluginObject self) {
  Record("makeChartPicture", {});
  const Chart& c = ChartOf(self);
  return Service<newPictureProc>("newPicture")(c.width, c.height, 32);
}
inline PluginObject getChartMetrics(PluginObject self) {
  const Chart& c = ChartOf(self);
  // The same key=value text that setChartMetrics takes apart. The plot area values go in as whole
  // pixels; w and h are written too, but the view port does not use them.
  return MakeString("w=" + Text(c.width) + "&h=" + Text(c.height) + "&vl=" + Text(c.plotLeft) +
                    "&vt=" + Text(c.plotTop) + "&vw=" + Text(c.plotWidth) + "&vh=" + Text(c.plotHeight));
}
// Days before 0001-01-01, in the proleptic Gregorian calendar, times 86400.
inline double chartTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
  // Days before each month in a common year; the month must be 1 to 12, as it is not checked.
  static const int64_t before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const int64_t y = year - 1;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The leap day of the year itself counts only after February. For 2010-11-01, y is 2009: 733285
  // + 502 - 20 + 5 + 304 gives 734076 days, and times 86400 that is 63424166400, the value the
  // binding test expects.
  const int64_t days = 365 * y + y / 4 - y / 100 + y / 400 + before[month - 1] + (leap && month > 2) + day - 1;
  return static_cast<double>(days * 86400 + hour * 3600 + minute * 60 + second);
}

// ---- layers and data sets ----

inline void setXData(PluginObject self, PluginObject data) {
  LayerOf(self).x = Doubles(data);
  // The model is filled first so that the count recorded is the number of values read, 0 for a
  // null array.
  Record("setXData", {Counted(LayerOf(self).x.size())});
}
inline void setLineWidth(PluginObject self, int32_t w) {
  Record("setLineWidth", {Text(w)});
  LayerOf(self).lineWidth = w;
}
inline PluginObject addDataSet(PluginObject self, PluginObject data, int32_t color, PluginObject name) {
  S().dataSets.push_back(std::make_unique<DataSet>());
  DataSet* d = S().dataSets.back().get();
  d->values = Doubles(data);
  d->color = color;
  d->name = String(name);
  // The number of values is not compared with the layer's x data, so a test that cares must
  // compare the two itself.
  Record("addDataSet", {Counted(d->values.size()), Text(color), Quoted(name)});
  LayerOf(self).dataSets.push_back(d);
  PluginObject made = New("VxDataSetQb");
  DataOf<DataSet>(made, F().dataSet) = d;
  return made;
}
inline void setDataSymbol(PluginObject self, int32_t symbol, int32_t size, int32_t fill, int32_t edge, int32_t width) {
  Record("setDataSymbol", {Text(symbol), Text(size), Text(fill), Text(edge), Text(width)});
  // Fill, edge and line width are found in the call text alone; the model keeps just the symbol
  // and its size.
  DataSet* d = DataOf<DataSet>(self, F().dataSet);
  d->symbol = symbol;
  d->symbolSize = size;
}

// ---- axes ----

inline void setTickDensity(PluginObject self, int32_t major, int32_t minor) {
  Record("setTickDensity", {Text(major), Text(minor)});
  AxisOf(self).tickDensity = major;
}
inline PluginObject setLabelStyle(PluginObject self, PluginObject font, double size, int32_t color, double angle) {
  Record("setLabelStyle", {Quoted(font), Text(size), Text(color), Text(angle)});
  AxisOf(self).labelFont = String(font);
  // No text box is made: the result is null, and font size, colour and angle are found in the call
  // text alone.
  return nullptr;
}
inline void setWidth(PluginObject self, int32_t w) {
  Record("setWidth", {Text(w)});
  AxisOf(self).width = w;
}
inline PluginObject setTitle(PluginObject self, PluginObject text, PluginObject font, double size, int32_t color) {
  Record("setTitle", {Quoted(text), Quoted(font), Text(size), Text(color)});
  AxisOf(self).title = String(text);
  AxisOf(self).titleFont = String(font);
  return nullptr;
}
// Shared by both scale calls, so the latest one decides the limits and the date flag. Nothing here
// clears fixed again; an axis goes back to its data's range only with a new chart.
inline void Scale(PluginObject self, bool date, double lo, double hi) {
  Axis& a = AxisOf(self);
  a.fixed = true;
  a.date = date;
  a.lower = lo;
  a.upper = hi;
}
inline void setDateScale(PluginObject self, double lo, double hi, double major, double minor) {
  Record("setDateScale", {Text(lo), Text(hi), Text(major), Text(minor)});
  Scale(self, true, lo, hi);
}
inline void setLinearScale(PluginObject self, double lo, double hi, double major, double minor) {
  Record("setLinearScale", {Text(lo), Text(hi), Text(major), Text(minor)});
  Scale(self, false, lo, hi);
}
inline void setRounding(PluginObject self, PluginBoolean lo, PluginBoolean hi) {
  Record("setRounding", {Text(lo), Text(hi)});
  // One flag for both ends: true when either end is to be rounded. Range does not apply it.
  AxisOf(self).rounding = lo || hi;
}
// The chart owning an axis: the one whose x or y member it is.
inline const Chart* ChartOfAxis(const Axis& a) {
  for (const auto& c : S().charts) {
    // Compares addresses, not contents, so two charts with equal axes are told apart. The second x
    // axis is found through x, as it shares that Axis.
    if (&c->x == &a || &c->y == &a) return c.get();
  }
  return nullptr;
}
inline double getMinValue(PluginObject self) {
  const Axis& a = AxisOf(self);
  const Chart* c = ChartOfAxis(a);
  // The address test tells Range which direction is asked for. This is the same range getXCoor
  // maps, so TimeAtPixel can turn a pixel back into a time to within a pixel's rounding. An axis
  // whose chart is not found gives 0.
  return c ? c->Range(&c->y == &a).first : 0;
}
inline double getMaxValue(PluginObject self) {
  const Axis& a = AxisOf(self);
  const Chart* c = ChartOfAxis(a);
  return c ? c->Range(&c->y == &a).second : 0;
}

// ---- the view-port manager ----

constexpr double kZoomInLimit = 0.01, kZoomOutLimit = 1;

inline void ViewPortConstructor(PluginObject self) {
  S().viewPorts.push_back(std::make_unique<ViewPort>());
  DataOf<ViewPort>(self, F().viewPort) = S().viewPorts.back().get();
}
// The setters store the value unchecked; validateViewPort brings it into range afterwards.
inline void setViewPortLeft(PluginObject self, double v) { PortOf(self).left = v; }
inline void setViewPortTop(PluginObject self, double v) { PortOf(self).top = v; }
inline void setViewPortWidth(PluginObject self, double v) { PortOf(self).width = v; }
inline void setViewPortHeight(PluginObject self, double v) { PortOf(self).height = v; }
inline double getViewPortLeft(PluginObject self) { return PortOf(self).left; }
inline double getViewPortTop(PluginObject self) { return PortOf(self).top; }
inline double getViewPortWidth(PluginObject self) { return PortOf(self).width; }
inline double getViewPortHeight(PluginObject self) { return PortOf(self).height; }
inline void validateViewPort(PluginObject self) {
  ViewPort& p = PortOf(self);
  // Sizes come first because they set how far the position may go: a width of 0.5 with left 0.8
  // ends at left 0.5. A size may go down to 0 here, while Place keeps at least 0.01.
  p.width = std::clamp(p.width, 0.0, 1.0);
  p.height = std::clamp(p.height, 0.0, 1.0);
  p.left = std::clamp(p.left, 0.0, 1.0 - p.width);
  p.top = std::clamp(p.top, 0.0, 1.0 - p.height);
}
inline void setChartMetrics(PluginObject self, PluginObject metrics) {
  ViewPort& p = PortOf(self);
  const std::string text = String(metrics);
  std::map<std::string, double> fields;
  size_t at = 0;
  // The test allows at to equal the length, so an empty text or trailing separator takes one more
  // harmless pass; at then moves past the end and the loop stops.
  while (at <= text.size()) {
    const size_t end = std::min(text.find('&', at), text.size());
    const std::string field = text.substr(at, end - at);
    const size_t eq = field.find('=');
    // atof gives 0 for text that is not a number, and a field without an equals sign is skipped.
    if (eq != std::string::npos) fields[field.substr(0, eq)] = std::atof(field.c_str() + eq + 1);
    at = end + 1;
  }
  // A missing key reads as 0 through the map, and a zero vw or vh switches off zooming and
  // dragging in that direction.
  p.vl = fields["vl"];
  p.vt = fields["vt"];
  p.vw = fields["vw"];
  p.vh = fields["vh"];
}
inline void startDrag(PluginObject self) {
  Record("startDrag", {});
  ViewPort& p = PortOf(self);
  // dragTo measures from this position, so call startDrag at the press; the sizes are not saved
  // because a drag keeps them.
  p.originLeft = p.left;
  p.originTop = p.top;
}
// Sets (position, size) of one direction; true when either changed.
inline bool Place(double& position, double& size, double newPosition, double newSize) {
  // The size is limited first, which keeps 1 - newSize at 0 or above as the clamp of the position
  // needs.
  newSize = std::clamp(newSize, kZoomInLimit, kZoomOutLimit);
  newPosition = std::clamp(newPosition, 0.0, 1.0 - newSize);
  // Compared after limiting and before storing, so a drag against the edge reports no change and
  // the tab does not refresh.
  const bool changed = newPosition != position || newSize != size;
  position = newPosition;
  size = newSize;
  return changed;
}
inline PluginBoolean dragTo(PluginObject self, int32_t direction, int32_t x, int32_t y) {
  Record("dragTo", {Text(direction), Text(x), Text(y)});
  ViewPort& p = PortOf(self);
  bool changed = false;
  // Direction 0 is horizontal, 1 vertical, and other values such as the tab's 2 are both. The
  // offset is the total since startDrag, not the last step. Pixels are scaled by the visible size:
  // 40 pixels at width 0.5 over a 400 pixel plot lower the left edge by 40 * 0.5 / 400 = 0.05.
  if (direction != 1 && p.vw > 0) changed |= Place(p.left, p.width, p.originLeft - x * p.width / p.vw, p.width);
  if (direction != 0 && p.vh > 0) changed |= Place(p.top, p.height, p.originTop - y * p.height / p.vh, p.height);
  return changed;
}
inline PluginBoolean canZoomIn(PluginObject self, int32_t direction) {
  const ViewPort& p = PortOf(self);
  // One direction with room left is enough, so a request for both is refused only when width and
  // height have both reached the limit.
  return (direction != 1 && p.width > kZoomInLimit) || (direction != 0 && p.height > kZoomInLimit);
}
inline PluginBoolean canZoomOut(PluginObject self, int32_t direction) {
  const ViewPort& p = PortOf(self);
  // False for both directions while the whole chart is in view, which makes the tab beep at a zoom
  // out on a fresh view port.
  return (direction != 1 && p.width < kZoomOutLimit) || (direction != 0 && p.height < kZoomOutLimit);
}
inline PluginBoolean zoomAt(PluginObject self, int32_t direction, int32_t x, int32_t y, double ratio) {
  Record("zoomAt", {Text(direction), Text(x), Text(y), Text(ratio)});
  ViewPort& p = PortOf(self);
  bool changed = false;
  if (direction != 1 && p.vw > 0) {
    // The point under the pixel becomes the new centre. From the full view with vl 50 and vw 400,
    // pixel 150 is at 0.25; ratio 2 gives width 0.5 and left 0. The width is limited before it is
    // halved, so the view stays centred when a limit cuts in; Place then shifts it if it would
    // leave the chart.
    const double centre = p.left + (x - p.vl) / p.vw * p.width, width = std::clamp(p.width / ratio, kZoomInLimit, 1.0);
    changed |= Place(p.left, p.width, centre - width / 2, width);
  }
  if (direction != 0 && p.vh > 0) {
    const double centre = p.top + (y - p.vt) / p.vh * p.height,
                 height = std::clamp(p.height / ratio, kZoomInLimit, 1.0);
    changed |= Place(p.top, p.height, centre - height / 2, height);
  }
  return changed;
}
inline PluginBoolean zoomTo(PluginObject self, int32_t direction, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Record("zoomTo", {Text(direction), Text(x1), Text(y1), Text(x2), Text(y2)});
  ViewPort& p = PortOf(self);
  bool changed = false;
  if (direction != 1 && p.vw > 0) {
    // The corners may come in any order. From the full view with vl 50 and vw 400, pixels 250 and
    // 150 give left 0.25 and width 0.25. A side of almost no length is widened by Place to 0.01,
    // starting from its left or top edge.
    changed |= Place(p.left, p.width, p.left + (std::min(x1, x2) - p.vl) / p.vw * p.width,
                     std::abs(x2 - x1) / p.vw * p.width);
  }
  if (direction != 0 && p.vh > 0) {
    changed |= Place(p.top, p.height, p.top + (std::min(y1, y2) - p.vt) / p.vh * p.height,
                     std::abs(y2 - y1) / p.vh * p.height);
  }
  return changed;
}

// ---- registration ----

template <class F>
void (*Fn(F f))() {
  // Drops the signature, so the declaration text beside each function in the tables must agree
  // with its real parameters and result; the compiler cannot check that.
  return reinterpret_cast<void (*)()>(f);
}

// A declaration the next registration leaves out (a plug-in that lacks a
// member the workbench binds); empty for none.
inline std::string& Omitted() {
  static std::string omitted;
  return omitted;
}

inline void Define(PluginClassDefinition& d, const char* name, const char* super, PluginMethodDefinition* methods,
                   size_t count) {
  auto& table = F().tables.emplace_back();
  for (size_t i = 0; i < count; ++i) {
    // Compares the whole declaration, so the omitted text must equal the table's entry to the
    // letter. It is read while Entry runs, so set it before registering and clear it afterwards.
    if (methods[i].declaration != Omitted()) table.push_back(methods[i]);
  }
  // Starts from a blank definition because Entry can run once per test, and values left by an
  // earlier registration must not remain.
  d = PluginClassDefinition{};
  d.version = kPluginInterfaceVersion;
  d.name = name;
  d.superName = super;
  // Only a root class asks for the one pointer of data; a subclass uses its root's slot, which is
  // why the accessors name the root.
  d.dataSize = super ? 0 : sizeof(void*);
  d.methods = table.data();
  d.methodCount = table.size();
}

inline void Entry(PluginResolver resolver) {
  // Must come first, as the Service calls below go through it.
  S().resolver = resolver;
  Service<RegisterPluginVersionProc>("RegisterPluginVersion")(kPluginInterfaceVersion);
  static PluginMethodDefinition chartMethods[] = {
      {Fn(&linearGradientColor), nullptr,
       "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, startColor as "
       "integer, endColor as integer, periodic as boolean=false) as integer",
       0},
      {Fn(&addLegend), nullptr,
       "addLegend(x as integer, y as integer, vertical as boolean=true, font as string=\"\", fontsize as "
       "double=10) as VxLegendBoxQb",
       0},
      {Fn(&layoutLegend), nullptr, "layoutLegend as VxLegendBoxQb", 0},
      {Fn(&makeChartPicture), nullptr, "makeChartPicture as picture", 0},
      {Fn(&getChartMetrics), nullptr, "getChartMetrics as string", 0},
  };
  // The definition points straight at this table, so it must be static, and Omitted does not apply
  // to it.
  static PluginMethodDefinition chartShared[] = {
      {Fn(&chartTime), nullptr,
       "chartTime(year as integer, month as integer, day as integer, hour as integer=0, minute as integer=0, "
       "second as integer=0) as double",
       0},
  };
  static PluginMethodDefinition xyMethods[] = {
      {Fn(&XYChartConstructor), nullptr,
       "Constructor(width as integer=640, height as integer=480, bgcolor as integer=&hFFFF0000, edgeColor as "
       "integer=&hFF000000, raisedEffect as integer=0)",
       0},
      {Fn(&setPlotArea), nullptr,
       "setPlotArea(x as integer, y as integer, width as integer, height as integer, bgColor as integer=&hff000000, "
       "altBgColor as integer=-1, edgeColor as integer=-1, hGridColor as integer=&hc0c0c0, vGridColor as "
       "integer=&hff000000) as VxPlotAreaQb",
       0},
      {Fn(&setClipping), nullptr, "setClipping(margin as integer=0)", 0},
      {Fn(&addLineLayer), nullptr, "addLineLayer(dataCombineMethod as integer=0, depth as integer=0) as VxLineLayerQb",
       0},
      {Fn(&xAxis), nullptr, "xAxis as VxAxisQb", 0},
      {Fn(&xAxis2), nullptr, "xAxis2 as VxAxisQb", 0},
      {Fn(&yAxis), nullptr, "yAxis as VxAxisQb", 0},
      {Fn(&layoutAxes), nullptr, "layoutAxes", 0},
      {Fn(&getXCoor), nullptr, "getXCoor(value as double) as integer", 0},
  };
  static PluginMethodDefinition layerMethods[] = {
      {Fn(&setXData), nullptr, "setXData(data() as double)", 0},
      {Fn(&setLineWidth), nullptr, "setLineWidth(w as integer)", 0},
      {Fn(&addDataSet), nullptr,
       "addDataSet(data() as double, colorvalue as integer=-1, name as string=\"\") as VxDataSetQb", 0},
  };
  static PluginMethodDefinition dataSetMethods[] = {
      {Fn(&setDataSymbol), nullptr,
       "setDataSymbol(symbol as integer, size as integer=5, fillColor as integer=-1, edgeColor as integer=-1, "
       "lineWidth as integer=1)",
       0},
  };
  static PluginMethodDefinition axisMethods[] = {
      {Fn(&setTickDensity), nullptr, "setTickDensity(majorTickSpacing as integer, minorTickSpacing as integer=-1)",
       0},
      {Fn(&setLabelStyle), nullptr,
       "setLabelStyle(font as string=\"\", fontsize as double=8, fontcolor as integer=&hffff0002, fontAngle as "
       "double=0) as VxTextBoxQb",
       0},
      {Fn(&setWidth), nullptr, "setWidth(width as integer)", 0},
      {Fn(&setTitle), nullptr,
       "setTitle(text as string, font as string=\"\", fontsize as double=8, fontcolor as integer=&hffff0002) as "
       "VxTextBoxQb",
       0},
      {Fn(&setDateScale), nullptr,
       "setDateScale(lowerLimit as double, upperLimit as double, majorTickInc as double=0, minorTickInc as "
       "double=0)",
       0},
      {Fn(&setLinearScale), nullptr,
       "setLinearScale(lowerLimit as double, upperLimit as double, majorTickInc as double=0, minorTickInc as "
       "double=0)",
       0},
      {Fn(&setRounding), nullptr, "setRounding(roundMin as boolean, roundMax as boolean)", 0},
      {Fn(&getMinValue), nullptr, "getMinValue as double", 0},
      {Fn(&getMaxValue), nullptr, "getMaxValue as double", 0},
  };
  // Declared on the box class so that the legend, two levels below it, has them as well.
  static PluginMethodDefinition boxMethods[] = {
      {Fn(&setBackground), nullptr,
       "setBackground(colorvalue as integer, edgeColor as integer=-1, raisedEffect as integer=0)", 0},
      {Fn(&setPos), nullptr, "setPos(x as integer, y as integer)", 0},
  };
  static PluginMethodDefinition legendMethods[] = {
      {Fn(&getImageCoor), nullptr,
       "getImageCoor(dataItem as integer, offsetX as integer=0, offsetY as integer=0) as string", 0},
  };
  static PluginMethodDefinition viewPortMethods[] = {
      {Fn(&ViewPortConstructor), nullptr, "Constructor", 0},
      {Fn(&setViewPortLeft), nullptr, "setViewPortLeft(value as double)", 0},
      {Fn(&setViewPortTop), nullptr, "setViewPortTop(value as double)", 0},
      {Fn(&setViewPortWidth), nullptr, "setViewPortWidth(value as double)", 0},
      {Fn(&setViewPortHeight), nullptr, "setViewPortHeight(value as double)", 0},
      {Fn(&getViewPortLeft), nullptr, "getViewPortLeft as double", 0},
      {Fn(&getViewPortTop), nullptr, "getViewPortTop as double", 0},
      {Fn(&getViewPortWidth), nullptr, "getViewPortWidth as double", 0},
      {Fn(&getViewPortHeight), nullptr, "getViewPortHeight as double", 0},
      {Fn(&validateViewPort), nullptr, "validateViewPort", 0},
      {Fn(&setChartMetrics), nullptr, "setChartMetrics(metrics as string)", 0},
      {Fn(&startDrag), nullptr, "startDrag", 0},
      {Fn(&dragTo), nullptr, "dragTo(scrollDirection as integer, x as integer, y as integer) as boolean", 0},
      {Fn(&canZoomIn), nullptr, "canZoomIn(zoomDirection as integer) as boolean", 0},
      {Fn(&canZoomOut), nullptr, "canZoomOut(zoomDirection as integer) as boolean", 0},
      {Fn(&zoomAt), nullptr,
       "zoomAt(zoomDirection as integer, x as integer, y as integer, zoomRatio as double) as boolean", 0},
      {Fn(&zoomTo), nullptr,
       "zoomTo(zoomDirection as integer, x1 as integer, y1 as integer, x2 as integer, y2 as integer) as boolean", 0},
  };
  Families& f = F();
  // Frees the tables of an earlier registration, whose definitions are then rebuilt below.
  f.tables.clear();
  // One table for each Define call below; raise the number when a class is added, so that the
  // outer vector does not grow while tables are in use.
  f.tables.reserve(11);  // the definitions point into the tables
  Define(f.chart, "VxBaseChartQb", nullptr, chartMethods, std::size(chartMethods));
  // Set after Define, which blanks the definition and would wipe these two fields.
  f.chart.sharedMethods = chartShared;
  f.chart.sharedMethodCount = std::size(chartShared);
  Define(f.xyChart, "VxXYChartQb", "VxBaseChartQb", xyMethods, std::size(xyMethods));
  Define(f.layer, "VxLayerQb", nullptr, layerMethods, std::size(layerMethods));
  Define(f.lineLayer, "VxLineLayerQb", "VxLayerQb", nullptr, 0);
  Define(f.dataSet, "VxDataSetQb", nullptr, dataSetMethods, std::size(dataSetMethods));
  Define(f.axis, "VxAxisQb", nullptr, axisMethods, std::size(axisMethods));
  Define(f.box, "VxBoxQb", nullptr, boxMethods, std::size(boxMethods));
  Define(f.textBox, "VxTextBoxQb", "VxBoxQb", nullptr, 0);
  Define(f.legend, "VxLegendBoxQb", "VxTextBoxQb", legendMethods, std::size(legendMethods));
  Define(f.plotArea, "VxPlotAreaQb", nullptr, nullptr, 0);
  Define(f.viewPort, "VxViewPortManagerQb", nullptr, viewPortMethods, std::size(viewPortMethods));
  auto registerClass = Service<PluginRegisterClassProc>("PluginRegisterClass");
  // The list keeps each parent ahead of its subclasses, for example box, text box, legend; give a
  // new class a place after its parent.
  for (PluginClassDefinition* d : {&f.chart, &f.xyChart, &f.layer, &f.lineLayer, &f.dataSet, &f.axis, &f.box,
                                   &f.textBox, &f.legend, &f.plotArea, &f.viewPort}) {
    registerClass(d);
  }
}

}  // namespace fakechart
