// The viewport manager: metrics parsing, bounds, zooming and dragging, and
// the invariant that no sequence of operations leaves the view port outside
// the full range.
#include "chartlib/utility/ViewPortManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using pv::ViewPortManager;

namespace {

// A 700 x 325 chart whose plot area is 600 x 260 at (50, 20).
ViewPortManager withMetrics()
{
    ViewPortManager m;
    m.setChartMetrics("w=700&h=325&vl=50&vt=20&vw=600&vh=260");
    return m;
}

TEST(ViewPortManager, NewManagerAndMetrics)
{
    // A manager starts with the whole range, 0 to 1 both ways. Its size already equals the
    // zoom-out limit of 1, so it can zoom in but not out.
    ViewPortManager m;
    EXPECT_EQ(m.getViewPortLeft(), 0);
    EXPECT_EQ(m.getViewPortTop(), 0);
    EXPECT_EQ(m.getViewPortWidth(), 1);
    EXPECT_EQ(m.getViewPortHeight(), 1);
    EXPECT_EQ(m.getZoomInWidthLimit(), 0.01);
    EXPECT_EQ(m.getZoomInHeightLimit(), 0.01);
    EXPECT_EQ(m.getZoomOutWidthLimit(), 1);
    EXPECT_EQ(m.getZoomOutHeightLimit(), 1);
    EXPECT_FALSE(m.canZoomOut(2));
    EXPECT_TRUE(m.canZoomIn(2));

    m = withMetrics();
    EXPECT_EQ(m.getPlotAreaLeft(), 50);
    EXPECT_EQ(m.getPlotAreaTop(), 20);
    EXPECT_EQ(m.getPlotAreaWidth(), 600);
    EXPECT_EQ(m.getPlotAreaHeight(), 260);
    // The far corner itself still counts as inside: 50 + 600 = 650 across and 20 + 260 = 280 down.
    // One pixel further is outside.
    EXPECT_TRUE(m.inPlotArea(650, 280));
    EXPECT_FALSE(m.inPlotArea(651, 100));

    // One string holds the awkward inputs: a key longer than two characters, a blank before a
    // number and a letter after it, a number too large for an int, which is held at the largest
    // one, and a piece without "=", which does no harm.
    m.setChartMetrics("vlx=7&vt= -3x&vw=99999999999999999999&junk");
    EXPECT_EQ(m.getPlotAreaLeft(), 7) << "only two key characters count";
    EXPECT_EQ(m.getPlotAreaTop(), -3);
    EXPECT_EQ(m.getPlotAreaWidth(), 2147483647);
    m.setChartMetrics(nullptr);
    // The bitwise or is 0 only when each of the four values is 0, so null metrics must clear the
    // whole plot area.
    EXPECT_EQ(m.getPlotAreaLeft() | m.getPlotAreaTop() | m.getPlotAreaWidth() | m.getPlotAreaHeight(), 0);
}

TEST(ViewPortManager, Validate)
{
    ViewPortManager m;
    // The width is cut to 1 first; with the full width in view, 0 is the one left edge that fits.
    m.setViewPortWidth(1.5);
    m.setViewPortLeft(-0.2);
    m.validateViewPort();
    EXPECT_EQ(m.getViewPortWidth(), 1);
    EXPECT_EQ(m.getViewPortLeft(), 0);
    m.setViewPortWidth(0.5);
    // 0.8 + 0.5 would end at 1.3, so the left edge is pulled back to 1 - 0.5 = 0.5 and the width
    // is kept.
    m.setViewPortLeft(0.8);
    m.validateViewPort();
    EXPECT_EQ(m.getViewPortLeft(), 0.5);
    // NaN compares false with every number, so a plain range check would let it through; it has to
    // end up as 0.
    m.setViewPortTop(std::numeric_limits<double>::quiet_NaN());
    m.validateViewPort();
    EXPECT_EQ(m.getViewPortTop(), 0);
}

TEST(ViewPortManager, ZoomAtTheCentre)
{
    ViewPortManager m = withMetrics();
    EXPECT_FALSE(m.zoomAt(2, 350, 150, 1)) << "ratio 1 changes nothing";
    // Pixel (350, 150) is the middle of the plot area: 50 + 600 / 2 and 20 + 260 / 2. Ratio 2
    // halves the size to 0.5 about the middle 0.5, which puts the edge at 0.25. These values are
    // exact in binary, so plain equality holds.
    EXPECT_TRUE(m.zoomAt(2, 350, 150, 2));
    EXPECT_EQ(m.getViewPortLeft(), 0.25);
    EXPECT_EQ(m.getViewPortWidth(), 0.5);
    EXPECT_EQ(m.getViewPortTop(), 0.25);
    EXPECT_EQ(m.getViewPortHeight(), 0.5);
    EXPECT_TRUE(m.canZoomOut(2));
    // From 0.5 the sixth halving would give about 0.0078, so the size stops at 0.01 and the
    // remaining calls must leave it there.
    for (int i = 0; i < 20; ++i) m.zoomAt(2, 350, 150, 2);
    EXPECT_EQ(m.getViewPortWidth(), 0.01);
    EXPECT_EQ(m.getViewPortHeight(), 0.01);
    EXPECT_FALSE(m.canZoomIn(2));

    // The setter takes a width below the limit as it is. The refused zoom must then leave both
    // width and left edge alone, and not widen the view to 0.01.
    m.setViewPortWidth(0.005);
    const double left = m.getViewPortLeft();
    EXPECT_FALSE(m.zoomAt(0, 350, 150, 2)) << "below the limit: no further zoom-in";
    EXPECT_EQ(m.getViewPortWidth(), 0.005);
    EXPECT_EQ(m.getViewPortLeft(), left);
}

// At the zoom-in limit exactly the zoom is not refused (only below it): the
// width stays at the limit and the view port centres on the clicked point.
TEST(ViewPortManager, ZoomAtWithTheWidthAtTheLimit)
{
    ViewPortManager m;
    // With a plot of 100 pixels at the origin, a pixel number is simply a percentage of the view
    // port.
    m.setChartMetrics("vl=0&vt=0&vw=100&vh=100");
    m.setViewPortLeft(0.5);
    m.setViewPortWidth(0.01);
    EXPECT_FALSE(m.canZoomIn(0)) << "the limit compares strictly";
    EXPECT_FALSE(m.zoomAt(0, 50, 50, 2)) << "at the centre nothing moves";
    // 3/4 across: the point at 0.5 + 0.0075 becomes the centre of a 0.01 view.
    EXPECT_TRUE(m.zoomAt(0, 75, 50, 2));
    // The point is 0.5 + 0.75 * 0.01 = 0.5075, and half the width to its left is 0.5025.
    EXPECT_DOUBLE_EQ(m.getViewPortLeft(), 0.5025);
    EXPECT_EQ(m.getViewPortWidth(), 0.01);
}

TEST(ViewPortManager, ZoomToAndDrag)
{
    ViewPortManager a = withMetrics(), b = withMetrics();
    // The corners are 60 / 600 = 0.1 and 300 / 600 = 0.5 across, and likewise 26 / 260 and 130 /
    // 260 down, so the view starts at 0.1 and is 0.4 wide. The second manager gets the same
    // corners in the opposite order and must agree exactly.
    EXPECT_TRUE(a.zoomTo(2, 110, 46, 350, 150));
    EXPECT_TRUE(b.zoomTo(2, 350, 150, 110, 46));
    EXPECT_EQ(a.getViewPortLeft(), b.getViewPortLeft());
    EXPECT_EQ(a.getViewPortTop(), b.getViewPortTop());
    EXPECT_DOUBLE_EQ(a.getViewPortLeft(), 0.1);
    EXPECT_DOUBLE_EQ(a.getViewPortWidth(), 0.4);
    EXPECT_DOUBLE_EQ(a.getViewPortHeight(), 0.4);

    // Narrower than the zoom-in limit: widened about its own centre.
    ViewPortManager c = withMetrics();
    // One pixel of 600 is about 0.0017 of the range, less than the limit of 0.01. The middle of
    // the two pixels is 0.5 + 1 / 1200, and half of the limit is taken off to get the left edge.
    EXPECT_TRUE(c.zoomTo(0, 350, 100, 351, 200));
    EXPECT_EQ(c.getViewPortWidth(), 0.01);
    EXPECT_DOUBLE_EQ(c.getViewPortLeft(), 0.5 + 1.0 / 1200 - 0.005);
    EXPECT_EQ(c.getViewPortTop(), 0) << "direction 0 leaves the vertical alone";
    EXPECT_EQ(c.getViewPortHeight(), 1);

    ViewPortManager d = withMetrics();
    d.zoomAt(2, 350, 150, 2);
    d.startDrag();
    EXPECT_FALSE(d.dragTo(2, 0, 0));
    // Direction 1 moves the vertical only: 0.25 - 0.5 = -0.25, which is held at 0.
    EXPECT_TRUE(d.dragTo(1, 0, 260));
    EXPECT_EQ(d.getViewPortTop(), 0) << "a whole plot height moves by a view-port height, held at 0";
    EXPECT_EQ(d.getViewPortLeft(), 0.25);
    // Dragging left by the plot width moves the view right by its own width: 0.25 + 0.5 = 0.75,
    // held at 1 - 0.5 = 0.5.
    EXPECT_TRUE(d.dragTo(0, -600, 0));
    EXPECT_EQ(d.getViewPortLeft(), 0.5);
}

TEST(ViewPortManager, RandomOperationsKeepTheViewPortInside)
{
    // The fixed seed lets a failure be repeated with the same build. Another compiler may walk a
    // different sequence, because the standard fixes neither the distributions nor the order in
    // which call arguments are evaluated.
    std::mt19937 rng(20101101);
    // The pixels reach far outside the 700 x 325 chart on purpose, and ratios below 1 zoom out, so
    // the limits are met from both sides.
    std::uniform_int_distribution<int> pick(0, 4), dir(0, 2), pixel(-900, 900);
    std::uniform_real_distribution<double> ratio(0.1, 8);
    for (int run = 0; run < 50; ++run) {
        ViewPortManager m = withMetrics();
        for (int step = 0; step < 200; ++step) {
            switch (pick(rng)) {
            case 0: m.zoomAt(dir(rng), pixel(rng), pixel(rng), ratio(rng)); break;
            case 1: m.zoomTo(dir(rng), pixel(rng), pixel(rng), pixel(rng), pixel(rng)); break;
            case 2: m.startDrag(); break;
            // A drag can be picked before any startDrag of the run; the bounds must hold then too.
            case 3: m.dragTo(dir(rng), pixel(rng), pixel(rng)); break;
            default: m.validateViewPort(); break;
            }
            // The comparison has no tolerance, so a rounding error past the edge fails as well.
            // ASSERT ends the test at the first bad step, as later steps would start from a broken
            // state.
            ASSERT_TRUE(m.getViewPortLeft() >= 0 && m.getViewPortLeft() <= 1 - m.getViewPortWidth()) << step;
            ASSERT_TRUE(m.getViewPortTop() >= 0 && m.getViewPortTop() <= 1 - m.getViewPortHeight()) << step;
            ASSERT_TRUE(m.getViewPortWidth() >= 0.01 && m.getViewPortWidth() <= 1) << step;
        }
    }
}

}  // namespace
