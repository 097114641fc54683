#pragma once
// SectorImpl: one sector of a pie chart: its value and share, its own
// overrides of the chart's style, its geometry as laid out, its label box
// and the faces it contributes to the drawing.
//
// A sector is set up in this order every time its chart is laid out:
//   1. setGeometry (angles, radii, depth, own explode);
//   2. the chart resolves the unset settings and the label text;
//   3. layoutLabel places the label; side labels are then stacked in columns;
//   4. while drawing: buildSurfaces or buildFullCircleSurfaces, then drawLabel.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chartlib/charttypes/ChartTypeMath.h"
#include "chartlib/charttypes/PieChart.h"
#include "chartlib/text/TextBoxImpl.h"

namespace pv {

class DrawArea;
class SectorSurface;

using SectorSurfaceList = std::vector<std::unique_ptr<SectorSurface>>;

// Sets a label box's font (null as empty), size and colour; returns it.
TextBox* styleLabelBox(TextBoxImpl& box, const char* font, double fontSize, uint32_t fontColor);

class SectorImpl : public Sector {
public:
    explicit SectorImpl(int index);

    // Sector
    void setExplode(int distance = -1) override { explodeDistance = distance; }
    void setLabelFormat(const char* formatString) override { labelBox.setText(formatString); }
    TextBox* setLabelStyle(const char* font = nullptr, double fontSize = 8,
                           uint32_t fontColor = 0xFFFF0002u) override;
    void setLabelPos(int pos, uint32_t joinLineColor = kUnsetPieColor) override;
    void setLabelLayout(int layoutMethod, int pos = -1) override {
        labelLayout = layoutMethod;
        labelPos = pos;
    }
    void setJoinLine(uint32_t color, int width = 1) override {
        joinLineColor = color;
        joinLineWidth = width;
    }
    void setColor(uint32_t color, uint32_t edgeColor = kUnsetPieColor,
                  uint32_t joinLineColor = kUnsetPieColor) override;
    void setStyle(int shadingMethod, uint32_t edgeColor = kUnsetPieColor, int edgeWidth = -1) override;
    const char* getImageCoor(int offsetX = 0, int offsetY = 0) override;
    const char* getLabelCoor(int offsetX = 0, int offsetY = 0) override;
    double getPercent() override;

    // Stores the geometry, computes the middle angle and applies the
    // sector's own explode.
    void setGeometry(int cx, int cy, int r, int vr, int ir, int vir, double start, double end, int dx, int dy,
                     double direction, bool perSectorDepths);
    // Places the label box round the middle angle and measures it.
    void layoutLabel(DrawArea* surface);
    // Draws the join line and the label box.
    void drawLabel(DrawArea* surface);
    // False when the label is neither laid out nor drawn.
    bool hasLabel();

    // The faces this sector adds (a single sector with a value adds the
    // full-circle ones).
    void buildSurfaces(DrawArea* surface, SectorSurfaceList& faces);
    void buildFullCircleSurfaces(DrawArea* surface, SectorSurfaceList& faces);

    // The depth key of the arc from a to b: 0 facing the viewer, pi behind.
    double arcDepthKey(double a, double b) const;
    double frontDistance(double x) const;
    // The key of a face behind the pie: pi.
    double backDistance() const;

    // The label side test: true when the middle lies on the depth side.
    bool labelOnDepthSide() const;

    double value = 0;
    double fraction = 0;
    // The pie's total was 0: the sector is drawn at an equal share, but its
    // percent is 0.
    bool zeroTotal = false;
    std::string label;
    double startAngle = 0, endAngle = 0;
    int centerX = 0, centerY = 0;
    int radius = 0, verticalRadius = 0;
    int innerRadius = 0, verticalInnerRadius = 0;
    int depthX = 0, depthY = 0;
    double depthDirection = charttypes::kPi;
    int explodeDistance = 0;
    uint32_t color;
    uint32_t edgeColor = kUnsetPieColor;
    int edgeWidth = -1;
    int shadingMethod = -1;
    TextBoxImpl labelBox;
    int labelPos = -1;
    int labelLayout = -1;
    uint32_t joinLineColor = kUnsetPieColor;
    int joinLineWidth = -1;
    int rimX = -1, rimY = -1;
    double middleAngle = 0;
    int labelShift = 0;
    std::string coordinatesText;
    bool perSectorDepths = false;

private:
    void addTopSurfaces(SectorSurfaceList& faces);
    void addSideSurface(SectorSurfaceList& faces, double reference, double angle, bool opaque);
    void addWallSurfaces(SectorSurfaceList& faces, double reference, int rx, int ry, bool opaque);
    void addWall(SectorSurfaceList& faces, int rx, int ry, double from, double to, double key);
    void addTop(SectorSurfaceList& faces, double from, double to, double key, int split);
    // The colour the builders give every face edge.
    uint32_t faceEdgeColor() const;
    // The bent join line of side labels, ending at (ax, ay).
    void drawSideJoinLine(DrawArea* surface, int ax, int ay);
};

}  // namespace pv
