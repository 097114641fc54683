// Drawing of the angular axis: the labels round the rim, outside the
// circle, and the zones as ring sectors or, on a spider grid, as polygons
// whose edges run straight between the spokes.

#include "chartlib/chart/AngularAxisImpl.h"

#include "chartlib/chart/Axis.h"
#include "chartlib/chart/ChartPi.h"
#include "chartlib/chart/PolarGrid.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"

#include <algorithm>
#include <cmath>

namespace pv {

namespace {


// The box alignment that keeps a label at screen angle e (whole degrees)
// outside the circle: above at the top, left of the point on the right...
int alignmentAtAngle(int e)
{
    if (e < 5) return 2;
    if (e < 60) return 1;
    if (e < 120) return 4;
    if (e < 175) return 7;
    if (e < 185) return 8;
    if (e < 240) return 9;
    if (e < 300) return 6;
    if (e < 355) return 3;
    return 2;
}

struct UnitPoint {
    double x, y;
};

UnitPoint unitAt(double angle) { return {std::sin(angle * kChartPi / 180), -std::cos(angle * kChartPi / 180)}; }

}  // namespace

void AngularAxisImpl::drawAngularLabels(int cx, int cy, int radius)
{
    labelBoxes_.clear();
    if (!drawArea_ || labelStyle_.getFontColor() == kTransparent) return;
    // The boxes copy the style without its text, the template of "^"
    // labels: a box given its own text keeps the room of the one it
    // replaces, and a long template would stay in every box.
    LabelStyleTemplate style{labelStyle_.getText()};
    TextBoxImpl2 boxStyle(labelStyle_);
    boxStyle.setText("");
    const std::vector<double> values = getAllLabelValues();
    for (double value : values) {
        const std::optional<std::string> text = formatLabelText(getLabelAt(value), value, false, &style);
        if (!text || text->empty()) continue;
        const int e = getAngle(value);
        const double g = 0.0 + radius + labelGap_;
        const int x = clampPixel(cx + g * std::sin(e * kChartPi / 180));
        const int y = clampPixel(cy - g * std::cos(e * kChartPi / 180));
        auto box = std::make_unique<TextBoxImpl2>(boxStyle);
        box->setText(text->c_str());
        box->setAlignment(alignmentAtAngle(e));
        box->setPos(x, y);
        box->paint(drawArea_);
        labelBoxes_.insert_or_assign(value, DrawnLabel(std::move(box)));
    }
}

void AngularAxisImpl::drawAngularZones(int cx, int cy, int radius, bool polygonGrid)
{
    if (!drawArea_) return;
    Axis* radial = chart_ ? chart_->radialAxis() : nullptr;
    for (const Zone& zone : zones_) {
        const double inner = zone.startRadius == kNoValue || !radial ? 0 : radial->getCoor(zone.startRadius);
        const double outer = zone.endRadius == kNoValue || !radial ? radius : radial->getCoor(zone.endRadius);
        // A spider grid needs spokes to run between; without them the zone
        // is a ring sector as on a circle grid.
        if (polygonGrid && !getFilteredLabelValues(false, false).empty()) {
            drawPolygonZone(zone, cx, cy, inner, outer);
            continue;
        }
        // A zone of a whole turn starts and ends at one angle: it is the
        // whole ring, not the empty sector between equal angles.
        if (coversWholeTurn(zone)) {
            fillPolarSector(drawArea_, cx, cy, static_cast<int>(inner), static_cast<int>(outer), 0, 360,
                            zone.edgeColor, zone.fillColor);
            continue;
        }
        double a1 = getExactAngle(zone.startValue), a2 = getExactAngle(zone.endValue);
        if (isCounterClockwise()) std::swap(a1, a2);
        fillPolarSector(drawArea_, cx, cy, static_cast<int>(inner), static_cast<int>(outer), a1, a2, zone.edgeColor,
                        zone.fillColor);
    }
}

// The polygon of a zone on a spider grid: from the point where the start
// value's ray meets the edge between its two spokes, over the spokes in
// between, to the end value's point; then back along the inner radius, or
// to the centre.
void AngularAxisImpl::drawPolygonZone(const Zone& zone, int cx, int cy, double inner, double outer)
{
    const std::vector<double> spokes = getFilteredLabelValues(false, false);
    const std::size_t n = spokes.size();
    const bool ccw = isCounterClockwise();
    // Angles measured in the axis's direction.
    const auto turn = [ccw](double from, double to) { return positiveFmod(ccw ? from - to : to - from, 360.0); };
    std::vector<UnitPoint> points;
    // The point at value's angle on the edge from spoke i - 1 to spoke i.
    const auto edgePoint = [&](double value, std::size_t i) {
        const double a = getExactAngle(value);
        const double aPrev = getExactAngle(spokes[(i + n - 1) % n]), aNext = getExactAngle(spokes[i]);
        const double g = turn(a, aNext), h = turn(aPrev, aNext);
        if (h > 180) return;
        const double half = h / 2;
        const double r = std::cos(half * kChartPi / 180) / std::cos((half - g) * kChartPi / 180);
        if (!std::isfinite(r) || r < 0) return;
        const UnitPoint u = unitAt(a);
        points.push_back({r * u.x, r * u.y});
    };
    const bool wholeTurn = coversWholeTurn(zone);
    if (wholeTurn) {
        // Every spoke, back to the first: with an inner radius the band's
        // two rings meet along the first spoke (the seam).
        for (double spoke : spokes) points.push_back(unitAt(getExactAngle(spoke)));
        if (inner > 0) points.push_back(points.front());
    } else {
        const double s = wrapValue(zone.startValue), t = wrapValue(zone.endValue);
        std::size_t i = static_cast<std::size_t>(std::lower_bound(spokes.begin(), spokes.end(), s) - spokes.begin());
        if (i == n || spokes[i] != s) {
            i %= n;
            edgePoint(s, i);
        }
        std::size_t j = static_cast<std::size_t>(std::lower_bound(spokes.begin(), spokes.end(), t) - spokes.begin());
        const bool endOnSpoke = j < n && spokes[j] == t;
        j %= n;
        if (j == i && s > t) {
            points.push_back(unitAt(getExactAngle(spokes[i])));
            i = (i + 1) % n;
        }
        for (; i != j; i = (i + 1) % n) points.push_back(unitAt(getExactAngle(spokes[i])));
        if (endOnSpoke) points.push_back(unitAt(getExactAngle(spokes[j])));
        else edgePoint(t, j);
    }

    std::vector<double> xs, ys;
    for (const UnitPoint& p : points) {
        xs.push_back(cx + p.x * outer);
        ys.push_back(cy + p.y * outer);
    }
    if (inner > 0) {
        for (auto p = points.rbegin(); p != points.rend(); ++p) {
            xs.push_back(cx + p->x * inner);
            ys.push_back(cy + p->y * inner);
        }
    } else if (!wholeTurn) {
        xs.push_back(cx);
        ys.push_back(cy);
    }
    if (wholeTurn && inner > 0) {
        // The band's two rings are edged on their own: an edge along the
        // spoke where they meet would show as a line across the band.
        const std::size_t ring = points.size();
        drawArea_->polygon(static_cast<int>(xs.size()), xs.data(), static_cast<int>(ys.size()), ys.data(),
                           kTransparent, zone.fillColor);
        drawArea_->polygon(static_cast<int>(ring - 1), xs.data(), static_cast<int>(ring - 1), ys.data(),
                           zone.edgeColor, kTransparent);
        drawArea_->polygon(static_cast<int>(ring - 1), xs.data() + ring, static_cast<int>(ring - 1),
                           ys.data() + ring, zone.edgeColor, kTransparent);
        return;
    }
    drawArea_->polygon(static_cast<int>(xs.size()), xs.data(), static_cast<int>(ys.size()), ys.data(),
                       zone.edgeColor, zone.fillColor);
}

}  // namespace pv
