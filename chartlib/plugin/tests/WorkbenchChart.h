/*
 * Draws one line chart of dated series by two parallel routes and supplies the input for both.
 * sampleData makes the values; HostChart binds the members once, and its draw replays the calls on
 * a new chart object; buildWithExports makes the matching C calls. The routes are kept in step by
 * hand, so a value or call changed in one must be changed in the other. Order matters near the
 * end: data and date scale go in first, layoutAxes fixes the axes, and then the y limits are read
 * to size the marker lines. draw also renders the picture, while buildWithExports stops at the
 * undrawn chart.
 */
#pragma once
// The chart of the workbench's plot tab, built twice: through the plug-in
// host with nothing but the member keys the workbench binds (in the tab's
// order of calls), and through the engine's C interface directly with the
// same values. Tests compare the two; the benchmark times them.

#include <cmath>
#include <string>
#include <vector>

#include "chartlib/capi/PlotvaneApi.h"
#include "framework/plugin/PluginHost.h"

namespace workbench {

using fw::plugin::HostObject;
using fw::plugin::Method;

// One line of the chart. It holds no x values: they come from the layer it is added to, so values
// needs as many entries as that layer has dates.
struct Series {
    std::vector<double> values;
    // Red, green and blue in the low 24 bits, as in 0xFF0000 for red.
    int32_t color;
    std::string name;
    // Number handed unchanged to setDataSymbol; the sample data uses 7 for pH and 1 for ADCP.
    int32_t symbol;
    bool adcp; // on the second layer, against the ADCP dates
};

// Input shared by both routes. datesADCP must not be empty, since its first and last entries
// become the limits of the x axis.
struct Data {
    std::vector<double> datesPH, datesADCP;
    std::vector<Series> series;
    // Chart times at which the two vertical marker lines are drawn, the first in 0xFF0000 and the
    // second in 0xFF8000.
    double selected1 = 0, selected2 = 0;
};

// pH series of points samples every 10 s from 2010-11-01 00:00:00 (chart time
// 63424166400), and one ADCP series of a quarter as many samples, 40 s apart.
inline Data sampleData(int pHSeries, int points)
{
    constexpr double kStart = 63424166400.0;
    // Twelve colours, reused by n % 12, so a thirteenth pH series is red again. The ADCP series
    // takes entry 9, which a tenth pH series would share.
    static constexpr int32_t kColors[] = {0xFF0000, 0x00AA00, 0x0000FF, 0xAA00AA, 0x00AAAA, 0xAAAA00, 0x808080,
        0x404040, 0x800000, 0x008000, 0x000080, 0x808000};
    Data data;
    for (int i = 0; i < points; ++i) data.datesPH.push_back(kStart + 10.0 * i);
    // Integer division: 1000 points give 250 ADCP samples, the last 40 * 249 = 9960 s after the
    // start, while the last pH sample is at 9990 s.
    for (int i = 0; i < points / 4; ++i) data.datesADCP.push_back(kStart + 40.0 * i);
    for (int n = 0; n < pHSeries; ++n) {
        Series s{{}, kColors[n % 12], "pH" + std::to_string(n + 1), 7, false};
        // Series n swings by 0.05 around 7.8 + 0.1 * n, so neighbouring lines sit one above the
        // other, and adding n inside the sine shifts their waves. Nothing is random: equal
        // arguments give equal data, which comparing the two routes relies on.
        for (int i = 0; i < points; ++i) s.values.push_back(7.8 + 0.1 * n + 0.05 * std::sin(i * 0.01 + n));
        data.series.push_back(std::move(s));
    }
    Series adcp{{}, kColors[9], "Velocity X", 1, true};
    // Stays between 7.7 and 8.1, in the range of the pH values, because both layers are drawn
    // against the same y axis.
    for (int i = 0; i < points / 4; ++i) adcp.values.push_back(7.9 + 0.2 * std::cos(i * 0.02));
    data.series.push_back(std::move(adcp));
    data.selected1 = data.datesPH[points / 3];
    // points has to be at least 4, since fewer leave datesADCP empty. With 1000 points the markers
    // fall on pH sample 333, 3330 s after the start, and on ADCP sample 125, 5000 s after it.
    data.selected2 = data.datesADCP[points / 8];
    return data;
}

// These three equal the defaults in the bound keys: &hFFFF0000 for the background, &hFF000000 for
// the edge and &hffff0002 for the font colour. The literals exceed the int32_t range, hence the
// cast from unsigned.
constexpr int32_t kBackground = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t kTransparent = static_cast<int32_t>(0xFF000000u);
constexpr int32_t kTextColor = static_cast<int32_t>(0xFFFF0002u);

// The chart members the plot tab calls, bound by their keys.
struct HostChart {
    // Looks up each member once, so draw can run repeatedly without searching by key. The C++
    // signature given to Bind has to agree with the key text: integer is int32_t, boolean is bool,
    // and strings, arrays and objects travel as HostObject. Change the two together. Members are
    // initialised in the order they are declared below, which this list follows.
    explicit HostChart(const fw::plugin::PluginHost& host)
        : newChart(host.Bind<void(int32_t, int32_t, int32_t, int32_t, int32_t)>(
              "VxXYChartQb.Constructor(width as integer=640, height as integer=480, bgcolor as integer=&hFFFF0000, "
              "edgeColor as integer=&hFF000000, raisedEffect as integer=0)")),
          linearGradientColor(host.Bind<int32_t(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool)>(
              "VxBaseChartQb.linearGradientColor(startX as integer, startY as integer, endX as integer, endY as "
              "integer, startColor as integer, endColor as integer, periodic as boolean=false) as integer")),
          setPlotArea(
              host.Bind<HostObject(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)>(
                  "VxXYChartQb.setPlotArea(x as integer, y as integer, width as integer, height as integer, "
                  "bgColor as integer=&hff000000, altBgColor as integer=-1, edgeColor as integer=-1, "
                  "hGridColor as integer=&hc0c0c0, vGridColor as integer=&hff000000) as VxPlotAreaQb")),
          setClipping(host.Bind<void(int32_t)>("VxXYChartQb.setClipping(margin as integer=0)")),
          addLineLayer(host.Bind<HostObject(int32_t, int32_t)>(
              "VxXYChartQb.addLineLayer(dataCombineMethod as integer=0, depth as integer=0) as VxLineLayerQb")),
          setXData(host.Bind<void(HostObject)>("VxLayerQb.setXData(data() as double)")),
          setLineWidth(host.Bind<void(int32_t)>("VxLayerQb.setLineWidth(w as integer)")),
          addDataSet(host.Bind<HostObject(HostObject, int32_t, HostObject)>(
              "VxLayerQb.addDataSet(data() as double, colorvalue as integer=-1, name as string=\"\") as VxDataSetQb")),
          setDataSymbol(host.Bind<void(int32_t, int32_t, int32_t, int32_t, int32_t)>(
              "VxDataSetQb.setDataSymbol(symbol as integer, size as integer=5, fillColor as integer=-1, edgeColor "
              "as integer=-1, lineWidth as integer=1)")),
          addLegend(host.Bind<HostObject(int32_t, int32_t, bool, HostObject, double)>(
              "VxBaseChartQb.addLegend(x as integer, y as integer, vertical as boolean=true, font as string=\"\", "
              "fontsize as double=10) as VxLegendBoxQb")),
          setBackground(host.Bind<void(int32_t, int32_t, int32_t)>(
              "VxBoxQb.setBackground(colorvalue as integer, edgeColor as integer=-1, raisedEffect as integer=0)")),
          xAxis(host.Bind<HostObject()>("VxXYChartQb.xAxis as VxAxisQb")),
          xAxis2(host.Bind<HostObject()>("VxXYChartQb.xAxis2 as VxAxisQb")),
          yAxis(host.Bind<HostObject()>("VxXYChartQb.yAxis as VxAxisQb")),
          setTickDensity(host.Bind<void(int32_t, int32_t)>(
              "VxAxisQb.setTickDensity(majorTickSpacing as integer, minorTickSpacing as integer=-1)")),
          setLabelStyle(host.Bind<HostObject(HostObject, double, int32_t, double)>(
              "VxAxisQb.setLabelStyle(font as string=\"\", fontsize as double=8, fontcolor as integer=&hffff0002, "
              "fontAngle as double=0) as VxTextBoxQb")),
          setWidth(host.Bind<void(int32_t)>("VxAxisQb.setWidth(width as integer)")),
          setTitle(host.Bind<HostObject(HostObject, HostObject, double, int32_t)>(
              "VxAxisQb.setTitle(text as string, font as string=\"\", fontsize as double=8, fontcolor as "
              "integer=&hffff0002) as VxTextBoxQb")),
          setDateScale(host.Bind<void(double, double, double, double)>(
              "VxAxisQb.setDateScale(lowerLimit as double, upperLimit as double, majorTickInc as double=0, "
              "minorTickInc as double=0)")),
          layoutAxes(host.Bind<void()>("VxXYChartQb.layoutAxes")),
          getMinValue(host.Bind<double()>("VxAxisQb.getMinValue as double")),
          getMaxValue(host.Bind<double()>("VxAxisQb.getMaxValue as double")),
          makeChartPicture(host.Bind<HostObject()>("VxBaseChartQb.makeChartPicture as picture")),
          getChartMetrics(host.Bind<HostObject()>("VxBaseChartQb.getChartMetrics as string"))
    {
    }

    // The signatures leave out the object itself, which a call passes as an extra first argument.
    // They carry no default values either, so draw writes out even the -1 and 0 that the keys name
    // as defaults.
    Method<void(int32_t, int32_t, int32_t, int32_t, int32_t)> newChart;
    Method<int32_t(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool)> linearGradientColor;
    Method<HostObject(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)> setPlotArea;
    Method<void(int32_t)> setClipping;
    Method<HostObject(int32_t, int32_t)> addLineLayer;
    Method<void(HostObject)> setXData;
    Method<void(int32_t)> setLineWidth;
    // Takes the values as a host array and the name as a host string, so draw wraps both with
    // MakeDoubleArray and MakeString first.
    Method<HostObject(HostObject, int32_t, HostObject)> addDataSet;
    Method<void(int32_t, int32_t, int32_t, int32_t, int32_t)> setDataSymbol;
    Method<HostObject(int32_t, int32_t, bool, HostObject, double)> addLegend;
    Method<void(int32_t, int32_t, int32_t)> setBackground;
    Method<HostObject()> xAxis, xAxis2, yAxis;
    Method<void(int32_t, int32_t)> setTickDensity;
    Method<HostObject(HostObject, double, int32_t, double)> setLabelStyle;
    Method<void(int32_t)> setWidth;
    Method<HostObject(HostObject, HostObject, double, int32_t)> setTitle;
    Method<void(double, double, double, double)> setDateScale;
    Method<void()> layoutAxes;
    Method<double()> getMinValue, getMaxValue;
    // makeChartPicture ends draw. getChartMetrics is not part of draw; it can be called on the
    // chart object that draw hands back.
    Method<HostObject()> makeChartPicture, getChartMetrics;

    // Draws as the plot tab's first draw does with the full view port; the
    // chart object is left in chart.
    HostObject draw(const fw::plugin::PluginHost& host, const Data& data, HostObject& chart) const
    {
        using fw::plugin::MakeDoubleArray;
        using fw::plugin::MakeString;
        // Written through the reference parameter, replacing what the caller held there, so the
        // chart outlives this call together with the returned picture.
        chart = host.New("VxXYChartQb");
        newChart(chart, 700, 325, kBackground, kTransparent, 0);
        // Gives back a colour code for this chart, which setPlotArea takes as its background; it
        // therefore has to come first. The gradient runs from y 55 to 335, but the plot area ends
        // at 25 + 175 = 200, so the area shows about the first half of the blend.
        int32_t gradient = linearGradientColor(chart, 0, 55, 0, 335, 0xF9FCFF, 0xAACCFF, false);
        setPlotArea(chart, 65, 25, 600, 175, gradient, -1, kTransparent, 0xFFFFFF, kTransparent);
        setClipping(chart, 0);
        // Two layers, because x values belong to a layer and the pH and ADCP samples have
        // different dates.
        HostObject first = addLineLayer(chart, 0, 0);
        setXData(first, MakeDoubleArray(data.datesPH));
        HostObject second = addLineLayer(chart, 0, 0);
        setXData(second, MakeDoubleArray(data.datesADCP));
        setLineWidth(first, 2);
        setLineWidth(second, 2);
        for (const Series& s : data.series) {
            HostObject dataSet =
                addDataSet(s.adcp ? second : first, MakeDoubleArray(s.values), s.color, MakeString(s.name));
            setDataSymbol(dataSet, s.symbol, 4, -1, -1, 1);
        }
        // Placed at y 225, below the plot area, which ends at 200.
        HostObject legend = addLegend(chart, 250, 225, false, MakeString("arialbd.ttf"), 10);
        setBackground(legend, kTransparent, -1, 0);
        HostObject y = yAxis(chart);
        setTickDensity(y, 30, -1);
        // The x axis must stay first, as axes[0] is what receives the date scale below.
        HostObject axes[] = {xAxis(chart), xAxis2(chart), y};
        for (const HostObject& axis : axes) setLabelStyle(axis, MakeString("arialbd.ttf"), 8, kTextColor, 0);
        for (const HostObject& axis : axes) setWidth(axis, 2);
        setTitle(y, MakeString("pH"), MakeString("arialbi.ttf"), 10, kTextColor);
        // The limits come from the ADCP dates, not the pH ones. With 1000 points the axis ends at
        // 9960 s after the start, so the pH samples at 9970, 9980 and 9990 s lie beyond it.
        setDateScale(axes[0], data.datesADCP.front(), data.datesADCP.back(), 0, 0);
        // The y axis gets no explicit scale, so its limits follow from the data and have to be
        // worked out before they are read on the next line.
        layoutAxes(chart);
        const double minY = getMinValue(y), maxY = getMaxValue(y);
        // Each marker gets a layer of its own, since its x values differ from those of the data
        // layers. The y limits were read before this loop, so both markers span the range of the
        // data alone.
        for (auto [x, color] : {std::pair{data.selected1, 0xFF0000}, std::pair{data.selected2, 0xFF8000}}) {
            HostObject marker = addLineLayer(chart, 0, 0);
            // The same x twice, paired with minY and maxY, makes a vertical line over the full
            // height of the scale.
            setXData(marker, MakeDoubleArray(std::vector<double>{x, x}));
            setLineWidth(marker, 2);
            addDataSet(marker, MakeDoubleArray(std::vector<double>{minY, maxY}), color, MakeString(""));
        }
        return makeChartPicture(chart);
    }
};

// The same chart through the C interface; the caller destroys it.
inline XYChart* buildWithExports(const Data& data)
{
    // Size and colours repeat those passed to newChart in draw.
    XYChart* chart = CXYChart_create(700, 325, kBackground, kTransparent, 0);
    // The C interface has no inheritance, so each class level needs its own conversion call. Base
    // chart functions take this pointer, XY chart functions the original one; both stand for the
    // same chart, which is destroyed once.
    BaseChart* base = XYChart2BaseChart(chart);
    int gradient = CBaseChart_linearGradientColor(base, 0, 55, 0, 335, 0xF9FCFF, 0xAACCFF, false);
    CXYChart_setPlotArea(chart, 65, 25, 600, 175, gradient, -1, kTransparent, 0xFFFFFF, kTransparent);
    CXYChart_setClipping(chart, 0);
    Layer* first = LineLayer2Layer(CXYChart_addLineLayer2(chart, 0, 0));
    // Plain pointers carry no size, so the element count goes along as an int, where the host
    // route passes one array object.
    CLayer_setXData(first, data.datesPH.data(), static_cast<int>(data.datesPH.size()));
    Layer* second = LineLayer2Layer(CXYChart_addLineLayer2(chart, 0, 0));
    CLayer_setXData(second, data.datesADCP.data(), static_cast<int>(data.datesADCP.size()));
    CLayer_setLineWidth(first, 2);
    CLayer_setLineWidth(second, 2);
    for (const Series& s : data.series) {
        DataSet* dataSet = CLayer_addDataSet(
            s.adcp ? second : first, s.values.data(), static_cast<int>(s.values.size()), s.color, s.name.c_str());
        CDataSet_setDataSymbol(dataSet, s.symbol, 4, -1, -1, 1);
    }
    LegendBox* legend = CBaseChart_addLegend(base, 250, 225, false, "arialbd.ttf", 10);
    // Two conversions, because the background is set at box level and a legend box gets there by
    // way of its text box.
    CBox_setBackground(TextBox2Box(LegendBox2TextBox(legend)), kTransparent, -1, 0);
    Axis* y = CXYChart_yAxis(chart);
    CAxis_setTickDensity(y, 30, -1);
    Axis* axes[] = {CXYChart_xAxis(chart), CXYChart_xAxis2(chart), y};
    for (Axis* axis : axes) CAxis_setLabelStyle(axis, "arialbd.ttf", 8, kTextColor, 0);
    for (Axis* axis : axes) CAxis_setWidth(axis, 2);
    CAxis_setTitle(y, "pH", "arialbi.ttf", 10, kTextColor);
    // The same ADCP limits as in draw; the first entry of axes is again the x axis.
    CAxis_setDateScale(axes[0], data.datesADCP.front(), data.datesADCP.back(), 0, 0);
    CXYChart_layoutAxes(chart);
    // Like draw, reads the limits after layoutAxes and before any marker is added.
    const double minY = CAxis_getMinValue(y), maxY = CAxis_getMaxValue(y);
    for (auto [x, color] : {std::pair{data.selected1, 0xFF0000}, std::pair{data.selected2, 0xFF8000}}) {
        Layer* marker = LineLayer2Layer(CXYChart_addLineLayer2(chart, 0, 0));
        // Two points at one x, from the bottom of the y scale to its top, as in draw.
        const double xs[] = {x, x}, ys[] = {minY, maxY};
        CLayer_setXData(marker, xs, 2);
        CLayer_setLineWidth(marker, 2);
        CLayer_addDataSet(marker, ys, 2, color, nullptr);
    }
    // Nothing has been rendered yet. To compare with draw, which ends in makeChartPicture, the
    // caller still has to make the image.
    return chart;
}

} // namespace workbench
