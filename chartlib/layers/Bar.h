#pragma once
// Bar: the drawable behind one sub-bar of a bar layer. It collects the
// segments the layer's arrangement hands it (one per data set, banded along
// the value axis), draws them flat, cylinder-shaded or as an extruded prism or
// cylinder in 3-D, and answers where labels go and what a segment's hot spot
// is. VBar serves a vertical value axis, HBar swapped axes.
//
// Use in this order:
//   1. construct with the sub-bar's extent across the value axis and its base;
//   2. addSegment for every segment, from the base outward;
//   3. draw once;
//   4. labelPosition, aggregatePosition and outline as often as needed.
//
// Shape polygons hold integers x0, y0, x1, y1 ... with x from -500 to 500
// across the bar and y from 0 (front) to 1000 (back) along the 3-D depth.
// Fewer than 6 integers mean a cylinder: lit when empty or when the first
// integer is 0, in flat colours otherwise.

#include <cstdint>
#include <vector>

#include "chartlib/draw/surface/EffectCodes.h"

namespace pv {

class Bar;
class BarPaintContext;

// The piece of a bar that one data item became.
struct BarItemRecord {
    Bar* bar = nullptr;
    int low = 0;  // ends along the value axis in pixels, low <= high
    int high = 0;
    int segment = 0;  // counted from 1 within the bar
};

struct BarSegmentBand {
    int from, to;
    uint32_t fill, edge;
};

// A label anchor: the point and the alignment code that names it.
struct BarLabelAnchor {
    int x, y, alignment;
};

// An outline: count integers at points (4 = two rectangle corners).
struct BarOutline {
    int count = 0;
    const int* points = nullptr;
};

class Bar {
public:
    Bar(BarPaintContext* context, int shapeCount, const int* shape, int low, int high, double base,
        bool growsToHigher);
    virtual ~Bar() = default;

    // Extends the bar to coordinate c with a segment of these colours.
    BarItemRecord addSegment(double c, uint32_t fill, uint32_t edge);
    // Paints every band and, in 3-D, the end faces. touch: the bar meets its
    // neighbours, so glass and soft-lit bars are not widened toward them.
    void draw(bool touch);
    // Where a stack total for the end at coordinate c goes.
    virtual BarLabelAnchor aggregatePosition(double c) const = 0;
    // Where a data label of alignment (-1 unset) goes inside segment [a, b].
    virtual BarLabelAnchor labelPosition(int alignment, double a, double b) const = 0;
    // Hot spot of segment number segment spanning [lo, hi]; written into the
    // context's point buffer.
    BarOutline outline(int lo, int hi, int segment);

    int low() const { return low_; }
    int high() const { return high_; }
    double nearEnd() const { return nearEnd_; }
    double farEnd() const { return farEnd_; }
    int topSegment() const { return topSegment_; }
    const std::vector<BarSegmentBand>& bands() const { return bands_; }

protected:
    struct Point {
        int x, y;
    };

    // Coordinate rounded and held near the surface, so drawing stays bounded.
    virtual int clampRound(double v) const = 0;
    virtual bool extendsNearEnd(double c) const = 0;
    virtual bool becomesTop(double c) const = 0;
    // Bands in drawing order, and the end of a band where its end face goes.
    virtual void orderBands() = 0;
    virtual int innerCapAt(const BarSegmentBand& band) const = 0;
    // The screen point at position a across the value axis and v along it.
    virtual Point toScreen(int a, int v) const = 0;
    // 3-D polygons: a shape point projected at value coordinate v, the order
    // key and brightness of the face from point p to point k, and the face.
    virtual Point project(int x, int y, int v) const = 0;
    virtual int64_t faceKey(int p, int k) const = 0;
    virtual double faceBrightness(int p, int k) const = 0;
    virtual void drawPolygonFace(int p, int k, int v0, int v1, uint32_t fill, double brightness,
                                 uint32_t edge) = 0;
    virtual uint32_t polygonCapColor(uint32_t fill, int v) = 0;
    // The screen coordinate across the value axis (x for VBar, y for HBar):
    // faces are seen along it.
    virtual double across(double x, double y) const = 0;
    // 3-D cylinders: the end ellipse at v, a point of it at angle t, the
    // angle of its first silhouette point and the sense in which the front
    // half follows it.
    struct Ellipse {
        double cx, cy, rx, ry;
    };
    struct PointD {
        double x, y;
    };
    virtual Ellipse cylinderEllipse(int v) const = 0;
    virtual PointD ellipsePoint(const Ellipse& e, double t) const = 0;
    virtual double silhouetteAngle(const Ellipse& e) const = 0;
    virtual double frontSense() const = 0;
    virtual double cylinderCapBrightness() const = 0;
    // Length of segment [v0, v1] counted away from the base of an ordinary bar.
    virtual int outwardLength(int v0, int v1) const = 0;
    // Whether the cap face of a bar's outer segment lies at the low end.
    virtual bool capAtLow() const = 0;

    uint32_t faceColor(uint32_t fill, double brightness, const int gradient[4]);
    // A rectangle given across the value axis (a) and along it (v).
    void screenRect(int a1, int v1, int a2, int v2, uint32_t edge, uint32_t fill, int effect);
    // A lighting colour running along the value axis or across it.
    uint32_t barLightAlongValue(uint32_t fill, double factor, int v1, int v2);
    uint32_t lightAcross(const BrightnessProfile& profile, uint32_t fill, int a1, int a2);
    // floor(v + 0.5) held within [lo, hi]; also safe for values far off
    // the surface.
    static int roundWithin(double v, double lo, double hi);
    // floor(v + 0.5) as a pixel position (far values held at +-2^30).
    static int pixelOf(double v) { return roundWithin(v, -(1 << 30), 1 << 30); }
    void drawSegment(int v0, int v1, uint32_t fill, uint32_t edge, bool touch);
    void draw2D(int v0, int v1, uint32_t fill, uint32_t edge, bool touch);
    void drawCylinderSegment(int v0, int v1, uint32_t fill, uint32_t edge);
    void drawPolygonSegment(int v0, int v1, uint32_t fill, uint32_t edge);
    void drawCap(int v, uint32_t fill, uint32_t edge);
    void preparePolygon();
    int arcSteps(double r) const;
    bool isCylinder() const { return shapeCount_ < 6; }
    bool isLitCylinder() const { return shapeCount_ == 0 || (shapeCount_ < 6 && shape_[0] == 0); }
    int width() const { return high_ - low_; }
    int pointCount() const { return shapeCount_ / 2; }
    int sx(int k) const { return shape_[2 * k]; }
    int sy(int k) const { return shape_[2 * k + 1]; }
    BarOutline polygonOutline(int lo, int hi, bool outer);
    BarOutline cylinderOutline(int lo, int hi, bool outer);

    BarPaintContext* context_;
    int shapeCount_;
    const int* shape_;
    int low_, high_;
    double base_;
    bool growsToHigher_;
    double nearEnd_, farEnd_;
    uint32_t topFill_ = 0xFFFFFFFFu, topEdge_ = 0xFFFFFFFFu;
    int topSegment_ = -1;
    std::vector<BarSegmentBand> bands_;
    std::vector<int> faceOrder_;
    bool orientation_ = false;
    double faceScale_ = 1;
    int segmentCount_ = 0;
};

// A bar on a vertical value axis: low and high are its left and right
// columns; nearEnd is its upper end.
class VBar : public Bar {
public:
    using Bar::Bar;
    BarLabelAnchor aggregatePosition(double c) const override;
    BarLabelAnchor labelPosition(int alignment, double a, double b) const override;

protected:
    int clampRound(double v) const override;
    bool extendsNearEnd(double c) const override { return c <= nearEnd_; }
    bool becomesTop(double c) const override { return c < nearEnd_ || (c == nearEnd_ && !growsToHigher_); }
    void orderBands() override;
    int innerCapAt(const BarSegmentBand& band) const override;
    Point toScreen(int a, int v) const override;
    Point project(int x, int y, int v) const override;
    int64_t faceKey(int p, int k) const override;
    double faceBrightness(int p, int k) const override;
    void drawPolygonFace(int p, int k, int v0, int v1, uint32_t fill, double brightness,
                         uint32_t edge) override;
    uint32_t polygonCapColor(uint32_t fill, int v) override;
    double across(double x, double) const override { return x; }
    Ellipse cylinderEllipse(int v) const override;
    PointD ellipsePoint(const Ellipse& e, double t) const override;
    double silhouetteAngle(const Ellipse& e) const override;
    double frontSense() const override { return -1; }
    double cylinderCapBrightness() const override { return 0.85; }
    int outwardLength(int v0, int v1) const override { return v0 - v1; }
    bool capAtLow() const override { return true; }
};

// A bar on a horizontal value axis (swapped axes): low and high are its top
// and bottom rows; nearEnd is its right end.
class HBar : public Bar {
public:
    using Bar::Bar;
    BarLabelAnchor aggregatePosition(double c) const override;
    BarLabelAnchor labelPosition(int alignment, double a, double b) const override;

protected:
    int clampRound(double v) const override;
    bool extendsNearEnd(double c) const override { return c >= nearEnd_; }
    bool becomesTop(double c) const override { return c > nearEnd_ || (c == nearEnd_ && growsToHigher_); }
    void orderBands() override;
    int innerCapAt(const BarSegmentBand& band) const override;
    Point toScreen(int a, int v) const override;
    Point project(int x, int y, int v) const override;
    int64_t faceKey(int p, int k) const override;
    double faceBrightness(int p, int k) const override;
    void drawPolygonFace(int p, int k, int v0, int v1, uint32_t fill, double brightness,
                         uint32_t edge) override;
    uint32_t polygonCapColor(uint32_t fill, int v) override;
    double across(double, double y) const override { return y; }
    Ellipse cylinderEllipse(int v) const override;
    PointD ellipsePoint(const Ellipse& e, double t) const override;
    double silhouetteAngle(const Ellipse& e) const override;
    double frontSense() const override { return 1; }
    double cylinderCapBrightness() const override { return 0.75; }
    int outwardLength(int v0, int v1) const override { return v1 - v0; }
    bool capAtLow() const override { return false; }
};

}  // namespace pv
