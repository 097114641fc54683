// Angled axes (side 5): the radius axis of a polar chart, drawn from its
// origin in the direction of its angle. Its ticks point to its clockwise
// side; its labels are placed as on a vertical axis when it runs within
// 45 degrees of up or down, else as on a horizontal one.

#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/AxisPainter.h"
#include "chartlib/chart/DrawnLabel.h"
#include "chartlib/draw/surface/DrawArea.h"

#include <cmath>

namespace pv {

struct AxisPainter::AngledFrame {
    double s = 0, c = 1;     // sine and cosine of the angle
    int distance = 0;        // of the labels from the axis line
    bool vertical = true;    // labels placed as on a vertical axis
    bool positive = true;    // on its positive side (right, or below)

    // The label offset from the drawn origin for a point p along the axis:
    // perpendicular to it, on its clockwise side for a positive distance.
    int labelX(double p) const { return clampPixel(p * s + distance * c); }
    int labelY(double p) const { return clampPixel(distance * s - p * c); }
};

AxisPainter::AngledFrame AxisPainter::angledFrame() const
{
    constexpr double kPi = 3.14159265358979;
    AngledFrame f;
    f.s = std::sin(angle * kPi / 180);
    f.c = std::cos(angle * kPi / 180);
    // A gap of 0 puts the labels on the axis line, whatever the tick length.
    const bool together = (gap() > 0 && majorTick() >= 0) || (gap() < 0 && majorTick() < 0);
    f.distance = together ? gap() + majorTick() : gap();
    const bool down = angle >= 135 && angle <= 225;
    const bool left = angle > 225 && angle < 315;
    f.vertical = angle >= 315 || angle <= 45 || down;
    f.positive = (gap() > 0) != (f.vertical ? down : left);
    return f;
}

void AxisPainter::placeAngledLabel(const AngledFrame& f, TextBoxImpl2& box, int x, int y)
{
    if (gap() != 0) {
        placeLabelOnSide(box, f.vertical, f.positive, x, y);
        return;
    }
    box.setPos(clampPixel(0.0 + drawnX() + x), clampPixel(0.0 + drawnY() + y));
    box.setAnchor(0, 0, 5);
}

LabelSpan AxisPainter::angledLabelSpan(const AngledFrame& f, TextBoxImpl2& box)
{
    if (gap() != 0) return labelSpanOnSide(box, f.vertical, f.positive);
    // Centred on the line: the whole box along the chosen orientation.
    const int low = f.vertical ? box.getTopY() : box.getLeftX();
    const int size = f.vertical ? box.getHeight() : box.getWidth();
    return {low, std::max(low, clampPixel(0.0 + low + size - 1))};
}

int AxisPainter::angledDefaultAlignment(const AngledFrame& f, TextBoxImpl2& box)
{
    if (labelStyle.hasAlignment()) return labelStyle.getAlignment();
    if (gap() == 0) return 5;
    return anchorFor(box.getFontAngle(), f.vertical, f.positive);
}

void AxisPainter::drawAngledTick(DrawArea* surface, const AngledFrame& f, double p, int length, uint32_t color,
                                 int width)
{
    if (color == kTransparent || length == 0 || width == 0) return;
    const double x = drawnX() + p * f.s, y = drawnY() - p * f.c;
    surface->line(x, y, x + f.c * length, y + f.s * length, color, width);
}

// A label whose point lies this far beyond the image cannot reach it; an
// axis far longer than the image (a plot area set far beyond it) would
// otherwise lay out every one of its labels.
bool AxisPainter::farOff(DrawArea* surface, const AngledFrame& f, double p)
{
    constexpr double kReach = 65536;
    const double x = drawnX() + p * f.s, y = drawnY() - p * f.c;
    const ClipRect clip = surface->getClipRect();
    return x < clip.left - kReach || x > clip.right + kReach || y < clip.top - kReach || y > clip.bottom + kReach;
}

bool AxisPainter::angledMarkLabelShown(MarkImpl& mark)
{
    const char* text = mark.getText();
    return mark.markInRange() && text && *text && mark.getFontColor() != kTransparent;
}

AxisBox AxisPainter::paintAngled(DrawArea* surface)
{
    if (!surface) return {};
    releaseCachedBoxes();
    const std::vector<double> ticks = axis_.getTicks();
    if (ticks.empty() && marks_.empty()) return {};
    const AngledFrame f = angledFrame();
    const double length = axis_.getLength();
    surface->line(drawnX(), drawnY(), drawnX() + length * f.s, drawnY() - length * f.c, axisColor, axisWidth);

    // Mark labels are placed first and win over the tick labels they meet.
    std::vector<LabelSpan> markSpans;
    for (auto& mk : marks_) {
        if (!angledMarkLabelShown(*mk)) continue;
        const double p = axis_.getExactCoor(mk->getValue());
        if (mk->hasDefaultAlignment()) {
            placeAngledLabel(f, *mk, f.labelX(p), f.labelY(p));
            markSpans.push_back(angledLabelSpan(f, *mk));
        } else {
            // A mark with an alignment of its own keeps the same point,
            // anchored by that alignment.
            mk->setPos(clampPixel(0.0 + drawnX() + f.labelX(p)), clampPixel(0.0 + drawnY() + f.labelY(p)));
            mk->setAnchor(0, 0, kAnchorByTextAlignment);
        }
    }

    if (labelStyle.getFontColor() != kTransparent) {
        std::unique_ptr<TextBoxImpl2> label;
        for (double v : ticks) {
            LabelEntry* e = axis_.findLabel(v);
            if (!e) continue;
            const double p = axis_.getExactCoor(v);
            if (!(e->flags & kLabelNoTick)) {
                const bool minor = (e->flags & kLabelMinorTick) != 0;
                const uint32_t minorColor = minorTickColor == 0xFFFFFFFFu ? majorTickColor : minorTickColor;
                const int minorWidth = minorTickWidth == -1 ? majorTickWidth : minorTickWidth;
                drawAngledTick(surface, f, p, minor ? minorTick() : majorTick(),
                               minor ? minorColor : majorTickColor, minor ? minorWidth : majorTickWidth);
            }
            if ((e->flags & kLabelNoText) || e->text.empty() || farOff(surface, f, p)) continue;
            if (!label) label = std::make_unique<TextBoxImpl2>(static_cast<const TextBoxImpl2&>(labelStyle));
            label->setText(e->text.c_str());
            placeAngledLabel(f, *label, f.labelX(p), f.labelY(p));
            const LabelSpan span = angledLabelSpan(f, *label);
            bool hitsMark = false;
            for (const LabelSpan& mk : markSpans) hitsMark = hitsMark || (mk.low < span.high && mk.high > span.low);
            if (hitsMark) continue;
            label->setAlignment(angledDefaultAlignment(f, *label));
            label->paint(surface);
            e->drawn = std::make_shared<const DrawnLabel>(std::move(label));
        }
    }

    for (auto& mk : marks_) {
        if (!mk->markInRange()) continue;
        drawAngledTick(surface, f, axis_.getExactCoor(mk->getValue()), majorTick(), mk->tickColor(),
                       mk->getLineWidth());
        if (!angledMarkLabelShown(*mk)) continue;
        mk->paintAligned(surface, mk->hasDefaultAlignment() ? angledDefaultAlignment(f, *mk) : mk->getAlignment());
    }
    return {};
}

}  // namespace pv
