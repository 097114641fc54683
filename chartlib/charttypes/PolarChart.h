#pragma once
// The public face of a polar (radar) chart: data items plotted at an angle
// and a radius around a centre, on a disc drawn as a circle or as a polygon
// through the spokes, with background rings or wedges, grid lines, an
// angular axis round the rim, a radial axis from the centre outward, and
// polar layers drawn in the order they were added. Objects it returns
// belong to the chart and stay valid until the chart is destroyed.
//
// Arrays are passed as a pointer and a count (a null pointer is empty),
// texts as C strings (null is ""), colours as ARGB codes.

#include "chartlib/chart/BaseChart.h"

#include <cstdint>

namespace pv {

class AngularAxis;
class Axis;
class FormatSettings;
class PolarAreaLayer;
class PolarLayer;
class PolarLineLayer;
class PolarSplineAreaLayer;
class PolarSplineLineLayer;
class PolarVectorLayer;
class TemplateExpander;

class PolarChart : public virtual BaseChart {
public:
    // Centre, radius (at least 1), background colour, edge colour and width.
    virtual void setPlotArea(int x, int y, int r, uint32_t bgColor = 0xFF000000u, uint32_t edgeColor = 0xFF000000u,
                             int edgeWidth = 1) = 0;
    // Two background colours, alternating by rings (or by wedges).
    virtual void setPlotAreaBg(uint32_t bgColor1, uint32_t bgColor2, bool altRings = true) = 0;
    // Spokes (radial grid) and rings (angular grid).
    virtual void setGridColor(uint32_t rGridColor = 0x80000000u, int rGridWidth = 1,
                              uint32_t aGridColor = 0x80000000u, int aGridWidth = 1) = 0;
    virtual void setGridStyle(bool polygonGrid, bool gridOnTop = true) = 0;
    // The screen angle of the angular scale's start, and its direction; the
    // radial axis is drawn along the start angle.
    virtual void setStartAngle(double startAngle, bool clockwise = true) = 0;
    virtual AngularAxis* angularAxis() = 0;
    virtual Axis* radialAxis() = 0;
    // Pixel position of a radial value r at the angular value a, rounded.
    virtual int getXCoor(double r, double a) = 0;
    virtual int getYCoor(double r, double a) = 0;

    // Layers; a colour of -1 takes the chart's next data colour now.
    virtual PolarAreaLayer* addAreaLayer(const double* data, int count, uint32_t color = 0xFFFFFFFFu,
                                         const char* name = "") = 0;
    virtual PolarLineLayer* addLineLayer(const double* data, int count, uint32_t color = 0xFFFFFFFFu,
                                         const char* name = "") = 0;
    virtual PolarSplineLineLayer* addSplineLineLayer(const double* data, int count, uint32_t color = 0xFFFFFFFFu,
                                                     const char* name = "") = 0;
    virtual PolarSplineAreaLayer* addSplineAreaLayer(const double* data, int count, uint32_t color = 0xFFFFFFFFu,
                                                     const char* name = "") = 0;
    // Arrows at (rdata, adata) with per-item lengths and directions; adata
    // empty: item i at angle value i.
    virtual PolarVectorLayer* addVectorLayer(const double* rdata, int rcount, const double* adata, int acount,
                                             const double* lengths, int lengthCount, const double* directions,
                                             int directionCount, int lengthScale = 0, uint32_t color = 0xFFFFFFFFu,
                                             const char* name = "") = 0;

    // Used by the layers.
    // A template field the layer does not know: the chart's extra fields,
    // with the layer's place as data-set index.
    virtual bool resolveLayerField(TemplateExpander& expander, const FormatSettings* settings, PolarLayer* layer,
                                   int item, const char* field) = 0;
    // Exact pixel position of radial value r at angular value a.
    virtual double polarToX(double r, double a) = 0;
    virtual double polarToY(double r, double a) = 0;
    virtual int getCenterX() = 0;
    virtual int getCenterY() = 0;
    virtual int getRadius() = 0;
    virtual bool isPolygonGrid() = 0;
};

// A new polar chart of the size and background; the caller destroys it.
// Null when memory runs out.
PolarChart* createPolarChart(int width = 640, int height = 480, uint32_t bgColor = 0xFFFF0000u,
                             uint32_t edgeColor = 0xFF000000u, int raisedEffect = 0);

}  // namespace pv
