#pragma once
// PyramidChart: one data series as the stacked layers of a solid: a
// pyramid of a chosen number of sides, a cone, or a funnel (a cone ending in
// a tube). Each layer's height follows its value's magnitude; layers may be
// apart by gaps, are shaded in 3-D from a view angle, and carry up to three
// labels (on the layer, left and right of it with join lines), a legend
// entry and an image-map area. PyramidLayer: one layer's own settings.
//
// Label texts are templates of the fields {label}, {value}, {percent},
// {index}; "{skip}" as a template or font leaves that setting, "{none}" as a
// layer's template hides that label. Layers belong to the chart; a later
// setData takes them out of it, and they are freed with the chart.

#include <cstdint>

#include "chartlib/chart/BaseChart.h"

namespace pv {

class PyramidLayer;

// A join-line gap left out (setJoinLineGap).
inline constexpr int kPyramidGapUnset = static_cast<int>(0x80000001u);

class PyramidChart : public virtual BaseChart {
public:
    virtual void setPyramidSize(int cx, int cy, int radius, int height) = 0;
    virtual void setConeSize(int cx, int cy, int radius, int height) = 0;
    // Tube sizes as fractions of the radius and the height.
    virtual void setFunnelSize(int cx, int cy, int radius, int height, double tubeRadius = 0.2,
                               double tubeHeight = 0.3) = 0;
    virtual void setData(const double* data, int count, const char* const* labels = nullptr,
                         int labelCount = 0) = 0;
    // The chart-level style of each label position; returns it.
    virtual TextBox* setCenterLabel(const char* labelTemplate = "", const char* font = "", double fontSize = -1,
                                    uint32_t fontColor = 0xFFFFFFFFu) = 0;
    virtual TextBox* setRightLabel(const char* labelTemplate = "", const char* font = "", double fontSize = -1,
                                   uint32_t fontColor = 0xFFFFFFFFu) = 0;
    virtual TextBox* setLeftLabel(const char* labelTemplate = "", const char* font = "", double fontSize = -1,
                                  uint32_t fontColor = 0xFFFFFFFFu) = 0;
    // Values of -9999 and below leave a gap as it is.
    virtual void setJoinLineGap(int pyramidGap, int pyramidMargin, int textGap) = 0;
    // 1 or less: a cone; below -1: a cone of that many facets.
    virtual void setPyramidSides(int noOfSides) = 0;
    // kNoValue leaves an angle.
    virtual void setViewAngle(double elevation, double rotation = 0, double twist = 0) = 0;
    virtual void setGradientShading(double startBrightness, double endBrightness) = 0;
    virtual void setLighting(double ambientIntensity = 0.5, double diffuseIntensity = 0.5,
                             double specularIntensity = 1, double shininess = 8) = 0;
    virtual void setJoinLine(uint32_t color, int width = -1) = 0;
    virtual void setLayerGap(double layerGap) = 0;
    virtual void setLayerBorder(uint32_t color, int width = -1) = 0;
    // Null for a negative index or one at or past the layer count.
    virtual PyramidLayer* getLayer(int layerNo) = 0;
};

class PyramidLayer {
public:
    virtual ~PyramidLayer() = default;
    virtual TextBox* setCenterLabel(const char* labelTemplate = "", const char* font = "", double fontSize = -1,
                                    uint32_t fontColor = 0xFFFFFFFFu) = 0;
    virtual TextBox* setRightLabel(const char* labelTemplate = "", const char* font = "", double fontSize = -1,
                                   uint32_t fontColor = 0xFFFFFFFFu) = 0;
    virtual TextBox* setLeftLabel(const char* labelTemplate = "", const char* font = "", double fontSize = -1,
                                  uint32_t fontColor = 0xFFFFFFFFu) = 0;
    virtual void setColor(uint32_t color) = 0;
    virtual void setJoinLine(uint32_t color, int width = -1) = 0;
    // kPyramidGapUnset leaves a gap; values below -9998 read as the chart's.
    virtual void setJoinLineGap(int pyramidGap, int pyramidMargin, int textGap) = 0;
    // kNoValue: the chart's gap.
    virtual void setLayerGap(double layerGap) = 0;
    virtual void setLayerBorder(uint32_t color, int width = -1) = 0;
};

// A new pyramid chart, released with its destroy.
PyramidChart* createPyramidChart(int width = 640, int height = 480, uint32_t bgColor = 0xFFFF0000u,
                                 uint32_t edgeColor = 0xFF000000u, int raisedEffect = 0);

}  // namespace pv
