/*
 * Draws a line object column by column as stretches of one colour. Neighbouring columns are
 * gathered into a Run, which is simplified and drawn as joined segments once the colour changes,
 * the line is interrupted or the columns end. The clip rectangle is narrowed for the drawing and
 * put back afterwards. Fills between two lines go straight to the drawer.
 */
#include "chartlib/layers/ColorSegmentedLine.h"

#include <vector>

#include "chartlib/draw/raster/SimplifyPolyline.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/layers/LineObj.h"
#include "chartlib/layers/SwapXYDrawer.h"

namespace pv {

namespace {

// Points closer than this to the chord of a run add nothing visible.
constexpr double kRunTolerance = 0.3;

// One single-coloured stretch of the line, one point per column.
struct Run {
    std::vector<double> xs, ys;
    uint32_t colour = 0;

    void draw(SwapXYDrawer& drawer, int lineWidth)
    {
        if (xs.empty()) return;
        // The points that remain are at the front of both arrays, and n is their number.
        const int n = simplifyPolyline(xs.data(), ys.data(), 0, static_cast<int>(xs.size()) - 1, kRunTolerance);
        for (int k = 1; k < n; ++k) drawer.joinedLine(xs[k - 1], ys[k - 1], xs[k], ys[k], colour, lineWidth);
        xs.clear();
        ys.clear();
    }
};

}  // namespace

void drawColorSegmentedLine(SwapXYDrawer& drawer, LineObj* line, uint32_t color, uint32_t gapColor, int lineWidth,
                            int x0, int y0, int w, int h)
{
    if (!line || lineWidth < 0 || (color == kTransparent && gapColor == kTransparent)) return;
    const ClipRect previous = drawer.pushClipRect(x0, y0, w, h);
    Run run;
    if (w > 0) {
        run.xs.reserve(static_cast<std::size_t>(w));
        run.ys.reserve(static_cast<std::size_t>(w));
    }
    drawer.clearLineJoinState();
    for (int i = 0; i + 1 < w; ++i) {
        const double ya = line->value(i);
        // inGap takes no column, so it has to be asked between value(i) and value(i + 1); its
        // answer sets the colour of this pair.
        const uint32_t c = line->inGap() ? gapColor : color;
        const double yb = line->value(i + 1);
        if (ya == kNoValue || yb == kNoValue || c == kTransparent) continue;
        // Skips pairs lying wholly beyond the same edge. With h = 100 that is both below 1 or both
        // above 99; a pair crossing the area is kept.
        if ((ya < 1 && yb < 1) || (ya > h - 1 && yb > h - 1)) continue;
        const double x = static_cast<double>(x0) + i;
        if (!run.xs.empty() && (c != run.colour || run.xs.back() != x)) {
            // After skipped columns the join state is cleared so that nothing connects across the
            // hole. At a mere colour change it is kept, and the new stretch joins the old one.
            const bool interrupted = run.xs.back() != x;
            run.draw(drawer, lineWidth);
            if (interrupted) drawer.clearLineJoinState();
        }
        if (run.xs.empty()) {
            run.xs.push_back(x);
            run.ys.push_back(y0 + ya);
            run.colour = c;
        }
        run.xs.push_back(x + 1);
        run.ys.push_back(y0 + yb);
    }
    // The last run is still open when the columns end.
    run.draw(drawer, lineWidth);
    drawer.setClipRect(previous.left, previous.top, previous.right, previous.bottom);
}

void fillBetweenLines(SwapXYDrawer& drawer, LineObj* line1, LineObj* line2, uint32_t color12, uint32_t color21,
                      uint32_t gapColor12, uint32_t gapColor21, int x0, int y0, int w, int h)
{
    drawer.curve(line1, line2, color12, color21, gapColor12, gapColor21, x0, y0, w, h);
}

}  // namespace pv
