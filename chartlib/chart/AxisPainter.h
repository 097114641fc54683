#pragma once
// AxisPainter: turns an axis (scale, label map, styles) into pixels: the
// axis line, major and minor ticks, tick labels, the labels of marks that
// sit at the axis, and the title. The same pass without a surface measures
// the room the axis takes. It also owns the axis's marks and zones and
// writes its image maps. One painter is embedded in every axis.
//
// Directions: a vertical axis runs upward from its drawn origin (origin +
// offset), a horizontal one rightward. Positive tick lengths point away
// from the plot area, negative ones into it. An angled axis (side 5) runs
// from its drawn origin in the direction of its angle (0 up, clockwise),
// its positive ticks on its clockwise side; a projected axis runs along an
// edge of a 3-D box and is drawn through the chart's projection.

#include "chartlib/chart/AxisBox.h"
#include "chartlib/chart/AxisLabelPrototype.h"
#include "chartlib/chart/AxisProjection.h"
#include "chartlib/chart/AxisTitle.h"
#include "chartlib/chart/MarkImpl.h"
#include "chartlib/chart/Zone.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/engine/OStrStream.h"
#include "chartlib/text/TTFText.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pv {

class AxisImpl;
class DrawArea;
struct LabelEntry;

inline constexpr int kNoCrossing = 0x7FFFFFFF;

// The interval a placed label occupies along its axis.
struct LabelSpan {
    int low = static_cast<int>(0x80000001u);
    int high = static_cast<int>(0x80000001u);
};

// The pixels a placed label covers, right and bottom exclusive.
struct PixelRect {
    int left, top, right, bottom;
};

class AxisPainter {
public:
    AxisPainter(AxisImpl& axis, DrawArea* surface, bool colorAxis = false);
    AxisPainter(const AxisPainter&) = delete;
    AxisPainter& operator=(const AxisPainter&) = delete;

    // Paints the axis on surface, or measures it when surface is null.
    AxisBox paint(DrawArea* surface, bool vertical);
    // An angled axis: drawn along its angle, it takes no room in a layout,
    // so the box is always empty.
    AxisBox paintAngled(DrawArea* surface);
    // The box relative to the drawn origin, measured at origin 0: an axis
    // anywhere in the int range needs the room it would need on screen.
    AxisBox measure();
    // A projected axis: ticks, labels and marks through the view, pushed
    // out by extraOffset pixels; the title is placed but not painted.
    void drawAxis3D(DrawArea* surface, const AxisProjection& view, int extraOffset);
    // The projected axis line, then the title placed by drawAxis3D.
    void drawAxisLine3D(DrawArea* surface, const AxisProjection& view);
    // The room outside the plot area on the axis's side.
    int thickness();

    // Marks drawn across the plot region, and zones.
    void drawVerticalAxisMarks(DrawArea* surface, int x, int y, int width, int dx, int dy, bool onTop, bool farSide);
    void drawHorizontalAxisMarks(DrawArea* surface, int x, int y, int height, int dx, int dy, bool onTop,
                                 bool farSide);
    void drawVerticalAxisZones(DrawArea* surface, int x, int y, int width, int dx, int dy);
    void drawHorizontalAxisZones(DrawArea* surface, int x, int y, int height, int dx, int dy);
    void drawRadialMarks(DrawArea* surface, int cx, int cy, int angleCount, const double* angles, bool onTop);
    void drawRadialZones(DrawArea* surface, int cx, int cy, int angleCount, const double* angles);

    // Image maps (null for the query format "{disable}").
    const char* axisImageMap(int segments, int mapWidth, const std::string& url, const std::string& queryFormat,
                             const std::string& extraAttr, int offsetX, int offsetY);
    const char* htmlImageMap(const std::string& url, const std::string& queryFormat, const std::string& extraAttr,
                             int offsetX, int offsetY);

    MarkImpl* addMark(double value, uint32_t lineColor, const std::string& text, const std::string& font,
                      double fontSize);
    void addZone(double startValue, double endValue, uint32_t color) { zones_.push_back({startValue, endValue, color}); }
    MarkImpl* mark(int index);
    const std::vector<std::unique_ptr<MarkImpl>>& marks() const { return marks_; }
    const std::vector<Zone>& zones() const { return zones_; }

    // Major tick spacing in pixels when the axis was given none: wider for
    // labels that run along the axis.
    int defaultTickSpacing();
    bool isVertical() const { return sideCode == 4 || sideCode == 6; }
    // -1 for left and top axes, +1 for bottom and right: away from the plot.
    int outward() const { return sideCode == 4 || sideCode == 8 ? -1 : 1; }
    // Positions are held inside +-2e9, so that sums stay defined for
    // hostile origins and coordinates.
    int drawnX() const { return clampPixel(0.0 + originX + offsetX); }
    int drawnY() const { return clampPixel(0.0 + originY + offsetY); }

    // Settings (written through the axis's setters).
    bool noAxisLine = false;
    int originX = 0, originY = 0, originZ = 0;
    int offsetX = 0, offsetY = 0;
    int sideCode = 5;
    double angle = 0;
    int crossingPos1 = kNoCrossing, crossingPos2 = kNoCrossing;
    bool hasData = false;
    uint32_t axisColor = kLineColor;
    int axisWidth = 1;
    int labelGap = 1;
    int majorTickLength = 4, minorTickLength = 3;
    uint32_t majorTickColor = kLineColor, minorTickColor = 0xFFFFFFFFu;
    int majorTickWidth = 1, minorTickWidth = -1;
    AxisLabelPrototype labelStyle;
    AxisTitle title;
    int titleGap = 3;

private:
    // The gap and tick lengths as drawn: held within kFarPixels of 0, so
    // that the sums the drawing makes of a few of them fit an int whatever
    // was set (the settings keep what was given).
    static constexpr int kFarPixels = 1 << 27;
    int gap() const { return std::clamp(labelGap, -kFarPixels, kFarPixels); }
    int majorTick() const { return std::clamp(majorTickLength, -kFarPixels, kFarPixels); }
    int minorTick() const { return std::clamp(minorTickLength, -kFarPixels, kFarPixels); }
    int labelDistance() const;
    bool labelsOnPositiveSide() const;
    int defaultLabelAlignment(double fontAngle) const;
    int anchorFor(double fontAngle) const { return anchorFor(fontAngle, isVertical(), labelsOnPositiveSide()); }
    // positive: labels right of a vertical axis, below a horizontal one.
    static int anchorFor(double fontAngle, bool vertical, bool positive);
    void placeLabel(TextBoxImpl2& box, bool vertical, int dx, int dy)
    {
        placeLabelOnSide(box, vertical, labelsOnPositiveSide(), dx, dy);
    }
    void placeLabelOnSide(TextBoxImpl2& box, bool vertical, bool positive, int dx, int dy);
    LabelSpan labelSpan(TextBoxImpl2& box, bool vertical)
    {
        return labelSpanOnSide(box, vertical, labelsOnPositiveSide());
    }
    static LabelSpan labelSpanOnSide(TextBoxImpl2& box, bool vertical, bool positive);

    // Angled axes (side 5).
    struct AngledFrame;
    AngledFrame angledFrame() const;
    void placeAngledLabel(const AngledFrame& f, TextBoxImpl2& box, int x, int y);
    LabelSpan angledLabelSpan(const AngledFrame& f, TextBoxImpl2& box);
    int angledDefaultAlignment(const AngledFrame& f, TextBoxImpl2& box);
    void drawAngledTick(DrawArea* surface, const AngledFrame& f, double p, int length, uint32_t color, int width);
    bool angledMarkLabelShown(MarkImpl& mark);
    bool farOff(DrawArea* surface, const AngledFrame& f, double p);

    // Projected axes.
    struct ProjectedFrame;
    ProjectedFrame projectedFrame(const AxisProjection& view, int extraOffset);
    void drawProjectedTick(DrawArea* surface, const ProjectedFrame& f, double p, double length, uint32_t color,
                           int width);
    // Anchors the box for a value at p along the axis; returns the text
    // alignment the label takes.
    int placeProjectedLabel(const ProjectedFrame& f, TextBoxImpl2& box, double p);
    // Places the title beyond the rectangles of the labels placed.
    void placeProjectedTitle(const ProjectedFrame& f, const std::vector<PixelRect>& labels);
    void drawTick(DrawArea* surface, bool vertical, int at, int length, uint32_t color, int width);
    void drawAxisLine(DrawArea* surface, bool vertical);
    void placeMarkLabels(bool vertical, AxisBox& box, std::vector<LabelSpan>& spans);
    void paintTickLabels(DrawArea* surface, bool vertical, AxisBox& box, const std::vector<LabelSpan>& markSpans);
    void paintAxisMarks(DrawArea* surface, bool vertical);
    void placeTitle(DrawArea* surface, bool vertical, AxisBox& box);
    bool zeroNearFarEnd(bool vertical);
    AxisBox paintLabelTable(DrawArea* surface, bool vertical);
    bool markShownAtAxis(MarkImpl& mark);
    // The link template of an image map; false for "{disable}".
    bool linkTemplate(const std::string& url, const std::string& queryFormat, std::string& link);
    void writeArea(const std::string& link, const std::string& extraAttr, double value, int count,
                   const int* outline, int offsetX, int offsetY);
    const char* mapText();
    void placeMarkLineLabel(MarkImpl& mk, int x, int y, int dx, int dy, bool behind);
    void releaseCachedBoxes();

    AxisImpl& axis_;
    DrawArea* surface_;
    std::vector<std::unique_ptr<MarkImpl>> marks_;
    std::vector<Zone> zones_;
    ::qtz::ostrstream mapOut_;
    int projectedTitleAnchor_ = 5;
};

}  // namespace pv
