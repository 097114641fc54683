/*
 * Places one pie sector, its label and its join line, and supplies the depth keys by which its
 * faces are sorted. Angles are radians clockwise from 12 o'clock, so x grows with the sine and y
 * falls with the cosine. setGeometry must come first: it fixes the middle angle and the exploded
 * centre that the label code and the face builders read. layoutLabel then leaves a rim point and a
 * measured label box, and drawLabel joins the two.
 */
#include "chartlib/charttypes/SectorImpl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chartlib/chart/Alignment.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/imagemap/HotSpotOutline.h"
#include "chartlib/imagemap/ImageMapArea.h"

namespace pv {

using namespace charttypes;

namespace {

// Label alignment round the rim: the keypad point of the box that faces
// the pie, so that the text grows away from it.
int circleLabelAlignment(double m) {
    // The limits are the diagonals at 45, 135, 225 and 315 degrees, plus 6 o'clock. A middle at 90
    // degrees gives 4, the left middle of the box, so the text runs to the right.
    if (m < 0.7853981633974475) return 1;
    if (m <= 2.3561944901923426) return 4;
    if (m <= kPi) return 7;
    if (m < 3.9269908169872374) return 9;
    if (m <= 5.497787143782133) return 6;
    return 3;
}

}  // namespace

SectorImpl::SectorImpl(int index) : color(kDataColor + static_cast<uint32_t>(index)) {
    // A negative size marks a label box the caller has not styled: it takes
    // the chart's label style at layout.
    labelBox.setFontSize(-1);
}

TextBox* styleLabelBox(TextBoxImpl& box, const char* font, double fontSize, uint32_t fontColor) {
    box.setFontStyle(font);
    box.setFontSize(fontSize);
    box.setFontColor(fontColor);
    return &box;
}

TextBox* SectorImpl::setLabelStyle(const char* font, double fontSize, uint32_t fontColor) {
    return styleLabelBox(labelBox, font, fontSize, fontColor);
}

void SectorImpl::setLabelPos(int pos, uint32_t join) {
    labelPos = pos;
    // A position above 0x7FFF also carries the side layout: 0x8014 becomes position 20 with side
    // layout. Negative positions pass unchanged.
    if (pos > 0x7FFF) {
        labelPos = pos & 0x7FFF;
        labelLayout = kSideLayout;
    }
    if (join != kUnsetPieColor) joinLineColor = join;
}

void SectorImpl::setColor(uint32_t c, uint32_t edge, uint32_t join) {
    if (c != kUnsetPieColor) color = c;
    if (edge != kUnsetPieColor) edgeColor = edge;
    if (join != kUnsetPieColor) joinLineColor = join;
}

void SectorImpl::setStyle(int shading, uint32_t edge, int width) {
    if (shading != -1) shadingMethod = shading;
    if (edge != kUnsetPieColor) edgeColor = edge;
    if (width != -1) edgeWidth = width;
}

double SectorImpl::getPercent() { return zeroTotal ? 0 : fraction * 100; }

void SectorImpl::setGeometry(int cx, int cy, int r, int vr, int ir, int vir, double start, double end, int dx,
                             int dy, double direction, bool perSector) {
    centerX = cx;
    centerY = cy;
    radius = r;
    verticalRadius = vr;
    innerRadius = ir;
    verticalInnerRadius = vir;
    startAngle = start;
    endAngle = end;
    depthX = dx;
    depthY = dy;
    depthDirection = direction;
    perSectorDepths = perSector;
    middleAngle = (start + end) / 2;
    // When the arc passes 12 o'clock the plain mean points the opposite way: 5.5 to 0.5 averages
    // 3.0, and adding pi gives 6.14, inside the arc.
    if (end <= start) middleAngle = normalizeAngle(middleAngle + kPi);
    // A distance of -1 means a quarter of the radius. The vertical shift is scaled by vr / r to
    // follow the ellipse: with r 100 and vr 60, d is 25 and a middle at 12 o'clock moves up by 15.
    // The test for r == 0 guards that division.
    const int d = explodeDistance == -1 ? r / 4 : explodeDistance;
    if (d >= 1 && r != 0) {
        centerX = addPx(centerX, roundPx(std::sin(middleAngle) * d));
        centerY = addPx(centerY, -int64_t{roundPx(d * std::cos(middleAngle) * vr / r)});
    }
}

bool SectorImpl::labelOnDepthSide() const {
    // The depth side is the half turn centred on depthDirection; for a direction of pi that is the
    // lower half of the pie.
    return normalizeAngle(middleAngle - normalizeAngle(depthDirection - kHalfPi)) < kPi;
}

bool SectorImpl::hasLabel() {
    const char* text = labelBox.getText();
    return value != kNoValue && *text && labelBox.fontColor() != kTransparent && !(text[0] == ' ' && !text[1]);
}

void SectorImpl::layoutLabel(DrawArea* surface) {
    if (!hasLabel()) return;
    int64_t bx = centerX, by = centerY;
    // An outside label on the depth side is measured from the rim moved by the depth, not from the
    // top face. Positive depthY points up, hence the minus.
    if (labelPos >= 0 && labelOnDepthSide()) {
        bx += depthX;
        by -= depthY;
    }
    const int p = labelLayout == kSideLayout ? labelPos / 10 : labelPos;
    const double m = middleAngle;
    // Scales p to the ellipse: with radius 100, verticalRadius 50 and p 20, vp is 10, so the label
    // sits 120 across or 60 up from the centre. A negative p puts it inside the rim.
    const int64_t vp = radius == 0 ? 0 : int64_t{p} * verticalRadius / radius;
    const int x = addPx(bx, roundPx((static_cast<double>(p) + radius) * std::sin(m)));
    const int y = addPx(by, -int64_t{roundPx(static_cast<double>(verticalRadius + vp) * std::cos(m))});
    int alignment = 5;
    rimX = rimY = -1;
    if (labelPos >= 0) {
        rimX = addPx(bx, roundPx(std::sin(m) * radius));
        rimY = addPx(by, -int64_t{roundPx(std::cos(m) * verticalRadius)});
        alignment = labelLayout == kSideLayout ? (m > kPi ? 6 : 4) : circleLabelAlignment(m);
    }
    labelBox.setPos(x, y);
    labelBox.setAlignment(alignment);
    labelBox.layout(surface);
}

void SectorImpl::drawLabel(DrawArea* surface) {
    if (!hasLabel()) return;
    surface->setColorTable(&color, 1, static_cast<int>(kSameAsMainColor));
    if (labelPos >= 0 && joinLineColor != kTransparent) {
        // The line ends at the box's alignment point, read back from the box because side labels
        // may have been moved since layoutLabel placed them.
        const int ax = addPx(labelBox.getLeftX(), alignOffsetX(labelBox.getWidth(), labelBox.alignment()));
        const int ay = addPx(labelBox.getTopY(), alignOffsetY(labelBox.getHeight(), labelBox.alignment()));
        if (labelLayout == kCircleLayout)
            surface->line(ax, ay, rimX, rimY, joinLineColor, joinLineWidth);
        else
            drawSideJoinLine(surface, ax, ay);
    }
    labelBox.paint(surface);
}

void SectorImpl::drawSideJoinLine(DrawArea* surface, int ax, int ay) {
    int64_t bx = centerX, by = centerY;
    if (labelOnDepthSide()) {
        bx += depthX;
        by -= depthY;
    }
    const int t = labelPos / 10;
    const double m = middleAngle;
    const int64_t vt = radius == 0 ? 0 : int64_t{t} * verticalRadius / radius;
    const int64_t ex = addPx(bx, roundPx((static_cast<double>(radius) + t) * std::sin(m)));
    const int64_t ey = addPx(by, -int64_t{roundPx(static_cast<double>(vt + verticalRadius) * std::cos(m))});
    const bool left = m > kPi;
    // f is the pie-side end of a level stub t pixels long beside the label. If it would pass the
    // elbow at ex, it is pulled back to the elbow, or to the label when that already lies beyond
    // it.
    int64_t f = left ? int64_t{ax} + t : int64_t{ax} - t;
    if (left && f > ex) f = std::max<int64_t>(ax, ex);
    if (!left && f < ex) f = std::min<int64_t>(ax, ex);
    int64_t labelY = ay;
    int64_t h = std::llabs(labelY - ey);
    // A label nearly level with the elbow gets a straight line.
    if (h <= labelBox.getHeight() / 4) {
        labelY = ey;
        h = 0;
    }
    int64_t g = ex;
    // With enough room the slope is as wide as it is high, 45 degrees, after a level run: on the
    // right, an elbow at 200, f at 260 and h of 20 put g at 240. Otherwise g stays at the elbow
    // and the slope is steeper.
    if (left && ex - f > h) g = f + h;
    if (!left && f - ex > h) g = f - h;
    const uint32_t c = joinLineColor;
    const int w = joinLineWidth;
    auto px = [](int64_t v) { return static_cast<double>(clampPixel(static_cast<double>(v))); };
    surface->line(rimX, rimY, px(ex), px(ey), c, w);
    if (g != ex) surface->line(px(ex), px(ey), px(g), px(ey), c, w);
    if (f != g) surface->line(px(g), px(ey), px(f), px(labelY), c, w);
    if (f != ax) surface->line(px(f), px(labelY), ax, px(labelY), c, w);
}

const char* SectorImpl::getImageCoor(int offsetX, int offsetY) {
    if (value == kNoValue) return nullptr;
    int storage[kArcPolygonCapacity];
    const AreaOutline outline = arcPolygon(storage, radius, verticalRadius, 0, 0, startAngle, endAngle);
    // The polygon is built round (0, 0) and moved to the exploded centre here. The returned
    // pointer is good until the next call, which rewrites coordinatesText.
    coordinatesText =
        areaCoordsText(outline.count, outline.values, addPx(offsetX, centerX), addPx(offsetY, centerY));
    return coordinatesText.c_str();
}

const char* SectorImpl::getLabelCoor(int offsetX, int offsetY) {
    if (!hasLabel()) return nullptr;
    return labelBox.getImageCoor(offsetX, offsetY);
}

double SectorImpl::frontDistance(double x) const {
    // Takes the shorter way round, so the result is 0 to pi: for a direction of pi, the angle 7 pi
    // / 4 gives 3 pi / 4.
    const double d = normalizeAngle(depthDirection - x);
    return d > kPi ? kTwoPi - d : d;
}

double SectorImpl::backDistance() const { return frontDistance(depthDirection + kPi); }

double SectorImpl::arcDepthKey(double a, double b) const {
    const double back = normalizeAngle(depthDirection + kPi);
    // The back is tested before the front, so with per-sector depths an arc holding both sorts as
    // behind. An arc that merely ends at the back, within 0.0001, does not count as holding it.
    if (perSectorDepths && isAngleWithin(a, back, b) && std::fabs(back - a) > 0.0001 && std::fabs(back - b) > 0.0001)
        return kPi;
    if (isAngleWithin(a, depthDirection, b)) return 0;
    // The end nearer the front decides: for a direction of pi, an arc from 0.5 to 1.5 gets 1.64.
    return std::min(frontDistance(b), frontDistance(a));
}

}  // namespace pv
