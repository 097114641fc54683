// The outline of polar area and spline area layers: drawn as the surface's
// polygon through every point draws it, exactly while the data fit the
// pixels, and to within a few pixels of the edge once they are far denser,
// edged there as the polar line layer draws the same points, with or
// without anti-aliasing.
#include <gtest/gtest.h>

#include "chartlib/chart/Axis.h"
#include "chartlib/charttypes/PolarAreaLayerImpl.h"
#include "chartlib/charttypes/PolarChart.h"
#include "chartlib/charttypes/PolarLineLayerImpl.h"
#include "chartlib/charttypes/PolarSpline.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/charttypes/tests/ChartTypeTestSupport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace pv {
namespace {

constexpr int kChartSide = 240;

// Counts the corners of each polygon, then draws it.
class CornerRecorder : public DrawAreaImpl {
public:
    void polygon(int n, const double x[], int m, const double y[], uint32_t edge, uint32_t fill) override
    {
        corners.push_back(n);
        DrawAreaImpl::polygon(n, x, m, y, edge, fill);
    }
    std::vector<int> corners;
};

enum class OutlineKind { kArea, kSplineArea };

// Radii once round the circle: a smooth five-lobed star, a random walk
// (noisy readings), spikes from 10 to 30 at every few points, white noise
// anywhere from the centre to 35, or readings that flicker between
// neighbouring steps of a coarse sensor.
enum class RadiusShape { kSmooth, kWalk, kSpikes, kNoise, kStairs };

std::vector<double> radii(RadiusShape shape, int n)
{
    std::vector<double> r(static_cast<std::size_t>(n));
    double walk = 20;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        // A fixed sequence in [-0.5, 0.5): the same on every library.
        const double noise = static_cast<double>((static_cast<unsigned>(i) * 2654435761u) % 1000u) / 1000 - 0.5;
        switch (shape) {
            case RadiusShape::kSmooth: r[static_cast<std::size_t>(i)] = 20 + 3 * std::sin(5 * a); break;
            case RadiusShape::kWalk: r[static_cast<std::size_t>(i)] = walk += 0.002 * (20 - walk) + 0.6 * noise; break;
            case RadiusShape::kSpikes: r[static_cast<std::size_t>(i)] = 20 + 10 * std::sin(i * 0.37); break;
            case RadiusShape::kNoise: r[static_cast<std::size_t>(i)] = 35 * (noise + 0.5); break;
            case RadiusShape::kStairs: r[static_cast<std::size_t>(i)] = 20 + 0.2 * std::round(5 * std::sin(3 * a) + 2 * noise); break;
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
        chart.reset(createPolarChart(kChartSide, kChartSide, 0xFFFFFF));
        chart->setPlotArea(kChartSide / 2, kChartSide / 2, 100);
        chart->radialAxis()->setLinearScale(0, 35, 5);
        chart->layout();
    }

    // The layer drawn on its own recording surface.
    PolarAreaLayerImpl& draw(OutlineKind kind, const std::vector<double>& r, uint32_t colour, CornerRecorder& surface)
    {
        if (kind == OutlineKind::kArea)
            layer = std::make_unique<PolarAreaLayerImpl>();
        else
            layer = std::make_unique<PolarSplineAreaLayerImpl>();
        paint(*layer, r, colour, surface);
        return *layer;
    }

    // Any layer's shape through the radii at even angles, on a fresh surface.
    void paint(PolarLayerImpl& l, const std::vector<double>& r, uint32_t colour, DrawAreaImpl& surface)
    {
        surface.setSize(kChartSide, kChartSide, 0xFFFFFF);
        const int n = static_cast<int>(r.size());
        std::vector<double> angles(r.size());
        for (int i = 0; i < n; ++i) angles[static_cast<std::size_t>(i)] = 360.0 * i / n;
        l.setData(r.data(), n, colour);
        l.setAngles(angles.data(), n);
        l.attachToChart(0, chart.get(), &surface, chart->getFormatSettings());
        l.addLegendEntry();
        l.computeCoordinates();
        l.drawShape();
    }

    // Every point of the layer's outline: its plotted points, or the spline
    // through them.
    static std::vector<PolarLayerImpl::PlottedPoint> outline(OutlineKind kind, const PolarAreaLayerImpl& l)
    {
        if (kind == OutlineKind::kArea) return l.points();
        std::vector<PolarLayerImpl::PlottedPoint> out;
        for (const SplinePoint& p : polarSplinePoints(l.points(), l.plottedItems(), 0, true, false, l.itemCount() - 1))
            out.push_back({p.x, p.y});
        return out;
    }

    // The surface's own polygon through every point of the outline.
    static void drawWhole(DrawAreaImpl& surface, const std::vector<PolarLayerImpl::PlottedPoint>& points,
                          uint32_t edge, uint32_t fill)
    {
        surface.setSize(kChartSide, kChartSide, 0xFFFFFF);
        std::vector<double> x, y;
        for (const auto& p : points) {
            x.push_back(p.x);
            y.push_back(p.y);
        }
        const int n = static_cast<int>(x.size());
        surface.polygon(n, x.data(), n, y.data(), edge, fill);
    }

    // Every edge of the outline seven pixels wide, in black on white.
    static void drawBand(DrawAreaImpl& band, const std::vector<PolarLayerImpl::PlottedPoint>& points)
    {
        band.setSize(kChartSide, kChartSide, 0xFFFFFF);
        band.setAntiAlias(false, 0);
        for (std::size_t k = 0; k < points.size(); ++k) {
            const auto& from = points[k];
            const auto& to = points[(k + 1) % points.size()];
            band.line(from.x, from.y, to.x, to.y, 0x000000, 7);
        }
    }

    // The pixels where a and b differ off the black of the band.
    static int offBand(DrawAreaImpl& a, DrawAreaImpl& b, DrawAreaImpl& band)
    {
        a.resolvePixels();
        b.resolvePixels();
        band.resolvePixels();
        int off = 0;
        for (int y = 0; y < kChartSide; ++y)
            for (int x = 0; x < kChartSide; ++x)
                if (a.getPixel(x, y) != b.getPixel(x, y) && band.getPixel(x, y) != 0x000000) ++off;
        return off;
    }

    // The pixels of white background that no path of white pixels joins to
    // the border of the picture: holes inside what is drawn.
    static int enclosedBackground(DrawAreaImpl& surface)
    {
        surface.resolvePixels();
        std::vector<char> reached(kChartSide * kChartSide, 0);
        std::vector<int> open;
        const auto visit = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= kChartSide || y >= kChartSide || reached[y * kChartSide + x]) return;
            if (surface.getPixel(x, y) != 0xFFFFFF) return;
            reached[y * kChartSide + x] = 1;
            open.push_back(y * kChartSide + x);
        };
        for (int k = 0; k < kChartSide; ++k) {
            visit(k, 0);
            visit(k, kChartSide - 1);
            visit(0, k);
            visit(kChartSide - 1, k);
        }
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            visit(at % kChartSide - 1, at / kChartSide);
            visit(at % kChartSide + 1, at / kChartSide);
            visit(at % kChartSide, at / kChartSide - 1);
            visit(at % kChartSide, at / kChartSide + 1);
        }
        int enclosed = 0;
        for (int y = 0; y < kChartSide; ++y)
            for (int x = 0; x < kChartSide; ++x)
                if (!reached[y * kChartSide + x] && surface.getPixel(x, y) == 0xFFFFFF) ++enclosed;
        return enclosed;
    }

    static std::string svgText(DrawAreaImpl& surface)
    {
        const MemBlock block = surface.outSVGMem();
        return std::string(reinterpret_cast<const char*>(block.data), static_cast<std::size_t>(block.length));
    }
    // The document with the numbers of its element ids left out: they count
    // every id the process has given.
    static std::string withoutIds(const std::string& svg)
    {
        std::string out;
        for (std::size_t k = 0; k < svg.size(); ++k) {
            out += svg[k];
            if (out.ends_with("id='b") || out.ends_with("#b"))
                while (k + 1 < svg.size() && std::isdigit(static_cast<unsigned char>(svg[k + 1]))) ++k;
        }
        return out;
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
        for (int y = 0; y < kChartSide; ++y)
            for (int x = 0; x < kChartSide; ++x) {
                const uint32_t p = a.getPixel(x, y), q = b.getPixel(x, y);
                if (p == q) continue;
                ++d.pixels;
                for (int s = 0; s < 32; s += 8)
                    d.largest = std::max(d.largest, std::abs(static_cast<int>((p >> s) & 255) - static_cast<int>((q >> s) & 255)));
            }
        return d;
    }

    test::Owned<PolarChart> chart;
    std::unique_ptr<PolarAreaLayerImpl> layer;
};

// Data that fit the pixels draw exactly the polygon through every point;
// far denser data fill an outline of far fewer corners and are edged by
// strokes over the runs of points, as the dense line layer draws them: the
// pictures differ only under the edge, within three pixels of it (where
// the unthinned edges overdraw one another, partly covered pixels darken),
// with or without anti-aliasing.
TEST_F(PolarAreaOutlineTest, DenseOutlinesDrawAsEveryPointDoes)
{
    struct Case {
        OutlineKind kind;
        RadiusShape shape;
        int points;
        uint32_t colour;
        bool thinned;
        bool plain = false;
    };
    const Case cases[] = {
        {OutlineKind::kArea, RadiusShape::kWalk, 300, 0x806666FF, false},
        {OutlineKind::kSplineArea, RadiusShape::kSpikes, 300, 0x806666FF, false},
        {OutlineKind::kArea, RadiusShape::kSpikes, 1256, 0x6666FF, false},
        {OutlineKind::kSplineArea, RadiusShape::kWalk, 1256, 0x6666FF, false},
        {OutlineKind::kArea, RadiusShape::kStairs, 1256, 0x806666FF, false, true},
        {OutlineKind::kArea, RadiusShape::kSmooth, 40000, 0x806666FF, true},
        {OutlineKind::kSplineArea, RadiusShape::kSmooth, 40000, 0x6666FF, true},
        {OutlineKind::kArea, RadiusShape::kWalk, 40000, 0x806666FF, true},
        {OutlineKind::kSplineArea, RadiusShape::kWalk, 40000, 0x6666FF, true},
        {OutlineKind::kArea, RadiusShape::kSpikes, 40000, 0x806666FF, true},
        {OutlineKind::kSplineArea, RadiusShape::kSpikes, 40000, 0x6666FF, true},
        {OutlineKind::kArea, RadiusShape::kNoise, 40000, 0x806666FF, true},
        {OutlineKind::kSplineArea, RadiusShape::kNoise, 40000, 0x6666FF, true},
        {OutlineKind::kArea, RadiusShape::kWalk, 40000, 0x6666FF, true, true},
        {OutlineKind::kSplineArea, RadiusShape::kSpikes, 40000, 0x806666FF, true, true},
        {OutlineKind::kArea, RadiusShape::kStairs, 40000, 0x806666FF, true, true},
        {OutlineKind::kArea, RadiusShape::kNoise, 40000, 0x6666FF, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.kind == OutlineKind::kArea ? "area " : "spline area ") << c.points
                                        << " points, shape " << static_cast<int>(c.shape)
                                        << (c.plain ? ", plain" : ""));
        CornerRecorder drawn;
        drawn.setAntiAlias(!c.plain, 0);
        const PolarAreaLayerImpl& l = draw(c.kind, radii(c.shape, c.points), c.colour, drawn);
        const std::vector<PolarLayerImpl::PlottedPoint> all = outline(c.kind, l);
        ASSERT_EQ(drawn.corners.size(), 1u);
        DrawAreaImpl whole;
        whole.setAntiAlias(!c.plain, 0);
        drawWhole(whole, all, l.borderColor(), l.color());
        if (!c.thinned) {
            EXPECT_EQ(drawn.corners[0], static_cast<int>(all.size()));
            EXPECT_EQ(compare(drawn, whole).pixels, 0);
            continue;
        }
        EXPECT_LT(drawn.corners[0], static_cast<int>(all.size()) / 3);
        DrawAreaImpl band;
        drawBand(band, all);
        EXPECT_EQ(offBand(drawn, whole, band), 0);
        // A plain fill reaches the edge: it leaves enclosed only the
        // background the polygon through every point leaves, and a few
        // pinholes where strokes a fraction of a pixel apart part.
        if (c.plain) {
            EXPECT_LE(enclosedBackground(drawn), enclosedBackground(whole) + 40);
        }
    }
}

// A dense outline's edge is the polar line layer's line through the same
// points in the border colour, to the byte, in vector output too: where the
// radii jump across the plot a million edges cost what the line costs.
TEST_F(PolarAreaOutlineTest, ADenseEdgeIsThePolarLineLayersLine)
{
    for (const bool plain : {false, true})
        for (const RadiusShape shape : {RadiusShape::kWalk, RadiusShape::kSpikes, RadiusShape::kNoise})
            for (const uint32_t border : {0x203060u, 0x60203060u}) {
                SCOPED_TRACE(::testing::Message() << "shape " << static_cast<int>(shape) << ", border " << std::hex
                                                << border << (plain ? ", plain" : ""));
                const std::vector<double> r = radii(shape, 40000);
                DrawAreaImpl edged, lined;
                edged.setAntiAlias(!plain, 0);
                lined.setAntiAlias(!plain, 0);
                PolarAreaLayerImpl area;
                area.setBorderColor(border);
                paint(area, r, 0xFF000000u, edged);
                PolarLineLayerImpl line;
                paint(line, r, border, lined);
                EXPECT_EQ(compare(edged, lined).pixels, 0);
            }
    const std::vector<double> r = radii(RadiusShape::kWalk, 20000);
    DrawAreaImpl edged, lined;
    for (DrawAreaImpl* surface : {&edged, &lined}) {
        surface->enableVectorOutput();
        if (surface == &edged) {
            PolarAreaLayerImpl area;
            area.setBorderColor(0x203060);
            paint(area, r, 0xFF000000u, *surface);
        } else {
            PolarLineLayerImpl line;
            paint(line, r, 0x203060, *surface);
        }
    }
    EXPECT_TRUE(withoutIds(svgText(edged)) == withoutIds(svgText(lined)));
}

}  // namespace
}  // namespace pv
