// The plot tab's chart: a new chart of every shown series per draw, built
// through the chart plug-in's members, rendered and drawn into the canvas.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/daterange/NumericValidator.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "app/ui/plot/LegendPlace.h"
#include "app/ui/plot/VisibleSamples.h"
#include "app/ui/plot/containerPlot.h"
#include "framework/core/Format.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"

namespace marvist {

namespace {

using fw::plugin::MakeDoubleArray;
using fw::plugin::MakeString;

// The chart image and its fixed settings.
constexpr int32_t kChartWidth = 700;
constexpr int32_t kChartHeight = 325;
constexpr int32_t kBackgroundColor = static_cast<int32_t>(0xFFFF0000u);  // palette entry 0
constexpr int32_t kTransparent = static_cast<int32_t>(0xFF000000u);
constexpr int32_t kTextColor = static_cast<int32_t>(0xFFFF0002u);  // palette entry 2
constexpr int32_t kPlotLeft = 65, kPlotTop = 25, kPlotWidth = 600, kPlotHeight = 175;
constexpr int32_t kLineWidth = 2;
constexpr int32_t kSymbolSize = 4;
constexpr int32_t kX1MarkerColor = 0xFF0000;
constexpr int32_t kX2MarkerColor = 0xFF8000;
// The legend's place below the plot area, where its entries fit there.
constexpr LegendPosition kLegendPlace = {250, 225};
// More entries than the chart's named series, eleven at most.
constexpr int32_t kMaxLegendEntries = 16;

// Sets a flag for the life of the guard.
class FlagWhile {
 public:
  explicit FlagWhile(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~FlagWhile() { flag_ = was_; }
  FlagWhile(const FlagWhile&) = delete;
  FlagWhile& operator=(const FlagWhile&) = delete;

 private:
  bool& flag_;
  bool was_;
};

// Lays the chart's legend out and moves it where the part of the chart shown,
// shownWidth by shownHeight from its top-left corner, holds every entry;
// returns how far it moved up from its usual place.
int32_t PlaceLegend(const ChartMembers& m, const HostObject& chart, int32_t shownWidth, int32_t shownHeight) {
  const HostObject legend = m.layoutLegend(chart);
  if (!legend) return 0;
  std::vector<PixelRect> entries;
  for (int32_t i = 0; i < kMaxLegendEntries; ++i) {
    const std::optional<std::string> hotSpot = fw::plugin::StringBytes(m.getImageCoor(legend, i, 0, 0));
    const std::optional<PixelRect> rect = hotSpot ? HotSpotRect(*hotSpot) : std::nullopt;
    if (!rect) break;
    entries.push_back(*rect);
  }
  const LegendPosition at = LegendPlace(entries, kLegendPlace, shownWidth, shownHeight);
  m.setPos(legend, at.x, at.y);
  return std::max(0, kLegendPlace.y - at.y);
}

}  // namespace

void containerPlot::Draw(fw::Graphics& g) {
  const ChartMembers& m = ChartMembers::Bound();
  // 1. The view port, clamped into the full range.
  m.validateViewPort(Viewport);
  const double left = m.getViewPortLeft(Viewport), width = m.getViewPortWidth(Viewport);
  const double top = m.getViewPortTop(Viewport), height = m.getViewPortHeight(Viewport);

  // What this draw shows, and the scales it fixes (steps 11 and 12 set them
  // on the axes): the x range of the view port's part of the shown grid, or
  // of the manual fields; the y range of the view port's part of the
  // recorded range, or of the fields. A first layout fixes no y range.
  const std::vector<ShownSeries> shown = SeriesShown();
  const bool adcpShown = std::any_of(shown.begin(), shown.end(), [](const ShownSeries& s) { return s.adcp; });
  const bool pHShown = std::any_of(shown.begin(), shown.end(), [](const ShownSeries& s) { return !s.adcp && !s.ctd; });
  const bool ctdShown = std::any_of(shown.begin(), shown.end(), [](const ShownSeries& s) { return s.ctd; });
  const DoubleArray& dates = adcpShown ? ADCPGrid() : PHGrid();
  std::optional<std::pair<double, double>> viewRange;
  if (dates.Count() > 0) {
    const double firstDate = dates[0], span = dates[dates.Ubound()] - firstDate;
    viewRange = {firstDate + span * left, firstDate + span * (left + width)};
  }
  const bool firstLayout = MinY == 0.0 && MaxY == 0.0;
  const bool manual = !firstLayout && !chkAutoscale->Value();
  std::optional<std::pair<double, double>> manualRange;
  if (manual) {
    // Text that holds no date leaves the x range of the view port.
    const std::optional<double> start = ConvertSQLDateStringToQmChartTime(vtxtStart->Text());
    const std::optional<double> end = ConvertSQLDateStringToQmChartTime(vtxtEnd->Text());
    if (start && end) manualRange = {*start, *end};
  }
  const double range = MaxY - MinY;
  const double autoMax = MaxY - range * top, autoMin = MaxY - range * (top + height);
  // A limit field that holds no finite number leaves its limit in place.
  const auto limit = [](const ValidatingTextField& field, const YLimit& kept) {
    const std::string text = field.Text();
    if (IsFiniteNumber(text)) return fw::CDbl(text);
    return field.HasFocus() ? kept.beforeEdit : kept.shown;
  };
  const double manualMin = limit(*vtxtYMin, yMin_), manualMax = limit(*vtxtYMax, yMax_);
  std::optional<PlotScales> scales;
  if (const auto x = manualRange ? manualRange : viewRange; x && !firstLayout) {
    scales = PlotScales{x->first, x->second, kPlotWidth, std::nullopt, std::nullopt, kPlotHeight};
    scales->yLower = manual ? manualMin : autoMin;
    scales->yUpper = manual ? manualMax : autoMax;
  }
  std::vector<const DoubleArray*> pHValues, adcpValues;
  for (const ShownSeries& series : shown) (series.adcp ? adcpValues : pHValues).push_back(series.values.get());
  const VisibleSamples pHSamples(PHGrid(), pHValues, scales), adcpSamples(ADCPGrid(), adcpValues, scales);

  // 2. A new chart; the previous one goes with its layers, axes and legend.
  Chart = m.New("VxXYChartQb");
  m.XYChartConstructor(Chart, kChartWidth, kChartHeight, kBackgroundColor, kTransparent, 0);

  // 3. The plot area on a vertical gradient, the layers cut at its border.
  const int32_t gradient = m.linearGradientColor(Chart, 0, 55, 0, 335, 0xF9FCFF, 0xAACCFF, false);
  const auto plotArea = [&](int32_t height) {
    m.setPlotArea(Chart, kPlotLeft, kPlotTop, kPlotWidth, height, gradient, -1, kTransparent, 0xFFFFFF,
                  kTransparent);
  };
  plotArea(kPlotHeight);
  m.setClipping(Chart, 0);

  // 4. The pH/CTD layer and the ADCP layer.
  const HostObject first = m.addLineLayer(Chart, 0, 0);
  m.setXData(first, MakeDoubleArray(pHSamples.Of(PHGrid())));
  const HostObject second = m.addLineLayer(Chart, 0, 0);
  m.setXData(second, MakeDoubleArray(adcpSamples.Of(ADCPGrid())));
  m.setLineWidth(first, kLineWidth);
  m.setLineWidth(second, kLineWidth);

  // 5 to 7. The series shown.
  for (const ShownSeries& series : shown) {
    const VisibleSamples& samples = series.adcp ? adcpSamples : pHSamples;
    const HostObject dataSet = m.addDataSet(series.adcp ? second : first, MakeDoubleArray(samples.Of(*series.values)),
                                            series.color, MakeString(series.name));
    m.setDataSymbol(dataSet, series.symbol, kSymbolSize, -1, -1, 1);
  }

  // 8. The legend in a row below the plot area. It is laid out from the
  // chart's left edge, so that its row wraps only where the chart's whole
  // width is too narrow; the output step moves it to its place.
  m.setBackground(m.addLegend(Chart, 0, kLegendPlace.y, false, MakeString("arialbd.ttf"), 10), kTransparent, -1, 0);

  // 9. Axes.
  const HostObject xAxis = m.xAxis(Chart), xAxis2 = m.xAxis2(Chart), yAxis = m.yAxis(Chart);
  m.setTickDensity(yAxis, 30, -1);
  for (const HostObject& axis : {xAxis, xAxis2, yAxis}) {
    m.setLabelStyle(axis, MakeString("arialbd.ttf"), 8, kTextColor, 0);
  }
  for (const HostObject& axis : {xAxis, xAxis2, yAxis}) m.setWidth(axis, 2);

  // 10. The y-axis title; empty when neither pH nor CTD is shown.
  std::string title = pHShown ? "pH" : "";
  if (ctdShown) title += ", Temp(C)";
  m.setTitle(yAxis, MakeString(title), MakeString("arialbi.ttf"), 10, kTextColor);

  // 11. The x range: the view port's part of the shown grid.
  if (viewRange) m.setDateScale(xAxis, viewRange->first, viewRange->second, 0, 0);

  // 12. The y range: a first layout records the full range; autoscale shows
  // the view port's part of it; manual mode takes the four fields.
  {
    const FlagWhile writing(drawing_);
    const auto anyNumber = [&shown] {
      for (const ShownSeries& series : shown) {
        for (const double v : *series.values) {
          if (v == v) return true;
        }
      }
      return false;
    };
    if (firstLayout && !anyNumber()) {
      // Series whose every value is no number give the axis no range: it
      // shows no numbers, and neither do the fields. Nothing is recorded, so
      // the next draw lays the chart out afresh.
      m.layoutAxes(Chart);
      WriteYField(*vtxtYMax, "");
      WriteYField(*vtxtYMin, "");
    } else if (firstLayout) {
      m.layoutAxes(Chart);
      MinY = m.getMinValue(yAxis);
      MaxY = m.getMaxValue(yAxis);
      yMin_.shown = MinY;
      yMax_.shown = MaxY;
      WriteYField(*vtxtYMax, fw::FieldStr(MaxY));
      WriteYField(*vtxtYMin, fw::FieldStr(MinY));
    } else if (!manual) {
      ScaleMax = autoMax;
      ScaleMin = autoMin;
      yMin_.shown = ScaleMin;
      yMax_.shown = ScaleMax;
      WriteYField(*vtxtYMax, fw::FieldStr(ScaleMax));
      WriteYField(*vtxtYMin, fw::FieldStr(ScaleMin));
      m.setLinearScale(yAxis, ScaleMin, ScaleMax, 0, 0);
      m.setRounding(yAxis, false, false);
    } else {
      if (manualRange) m.setDateScale(xAxis, manualRange->first, manualRange->second, 0, 0);
      yMin_.shown = manualMin;
      yMax_.shown = manualMax;
      m.setLinearScale(yAxis, manualMin, manualMax, 0, 0);
      m.setRounding(yAxis, false, false);
    }
  }

  // 13. The selection markers over the recorded range, nameless.
  const auto marker = [&](double x, int32_t color) {
    const HostObject layer = m.addLineLayer(Chart, 0, 0);
    m.setXData(layer, MakeDoubleArray(std::vector<double>{x, x}));
    m.setLineWidth(layer, kLineWidth);
    m.addDataSet(layer, MakeDoubleArray(std::vector<double>{MinY, MaxY}), color, MakeString(""));
  };
  if (pHShown || ctdShown) marker(SelectedPointX1Value, kX1MarkerColor);
  if (adcpShown) marker(SelectedPointX2Value, kX2MarkerColor);

  // 14. The picture at (0, 0); the canvas shows its top rows, and the legend
  // has each entry there. A failed rendering leaves the canvas empty rather
  // than showing an old chart.
  // Where the legend's rows need to move up to show, the plot area's bottom
  // rises with them, so that the x axis's labels stay above the legend
  // rather than under it. The axes are laid out again then: a range a first
  // layout recorded is kept as it stands in the fields.
  const int32_t raised = PlaceLegend(m, Chart, std::min(kChartWidth, g.Width()), std::min(kChartHeight, g.Height()));
  if (raised > 0) {
    if (firstLayout && !(MinY == 0.0 && MaxY == 0.0)) {
      m.setLinearScale(yAxis, MinY, MaxY, 0, 0);
      m.setRounding(yAxis, false, false);
    }
    plotArea(std::max(1, kPlotHeight - raised));
  }
  const HostObject picture = m.makeChartPicture(Chart);
  LastPicture = fw::Picture::FromPixels(fw::plugin::PictureWidth(picture), fw::plugin::PictureHeight(picture),
                                        [&](int32_t y) { return fw::plugin::PictureRow(picture, y); });
  if (LastPicture != nullptr) {
    g.DrawPicture(*LastPicture, 0, 0);
  } else {
    g.ClearRect(0, 0, g.Width(), g.Height());
  }
  m.setChartMetrics(Viewport, m.getChartMetrics(Chart));
}

void containerPlot::WriteYField(ValidatingTextField& field, const std::string& text) {
  if (field.Text() != text) field.SetText(text);
}

void containerPlot::redrawPlot() {
  if (canvasPlot == nullptr) return;
  Draw(canvasPlot->Graphics());
}

void containerPlot::canvasPlot_Paint(fw::Graphics& g) {
  Draw(g);
  lbDataX1->InvalidateCell(-1, -1);
  lbDataX2->InvalidateCell(-1, -1);
}

void containerPlot::canvasPlot_Open() {
  canvasPlot->SetMouseCursor(fw::MouseCursor::StandardPointer);
  ToolPointPicker->SetValue(true);
  if (lbDataX1->ListCount() == 0 || lbDataX2->ListCount() == 0) updateListBoxCells();
}

}  // namespace marvist
