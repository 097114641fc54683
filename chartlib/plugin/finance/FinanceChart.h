#pragma once
// FinanceChart: the financial chart composite behind VxFinanceChartQb. One
// multi chart of a fixed width in which XY charts are stacked from top to
// bottom over the same time stamps: the main price chart and any number of
// indicator charts, with the date labels shown once, under the lowest chart.
// It owns a copy of the price and volume series, the style that every chart
// it makes receives, and those charts. It is built on the engine's C
// interface and the plug-in's bindings only.
//
// Use it in this order:
//   1. create(width), then setData and the style setters (a style is read
//      when a chart, layer or label is made; only setLogScale also changes
//      an existing main chart);
//   2. addMainChart, then the price layers and overlays on it;
//   3. the indicators, each stacking one chart under the last;
//   4. render through the multi chart (baseChart).
// Methods that act on the main chart do nothing and return null before
// addMainChart. Results are bindings owned by the composite or its charts.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chartlib/plugin/Bindings.h"
#include "chartlib/plugin/finance/Series.h"

namespace pv::plugin {

namespace finance {
struct SignalLine;
}
using finance::SeriesView;

struct FinanceChart : MultiChartBinding {
    // Null when the engine's multi chart cannot be made.
    static FinanceChart* create(int width);
    ~FinanceChart() override;

    // ---- data and style ----
    void setData(SeriesView timeStamps, SeriesView high, SeriesView low, SeriesView open, SeriesView close,
                 SeriesView volume, int extraPoints);
    void setMargins(int left, int top, int right, int bottom);
    void setPlotAreaStyle(int bgColor, int majorHGrid, int majorVGrid, int minorHGrid, int minorVGrid);
    void setPlotAreaBorder(int borderColor, int borderGap);
    void setDateLabelSpacing(int labelSpacing);
    void setLogScale(bool b);
    void setLegendStyle(const char* font, double fontSize, int fontColor, int bgColor);
    void setXAxisStyle(const char* font, double fontSize, int fontColor, double labelAngle);
    void setYAxisStyle(const char* font, double fontSize, int fontColor, int axisMargin);
    // A null text leaves its format unchanged.
    void setNumberLabelFormat(const char* format);
    void setDateLabelFormat(const char* year, const char* firstMonth, const char* otherMonth, const char* firstDay,
                            const char* otherDay, const char* firstHour, const char* otherHour);
    void setToolTipDateFormat(const char* month, const char* day, const char* hour);
    // The tool-tip date format that suits the average spacing of the time stamps.
    const std::string& getToolTipDateFormat() const;

    // ---- charts ----
    XYChartBinding* addMainChart(int height);
    XYChartBinding* addIndicator(int height);
    void addPlotAreaTitle(int alignment, const char* text);
    AxisBinding* setPercentageAxis();

    // ---- price layers, legends and tool tips ----
    LineLayerBinding* addLineIndicator(XYChartBinding* chart, SeriesView data, int color, const char* name);
    BarLayerBinding* addBarIndicator(XYChartBinding* chart, SeriesView data, int color, const char* name);
    XYChartBinding* addLineIndicator(int height, SeriesView data, int color, const char* name);
    XYChartBinding* addBarIndicator(int height, SeriesView data, int color, const char* name);
    HLOCLayerBinding* addHLOC(int upColor, int downColor);
    CandleStickLayerBinding* addCandleStick(int upColor, int downColor);
    BarLayerBinding* addVolBars(XYChartBinding* chart, int height, int upColor, int downColor, int flatColor);
    std::string formatLegendName(const char* name, SeriesView data) const;
    std::string hlocToolTip() const;

    // ---- price series, moving averages and overlays ----
    LineLayerBinding* addCloseLine(int color);
    LineLayerBinding* addWeightedClose(int color);
    LineLayerBinding* addTypicalPrice(int color);
    LineLayerBinding* addMedianPrice(int color);
    LineLayerBinding* addSimpleMovingAvg(int period, int color);
    LineLayerBinding* addExpMovingAvg(int period, int color);
    LineLayerBinding* addTriMovingAvg(int period, int color);
    LineLayerBinding* addWeightedMovingAvg(int period, int color);
    InterLineLayerBinding* addBand(SeriesView upper, SeriesView lower, int lineColor, int fillColor, const char* name);
    InterLineLayerBinding* addBollingerBand(int period, double bandWidth, int lineColor, int fillColor);
    InterLineLayerBinding* addDonchianChannel(int period, int lineColor, int fillColor);
    InterLineLayerBinding* addEnvelop(int period, double range, int lineColor, int fillColor);
    InterLineLayerBinding* addThreshold(XYChartBinding* chart, LineLayerBinding* layer, double topRange, int topColor,
                                        double bottomRange, int bottomColor);
    LineLayerBinding* addParabolicSAR(double accInitial, double accIncrement, double accMaximum, int symbolType,
                                      int symbolSize, int fillColor, int edgeColor);
    LineLayerBinding* addComparison(SeriesView data, int color, const char* name);

    // ---- oscillators ----
    XYChartBinding* addRSI(int height, int period, int color, double range, int upColor, int downColor);
    XYChartBinding* addStochRSI(int height, int period, int color, double range, int upColor, int downColor);
    XYChartBinding* addMFI(int height, int period, int color, double range, int upColor, int downColor);
    XYChartBinding* addUltimateOscillator(int height, int period1, int period2, int period3, int color, double range,
                                          int upColor, int downColor);
    XYChartBinding* addWilliamR(int height, int period, int color, double range, int upColor, int downColor);
    XYChartBinding* addFastStochastic(int height, int period1, int period2, int color1, int color2);
    XYChartBinding* addSlowStochastic(int height, int period1, int period2, int color1, int color2);
    XYChartBinding* addAroon(int height, int period, int upColor, int downColor);
    XYChartBinding* addAroonOsc(int height, int period, int color);
    XYChartBinding* addCCI(int height, int period, int color, double range, int upColor, int downColor);

    // ---- trend and momentum ----
    XYChartBinding* addMACD(int height, int period1, int period2, int period3, int color, int signalColor,
                            int divColor);
    XYChartBinding* addPPO(int height, int period1, int period2, int period3, int color, int signalColor,
                           int divColor);
    XYChartBinding* addTRIX(int height, int period, int color);
    XYChartBinding* addMomentum(int height, int period, int color);
    XYChartBinding* addROC(int height, int period, int color);
    XYChartBinding* addDPO(int height, int period, int color);
    XYChartBinding* addPerformance(int height, int color);
    XYChartBinding* addADX(int height, int period, int posColor, int negColor, int color);

    // ---- volatility ----
    XYChartBinding* addATR(int height, int period, int color1, int color2);
    XYChartBinding* addStdDev(int height, int period, int color);
    XYChartBinding* addBollingerWidth(int height, int period, double width, int color);
    XYChartBinding* addDonchianWidth(int height, int period, int color);
    XYChartBinding* addChaikinVolatility(int height, int period1, int period2, int color);
    XYChartBinding* addMassIndex(int height, int color, int upColor, int downColor);

    // ---- volume ----
    XYChartBinding* addCLV(int height, int color);
    XYChartBinding* addAccDist(int height, int color);
    XYChartBinding* addChaikinMoneyFlow(int height, int period, int color);
    XYChartBinding* addChaikinOscillator(int height, int color);
    XYChartBinding* addEaseOfMovement(int height, int period, int color1, int color2);
    XYChartBinding* addOBV(int height, int color);
    XYChartBinding* addPVT(int height, int color);
    XYChartBinding* addNVI(int height, int period, int color, int signalColor);
    XYChartBinding* addPVI(int height, int period, int color, int signalColor);
    XYChartBinding* addPVO(int height, int period1, int period2, int period3, int color, int signalColor,
                           int divColor);
    XYChartBinding* addVolIndicator(int height, int upColor, int downColor, int flatColor);

    // ---- shared by the Parts of the composite ----
    finance::Prices prices() const;
    // The value in numberFormat, as the multi chart formats it.
    std::string formatValue(double value) const;
    void setDateLabels(Axis* xAxis);
    void applyYAxisStyle(Axis* axis, int height);
    // width − leftMargin − rightMargin, held to the int range.
    int plotWidth() const;

    int width;
    int totalHeight = 0;
    bool antiAlias = true;
    bool logScale = false;
    bool axisOnRight = true;
    int leftMargin = 40, rightMargin = 40, topMargin = 30, bottomMargin = 35;
    int plotAreaBgColor = 0xFFFFFF;
    int plotAreaBorderColor = 0x888888;
    int plotAreaGap = 2;
    int majorHGridColor = 0xDDDDDD, minorHGridColor = 0xDDDDDD;
    int majorVGridColor = 0xDDDDDD, minorVGridColor = 0xDDDDDD;
    std::string legendFont = "normal";
    double legendFontSize = 8;
    int legendFontColor = static_cast<int>(0xFFFF0002u);
    int legendBgColor = static_cast<int>(0x80CCCCCCu);
    std::string yAxisFont = "normal";
    double yAxisFontSize = 8;
    int yAxisFontColor = static_cast<int>(0xFFFF0002u);
    int yAxisMargin = 14;
    std::string xAxisFont = "normal";
    double xAxisFontSize = 8;
    int xAxisFontColor = static_cast<int>(0xFFFF0002u);
    double xAxisLabelAngle = 0;
    std::vector<double> timeStamps, highData, lowData, openData, closeData, volData;
    std::string volUnit;
    int extraPoints = 0;
    std::string yearFormat = "{value|yyyy}";
    std::string firstMonthFormat = "<*font=bold*>{value|mmm yy}";
    std::string otherMonthFormat = "{value|mmm}";
    std::string firstDayFormat = "<*font=bold*>{value|d mmm}";
    std::string otherDayFormat = "{value|d}";
    std::string firstHourFormat = "<*font=bold*>{value|d mmm\nh:nna}";
    std::string otherHourFormat = "{value|h:nna}";
    int dateLabelSpacing = 50;
    std::string numberFormat = "P3";
    std::string monthToolTipFormat = "[{xLabel|mmm yyyy}]";
    std::string dayToolTipFormat = "[{xLabel|mmm d, yyyy}]";
    std::string hourToolTipFormat = "[{xLabel|mmm d, yyyy hh:nn:ss}]";
    XYChartBinding* mainChart = nullptr;
    XYChartBinding* lastChart = nullptr;
    std::vector<std::unique_ptr<XYChartBinding>> charts;

private:
    // One series of an indicator chart: a line, or bars without borders.
    struct Plot {
        SeriesView data;
        int color;
        std::string name;
        bool bars = false;
    };
    // Two reference levels on the first series: the area where it passes
    // the top level is filled in topColor, below the bottom one in bottomColor.
    struct Levels {
        double top;
        int topColor;
        double bottom;
        int bottomColor;
    };
    struct Scale {
        double lower, upper;
    };

    FinanceChart(MultiChart* multi, int chartWidth) : MultiChartBinding(multi), width(chartWidth) { }
    void addLatestPriceLegend(int upColor, int downColor, bool byOpenClose);
    // A new indicator chart with the series in order, then the levels, then
    // a fixed y scale (else the automatic one).
    XYChartBinding* indicatorChart(int height, const std::vector<Plot>& plots, std::optional<Levels> levels = {},
                                   std::optional<Scale> scale = {});
    // The line, its exponential average and their difference as bars.
    XYChartBinding* signalChart(int height, const finance::SignalLine& series, int color, int signalColor,
                                int divColor, const std::string& name, const std::string& signalName);
    // NVI or PVI, and its average when the period is shorter than the volumes.
    XYChartBinding* volumeIndexChart(int height, const finance::Series& index, int period, int color, int signalColor,
                                     const char* name);
    LineLayerBinding* mainLine(SeriesView data, int color, const std::string& name);
};

// printf into a string of whatever length the text needs.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace pv::plugin
