// The line object: its defaults, what it passes to the surface, z-order.
#include <gtest/gtest.h>

#include <memory>

#include "chartlib/draw/raster/LineImpl.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {
namespace {

// Records the calls of line; every other operation is the real surface's.
class LineObjRecorder : public DrawAreaImpl {
public:
    // Holds the arguments of one call exactly as they arrived, before any clipping or rounding by
    // the real surface.
    struct Call {
        double x1, y1, x2, y2;
        uint32_t colour;
        int width;
    };
    void line(double x1, double y1, double x2, double y2, uint32_t colour, int width) override
    {
        // The arguments are stored before the call is passed on, so a test sees what the line
        // object sent and the base class still draws.
        calls.push_back({x1, y1, x2, y2, colour, width});
        DrawAreaImpl::line(x1, y1, x2, y2, colour, width);
    }
    std::vector<Call> calls;
};

// A Line is given back through destroy(), not delete. As the deleter of a unique_ptr this also
// runs when a failed ASSERT leaves the test early.
struct LineReleaser {
    void operator()(Line* l) const { l->destroy(); }
};

TEST(LineObject, DefaultsPaintAPointInTheLineColour)
{
    std::unique_ptr<Line, LineReleaser> line(createLine());
    EXPECT_EQ(line->getZOrder(), 0xFFFF);
    LineObjRecorder surface;
    line->paint(&surface);
    ASSERT_EQ(surface.calls.size(), 1u);
    const auto& c = surface.calls[0];
    EXPECT_EQ(c.x1, 0);
    EXPECT_EQ(c.y1, 0);
    EXPECT_EQ(c.x2, 0);
    EXPECT_EQ(c.y2, 0);
    EXPECT_EQ(c.colour, 0xFFFF0001u);
    EXPECT_EQ(c.width, 1);
}

TEST(LineObject, SettersPassValuesUnchecked)
{
    // Zero, a negative and an ordinary width must all reach the surface as given; the line object
    // does not clamp them.
    const int widths[] = {0, -3, 7};
    for (int w : widths) {
        std::unique_ptr<Line, LineReleaser> line(createLine());
        line->setPos(-5, 10, 300000, -2);
        line->setColor(0x80123456);
        line->setWidth(w);
        LineObjRecorder surface;
        // The end point at x = 300000 lies far outside this 20 by 20 area, yet it must be passed
        // on unclipped.
        surface.setSize(20, 20, 0xFFFFFF);
        line->paint(&surface);
        ASSERT_EQ(surface.calls.size(), 1u);
        const auto& c = surface.calls[0];
        EXPECT_EQ(c.x1, -5);
        EXPECT_EQ(c.y1, 10);
        EXPECT_EQ(c.x2, 300000);
        EXPECT_EQ(c.y2, -2);
        EXPECT_EQ(c.colour, 0x80123456u);
        EXPECT_EQ(c.width, w);
    }
}

TEST(LineObject, PaintsOnTheSurfaceAndOrdersByZ)
{
    std::unique_ptr<Line, LineReleaser> a(createLine()), b(createLine());
    a->setPos(2, 5, 17, 5);
    a->setColor(0x00FF0000);
    std::unique_ptr<DrawAreaImpl> surface(new DrawAreaImpl());
    surface->setSize(20, 10, 0xFFFFFF);
    a->paint(surface.get());
    EXPECT_EQ(surface->getPixel(10, 5), 0x00FF0000u);
    EXPECT_EQ(surface->getPixel(10, 3), 0x00FFFFFFu);
    a->setZOrder(3);
    b->setZOrder(4);
    EXPECT_TRUE(a->isBelow(b.get()));
    EXPECT_FALSE(b->isBelow(a.get()));
    // The order is strict: a line is not below itself, so equal z values do not count as below.
    EXPECT_FALSE(a->isBelow(a.get()));
}

}  // namespace
}  // namespace pv
