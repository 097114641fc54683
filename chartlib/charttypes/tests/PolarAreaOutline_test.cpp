// The outline of polar area and spline area layers: drawn as the surface's
// polygon through every point draws it, exactly while the data fit the
// pixels, and to within a few levels under the edge once they are far
// denser, with every edge still drawn in the polygon's order.
#include <gtest/gtest.h>

#include "chartlib/chart/Axis.h"
#include "chartlib/charttypes/PolarAreaLayerImpl.h"
#include "chartlib/charttypes/PolarChart.h"
#include "chartlib/charttypes/PolarSpline.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace pv {
namespace {

constexpr int kSide = 240;

// Counts the corners of each polygon and records the lines drawn, then
// draws them.
class Recorder : public DrawAreaImpl {
public:
    void polygon(int n, const double x[], int m, const double y[], uint32_t edge, uint32_t fill) override
    {
        corners.push_back(n);
        DrawAreaImpl::polygon(n, x, m, y, edge, fill);
    }
    void line(double x1, double y1, double x2, double y2, uint32_t colour, int width) override
    {
        lines.push_back({x1, y1, x2, y2});
        DrawAreaImpl::line(x1, y1, x2, y2, colour, width);
    }
    struct Line {
        double x1, y1, x2, y2;
        bool operator==(const Line&) const = default;
    };
    std::vector<int> corners;
    std::vector<Line> lines;
};

struct ChartDeleter {
    void operator()(PolarChart* c) const { c->destroy(); }
};

enum class Kind { kArea, kSplineArea };

// Radii once round the circle: a smooth five-lobed star, a random walk
// (noisy readings) or spikes from 10 to 30 at every few points.
enum class Shape { kSmooth, kWalk, kSpikes };

std::vector<double> radii(Shape shape, int n)
{
    std::vector<double> r(static_cast<std::size_t>(n));
    double walk = 20;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        // A fixed sequence in [-0.5, 0.5): the same on every library.
        const double noise = static_cast<double>((static_cast<unsigned>(i) * 2654435761u) % 1000u) / 1000 - 0.5;
        switch (shape) {
            case Shape::kSmooth: r[static_cast<std::size_t>(i)] = 20 + 3 * std::sin(5 * a); break;
            case Shape::kWalk: r[static_cast<std::size_t>(i)] = walk += 0.002 * (20 - walk) + 0.6 * noise; break;
            case Shape::kSpikes: r[static_cast<std::size_t>(i)] = 20 + 10 * std::sin(i * 0.37); break;
        }
    }
    return r;
}

// A chart centred at (120, 120), radius 100 (an outline of more than
// 4 pi 100, about 1257, points is dense), radial scale 0 to 35.
class PolarAreaOutlineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
        chart.reset(createPolarChart(kSide, kSide, 0xFFFFFF));
        chart->setPlotArea(kSide / 2, kSide / 2, 100);
        chart->radialAxis()->setLinearScale(0, 35, 5);
        chart->layout();
    }

    // The layer drawn on its own recording surface.
    PolarAreaLayerImpl& draw(Kind kind, const std::vector<double>& r, uint32_t colour, Recorder& surface)
    {
        surface.setSize(kSide, kSide, 0xFFFFFF);
        if (kind == Kind::kArea)
            layer = std::make_unique<PolarAreaLayerImpl>();
        else
            layer = std::make_unique<PolarSplineAreaLayerImpl>();
        const int n = static_cast<int>(r.size());
        std::vector<double> angles(r.size());
        for (int i = 0; i < n; ++i) angles[static_cast<std::size_t>(i)] = 360.0 * i / n;
        layer->setData(r.data(), n, colour);
        layer->setAngles(angles.data(), n);
        layer->attachToChart(0, chart.get(), &surface, chart->getFormatSettings());
        layer->addLegendEntry();
        layer->computeCoordinates();
        layer->drawShape();
        return *layer;
    }

    // Every point of the layer's outline: its plotted points, or the spline
    // through them.
    static std::vector<PolarLayerImpl::PlottedPoint> outline(Kind kind, const PolarAreaLayerImpl& l)
    {
        if (kind == Kind::kArea) return l.points();
        std::vector<PolarLayerImpl::PlottedPoint> out;
        for (const SplinePoint& p : polarSplinePoints(l.points(), l.plottedItems(), 0, true, false, l.itemCount() - 1))
            out.push_back({p.x, p.y});
        return out;
    }

    // The surface's own polygon through every point of the outline.
    static void drawWhole(DrawAreaImpl& surface, const std::vector<PolarLayerImpl::PlottedPoint>& points,
                          uint32_t edge, uint32_t fill)
    {
        surface.setSize(kSide, kSide, 0xFFFFFF);
        std::vector<double> x, y;
        for (const auto& p : points) {
            x.push_back(p.x);
            y.push_back(p.y);
        }
        const int n = static_cast<int>(x.size());
        surface.polygon(n, x.data(), n, y.data(), edge, fill);
    }

    struct Difference {
        int pixels = 0;
        int largest = 0;  // on any channel
    };
    static Difference compare(DrawAreaImpl& a, DrawAreaImpl& b)
    {
        a.resolvePixels();
        b.resolvePixels();
        Difference d;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const uint32_t p = a.getPixel(x, y), q = b.getPixel(x, y);
                if (p == q) continue;
                ++d.pixels;
                for (int s = 0; s < 32; s += 8)
                    d.largest = std::max(d.largest, std::abs(static_cast<int>((p >> s) & 255) - static_cast<int>((q >> s) & 255)));
            }
        return d;
    }

    std::unique_ptr<PolarChart, ChartDeleter> chart;
    std::unique_ptr<PolarAreaLayerImpl> layer;
};

// Data that fit the pixels draw exactly the polygon through every point;
// far denser data fill an outline of far fewer corners and differ at most
// a few levels, in few pixels (all under the edge). A smooth outline, whose
// edge covers the whole band it thins, comes out the same to the byte.
TEST_F(PolarAreaOutlineTest, DenseOutlinesDrawAsEveryPointDoes)
{
    struct Case {
        Kind kind;
        Shape shape;
        int points;
        uint32_t colour;
        bool thinned;
        int maxPixels, maxLevels;
    };
    const Case cases[] = {
        {Kind::kArea, Shape::kWalk, 300, 0x806666FF, false, 0, 0},
        {Kind::kSplineArea, Shape::kSpikes, 300, 0x806666FF, false, 0, 0},
        {Kind::kArea, Shape::kSpikes, 1256, 0x6666FF, false, 0, 0},
        {Kind::kSplineArea, Shape::kWalk, 1256, 0x6666FF, false, 0, 0},
        {Kind::kArea, Shape::kSmooth, 40000, 0x806666FF, true, 0, 0},
        {Kind::kSplineArea, Shape::kSmooth, 40000, 0x6666FF, true, 0, 0},
        {Kind::kArea, Shape::kWalk, 40000, 0x806666FF, true, 50, 16},
        {Kind::kSplineArea, Shape::kWalk, 40000, 0x6666FF, true, 50, 16},
        {Kind::kArea, Shape::kSpikes, 40000, 0x806666FF, true, 10, 4},
        {Kind::kSplineArea, Shape::kSpikes, 40000, 0x6666FF, true, 10, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.kind == Kind::kArea ? "area " : "spline area ") << c.points
                                        << " points, shape " << static_cast<int>(c.shape));
        Recorder drawn;
        const PolarAreaLayerImpl& l = draw(c.kind, radii(c.shape, c.points), c.colour, drawn);
        const std::vector<PolarLayerImpl::PlottedPoint> all = outline(c.kind, l);
        ASSERT_EQ(drawn.corners.size(), 1u);
        if (c.thinned)
            EXPECT_LT(drawn.corners[0], static_cast<int>(all.size()) / 4);
        else
            EXPECT_EQ(drawn.corners[0], static_cast<int>(all.size()));
        DrawAreaImpl whole;
        drawWhole(whole, all, l.borderColor(), l.color());
        const Difference d = compare(drawn, whole);
        EXPECT_LE(d.pixels, c.maxPixels);
        EXPECT_LE(d.largest, c.maxLevels);
    }
}

// A thinned outline is still edged through every point: the closing edge
// first, then each one in order, also where the spline's points come in
// more than one batch.
TEST_F(PolarAreaOutlineTest, EveryEdgeIsDrawnInThePolygonsOrder)
{
    for (const Kind kind : {Kind::kArea, Kind::kSplineArea}) {
        SCOPED_TRACE(kind == Kind::kArea ? "area" : "spline area");
        Recorder drawn;
        const PolarAreaLayerImpl& l = draw(kind, radii(Shape::kSpikes, 5000), 0x6666FF, drawn);
        const std::vector<PolarLayerImpl::PlottedPoint> all = outline(kind, l);
        ASSERT_GT(all.size(), 3000u);
        std::vector<Recorder::Line> expected = {{all.back().x, all.back().y, all.front().x, all.front().y}};
        for (std::size_t k = 0; k + 1 < all.size(); ++k)
            expected.push_back({all[k].x, all[k].y, all[k + 1].x, all[k + 1].y});
        EXPECT_TRUE(drawn.lines == expected) << drawn.lines.size() << " lines for " << expected.size();
    }
}

// A plain surface fills up to the pixels of the edges themselves, and
// vector output keeps every point: both draw the polygon through every
// point, however dense.
TEST_F(PolarAreaOutlineTest, PlainSurfacesAndVectorOutputKeepEveryPoint)
{
    const std::vector<double> r = radii(Shape::kWalk, 20000);
    Recorder plain;
    plain.setAntiAlias(false, 0);
    const PolarAreaLayerImpl& l = draw(Kind::kArea, r, 0x6666FF, plain);
    ASSERT_EQ(plain.corners.size(), 1u);
    EXPECT_EQ(plain.corners[0], 20000);
    DrawAreaImpl whole;
    whole.setAntiAlias(false, 0);
    drawWhole(whole, l.points(), l.borderColor(), l.color());
    const Difference d = compare(plain, whole);
    EXPECT_EQ(d.pixels, 0);

    Recorder vector;
    vector.enableVectorOutput();
    draw(Kind::kSplineArea, r, 0x6666FF, vector);
    ASSERT_EQ(vector.corners.size(), 1u);
    EXPECT_GT(vector.corners[0], 19999);
}

}  // namespace
}  // namespace pv
