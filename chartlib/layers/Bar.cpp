/*
 * Gathers a bar's segments as pixel bands, then turns them into drawing calls and hot-spot
 * outlines. addSegment moves one of two running ends and records the strip between its old and new
 * position; draw lets the subclass order those strips, paints them flat, as a cylinder or as a
 * prism, and closes a 3-D bar with an end face. Geometry is expressed as a position across the
 * value axis and one along it, which the virtual functions map to the screen. Face order and
 * winding are worked out once and shared by prism drawing and prism outlines, which return
 * pointers into the context's buffer.
 */
#include "chartlib/layers/Bar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/BarPaintContext.h"

namespace pv {

namespace {

constexpr double kPi = std::numbers::pi;

// Subtracting in unsigned arithmetic keeps the lowest int defined: its magnitude, 2^31, does not
// fit a signed int.
uint32_t magnitude(int v) { return v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v); }

// Glass and soft lighting carry bit 0x1000.
bool isGlassLike(int effect) { return (magnitude(effect) & 0x1000u) != 0; }

}  // namespace

// A null shape forces the count to 0, which selects the lit cylinder. The shape array is kept by
// pointer, so it must outlive the bar. Both ends start at the base, so the first segment grows
// from there.
Bar::Bar(BarPaintContext* context, int shapeCount, const int* shape, int low, int high, double base,
         bool growsToHigher)
    : context_(context),
      shapeCount_(shape == nullptr ? 0 : std::max(shapeCount, 0)),
      shape_(shape),
      low_(low),
      high_(high),
      base_(base),
      growsToHigher_(growsToHigher),
      nearEnd_(base),
      farEnd_(base)
{
}

// Halves round upward: 2.5 gives 3 and -2.5 gives -2. The limits are applied while the value is
// still a double, because converting one outside int's range is undefined; lo and hi must
// therefore fit an int themselves.
int Bar::roundWithin(double v, double lo, double hi)
{
    const double r = std::floor(v + 0.5);
    // Written as a negation because a comparison with NaN is false; r < lo would let NaN through
    // to the cast.
    if (!(r >= lo)) return static_cast<int>(lo);  // NaN lands here too
    if (r > hi) return static_cast<int>(hi);
    return static_cast<int>(r);
}

// On a VBar with base 200, coordinates 150, 230 and 120 give bands 200-150, 200-230 and 150-120:
// the second lies below the near end, so it extends the far end instead. The top segment is then
// number 3.
BarItemRecord Bar::addSegment(double c, uint32_t fill, uint32_t edge)
{
    // Counted before the empty-band test, so a segment too thin to leave a band still takes a
    // number and later numbers keep matching the calls.
    ++segmentCount_;
    const bool nearSide = extendsNearEnd(c);
    double& end = nearSide ? nearEnd_ : farEnd_;
    const int e = clampRound(end);
    const int d = clampRound(c);
    if (d != e) bands_.push_back({e, d, fill, edge});
    // Must be asked before the end moves, since becomesTop compares c with the old near end. The
    // first segment is accepted wherever it goes, so a bar holding only far-end segments still has
    // end-face colours.
    if (topSegment_ == -1 || becomesTop(c)) {
        topFill_ = fill;
        topEdge_ = edge;
        topSegment_ = segmentCount_;
    }
    // The unrounded coordinate is stored, so rounding errors do not add up over a stack; the next
    // band rounds this same value and starts exactly where this one stopped.
    end = c;
    return {this, std::min(d, e), std::max(d, e), segmentCount_};
}

void Bar::draw(bool touch)
{
    orderBands();
    const bool solid = context_->is3D();
    for (size_t i = 0; i < bands_.size(); ++i) {
        const BarSegmentBand band = bands_[i];
        drawSegment(band.from, band.to, band.fill, band.edge, touch);
        // A transparent segment above shows the end face of the one below.
        if (solid && i + 1 < bands_.size() && bands_[i + 1].fill == kTransparent)
            drawCap(innerCapAt(band), band.fill, band.edge);
    }
    // Painted after the bands so that it lies over them. It uses the colours remembered by
    // addSegment, as the last band in drawing order need not be the top segment.
    if (solid && topSegment_ != -1) drawCap(clampRound(nearEnd_), topFill_, topEdge_);
}

void Bar::screenRect(int a1, int v1, int a2, int v2, uint32_t edge, uint32_t fill, int effect)
{
    const Point p1 = toScreen(a1, v1);
    const Point p2 = toScreen(a2, v2);
    context_->drawArea->rect(p1.x, p1.y, p2.x, p2.y, edge, fill, effect);
}

// Both points share cross position 0, so the gradient varies along the value axis only;
// lightAcross does the reverse with value 0.
uint32_t Bar::barLightAlongValue(uint32_t fill, double factor, int v1, int v2)
{
    const Point p1 = toScreen(0, v1);
    const Point p2 = toScreen(0, v2);
    return context_->barLightingColor(fill, factor, p1.x, p1.y, p2.x, p2.y);
}

uint32_t Bar::lightAcross(const BrightnessProfile& profile, uint32_t fill, int a1, int a2)
{
    const Point p1 = toScreen(a1, 0);
    const Point p2 = toScreen(a2, 0);
    return context_->drawArea->linearLightingColor(profile.points, profile.count, nullptr, 0, fill, p1.x, p1.y,
                                                   p2.x, p2.y);
}

// The gradient holds x1, y1, x2, y2 and matters only under bar lighting; otherwise the face gets
// one uniform shade.
uint32_t Bar::faceColor(uint32_t fill, double brightness, const int gradient[4])
{
    if (!context_->hasBarLighting()) return context_->drawArea->adjustBrightness(fill, brightness);
    return context_->barLightingColor(fill, brightness, gradient[0], gradient[1], gradient[2], gradient[3]);
}

void Bar::drawSegment(int v0, int v1, uint32_t fill, uint32_t edge, bool touch)
{
    context_->drawArea->setColorTable(&fill, 1, kSameAsMainColor);
    if (!context_->is3D())
        draw2D(v0, v1, fill, edge, touch);
    else if (isCylinder())
        drawCylinderSegment(v0, v1, fill, edge);
    else
        drawPolygonSegment(v0, v1, fill, edge);
}

// The lit cylinder takes precedence over bar lighting, and both pass effect 0, so the raised
// effect applies only to plain bars. A cylinder in flat colours has no branch of its own here and
// is drawn like a rectangular bar.
void Bar::draw2D(int v0, int v1, uint32_t fill, uint32_t edge, bool touch)
{
    BarPaintContext& c = *context_;
    if (isLitCylinder()) {
        const uint32_t colour = lightAcross(c.cylinderProfile(width() / 2, 0), fill, low_, high_);
        uint32_t e = c.resolveEdgeColor(edge, colour, 1.0);
        // A transparent edge takes the fill's colour, so the border pixels are still painted.
        if (e == kTransparent) e = colour;
        screenRect(low_, v1, high_, v0, e, colour, 0);
        return;
    }
    if (c.hasBarLighting()) {
        // Sorting the ends makes the light run the same way whichever direction the segment grew.
        const uint32_t colour = barLightAlongValue(fill, 1.0, std::min(v0, v1), std::max(v0, v1));
        uint32_t e = c.resolveEdgeColor(edge, colour, 0.75);
        if (e == kTransparent) e = colour;
        screenRect(low_, v1, high_, v0, e, colour, 0);
        return;
    }
    const uint32_t e = c.resolveEdgeColor(edge, fill, 0.75);
    if (e != kTransparent) {
        screenRect(low_, v1, high_, v0, e, fill, c.raisedEffect);
    } else if (!isGlassLike(c.raisedEffect)) {
        screenRect(low_, v1, high_, v0, fill, fill, c.raisedEffect);
    } else {
        // Glass and soft lighting draw no edge, so the box grows by the pixel
        // the edge would have taken; touching bars keep their shared border.
        const int sa = high_ >= low_ ? 1 : -1;
        // With low 10, high 30, v0 200 and v1 150, sa is 1 and sv is -1, so the box becomes 9 to
        // 31 by 149 to 201. With touch the low side stays at 10 while the high side still grows to
        // 31.
        const int sv = v1 >= v0 ? 1 : -1;
        const int a1 = touch && sa >= 0 ? low_ : low_ - sa;
        const int a2 = touch && sa <= 0 ? high_ : high_ + sa;
        screenRect(a1, v1 + sv, a2, v0 - sv, kTransparent, fill, c.raisedEffect);
    }
}

// Steps per half ellipse for a radius: 3 gives 4, 7 gives 7, 10 to 43 give 10, 44 gives 11 and 100
// gives 25.
int Bar::arcSteps(double r) const
{
    const int n = static_cast<int>(r);
    if (n <= 4) return 4;
    if (n <= 9) return n;
    if (n <= 43) return 10;
    return n / 4;
}

void Bar::drawCylinderSegment(int v0, int v1, uint32_t fill, uint32_t edge)
{
    BarPaintContext& c = *context_;
    const bool lit = isLitCylinder();
    const uint32_t e = c.resolveEdgeColor(edge, fill, lit ? 1.0 : 0.75);
    const Ellipse top = cylinderEllipse(v1);
    const Ellipse bottom = cylinderEllipse(v0);
    const int n = arcSteps(std::max(top.rx, top.ry));
    const int count = 2 * n + 2;
    double* xs = c.coordinateBuffer(2 * count);
    double* ys = xs + count;
    const double start = silhouetteAngle(top);
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i <= n; ++i) {
        // The first end's arc fills the array from the front and the other end's from the back, so
        // the ring closes without crossing itself. For n = 4 the arcs take indices 0 to 4 and 9
        // down to 5.
        const double t = start + frontSense() * i * kPi / n;
        const PointD a = ellipsePoint(top, t);
        const PointD b = ellipsePoint(bottom, t);
        xs[i] = a.x;
        ys[i] = a.y;
        xs[count - 1 - i] = b.x;
        ys[count - 1 - i] = b.y;
        lo = std::min({lo, across(a.x, a.y), across(b.x, b.y)});
        hi = std::max({hi, across(a.x, a.y), across(b.x, b.y)});
    }
    const uint32_t colour =
        lit ? lightAcross(c.cylinderProfile(static_cast<int>(top.rx), static_cast<int>(top.ry)), fill,
                          static_cast<int>(std::ceil(lo)), static_cast<int>(std::floor(hi)))
            : fill;
    c.drawArea->polygon(count, xs, count, ys, colour, colour);
    if (e == kTransparent || e == fill) return;
    // The silhouette and the near arc: the far arc is covered by the end face.
    const int first = outwardLength(v0, v1) < 1 ? count - 1 : n;
    c.drawArea->clearLineJoinState();
    // Draws n + 2 of the ring's 2n + 2 lines: one side, one arc, the other side. For n = 4 and
    // first = 4 that is 4-5, the arc 5 to 9, then 9-0.
    for (int j = 0; j < n + 2; ++j) {
        const int a = (first + j) % count;
        const int b = (a + 1) % count;
        c.drawArea->joinedLine(xs[a], ys[a], xs[b], ys[b], e, 1);
    }
}

void Bar::preparePolygon()
{
    // A filled face order marks the work as done, so drawing and outline can both call this
    // freely.
    if (!faceOrder_.empty()) return;
    const int m = pointCount();
    std::vector<std::pair<int64_t, int>> keys;
    int64_t area = 0;
    for (int k = 0; k < m; ++k) {
        const int p = (k + m - 1) % m;
        keys.emplace_back(faceKey(p, k), k);
        // Sums to twice the signed area, in 64 bits. The square (-500,0), (500,0), (500,1000),
        // (-500,1000) gives 2000000, leaving orientation_ false; the reverse point order makes it
        // true.
        area += int64_t{sy(k)} * sx(p) - int64_t{sx(k)} * sy(p);
    }
    std::sort(keys.begin(), keys.end());
    for (const auto& key : keys) faceOrder_.push_back(key.second);
    orientation_ = area < 0;
    const double dx = context_->depthX, dy = context_->depthY;
    // Equal positive depths make the quotient 0.25 and the scale exactly 1.
    faceScale_ = 1 / (dy / std::sqrt(8 * (dy * dy + dx * dx)) + 0.75);
}

void Bar::drawPolygonSegment(int v0, int v1, uint32_t fill, uint32_t edge)
{
    preparePolygon();
    const int m = pointCount();
    // Later faces paint over earlier ones, so the sorted order matters. Face k joins point k - 1
    // to point k, wrapping at 0.
    for (const int k : faceOrder_) {
        const int p = (k + m - 1) % m;
        const Point pp = project(sx(p), sy(p), v0);
        const Point pk = project(sx(k), sy(k), v0);
        const double g = across(pp.x, pp.y);
        const double f = across(pk.x, pk.y);
        if (g == f || (f > g) == orientation_) continue;  // edge-on or facing away
        drawPolygonFace(p, k, v0, v1, fill, faceBrightness(p, k), edge);
    }
}

void Bar::drawCap(int v, uint32_t fill, uint32_t edge)
{
    BarPaintContext& c = *context_;
    if (isCylinder()) {
        const uint32_t colour = c.drawArea->adjustBrightness(fill, cylinderCapBrightness());
        uint32_t e = c.resolveEdgeColor(edge, colour, isLitCylinder() ? 1.0 : 0.75);
        if (e == kTransparent) e = colour;
        const Ellipse ellipse = cylinderEllipse(v);
        const int n = arcSteps(std::max(ellipse.rx, ellipse.ry));
        const int count = 2 * n;
        double* xs = c.coordinateBuffer(2 * count);
        double* ys = xs + count;
        for (int j = 0; j < count; ++j) {
            // The angle stops one step short of a full turn, so the first point is not repeated.
            const PointD q = ellipsePoint(ellipse, 2 * kPi * j / count);
            xs[j] = q.x;
            ys[j] = q.y;
        }
        c.drawArea->polygon(count, xs, count, ys, e, colour);
        return;
    }
    const int m = pointCount();
    double* xs = c.coordinateBuffer(2 * m);
    double* ys = xs + m;
    for (int k = 0; k < m; ++k) {
        const Point q = project(sx(k), sy(k), v);
        xs[k] = q.x;
        ys[k] = q.y;
    }
    const uint32_t colour = polygonCapColor(fill, v);
    c.drawArea->polygon(m, xs, m, ys, c.resolveEdgeColor(edge, colour, 0.75), colour);
}

// Only the top segment of a flat bar is enlarged. With a minimum of 5, a span 100 to 101 becomes
// 100 to 106 when growing higher, otherwise 97 to 101.
BarOutline Bar::outline(int lo, int hi, int segment)
{
    const bool outer = segment == topSegment_;
    if (context_->is3D()) return isCylinder() ? cylinderOutline(lo, hi, outer) : polygonOutline(lo, hi, outer);
    const int s = context_->minImageMapSize;
    if (outer && hi - lo < s) {
        // Spans of s + 1 and s - 1: the two directions are not symmetric.
        if (growsToHigher_)
            hi = lo + s + 1;
        else
            lo = hi - s + 1;
    }
    int* out = context_->pointBuffer(4);
    const Point p1 = toScreen(low_, lo);
    const Point p2 = toScreen(high_, hi);
    out[0] = p1.x;
    out[1] = p1.y;
    out[2] = p2.x;
    out[3] = p2.y;
    return {4, out};
}

BarOutline Bar::polygonOutline(int lo, int hi, bool outer)
{
    preparePolygon();
    const int m = pointCount();
    int minIndex = 0, maxIndex = 0;
    double minAcross = 0, maxAcross = 0;
    for (int k = 0; k < m; ++k) {
        const Point q = project(sx(k), sy(k), 0);
        const double a = across(q.x, q.y);
        if (k == 0 || a < minAcross) minAcross = a, minIndex = k;
        if (k == 0 || a > maxAcross) maxAcross = a, maxIndex = k;
    }
    // The front chain runs from one silhouette point to the other through the
    // faces that are drawn.
    const int step = orientation_ ? m - 1 : 1;
    // Stepping by m - 1 modulo m walks backward. The size test ends the walk even if maxIndex is
    // never met.
    std::vector<int> chain{minIndex};
    while (chain.back() != maxIndex && static_cast<int>(chain.size()) <= m)
        chain.push_back((chain.back() + step) % m);
    const int capEnd = capAtLow() ? lo : hi;
    const int otherEnd = capAtLow() ? hi : lo;
    std::vector<Point> points;
    for (const int k : chain) points.push_back(project(sx(k), sy(k), otherEnd));
    if (!outer) {
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) points.push_back(project(sx(*it), sy(*it), capEnd));
    } else {
        // Goes on round the back of the cap to the starting point, so the hot spot takes in the
        // end face. An inner segment instead retraces the front chain.
        int k = chain.back();
        points.push_back(project(sx(k), sy(k), capEnd));
        do {
            k = (k + step) % m;
            points.push_back(project(sx(k), sy(k), capEnd));
        } while (k != minIndex);
    }
    const int count = static_cast<int>(2 * points.size());
    int* out = context_->pointBuffer(count);
    for (size_t i = 0; i < points.size(); ++i) {
        out[2 * i] = points[i].x;
        out[2 * i + 1] = points[i].y;
    }
    return {count, out};
}

BarOutline Bar::cylinderOutline(int lo, int hi, bool outer)
{
    const Ellipse capEllipse = cylinderEllipse(capAtLow() ? lo : hi);
    const Ellipse otherEllipse = cylinderEllipse(capAtLow() ? hi : lo);
    // Half the radius, held between 1 and 12: radius 7 gives 3 steps and radius 60 gives 12, hence
    // at most 52 integers.
    const int k = std::max(1, std::min(12, static_cast<int>(std::max(capEllipse.rx, capEllipse.ry)) / 2));
    const double start = silhouetteAngle(capEllipse);
    const double sense = frontSense();
    const int count = 4 * (k + 1);
    int* out = context_->pointBuffer(count);
    int* q = out;
    auto put = [&q](PointD p) {
        *q++ = static_cast<int>(std::floor(p.x + 0.5));
        *q++ = static_cast<int>(std::floor(p.y + 0.5));
    };
    for (int i = 0; i <= k; ++i) put(ellipsePoint(otherEllipse, start + sense * i * kPi / k));
    // Either way this arc begins at the silhouette point where the first one ended, which keeps
    // the outline from crossing itself; an inner segment runs back along the near half.
    for (int i = 0; i <= k; ++i) {
        // The outer segment takes the far half of its end, so the whole end
        // face is part of its hot spot.
        const double t = outer ? start + sense * (kPi + i * kPi / k) : start + sense * (k - i) * kPi / k;
        put(ellipsePoint(capEllipse, t));
    }
    return {count, out};
}

}  // namespace pv
