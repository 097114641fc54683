// The angular axis of a polar chart: the value-to-angle mapping, labels and
// their markers, scales, label placement round the rim, zones on circle and
// spider grids, and the image maps.
#include <gtest/gtest.h>

#include "chartlib/chart/AngularAxisImpl.h"
#include "chartlib/chart/tests/EveryDouble.h"
#include "chartlib/chart/tests/TieTicks.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/testsupport/FakeFontFace.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace pv {
namespace {

struct SectorCall {
    int inner, outer;
    double a1, a2;
};

// Records ring sectors and polygons, and draws them.
class SectorRecorder : public DrawAreaImpl {
public:
    void ringSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, uint32_t edge,
                    uint32_t fill) override
    {
        sectors.push_back({rx, rx2, a1, a2});
        DrawAreaImpl::ringSector(cx, cy, rx, ry, rx2, ry2, a1, a2, edge, fill);
    }
    void polygon(int xCount, const double x[], int yCount, const double y[], uint32_t edge, uint32_t fill) override
    {
        std::vector<std::pair<double, double>> p;
        for (int i = 0; i < xCount && i < yCount; ++i) p.push_back({x[i], y[i]});
        polygons.push_back(p);
        DrawAreaImpl::polygon(xCount, x, yCount, y, edge, fill);
    }
    std::vector<SectorCall> sectors;
    std::vector<std::vector<std::pair<double, double>>> polygons;
};

class AngularAxisTest : public ::testing::Test {
protected:
    void SetUp() override { area.setSize(300, 300, 0xFFFFFF); }
    testing::FakeFontDriver driver;
    ScopedFontDriver scoped{&driver};
    SectorRecorder area;
    AngularAxisImpl axis{nullptr, &area, nullptr};
};

TEST_F(AngularAxisTest, ValuesMapToCompassAnglesOfTheScale)
{
    struct Case {
        double min, max, start;
        bool ccw;
        double value, angle;
    };
    const Case cases[] = {
        {0, 360, 0, false, 90, 90},    {0, 360, 0, false, 450, 90},  {0, 360, 0, true, 90, 270},
        {0, 360, 90, false, 0, 90},    {0, 12, 0, false, 3, 90},     {0, 12, 0, false, -3, 270},
        {0, 360, 0, true, -30, 30},    {10, 20, 45, false, 15, 225}, {0, -360, 0, false, -90, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        axis.setLinearScale(c.min, c.max);
        axis.setStartAngle(c.start);
        axis.setCounterClockwise(c.ccw);
        EXPECT_NEAR(axis.getExactAngle(c.value), c.angle, 1e-9);
        // The inverse gives the value back, brought into the scale.
        EXPECT_NEAR(axis.valueAtAngle(c.angle), axis.wrapValue(c.value), 1e-9);
    }
    // A scale that runs backwards turns the direction round.
    axis.setLinearScale(0, -360);
    axis.setCounterClockwise(false);
    EXPECT_TRUE(axis.isCounterClockwise());
    // A scale of no span leaves every value at the start angle.
    axis.setLinearScale(5, 5);
    axis.setStartAngle(30);
    EXPECT_EQ(axis.getExactAngle(7), 30);
    EXPECT_EQ(axis.getAngle(7), 30);
}

TEST_F(AngularAxisTest, LinearScaleMakesMajorAndMinorLabelsBelowTheUpperLimit)
{
    axis.setLinearScale(0, 360, 45, 15);
    EXPECT_EQ(axis.getFilteredLabelValues(false, false), (std::vector<double>{0, 45, 90, 135, 180, 225, 270, 315}));
    const std::vector<double> all = axis.getAllLabelValues();
    EXPECT_EQ(all.size(), 24u);
    EXPECT_STREQ(axis.getLabelAt(15), "-");
    EXPECT_STREQ(axis.getLabelAt(45), "^");
    EXPECT_EQ(axis.getLabelAt(360), nullptr);

    // No major step: the labels stay, only the limits change.
    axis.setLinearScale(0, 100, 0);
    EXPECT_EQ(axis.getFilteredLabelValues(false, false).size(), 8u);
    EXPECT_EQ(axis.getExactAngle(50), 180);

    // A step far finer than the scale is held to the scale / 2000; minor
    // labels of a major step longer than the scale stop at its end.
    axis.setLinearScale(0, 1e6, 1e-9, 0);
    EXPECT_EQ(axis.getAllLabelValues().size(), 2000u);
    axis.setLinearScale(0, 10, 1000, 1);
    EXPECT_EQ(axis.getAllLabelValues(), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Far from zero too (chart times near 6e10 s, doubles 7.6e-6 s apart), every
// label is its whole number of steps from the start, whole seconds exactly.
TEST_F(AngularAxisTest, LabelsLieOnTheirMultiplesOfTheSteps)
{
    const double t = 63424252798;  // 2010-11-01 23:59:58
    axis.setLinearScale(t, t + 3, 0.2, 0.1);
    const std::vector<double> all = axis.getAllLabelValues();
    EXPECT_EQ(all.size(), 30u);
    for (const double position : all) {
        const double k = std::nearbyint((position - t) / 0.1);
        EXPECT_LE(std::fabs(position - t - k * 0.1), 7.7e-6) << k;
    }
    for (const double second : {t, t + 1, t + 2}) EXPECT_STREQ(axis.getLabelAt(second), "^") << second - t;
}

// Limits far from zero with steps finer than the spacing of the doubles
// (1e15 + 0.1 k rounds to every multiple of 0.125): every value below the
// upper limit is a label, once, and those on whole major steps stay majors,
// also where the minor step rounds onto them.
TEST_F(AngularAxisTest, StepsFinerThanTheDoublesLabelEveryValueOfTheScale)
{
    const double lo = 1e15, hi = 1e15 + 1;
    const struct {
        double major, minor;
        const char* marks;  // of the eight doubles from lo on, below hi
    } cases[] = {{0.1, 0, "^^^^^^^^"}, {0.5, 0.1, "^---^---"}, {0.5, 0.05, "^---^---"}};
    for (const auto& c : cases) {
        axis.setLinearScale(lo, hi, c.major, c.minor);
        std::vector<double> positions = test::everyDouble(lo, hi);
        positions.pop_back();
        ASSERT_EQ(positions.size(), 8u);
        EXPECT_EQ(axis.getAllLabelValues(), positions) << c.major << " " << c.minor;
        for (std::size_t i = 0; i < positions.size(); ++i)
            EXPECT_EQ(std::string(axis.getLabelAt(positions[i]) ? axis.getLabelAt(positions[i]) : "(none)"),
                      std::string(1, c.marks[i]))
                << c.major << " " << c.minor << " at " << i;
    }
}

// A label is the double nearest its exact value, also where the product of
// index and step lies halfway between two doubles, for majors and minors.
TEST_F(AngularAxisTest, LabelsAtTiesAreTheDoublesNearestTheirExactValues)
{
    const struct {
        double major, minor;
        std::size_t count;  // the minor steps stop 1e-4 short of the end
    } cases[] = {{test::kTieStep, 0, 100}, {1, test::kTieStep, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.major << " " << c.minor);
        axis.setLinearScale(test::kTieOrigin, test::kTieEnd, c.major, c.minor);
        const std::vector<double> all = axis.getAllLabelValues();
        ASSERT_EQ(all.size(), c.count);
        for (const auto& tick : test::kTieTicks) EXPECT_EQ(all[tick.k], tick.value) << tick.k;
    }
}

TEST_F(AngularAxisTest, LabelMarkersDecideTextSpokesAndLinks)
{
    struct Case {
        const char* stored;
        const char* shown;   // drawn text, null for none
        const char* link;    // getLabelText
        bool spoke;
    };
    const Case cases[] = {
        {"~~North", nullptr, "North", false}, {"~East", "East", "East", false}, {"-minor", "minor", "minor", false},
        {"\\-5", "-5", "-5", true},          {"-\\~x", "~x", "~x", false},     {"plain", "plain", "plain", true},
        {"", nullptr, nullptr, false},
    };
    double v = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        axis.addLabel(v, c.stored);
        const std::optional<std::string> shown = axis.formatLabelText(axis.getLabelAt(v), v, false);
        if (c.shown) EXPECT_EQ(shown.value_or("<none>"), c.shown);
        else EXPECT_TRUE(!shown || shown->empty());
        const char* link = axis.getLabelText(v);
        if (c.link) EXPECT_STREQ(link ? link : "<none>", c.link);
        else EXPECT_EQ(link, nullptr);
        const std::vector<double> spokes = axis.getFilteredLabelValues(false, false);
        EXPECT_EQ(std::count(spokes.begin(), spokes.end(), v), c.spoke ? 1 : 0);
        v += 1;
    }
    // "^" is the value through the label style's template.
    axis.addLabel(45, "^");
    axis.setLabelStyle()->setText("{value|1} deg");
    EXPECT_STREQ(axis.getLabelText(45), "45.0 deg");
    // A label at no position is dropped: it takes no other label's place.
    axis.addLabel(std::nan(""), "lost");
    EXPECT_STREQ(axis.getLabelAt(0), "~~North");
    EXPECT_STREQ(axis.getLabelAt(45), "^");
}

TEST_F(AngularAxisTest, NumberLabelsKeepTheirMinusSign)
{
    const double values[] = {1.5, kNoValue, -2};
    axis.setLabels2(values, 3);
    EXPECT_STREQ(axis.getLabelAt(0), "1.5");
    EXPECT_STREQ(axis.getLabelAt(1), "");
    EXPECT_STREQ(axis.getLabelAt(2), "\\-2");
    EXPECT_STREQ(axis.getLabelText(2), "-2");
    EXPECT_EQ(axis.getExactAngle(1.5), 180);  // the scale is 0 to 3

    const char* names[] = {"a", "b", "c", "d"};
    axis.setLinearScale2(100, 200, names, 4);
    EXPECT_EQ(axis.getAllLabelValues(), (std::vector<double>{100, 125, 150, 175}));
    // Empty arrays change nothing.
    axis.setLabels(nullptr, 0);
    axis.setLabels2(nullptr, 0);
    EXPECT_EQ(axis.getAllLabelValues().size(), 4u);
}

// Boxes lie outside the circle: their alignment point is on the circle of
// radius + gap at the label's whole-degree angle.
TEST_F(AngularAxisTest, LabelsAreAnchoredOutsideTheCircle)
{
    const char* names[] = {"N", "E", "S", "W"};
    axis.setLabels(names, 4);
    axis.setLabelStyle();
    axis.drawAngularLabels(150, 150, 100);
    const std::string map = axis.getHTMLImageMap("x.html", "{label}");
    // Python, truncating as the axis does (cos 90 degrees is a rounding
    // error above 0, so E anchors at y 149): the 10 x 9 box of each letter
    // placed by its alignment point at (150 + 110 sin a, 150 - 110 cos a).
    EXPECT_NE(map.find("coords=\"145,32,154,40\""), std::string::npos) << map;    // N: bottom centre (150, 40)
    EXPECT_NE(map.find("coords=\"260,145,269,153\""), std::string::npos) << map;  // E: left middle (260, 149)
    EXPECT_NE(map.find("coords=\"145,260,154,268\""), std::string::npos) << map;  // S: top centre (150, 260)
    EXPECT_NE(map.find("coords=\"31,146,40,154\""), std::string::npos) << map;    // W: right middle (40, 150)
    EXPECT_NE(map.find("x.html?N"), std::string::npos);

    // A transparent label colour draws and maps nothing.
    axis.setLabelStyle("bold", 8, 0xFF000000u);
    axis.drawAngularLabels(150, 150, 100);
    EXPECT_STREQ(axis.getHTMLImageMap("x.html"), "");
    EXPECT_EQ(axis.getHTMLImageMap("{disable}"), nullptr);
}

// The box alignment changes at 5, 60, 120, 175, 185, 240, 300 and 355
// degrees: one label on each side of every edge. Python, as above with
// radius + gap 103 (no anchor near a whole pixel): the anchor truncated from
// (150 + 103 sin e, 150 - 103 cos e), the 10 x 9 box placed by alignment 2
// below 5 degrees, 1 below 60, 4, 7, 8, 9, 6, 3, then 2 again.
TEST_F(AngularAxisTest, LabelAlignmentChangesAtTheBandEdges)
{
    const struct {
        int angle;
        const char* box;
    } cases[] = {
        {4, "152,39,161,47"},     {5, "158,39,167,47"},     {59, "238,88,247,96"},   {60, "239,94,248,102"},
        {119, "240,195,249,203"}, {120, "239,201,248,209"}, {174, "160,252,169,260"}, {175, "153,252,162,260"},
        {184, "137,252,146,260"}, {185, "132,252,141,260"}, {239, "52,203,61,211"},  {240, "51,197,60,205"},
        {299, "50,96,59,104"},    {300, "51,90,60,98"},     {354, "130,39,139,47"},  {355, "136,39,145,47"},
    };
    for (const auto& c : cases) axis.addLabel(c.angle, "N");
    axis.setLabelStyle();
    axis.drawAngularLabels(150, 150, 93);
    const std::string map = axis.getHTMLImageMap("a.html", "{value}");
    for (const auto& c : cases) {
        const std::string area = "coords=\"" + std::string(c.box) + "\" href=\"a.html?" + std::to_string(c.angle) + "\"";
        EXPECT_NE(map.find(area), std::string::npos) << c.angle << " degrees in " << map;
    }
}

TEST_F(AngularAxisTest, ZonesAreRingSectorsOrSpiderPolygons)
{
    axis.setLinearScale(0, 360, 45);
    axis.addZone2(350, 10, 0xFF0000);
    axis.drawAngularZones(150, 150, 100, false);
    ASSERT_EQ(area.sectors.size(), 1u);
    EXPECT_EQ(area.sectors[0].inner, 0);
    EXPECT_EQ(area.sectors[0].outer, 100);
    EXPECT_DOUBLE_EQ(area.sectors[0].a1, 350);
    EXPECT_DOUBLE_EQ(area.sectors[0].a2, 10);

    // On the spider grid: the edge point at 350 on the chord from 315 to
    // 0, the spoke at 0, the edge point at 10 on the chord from 0 to 45,
    // then the centre (Python: r = cos 22.5 / cos 12.5).
    axis.drawAngularZones(150, 150, 100, true);
    ASSERT_EQ(area.polygons.size(), 1u);
    const auto& p = area.polygons[0];
    ASSERT_EQ(p.size(), 4u);
    const double r = std::cos(22.5 * M_PI / 180) / std::cos(12.5 * M_PI / 180) * 100;
    EXPECT_NEAR(p[0].first, 150 - r * std::sin(10 * M_PI / 180), 1e-6);
    EXPECT_NEAR(p[0].second, 150 - r * std::cos(10 * M_PI / 180), 1e-6);
    EXPECT_NEAR(p[1].first, 150, 1e-9);
    EXPECT_NEAR(p[1].second, 50, 1e-9);
    EXPECT_NEAR(p[2].first, 150 + r * std::sin(10 * M_PI / 180), 1e-6);
    EXPECT_NEAR(p[3].first, 150, 1e-9);
    EXPECT_NEAR(p[3].second, 150, 1e-9);

    // Counter-clockwise, the sector's angles come the other way round.
    area.sectors.clear();
    axis.setCounterClockwise(true);
    axis.drawAngularZones(150, 150, 100, false);
    EXPECT_DOUBLE_EQ(area.sectors[0].a1, 350);
    EXPECT_DOUBLE_EQ(area.sectors[0].a2, 10);
}

// A zone that ends before it starts runs the long way round; a spider grid
// without spokes falls back to a ring sector.
TEST_F(AngularAxisTest, ZonesWrapRoundAndNeedSpokesForPolygons)
{
    axis.setLinearScale(0, 360, 90);
    axis.addZone2(100, 95, 0x00FF00);
    axis.drawAngularZones(150, 150, 100, true);
    ASSERT_EQ(area.polygons.size(), 1u);
    // Edge at 100, spokes 180, 270, 0, 90, edge at 95, centre.
    EXPECT_EQ(area.polygons[0].size(), 7u);

    AngularAxisImpl bare(nullptr, &area, nullptr);
    bare.addZone2(0, 90, 0x00FF00);
    bare.drawAngularZones(150, 150, 100, true);
    EXPECT_EQ(area.sectors.size(), 1u);
}

std::vector<std::string> hrefsOf(const std::string& map)
{
    std::vector<std::string> out;
    const std::string key = "href=\"";
    for (std::size_t p = map.find(key); p != std::string::npos; p = map.find(key, p + 1)) {
        const std::size_t start = p + key.size();
        out.push_back(map.substr(start, map.find('"', start) - start));
    }
    return out;
}

TEST_F(AngularAxisTest, RimSegmentsCarryTheValueOfTheirMiddle)
{
    // Seven segments start at 0, 51, 102, 154, 205, 257 and 308 degrees and
    // span 51; their middles are the values of 25.5, 76.5 ... degrees.
    const std::string map = axis.getAxisImageMap(7, 10, "s.html", "v={value|1}");
    EXPECT_EQ(hrefsOf(map), (std::vector<std::string>{"s.html?v=25.5", "s.html?v=76.5", "s.html?v=127.5",
                                                        "s.html?v=179.5", "s.html?v=230.5", "s.html?v=282.5",
                                                        "s.html?v=333.5"}));
    EXPECT_EQ(hrefsOf(axis.getAxisImageMap(1, 10, "s.html")).size(), 2u);
    EXPECT_EQ(axis.getAxisImageMap(4, 10, "{disable}"), nullptr);
    // Two segments of four labels: their middles are the labels b and d.
    const char* names[] = {"a", "b", "c", "d"};
    axis.setLabels(names, 4);
    EXPECT_EQ(hrefsOf(axis.getAxisImageMap(2, 10, "s.html", "{label}")),
              (std::vector<std::string>{"s.html?b", "s.html?d"}));
}

// Segments are counted in whole degrees: past 360 each one is empty, so the
// map has no area and no link is expanded, however many are asked for.
TEST_F(AngularAxisTest, RimSegmentsStopAtOneDegree)
{
    struct Host : AngularAxisHost {
        Axis* radialAxis() override { return nullptr; }
        int getCenterX() override { return 150; }
        int getCenterY() override { return 150; }
        int getRadius() override { return 100; }
        bool lookupAxisField(TemplateExpander&, const FormatSettings*, int, const char*) override
        {
            ++lookups;
            return false;
        }
        int lookups = 0;
    } host;
    AngularAxisImpl rim(&host, &area, nullptr);
    const struct {
        int segments;
        int areas;
    } cases[] = {{360, 360}, {361, 0}, {INT_MAX, 0}};
    for (const auto& c : cases) {
        host.lookups = 0;
        const char* map = rim.getAxisImageMap(c.segments, 10, "s.html?{id}");
        ASSERT_NE(map, nullptr) << c.segments;
        EXPECT_EQ(static_cast<int>(hrefsOf(map).size()), c.areas) << c.segments;
        EXPECT_EQ(host.lookups, c.areas) << c.segments;
    }
}

}  // namespace
}  // namespace pv
