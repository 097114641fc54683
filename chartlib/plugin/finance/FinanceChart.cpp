/*
 * Keeps the data and style of a stacked financial chart and builds the stack one XY chart at a
 * time. The setters mostly just store values; addIndicator reads them when it makes a chart,
 * places it below the previous one, moves the date labels down to it and enlarges the multi chart.
 * addMainChart is addIndicator plus the settings of the price chart. lastChart and totalHeight
 * carry the state of the stack from one call to the next, so the order of calls is the order on
 * screen. The charts vector owns the charts, while mainChart and lastChart merely point into it.
 */
#include "chartlib/plugin/finance/FinanceChart.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cmath>
#include <cstdint>

#include "chartlib/plugin/finance/BuildingBlocks.h"
#include "chartlib/plugin/finance/ChartCodes.h"

namespace pv::plugin {

using finance::kNoValue;

// Formats twice: the first pass only measures, the second writes into a string of that size. A
// measured length of 0 or an error gives an empty string.
std::string formatText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so the second pass needs its own copy, taken beforehand.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<size_t>(length));
        // The + 1 counts the terminator, which lands on the string's own closing null.
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

FinanceChart* FinanceChart::create(int width)
{
    // The height of 1 is provisional; addIndicator sets the real size with each chart.
    MultiChart* multi = CMultiChart_create(width, 1, finance::kPaletteBackground, finance::kTransparent, 0);
    if (!multi) return nullptr;
    FinanceChart* chart = new (std::nothrow) FinanceChart(multi, width);
    // No composite exists to own the multi chart at this point, so it has to be destroyed here.
    if (!chart) CBaseChart_destroy(MultiChart2BaseChart(multi));
    return chart;
}

FinanceChart::~FinanceChart()
{
    // The charts go first, in the order they were made; the multi chart that
    // shows them and the bindings it handed out follow in the base parts.
    for (auto& chart : charts) chart.reset();
    // clear() alone does not promise an order of destruction, hence the loop before it; only null
    // pointers are left by now.
    charts.clear();
}

namespace {

// Copies the view, so the caller's array need not outlive the call. A null array or a count of 0
// or less empties the buffer, leaving nothing from an earlier setData.
void assign(std::vector<double>& buffer, SeriesView series)
{
    if (series.values && series.count > 0)
        buffer.assign(series.values, series.values + series.count);
    else
        buffer.clear();
}

// Borrows the vector's storage: the view is good only until the vector is next changed.
SeriesView viewOf(const std::vector<double>& v) { return {v.data(), static_cast<int>(v.size())}; }

} // namespace

void FinanceChart::setData(SeriesView stamps, SeriesView high, SeriesView low, SeriesView open, SeriesView close,
                           SeriesView volume, int extra)
{
    assign(timeStamps, stamps);
    assign(highData, high);
    assign(lowData, low);
    assign(openData, open);
    assign(closeData, close);
    // Later used as an index into the time stamps, so it must not be negative.
    extraPoints = std::max(0, extra);

    // Volumes are kept in the largest unit of a thousand that the largest
    // volume reaches; NaN volumes become missing on the way.
    finance::Series volumes(volume);
    const double largest = volumes.max();
    static const char* const kUnits[] = {"", "K", "M", "B"};
    // Tries billions first and steps down: for a largest volume of 2,500,000, k stops at 2, the
    // unit is M and 2.5 is stored. The negated comparison also steps down on NaN. From here on
    // prices() hands out the scaled volumes.
    int k = 3;
    while (k > 0 && !(std::pow(1000.0, k) <= largest)) --k;
    volumes.div2(std::pow(1000.0, k));
    volData = volumes.toVector();
    volUnit = kUnits[k];
}

void FinanceChart::setMargins(int left, int top, int right, int bottom)
{
    leftMargin = left;
    topMargin = top;
    rightMargin = right;
    bottomMargin = bottom;
}

void FinanceChart::setPlotAreaStyle(int bgColor, int majorHGrid, int majorVGrid, int minorHGrid, int minorVGrid)
{
    plotAreaBgColor = bgColor;
    majorHGridColor = majorHGrid;
    majorVGridColor = majorVGrid;
    minorHGridColor = minorHGrid;
    minorVGridColor = minorVGrid;
}

void FinanceChart::setPlotAreaBorder(int borderColor, int borderGap)
{
    plotAreaBorderColor = borderColor;
    plotAreaGap = borderGap;
}

// A spacing of 0 makes planDateLabels choose a step of one point.
void FinanceChart::setDateLabelSpacing(int labelSpacing) { dateLabelSpacing = std::max(0, labelSpacing); }

// Before there is a main chart this only records the choice; addMainChart calls it again to apply
// it.
void FinanceChart::setLogScale(bool b)
{
    logScale = b;
    if (!mainChart) return;
    Axis* y = CXYChart_yAxis(mainChart->xyChart);
    if (logScale)
        CAxis_setLogScale3(y, nullptr);
    else
        CAxis_setLinearScale3(y, nullptr);
}

void FinanceChart::setLegendStyle(const char* font, double fontSize, int fontColor, int bgColor)
{
    // A std::string must not be built from null, so a null font becomes empty; the format setters
    // keep the old text instead.
    legendFont = font ? font : "";
    legendFontSize = fontSize;
    legendFontColor = fontColor;
    legendBgColor = bgColor;
}

void FinanceChart::setXAxisStyle(const char* font, double fontSize, int fontColor, double labelAngle)
{
    xAxisFont = font ? font : "";
    xAxisFontSize = fontSize;
    xAxisFontColor = fontColor;
    xAxisLabelAngle = labelAngle;
}

void FinanceChart::setYAxisStyle(const char* font, double fontSize, int fontColor, int axisMargin)
{
    yAxisFont = font ? font : "";
    yAxisFontSize = fontSize;
    yAxisFontColor = fontColor;
    yAxisMargin = axisMargin;
}

namespace {

// Only null keeps the old text; an empty string replaces it.
void setIfGiven(std::string& target, const char* text)
{
    if (text) target = text;
}

} // namespace

void FinanceChart::setNumberLabelFormat(const char* format) { setIfGiven(numberFormat, format); }

void FinanceChart::setDateLabelFormat(const char* year, const char* firstMonth, const char* otherMonth,
                                      const char* firstDay, const char* otherDay, const char* firstHour,
                                      const char* otherHour)
{
    setIfGiven(yearFormat, year);
    setIfGiven(firstMonthFormat, firstMonth);
    setIfGiven(otherMonthFormat, otherMonth);
    setIfGiven(firstDayFormat, firstDay);
    setIfGiven(otherDayFormat, otherDay);
    setIfGiven(firstHourFormat, firstHour);
    setIfGiven(otherHourFormat, otherHour);
}

void FinanceChart::setToolTipDateFormat(const char* month, const char* day, const char* hour)
{
    setIfGiven(monthToolTipFormat, month);
    setIfGiven(dayToolTipFormat, day);
    setIfGiven(hourToolTipFormat, hour);
}

// Returns a reference to a member, so it is valid only as long as the composite and shows later
// changes to that format. Without visible points the hour format is used.
const std::string& FinanceChart::getToolTipDateFormat() const
{
    const int n = static_cast<int>(timeStamps.size());
    if (n > 0 && n > extraPoints) {
        // The spacing over all points, extra ones included, divided by n.
        const double average = (timeStamps[static_cast<size_t>(n - 1)] - timeStamps[0]) / n;
        // 30 days in seconds, tested before the single day below because such a spacing would pass
        // that test too.
        if (average >= 2592000) return monthToolTipFormat;
        if (average >= 86400) return dayToolTipFormat;
    }
    return hourToolTipFormat;
}

// Can be 0 or negative when the margins exceed the width; planDateLabels refuses such a width.
int FinanceChart::plotWidth() const { return finance::clampToInt(int64_t{width} - leftMargin - rightMargin); }

// The views point into the composite's own buffers, so fetch them again after setData.
finance::Prices FinanceChart::prices() const
{
    return {viewOf(highData), viewOf(lowData), viewOf(openData), viewOf(closeData), viewOf(volData), extraPoints};
}

std::string FinanceChart::formatValue(double value) const
{
    const char* text = CBaseChart_formatValue(baseChart, value, numberFormat.c_str());
    return text ? text : "";
}

// Charts overlap by their margins: each is as tall as its plot plus both margins, but the next
// starts just below the last plot. With the default margins and gap, heights 200 and 100 put the
// charts at 0 and 203, totalHeight goes 201, then 304, and the multi chart becomes 30 + 35 + 304 =
// 369 high. The transparent backgrounds keep one chart's margin from covering its neighbour.
XYChartBinding* FinanceChart::addIndicator(int height)
{
    using finance::clampToInt;
    const int chartHeight = clampToInt(int64_t{topMargin} + bottomMargin + height);
    XYChart* xy = CXYChart_create(width, chartHeight, finance::kTransparent, finance::kTransparent, 0);
    if (!xy) return nullptr;
    std::unique_ptr<XYChartBinding> made(new (std::nothrow) XYChartBinding(xy));
    if (!made) {
        // With no binding made, nothing else would release the engine chart.
        CBaseChart_destroy(XYChart2BaseChart(xy));
        return nullptr;
    }
    charts.push_back(std::move(made));
    // Stays good when the vector grows, since the vector moves the owning pointers and not the
    // bindings.
    XYChartBinding* chart = charts.back().get();

    // Leaves the extra leading points out of the drawing while they stay in the data, where
    // averages can use them to start up.
    CXYChart_setTrimData(xy, extraPoints, 0x7FFFFFFF);
    Axis* x = CXYChart_xAxis(xy);
    if (lastChart) {
        // The labels move down to the new lowest chart.
        Axis* above = CXYChart_xAxis(lastChart->xyChart);
        // Hides the upper axis without removing it, because the new axis is copied from it next.
        // The new one gets its visible colours further down.
        CAxis_setColors(above, finance::kTransparent, finance::kTransparent, -1, -1);
        CAxis_copyAxis(x, above);
        CMultiChart_addChart(multiChart, 0, clampToInt(int64_t{totalHeight} + plotAreaGap), chart->baseChart);
        totalHeight = clampToInt(int64_t{totalHeight} + plotAreaGap + height + 1);
    } else {
        // Runs for the first chart only; later axes are copies, so date formats changed in between
        // have no effect on them.
        setDateLabels(x);
        CMultiChart_addChart(multiChart, 0, totalHeight, chart->baseChart);
        totalHeight = clampToInt(int64_t{totalHeight} + height + 1);
    }
    // Updated only now, because the branch above needs the previous chart.
    lastChart = chart;
    // totalHeight must already include the new chart here.
    CBaseChart_setSize(baseChart, width, clampToInt(int64_t{topMargin} + bottomMargin + totalHeight));

    PlotArea* area = CXYChart_setPlotArea(xy, leftMargin, topMargin, plotWidth(), height, plotAreaBgColor, -1,
                                          plotAreaBorderColor, 0xC0C0C0, finance::kTransparent);
    CPlotArea_setGridColor(area, majorHGridColor, majorVGridColor, minorHGridColor, minorVGridColor);
    CBaseChart_setAntiAlias(chart->baseChart, antiAlias, 2);

    LegendBox* legend = CBaseChart_addLegend(chart->baseChart, leftMargin, topMargin, false, legendFont.c_str(),
                                             legendFontSize);
    TextBox* legendText = LegendBox2TextBox(legend);
    CTextBox_setFontColor(legendText, legendFontColor);
    CBox_setBackground(TextBox2Box(legendText), legendBgColor, -1, 0);
    CTextBox_setMargin2(legendText, 5, 0, 2, 1);
    CBox_setSize(TextBox2Box(legendText), clampToInt(int64_t{plotWidth()} + 1), 0);

    CAxis_setIndent(x, true);
    CAxis_setTickLength2(x, 2, 0);
    CAxis_setColors(x, finance::kTransparent, xAxisFontColor, xAxisFontColor, xAxisFontColor);
    CAxis_setLabelStyle(x, xAxisFont.c_str(), xAxisFontSize, xAxisFontColor, xAxisLabelAngle);
    CXYChart_setYAxisOnRight(xy, axisOnRight);
    applyYAxisStyle(CXYChart_yAxis(xy), height);
    return chart;
}

XYChartBinding* FinanceChart::addMainChart(int height)
{
    XYChartBinding* chart = addIndicator(height);
    if (!chart) return nullptr;
    // Must be set before setLogScale below, which otherwise only stores the flag. A second call
    // makes the newer chart the main one.
    mainChart = chart;
    CMultiChart_setMainChart(multiChart, chart->baseChart);
    Axis* y = CXYChart_yAxis(chart->xyChart);
    // Replaces the margin that applyYAxisStyle set within addIndicator, so it has to come after
    // it: 14 becomes 28.
    CAxis_setMargin(y, finance::clampToInt(int64_t{yAxisMargin} * 2), 0);
    setLogScale(logScale);
    return chart;
}

void FinanceChart::applyYAxisStyle(Axis* axis, int height)
{
    CAxis_setAutoScale(axis, 0, 0.05, 0);
    // The height serves only this choice: low charts get their own tick density, others keep the
    // default.
    if (height < 100) CAxis_setTickDensity(axis, 15, -1);
    CAxis_setMargin(axis, yAxisMargin, 0);
    CAxis_setLabelStyle(axis, yAxisFont.c_str(), yAxisFontSize, yAxisFontColor, 0);
    CAxis_setTickLength2(axis, -4, -2);
    CAxis_setColors(axis, finance::kTransparent, yAxisFontColor, yAxisFontColor, yAxisFontColor);
}

// Swaps the visible price axis for one that shows the change from the first usable close. Returns
// null without a main chart or such a close.
AxisBinding* FinanceChart::setPercentageAxis()
{
    const double first = finance::firstCloseValue(prices());
    if (!mainChart || first == kNoValue) return nullptr;
    XYChart* xy = mainChart->xyChart;
    Axis* price = CXYChart_yAxis(xy);
    Axis* axis = CXYChart_addAxis(xy, axisOnRight ? 6 : 4, 0);
    // 300 is not the chart's height; any value from 100 up skips the special tick density.
    applyYAxisStyle(axis, 300);
    // Price is mapped to percent of the first close, and the label format takes 100 off: with a
    // first close of 50, a price of 60 is 120 on the axis and reads 20%. firstCloseValue never
    // returns 0, so the division holds.
    CAxis_syncAxis(axis, price, 100 / first, 0);
    CAxis_setRounding(axis, false, false);
    CAxis_setLabelFormat(axis, "{={value}-100|@}%");
    // The price axis is made invisible but kept, as the new axis is synchronised with it.
    CAxis_setColors(price, finance::kTransparent, finance::kTransparent, -1, -1);
    // Ties the grid to the axis whose labels are shown.
    CPlotArea_setGridAxis(CXYChart_getPlotArea(xy), nullptr, axis);
    return mainChart->owned.keep<AxisBinding>(axis);
}

// Puts the text on the multi chart itself, in the top margin above the first plot. The margins are
// read now, so they must be set beforehand.
void FinanceChart::addPlotAreaTitle(int alignment, const char* text)
{
    TextBox* title = CBaseChart_addText(baseChart, leftMargin, 0, text ? text : "", "bold", 10,
                                        finance::kPaletteText, alignment, 0, false);
    if (!title) return;
    // The box spans the plot and stops one pixel short of it, so alignment works across that area:
    // with width 700 and default margins it is 621 by 29.
    CBox_setSize(TextBox2Box(title), finance::clampToInt(int64_t{plotWidth()} + 1),
                 finance::clampToInt(int64_t{topMargin} - 1));
    CTextBox_setMargin(title, 0);
    owned.keep<TextBoxBinding>(title);
}

} // namespace pv::plugin
