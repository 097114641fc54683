#pragma once
// The plot area of an XY chart: owns the chart's axes and layers, the plot
// rectangle with its 3-D depth, background, border, grid and clipping, scales
// the axes from the layers' data and paints the chart body in its passes.
//
// Order of use by the chart:
//   1. settings (flags, background, grid, layers) in any order;
//   2. prepareLayers() in the legend step;
//   3. layoutAxes() (places layers and axes; scales the axes once);
//   4. resolveLayerColors();
//   5. draw(), which paints the body in its fixed order.

#include "chartlib/chart/PlotArea.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pv {

class Axis;
class Layer;
class DrawArea;
class FormatSettings;
class XYChartImpl;

// Indexes of the standard axes in the axis list.
enum StandardAxis { kXAxisIndex = 0, kXAxis2Index = 1, kYAxisIndex = 2, kYAxis2Index = 3, kStandardAxisCount = 4 };

// Layer-kind hints that select the default scale extensions.
enum LayerKindHint { kHintNone = 0, kHintScatter = 1, kHintVector = 2, kHintHLOC = 3, kHintContour = 4 };

inline constexpr int kNoClipping = 0x7FFFFFFF;

class PlotAreaImpl : public PlotArea {
public:
    PlotAreaImpl(XYChartImpl* chart, DrawArea* drawArea, FormatSettings* formatSettings);
    ~PlotAreaImpl() override;
    PlotAreaImpl(const PlotAreaImpl&) = delete;
    PlotAreaImpl& operator=(const PlotAreaImpl&) = delete;

    // PlotArea
    void setBackground2(const char* file, int align = 5) override;
    void setBackground(uint32_t color, uint32_t altBgColor = 0xFFFFFFFFu, uint32_t edgeColor = 0xFFFFFFFFu) override;
    void set4QBgColor(uint32_t q1Color, uint32_t q2Color, uint32_t q3Color, uint32_t q4Color,
                      uint32_t edgeColor = 0xFFFFFFFFu) override;
    void setAltBgColor(bool horizontal, uint32_t color1, uint32_t color2, uint32_t edgeColor = 0xFFFFFFFFu) override;
    void setGridColor(uint32_t hGridColor, uint32_t vGridColor = 0xFF000000u, uint32_t minorHGridColor = 0xFFFFFFFFu,
                      uint32_t minorVGridColor = 0xFFFFFFFFu) override;
    void setGridWidth(int hGridWidth, int vGridWidth = -1, int minorHGridWidth = -1, int minorVGridWidth = -1) override;
    void setGridAxis(Axis* xGridAxis, Axis* yGridAxis) override;
    void moveGridBefore(Layer* layer = nullptr) override;
    void moveLayerFront(Layer* layer, Layer* reference) override;
    void moveLayerBack(Layer* layer, Layer* reference) override;
    int getLeftX() override { return left; }
    int getTopY() override { return top; }
    int getWidth() override { return width; }
    int getHeight() override { return height; }

    // Axes.
    Axis* axis(int index) const { return axes[static_cast<size_t>(index)]; }
    int axisCount() const { return static_cast<int>(axes.size()); }
    // A new axis on side 2, 4, 6 or 8 moved away from the plot by offset;
    // null for any other side.
    Axis* addAxis(int align, int offset);
    void setYAxisOnRight(bool value);
    void setXAxisOnTop(bool value);
    void setSwapXY(bool value);
    void setAxisAtOrigin(int origin, int symmetry);
    // The standard axis on a side (2, 4, 6, 8).
    Axis* axisOnSide(int side) const;

    // Layers, in list order (drawn from the last to the first).
    Layer* addLayer(Layer* layer);
    int findLayer(Layer* layer) const;
    void moveLayerTo(Layer* layer, int position);
    int layerCount() const { return static_cast<int>(layers.size()); }
    Layer* layer(int index) const { return layers[static_cast<size_t>(index)]; }

    // The plot rectangle and clipping.
    void setPlotRect(int x, int y, int w, int h);
    void setClipping(int margin) { clipMargin = margin; }

    // Coordinates of values in chart pixels (see XYChart).
    double exactXCoor(double value);
    double exactYCoor(double value, Axis* axis);

    // Answers the 0x2xx family of frame metrics (plot edges).
    double getFrameMetric(int code) const;

    // Chart protocol steps.
    void prepareLayers();
    void layoutAxes();
    void resolveLayerColors();
    void packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth, int minHeight);
    void draw();
    // Image map of the layers; null with no layers.
    const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                              int offsetY);

    // Effective border colour (transparent at the origin, else the line colour).
    uint32_t effectiveEdgeColor() const;
    bool isLaidOut() const { return laidOut; }
    void setLayerKindHint(int hint) { layerKindHint = hint; }

    // Fields, in the order the chart's description gives them.
    XYChartImpl* chart;
    DrawArea* drawArea;
    FormatSettings* formatSettings;
    std::vector<Axis*> axes;
    bool yAxisOnRight = false;
    bool xAxisOnTop = false;
    bool swapXY = false;
    int originMode = 0;
    int symmetryMode = 0;
    int layerKindHint = kHintNone;
    std::vector<Layer*> layers;
    int left = 0, top = 0, width = 0, height = 0;
    int depthX = 0, depthY = 0;
    int clipMargin = kNoClipping;
    uint32_t edgeColor = 0xFFFFFFFFu;
    uint32_t bgColor = 0xFF000000u;
    uint32_t altBgColor = 0xFF000000u;
    bool bandsVertical = false;
    std::string bgImageFile;
    int bgImageAlign = 5;
    uint32_t hGridColor = 0xE0E0E0u;
    uint32_t minorHGridColor = 0xFFFFFFFFu;
    uint32_t vGridColor = 0xFFFFFFFFu;
    uint32_t minorVGridColor = 0xFFFFFFFFu;
    int hGridWidth = 1;
    int minorHGridWidth = -1;
    int vGridWidth = -1;
    int minorVGridWidth = -1;
    int layersKeptLast = 0;
    Axis* xGridAxis = nullptr;
    Axis* yGridAxis = nullptr;
    bool laidOut = false;

private:
    void assignSides();
    Axis* newAxis();

    // Layout steps.
    void positionLayersAndAxes();
    void scaleAxes();
    void applyDefaultExtensions();
    void scaleXAxes(bool allIndexed, double xmin, double xmax);
    void scaleExtraAxes(double xmin, double xmax);
    void gatherYRange(Axis* axis, double start, double& ymin, double& ymax, bool& percentage);
    void autoScaleAxis(Axis* axis, bool yKind, double minValue, double maxValue);
    void placeAxesAtOrigin();
    bool isYTypeAxis(Axis* axis) const;

    // Drawing steps.
    void drawBackground();
    void drawBands();
    void drawBackgroundImage();
    void drawAxisZones();
    void drawGrid();
    void drawGridLines(bool horizontal, Axis* gridAxis, Axis* axis, Axis* fallback, uint32_t majorColor,
                       uint32_t minorColor, int majorWidth, int minorWidth);
    void draw3DOutlines();
    void drawBorder();
    void drawLayers(int pass);
    void drawAllAxisMarks(int pass);
};

}  // namespace pv
