/*
 * Puts the XY chart's calls through to one plot area, which holds the axes and layers and does the
 * layout, the drawing and the image map. The layer factories share a path: create the layer,
 * insert it through addLayer, then give it its settings and data. Price and box layers identify
 * their data sets by position, so these are added in a fixed order. Some factories also change
 * shared state, namely the layer kind hint of the plot area and the indent of the standard x axis.
 * For output, layoutChart lays out the axes before it resolves the layer colours, and drawChart
 * paints the result.
 */
#include "chartlib/chart/XYChartImpl.h"

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/PlotAreaImpl.h"
#include "chartlib/chart/XYSplitLine.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/AreaLayer.h"
#include "chartlib/layers/BarLayerImpl.h"
#include "chartlib/layers/BoxWhiskerLayer.h"
#include "chartlib/layers/CandleStickLayer.h"
#include "chartlib/layers/ContourLayer.h"
#include "chartlib/layers/DataSet.h"
#include "chartlib/layers/HLOCItemPainter.h"
#include "chartlib/layers/HLOCLayer.h"
#include "chartlib/layers/InterLineLayer.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/layers/SplineLayer.h"
#include "chartlib/layers/StepLineLayer.h"
#include "chartlib/layers/TrendLayer.h"
#include "chartlib/layers/VectorLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pv {

namespace {

// floor(v + 0.5), held to the int range (NaN gives 0) so that coordinates
// of values far off the scale stay defined.
int roundToPixel(double v)
{
    double r = roundHalfUp(v);
    // Only NaN differs from itself. It has to leave here, because the clamp would let it through
    // to the cast.
    if (!(r == r)) return 0;
    // Casting a double outside the int range is undefined, so the clamp comes first: 1e12 ends as
    // 2147483647.
    return static_cast<int>(std::clamp(r, -2147483648.0, 2147483647.0));
}

// The part of an array kept by the trim window: n = min(length, count -
// start) items from start; none when n is 0 or less.
template <typename T>
std::pair<const T*, int> trimArray(const T* data, int count, int start, int length)
{
    if (!data || count <= 0) return {nullptr, 0};
    // With 10 items, a start of 4 and a length of 3 keep items 4 to 6, while a length of 100 is
    // cut to the 6 that remain. A start of 12 gives -2, which counts as empty below.
    int64_t n = std::min<int64_t>(length, int64_t(count) - start);
    if (n <= 0) return {nullptr, 0};
    // The result points into the caller's array, without a copy. The pointer cannot fall before
    // the array as long as start is not negative, which setTrimData sees to.
    return {data + start, static_cast<int>(n)};
}

}  // namespace

XYChart* createXYChart(int width, int height, uint32_t bgColor, uint32_t edgeColor, int raisedEffect)
{
    auto* chart = new XYChartImpl();
    chart->setSize(width, height);
    chart->setBackground(bgColor, edgeColor, raisedEffect);
    return chart;
}

XYChartImpl::XYChartImpl()
{
    // The bases are complete before this body runs, so their draw area and format settings can be
    // handed on here. The methods below use plotArea without a null test and rely on this line.
    plotArea = new PlotAreaImpl(this, getDrawAreaField(), getFormatSettings());
}

XYChartImpl::~XYChartImpl()
{
    // A destructor's body runs before the bases are destroyed, so the plot area goes while the
    // base chart it was built on is still whole.
    delete plotArea;
}

void XYChartImpl::destroy()
{
    // The chart must have come from new, as in createXYChart. Axes, layers and the plot area
    // obtained from it must not be used after this.
    delete this;
}

std::pair<const double*, int> XYChartImpl::trimNumberArray(const double* numbers, int count)
{
    return trimArray(numbers, count, trimStart, trimLength);
}

std::pair<const char* const*, int> XYChartImpl::trimTextArray(const char* const* texts, int count)
{
    return trimArray(texts, count, trimStart, trimLength);
}

double XYChartImpl::getFrameMetric(int code)
{
    // Clearing the low byte leaves 0x200 for the codes 0x200 to 0x2FF, which the plot area
    // answers. A code such as 0x301 leaves 0x300 and goes to the base chart.
    if ((code & ~0xFF) == 0x200) return plotArea->getFrameMetric(code);
    return BaseChartImpl::getFrameMetric(code);
}

Axis* XYChartImpl::addAxis(int align, int offset)
{
    return plotArea->addAxis(align, offset);
}
Axis* XYChartImpl::xAxis()
{
    return plotArea->axis(kXAxisIndex);
}
Axis* XYChartImpl::xAxis2()
{
    return plotArea->axis(kXAxis2Index);
}
Axis* XYChartImpl::yAxis()
{
    return plotArea->axis(kYAxisIndex);
}
Axis* XYChartImpl::yAxis2()
{
    return plotArea->axis(kYAxis2Index);
}

void XYChartImpl::syncYAxis(double slope, double intercept)
{
    yAxis2()->syncAxis(yAxis(), slope, intercept);
}

void XYChartImpl::setYAxisOnRight(bool value)
{
    plotArea->setYAxisOnRight(value);
}
void XYChartImpl::setXAxisOnTop(bool value)
{
    plotArea->setXAxisOnTop(value);
}
void XYChartImpl::swapXY(bool value)
{
    plotArea->setSwapXY(value);
}

void XYChartImpl::setAxisAtOrigin(int originMode, int symmetryMode)
{
    plotArea->setAxisAtOrigin(originMode, symmetryMode);
}

double XYChartImpl::getExactXCoor(double value)
{
    return plotArea->exactXCoor(value);
}
double XYChartImpl::getExactYCoor(double value, Axis* axis)
{
    return plotArea->exactYCoor(value, axis);
}
int XYChartImpl::getXCoor(double value)
{
    // Halves round upwards, not away from zero: 12.5 gives 13 and -12.5 gives -12.
    return roundToPixel(getExactXCoor(value));
}
int XYChartImpl::getYCoor(double value, Axis* axis)
{
    return roundToPixel(getExactYCoor(value, axis));
}

uint32_t XYChartImpl::addZoneSplit(Layer* layer, Axis* axis, double value, uint32_t belowColor, uint32_t aboveColor)
{
    if (!axis) axis = yAxis();
    // No pixel position is worked out here: the split line is given the axis and the raw value,
    // and the caller gets back a colour code that stands for the two colours and the split.
    return getDrawAreaField()->zoneColor(new XYSplitLine(this, layer, axis, value), belowColor, aboveColor);
}

uint32_t XYChartImpl::xZoneColor(double threshold, uint32_t belowColor, uint32_t aboveColor)
{
    return addZoneSplit(nullptr, xAxis(), threshold, belowColor, aboveColor);
}

uint32_t XYChartImpl::yZoneColor(double threshold, uint32_t belowColor, uint32_t aboveColor, Axis* axis)
{
    return addZoneSplit(nullptr, axis ? axis : yAxis(), threshold, belowColor, aboveColor);
}

PlotArea* XYChartImpl::setPlotArea(int x, int y, int width, int height, uint32_t bgColor, uint32_t altBgColor,
                                   uint32_t edgeColor, uint32_t hGridColor, uint32_t vGridColor)
{
    plotArea->setPlotRect(x, y, width, height);
    // Axes that were already laid out are laid out again, after the new rectangle is set, so that
    // coordinates asked for later match it. Before the first layout there is nothing to redo.
    if (plotArea->isLaidOut()) plotArea->layoutAxes();
    plotArea->setBackground(bgColor, altBgColor, edgeColor);
    plotArea->setGridColor(hGridColor, vGridColor, kAutoColor, kAutoColor);
    return plotArea;
}

PlotArea* XYChartImpl::getPlotArea()
{
    return plotArea;
}
void XYChartImpl::setClipping(int margin)
{
    plotArea->setClipping(margin);
}

void XYChartImpl::setTrimData(int startPos, int len)
{
    // A start of -5 becomes 0. A length of 0 or less makes an empty window, so trimmed arrays come
    // back as null with a count of 0; it does not switch trimming off.
    trimStart = startPos > 0 ? startPos : 0;
    trimLength = len > 0 ? len : 0;
}

Layer* XYChartImpl::addLayer(Layer* layer)
{
    return plotArea->addLayer(layer);
}

LineLayer* XYChartImpl::addLineLayer2(int dataCombineMethod, int depth)
{
    LineLayer* layer = createLineLayer();
    // The chart owns the layer from here on. The pointer stays in use for the settings below and
    // for the caller, who must not delete it.
    addLayer(layer);
    layer->setDataCombineMethod(dataCombineMethod);
    layer->set3D(depth, 0);
    return layer;
}

LineLayer* XYChartImpl::addLineLayer(const double* data, int dataCount, uint32_t colorvalue, const char* name,
                                     int depth)
{
    LineLayer* layer = addLineLayer2(kOverlay, depth);
    if (layer) layer->addDataSet(data, dataCount, colorvalue, name);
    return layer;
}

LineLayer* XYChartImpl::addScatterLayer(const double* xData, int xDataCount, const double* yData, int yDataCount,
                                        const char* name, int symbol, int symbolSize, uint32_t fillColor,
                                        uint32_t edgeColor)
{
    LineLayer* layer = addLineLayer2(kOverlay, 0);
    // Without x values the call is left out, and the layer keeps its default x positions.
    if (xData && xDataCount > 0) layer->setXData(xData, xDataCount);
    plotArea->setLayerKindHint(kHintScatter);
    // fillColor goes in as the colour of the data set, and the symbol's own fill colour is then
    // passed as kAutoColor. Only the edge colour is given to the symbol directly.
    DataSet* dataSet = layer->addDataSet(yData, yDataCount, fillColor, name);
    if (dataSet) dataSet->setDataSymbol(symbol, symbolSize, kAutoColor, edgeColor, 1);
    // A scatter layer is a line layer with the line taken away: width 0 leaves the symbols, and
    // the line's width in the image map goes to 0 with it.
    layer->setLineWidth(0);
    layer->setImageMapWidth(0);
    return layer;
}

SplineLayer* XYChartImpl::addSplineLayer(const double* data, int dataCount, uint32_t colorvalue, const char* name)
{
    SplineLayer* layer = createSplineLayer();
    addLayer(layer);
    // Without data the layer is still added but gets no data set, so a caller can fill it later.
    // addLineLayer differs: it passes even an empty array on.
    if (data && dataCount > 0) layer->addDataSet(data, dataCount, colorvalue, name);
    return layer;
}

StepLineLayer* XYChartImpl::addStepLineLayer(const double* data, int dataCount, uint32_t colorvalue, const char* name)
{
    StepLineLayer* layer = createStepLineLayer();
    addLayer(layer);
    if (data && dataCount > 0) layer->addDataSet(data, dataCount, colorvalue, name);
    return layer;
}

InterLineLayer* XYChartImpl::addInterLineLayer(LineObj* line1, LineObj* line2, uint32_t color12, uint32_t color21)
{
    InterLineLayer* layer = createInterLineLayer(line1, line2, color12, color21);
    // A null layer is not inserted but handed back as it is, so callers have to test the result.
    if (layer) addLayer(layer);
    return layer;
}

// The indent set at the end belongs to the standard x axis, not to the new layer, so it also holds
// for the other layers on that axis. Only the undecided value -1 is replaced; an indent the user
// switched off stays off.
BarLayer* XYChartImpl::addBarLayer2(int dataCombineMethod, int depth)
{
    BarLayer* layer = createBarLayer();
    addLayer(layer);
    layer->setDataCombineMethod(dataCombineMethod);
    layer->set3D(depth, 0);
    // Bars sit between the x positions unless the user decided otherwise.
    if (xAxis()->getIndent() == -1) xAxis()->setIndent(true);
    return layer;
}

BarLayer* XYChartImpl::addBarLayer(const double* data, int dataCount, uint32_t colorvalue, const char* name, int depth)
{
    BarLayer* layer = addBarLayer2(kOverlay, depth);
    if (layer) layer->addDataSet(data, dataCount, colorvalue, name);
    return layer;
}

BarLayer* XYChartImpl::addBarLayer3(const double* data, int dataCount, const uint32_t* colors, int colorsCount,
                                    const char* const* names, int namesCount, int depth)
{
    BarLayer* layer = addBarLayer2(kOverlay, depth);
    // addItemDataSets is reached through the implementation class, hence the cast. Should it give
    // null, the layer comes back without data.
    if (auto* bars = dynamic_cast<BarLayerImpl*>(layer))
        bars->addItemDataSets(data, dataCount, colors, colorsCount, names, namesCount);
    return layer;
}

TrendLayer* XYChartImpl::addTrendLayer(const double* data, int dataCount, uint32_t colorvalue, const char* name,
                                       int depth)
{
    TrendLayer* layer = createTrendLayer();
    addLayer(layer);
    layer->addDataSet(data, dataCount, colorvalue, name);
    // Unlike the line, bar and area factories, this one sets no combine method, so the layer's
    // default stands.
    layer->set3D(depth, 0);
    return layer;
}

TrendLayer* XYChartImpl::addTrendLayer2(const double* xData, int xDataCount, const double* yData, int yDataCount,
                                        uint32_t colorvalue, const char* name, int depth)
{
    TrendLayer* layer = addTrendLayer(yData, yDataCount, colorvalue, name, depth);
    // The y data and the depth are already in place. With null or empty x data the result is the
    // same as from addTrendLayer.
    if (layer && xData && xDataCount > 0) layer->setXData(xData, xDataCount);
    return layer;
}

VectorLayer* XYChartImpl::addVectorLayer(const double* xData, int xDataCount, const double* yData, int yDataCount,
                                         const double* lengths, int lengthsCount, const double* directions,
                                         int directionsCount, int lengthScale, uint32_t colorvalue, const char* name)
{
    VectorLayer* layer = createVectorLayer();
    addLayer(layer);
    DataSet* dataSet = layer->addDataSet(yData, yDataCount, kAutoColor, name);
    // The same colour fills all four colour arguments, so none is left automatic unless colorvalue
    // itself is.
    if (dataSet) dataSet->setDataColor(colorvalue, colorvalue, colorvalue, colorvalue);
    if (xData && xDataCount > 0) layer->setXData(xData, xDataCount);
    layer->setVector(lengths, lengthsCount, directions, directionsCount, lengthScale);
    // End-point vectors span their own range; the others need room for arrows.
    if (lengthScale != kEndPoints) plotArea->setLayerKindHint(kHintVector);
    return layer;
}

AreaLayer* XYChartImpl::addAreaLayer2(int dataCombineMethod, int depth)
{
    AreaLayer* layer = createAreaLayer();
    addLayer(layer);
    layer->setDataCombineMethod(dataCombineMethod);
    layer->set3D(depth, 0);
    return layer;
}

AreaLayer* XYChartImpl::addAreaLayer(const double* data, int dataCount, uint32_t colorvalue, const char* name,
                                     int depth)
{
    AreaLayer* layer = addAreaLayer2(kOverlay, depth);
    if (layer) layer->addDataSet(data, dataCount, colorvalue, name);
    return layer;
}

// Shared start of the HLOC, candlestick and box-whisker factories. The data sets are overlaid
// because they describe parts of the same item, such as its high and low, and are not amounts to
// stack. The x axis indent follows the rule of addBarLayer2.
void XYChartImpl::setUpBoxLayer(Layer* layer)
{
    addLayer(layer);
    layer->setDataCombineMethod(kOverlay);
    layer->set3D(0, 0);
    if (xAxis()->getIndent() == -1) xAxis()->setIndent(true);
}

HLOCLayer* XYChartImpl::addHLOCLayer2()
{
    HLOCLayer* layer = createHLOCLayer();
    setUpBoxLayer(layer);
    plotArea->setLayerKindHint(kHintHLOC);
    return layer;
}

HLOCLayer* XYChartImpl::addHLOCLayer3(const double* highData, int highDataCount, const double* lowData,
                                      int lowDataCount, const double* openData, int openDataCount,
                                      const double* closeData, int closeDataCount, uint32_t upColor, uint32_t downColor,
                                      int colorMode, double leadValue)
{
    // The mode must be settled before the next line fills in downColor. The other way round, a
    // single given upColor would look like a pair of colours and select kHLOCUpDown instead of
    // kHLOCDefault.
    if (colorMode == -1) colorMode = downColor != kAutoColor ? kHLOCUpDown : kHLOCDefault;
    // This matters when the caller names a mode but no down colour: both directions then use
    // upColor.
    if (downColor == kAutoColor) downColor = upColor;
    HLOCLayer* layer = addHLOCLayer2();
    // Missing arrays become empty data sets so that the positions stay fixed.
    layer->addDataSet(highData, highDataCount, upColor);
    layer->addDataSet(lowData, lowDataCount, upColor);
    layer->addDataSet(openData, openDataCount, upColor);
    layer->addDataSet(closeData, closeDataCount, upColor);
    // In the default mode the data sets already carry upColor, so no colour method is set and
    // leadValue goes unused.
    if (colorMode != kHLOCDefault) layer->setColorMethod(colorMode, upColor, downColor, leadValue);
    return layer;
}

HLOCLayer* XYChartImpl::addHLOCLayer(const double* highData, int highDataCount, const double* lowData, int lowDataCount,
                                     const double* openData, int openDataCount, const double* closeData,
                                     int closeDataCount, uint32_t colorValue)
{
    // An automatic down colour with mode -1 resolves to kHLOCDefault, so the one colour serves
    // both directions and the lead value has no effect.
    return addHLOCLayer3(highData, highDataCount, lowData, lowDataCount, openData, openDataCount, closeData,
                         closeDataCount, colorValue, kAutoColor, -1, -1.7E+308);
}

CandleStickLayer* XYChartImpl::addCandleStickLayer(const double* highData, int highDataCount, const double* lowData,
                                                   int lowDataCount, const double* openData, int openDataCount,
                                                   const double* closeData, int closeDataCount, uint32_t riseColor,
                                                   uint32_t fallColor, uint32_t edgeColor)
{
    CandleStickLayer* layer = createCandleStickLayer();
    setUpBoxLayer(layer);
    // The order high, low, open, close fixes the indexes 0 to 3, the same as in addHLOCLayer3.
    layer->addDataSet(highData, highDataCount);
    layer->addDataSet(lowData, lowDataCount);
    layer->addDataSet(openData, openDataCount);
    layer->addDataSet(closeData, closeDataCount);
    layer->setDataGap(0.1);
    // The colours are attached by index, not by meaning: set 0 (the highs) carries the rise colour
    // and set 1 (the lows) the fall colour. The sets must therefore be added first, and must exist
    // even for empty arrays, as getDataSet's result is used untested.
    layer->getDataSet(0)->setDataColor(riseColor, edgeColor, kAutoColor, kAutoColor);
    layer->getDataSet(1)->setDataColor(fallColor, edgeColor, kAutoColor, kAutoColor);
    plotArea->setLayerKindHint(kHintHLOC);
    return layer;
}

BoxWhiskerLayer* XYChartImpl::newBoxWhiskerLayer(const double* boxTop, int boxTopCount, const double* boxBottom,
                                                 int boxBottomCount, const double* maxData, int maxDataCount,
                                                 const double* minData, int minDataCount, const double* midData,
                                                 int midDataCount)
{
    BoxWhiskerLayer* layer = createBoxWhiskerLayer();
    setUpBoxLayer(layer);
    // Box top, box bottom, maximum, minimum and middle take the indexes 0 to 4. Arrays a caller
    // leaves out are still added, as with the null ones from addBoxLayer, so that later sets do
    // not move up.
    layer->addDataSet(boxTop, boxTopCount);
    layer->addDataSet(boxBottom, boxBottomCount);
    layer->addDataSet(maxData, maxDataCount);
    layer->addDataSet(minData, minDataCount);
    layer->addDataSet(midData, midDataCount);
    layer->setDataGap(0.2);
    return layer;
}

BoxWhiskerLayer* XYChartImpl::addBoxWhiskerLayer(const double* boxTop, int boxTopCount, const double* boxBottom,
                                                 int boxBottomCount, const double* maxData, int maxDataCount,
                                                 const double* minData, int minDataCount, const double* midData,
                                                 int midDataCount, uint32_t fillColor, uint32_t whiskerColor,
                                                 uint32_t edgeColor)
{
    BoxWhiskerLayer* layer = newBoxWhiskerLayer(boxTop, boxTopCount, boxBottom, boxBottomCount, maxData, maxDataCount,
                                                minData, minDataCount, midData, midDataCount);
    // Set 0 carries the fill and edge colours of the boxes and set 1 the whisker colour, whatever
    // values those two sets hold.
    layer->getDataSet(0)->setDataColor(fillColor, edgeColor, kAutoColor, kAutoColor);
    layer->getDataSet(1)->setDataColor(whiskerColor, kAutoColor, kAutoColor, kAutoColor);
    return layer;
}

BoxWhiskerLayer* XYChartImpl::addBoxWhiskerLayer2(const double* boxTop, int boxTopCount, const double* boxBottom,
                                                  int boxBottomCount, const double* maxData, int maxDataCount,
                                                  const double* minData, int minDataCount, const double* midData,
                                                  int midDataCount, const uint32_t* fillColors, int fillColorsCount,
                                                  double whiskerBrightness, const char* const* names, int namesCount)
{
    BoxWhiskerLayer* layer = newBoxWhiskerLayer(boxTop, boxTopCount, boxBottom, boxBottomCount, maxData, maxDataCount,
                                                minData, minDataCount, midData, midDataCount);
    // Colours and names come as arrays here, so the colours of the data sets are left alone, and
    // the whiskers are given a brightness instead of a colour of their own.
    layer->setBoxColors(fillColors, fillColorsCount, names, namesCount);
    layer->setWhiskerBrightness(whiskerBrightness);
    return layer;
}

BoxWhiskerLayer* XYChartImpl::addBoxLayer(const double* boxTop, int boxTopCount, const double* boxBottom,
                                          int boxBottomCount, uint32_t colorvalue, const char* name)
{
    // A plain box layer is a box-whisker layer whose maximum, minimum and middle arrays are empty.
    // colorvalue serves as both fill and whisker colour, and the edge stays automatic.
    BoxWhiskerLayer* layer = addBoxWhiskerLayer(boxTop, boxTopCount, boxBottom, boxBottomCount, nullptr, 0, nullptr, 0,
                                                nullptr, 0, colorvalue, colorvalue, kAutoColor);
    // The name goes to set 0, the one that also carries the fill colour.
    if (layer) layer->getDataSet(0)->setDataName(name);
    return layer;
}

ContourLayer* XYChartImpl::addContourLayer(const double* xData, int xDataCount, const double* yData, int yDataCount,
                                           const double* zData, int zDataCount)
{
    ContourLayer* layer = createContourLayer();
    addLayer(layer);
    layer->setDataCombineMethod(kOverlay);
    layer->set3D(0, 0);
    // The y positions go in as the layer's data set, the x positions as its x data and the z
    // values on their own. The x data are passed on even when null or empty, unlike in
    // addTrendLayer2.
    layer->addDataSet(yData, yDataCount);
    layer->setXData(xData, xDataCount);
    layer->setZData(zData, zDataCount);
    // The data fill the plot: no extensions on either axis.
    plotArea->setLayerKindHint(kHintContour);
    return layer;
}

void XYChartImpl::layoutAxes()
{
    plotArea->layoutAxes();
}

void XYChartImpl::packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth, int minHeight)
{
    plotArea->packPlotArea(leftX, topY, rightX, bottomY, minWidth, minHeight);
}

void XYChartImpl::addLegendEntries()
{
    plotArea->prepareLayers();
}

void XYChartImpl::layoutChart()
{
    // The axes come first, so that their scales and positions are in place when the layer colours
    // are resolved.
    plotArea->layoutAxes();
    plotArea->resolveLayerColors();
}

void XYChartImpl::drawChart()
{
    plotArea->draw();
}

const char* XYChartImpl::writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                       int offsetY)
{
    return plotArea->writeImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
}

// Layers are counted, not their data: one layer without any data set already makes this true.
bool XYChartImpl::hasHotSpotSources() { return !plotArea->layers.empty(); }

}  // namespace pv
