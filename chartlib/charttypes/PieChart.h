#pragma once
// PieChart: one data series drawn as the sectors of a circle or, tilted,
// of an ellipse: flat or 3-D, a full pie or a donut, with sectors pulled
// out of the pie, labels round it or in two columns beside it, a legend
// entry and an image-map area per sector.
//
// Colours and widths of -1 (0xFFFFFFFF) mean "unset": the chart's value,
// resolved when the chart is laid out. Sectors belong to the chart and stay
// valid until its next setData or its destruction.

#include <cstdint>

#include "chartlib/chart/BaseChart.h"

namespace pv {

class Sector;

// Label layouts: two columns beside the pie, or round its rim.
inline constexpr int kSideLayout = 0;
inline constexpr int kCircleLayout = 1;

// Sector shading methods of the top face.
inline constexpr int kDefaultShading = 0;
inline constexpr int kFlatShading = 1;
inline constexpr int kLocalGradientShading = 2;
inline constexpr int kGlobalGradientShading = 3;
inline constexpr int kConcaveShading = 4;
inline constexpr int kRoundedEdgeNoGlareShading = 5;
inline constexpr int kRoundedEdgeShading = 6;
inline constexpr int kRadialShading = 7;
inline constexpr int kRingShading = 8;

// The marker of an unset colour or width.
inline constexpr uint32_t kUnsetPieColor = 0xFFFFFFFFu;

class PieChart : public virtual BaseChart {
public:
    virtual void setPieSize(int x, int y, int r) = 0;
    // The larger of r and r2 is the radius, the smaller the hole.
    virtual void setDonutSize(int x, int y, int r, int r2) = 0;
    // Per-sector depths; angle -1 means 45.
    virtual void set3D2(const double* depths, int count, double angle = -1, bool shadowMode = false) = 0;
    // depth -1: the chart height / 20; angle -1: 45 with depth, else 0.
    virtual void set3D(int depth = -1, double angle = -1, bool shadowMode = false) = 0;
    virtual void setSectorStyle(int shadingMethod, uint32_t edgeColor = kUnsetPieColor, int edgeWidth = -1) = 0;
    virtual void setStartAngle(double startAngle, bool clockWise = true) = 0;
    // Distance -1: a quarter of the radius. Sector -1: every sector apart.
    virtual void setExplode(int sectorNo, int distance = -1) = 0;
    virtual void setExplodeGroup(int startSector, int endSector, int distance = -1) = 0;
    virtual void setLabelFormat(const char* formatString) = 0;
    // Returns the label style box, owned by the chart.
    virtual TextBox* setLabelStyle(const char* font = nullptr, double fontSize = 8,
                                   uint32_t fontColor = 0xFFFF0002u) = 0;
    // pos above 0x7FFF: side layout at pos & 0x7FFF.
    virtual void setLabelPos(int pos, uint32_t joinLineColor = kUnsetPieColor) = 0;
    virtual void setLabelLayout(int layoutMethod, int pos = -1, int topBound = -1, int bottomBound = -1) = 0;
    virtual void setJoinLine(uint32_t joinLineColor, int joinLineWidth = 1) = 0;
    virtual void setLineColor(uint32_t edgeColor, uint32_t joinLineColor = kUnsetPieColor) = 0;
    // Replaces every sector; labels beyond labelCount stay empty.
    virtual void setData(const double* data, int count, const char* const* labels = nullptr,
                         int labelCount = 0) = 0;
    virtual void setDataAndLabels(const double* data, const char* const* labels, int count) = 0;
    // Null for an index at or past the sector count (negative included).
    virtual Sector* sector(int sectorNo) = 0;
    virtual Sector* getSector(int index) = 0;
};

class Sector {
public:
    virtual ~Sector() = default;
    // Distance -1: a quarter of the radius.
    virtual void setExplode(int distance = -1) = 0;
    virtual void setLabelFormat(const char* formatString) = 0;
    // Returns the sector's label box.
    virtual TextBox* setLabelStyle(const char* font = nullptr, double fontSize = 8,
                                   uint32_t fontColor = 0xFFFF0002u) = 0;
    virtual void setLabelPos(int pos, uint32_t joinLineColor = kUnsetPieColor) = 0;
    virtual void setLabelLayout(int layoutMethod, int pos = -1) = 0;
    virtual void setJoinLine(uint32_t joinLineColor, int joinLineWidth = 1) = 0;
    virtual void setColor(uint32_t color, uint32_t edgeColor = kUnsetPieColor,
                          uint32_t joinLineColor = kUnsetPieColor) = 0;
    virtual void setStyle(int shadingMethod, uint32_t edgeColor = kUnsetPieColor, int edgeWidth = -1) = 0;
    // Image-map coordinates of the sector or its label, or null; valid
    // until the next call.
    virtual const char* getImageCoor(int offsetX = 0, int offsetY = 0) = 0;
    virtual const char* getLabelCoor(int offsetX = 0, int offsetY = 0) = 0;
    virtual double getPercent() = 0;
};

// A new pie chart of the given size and background, released with its
// destroy.
PieChart* createPieChart(int width = 640, int height = 480, uint32_t bgColor = 0xFFFF0000u,
                         uint32_t edgeColor = 0xFF000000u, int raisedEffect = 0);

}  // namespace pv
