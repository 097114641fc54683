// Meters: the label tables of the three scale operations, the value
// mappings of dials and bars, label placement, pixels of dial ticks, zones
// and scale lines and at the pointer tips, and hostile input.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/chart/tests/EveryDouble.h"
#include "chartlib/chart/tests/TieTicks.h"
#include "chartlib/charttypes/tests/ChartTypeTestSupport.h"
#include "chartlib/charttypes/AngularMeterImpl.h"
#include "chartlib/charttypes/LinearMeterImpl.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {
namespace {

using test::kFontPathSet;

using Dial = test::Owned<AngularMeterImpl>;
using OwnedLinearMeter = test::Owned<LinearMeterImpl>;

Dial dial(int w = 300, int h = 300) {
    return Dial(static_cast<AngularMeterImpl*>(createAngularMeter(w, h, 0xFFFFFF)));
}
OwnedLinearMeter bar(int w = 300, int h = 300) { return OwnedLinearMeter(static_cast<LinearMeterImpl*>(createLinearMeter(w, h, 0xFFFFFF))); }

std::map<double, std::string> table(BaseMeterImpl& m) { return m.labels; }

TEST(MeterScale, LabelTablesOfTheThreeScaleOperations) {
    using Table = std::map<double, std::string>;
    auto linear = bar();
    linear->setScale(0, 100, 10, 5);
    Table expected;
    for (int v = 0; v <= 100; v += 10) expected[v] = "^";
    for (int v = 5; v < 100; v += 10) expected[v] = "-";
    EXPECT_EQ(table(*linear), expected);

    // A full circle has no second major tick where it ends.
    auto full = dial();
    full->setMeter(150, 150, 100, 0, 360);
    EXPECT_TRUE(full->isFullCircle());
    full->setScale(0, 360, 30);
    expected.clear();
    for (int v = 0; v <= 330; v += 30) expected[v] = "^";
    EXPECT_EQ(table(*full), expected);
    const char* const four[] = {"N", "E", "S", "W"};
    full->setScale2(0, 360, four, 4);
    EXPECT_EQ(table(*full), (Table{{0, "N"}, {90, "E"}, {180, "S"}, {270, "W"}}));

    linear->setScale(0, 1000, 0.001);
    EXPECT_EQ(linear->labels.size(), 2001u);
    EXPECT_EQ(linear->labels.count(0.5), 1u);

    const char* const five[] = {"a", "b", "", "d", "e"};
    linear->setScale2(0, 100, five, 5);
    EXPECT_EQ(table(*linear), (Table{{0, "a"}, {25, "b"}, {75, "d"}, {100, "e"}}));
    linear->setScale2(0, 100, five, 1);
    EXPECT_EQ(table(*linear), (Table{{0, "a"}}));

    const double marks[] = {0, kMinorTickOnly, 100, kMicroTickOnly, kNoValue};
    linear->setScale3(0, 100, marks, 3);
    EXPECT_EQ(table(*linear), (Table{{0, "0"}, {50, "-"}, {100, "100"}}));
    linear->setScale3(0, 40, marks + 2, 3, "{value|1} m");
    EXPECT_EQ(table(*linear), (Table{{0, "100.0 m"}, {20, ":"}}));
    // A negative label is escaped, so that it is no minor-tick mark.
    const double negative[] = {-5, 5};
    linear->setScale3(-5, 5, negative, 2);
    EXPECT_EQ(table(*linear), (Table{{-5, "\\-5"}, {5, "5"}}));
    linear->setScale3(-5, 5, negative, 2, "-{value}");
    EXPECT_EQ(linear->labels[-5], "--5");

    linear->addLabel(5, "");
    linear->addLabel(2, "~word");
    EXPECT_EQ(table(*linear), (Table{{-5, "--5"}, {2, "~word"}}));
    EXPECT_STREQ(linear->getLabel(2), "~word");
    EXPECT_EQ(linear->getLabel(3), nullptr);
    const CountedArray<const double> ticks = linear->getTicks();
    ASSERT_EQ(ticks.count, 2);
    EXPECT_EQ(ticks.data[0], -5);
    EXPECT_EQ(ticks.data[1], 2);
}

TEST(MeterScale, StepsAreHeldToTheirSpacingLimits) {
    auto m = bar();
    m->setScale(0, 100, 10, 1e-9, 1e-12);
    // Minor steps of at least 1/10000 and micro steps of 1/50000 of the range.
    double previous = -1;
    double smallest = 1e9;
    for (const auto& entry : m->labels) {
        if (previous >= 0) smallest = std::min(smallest, entry.first - previous);
        previous = entry.first;
    }
    EXPECT_GT(smallest, 100.0 / 50000 * 0.999);
    EXPECT_GT(m->labels.size(), 49000u);
    EXPECT_LT(m->labels.size(), 51000u);
}

// Far from zero too (chart times near 6e10 s, doubles 7.6e-6 s apart), every
// position is its whole number of steps from the start, whole seconds exactly.
TEST(MeterScale, PositionsLieOnTheirMultiplesOfTheSteps) {
    const double t = 63424252798;  // 2010-11-01 23:59:58
    auto m = bar();
    m->setScale(t, t + 2, 0.2, 0.1, 0.05);
    EXPECT_EQ(m->labels.size(), 41u);
    for (const auto& [position, text] : m->labels) {
        const double k = std::nearbyint((position - t) / 0.05);
        EXPECT_LE(std::fabs(position - t - k * 0.05), 7.7e-6) << k;
    }
    for (const double second : {t, t + 1, t + 2}) EXPECT_STREQ(m->getLabel(second), "^") << second - t;
}

// Limits far from zero with steps finer than the spacing of the doubles
// (1e15 + 0.1 k rounds to every multiple of 0.125): every value of the
// scale is a position, once, and those on whole major or minor steps keep
// their marks, also where the next finer step rounds onto them.
TEST(MeterScale, StepsFinerThanTheDoublesPlaceEveryValueOfTheScale) {
    const double lo = 1e15, hi = 1e15 + 1;
    const struct {
        double major, minor, micro;
        const char* marks;  // of the nine doubles from lo to hi
    } cases[] = {
        {0.1, 0, 0, "^^^^^^^^^"},
        {0.5, 0.1, 0, "^---^---^"},
        {0.5, 0.05, 0, "^---^---^"},
        {0.5, 0.25, 0.05, "^:-:^:-:^"},
    };
    for (const auto& c : cases) {
        auto m = bar();
        m->setScale(lo, hi, c.major, c.minor, c.micro);
        std::map<double, std::string> expected;
        const std::vector<double> positions = test::everyDouble(lo, hi);
        ASSERT_EQ(positions.size(), 9u);
        for (std::size_t i = 0; i < positions.size(); ++i) expected[positions[i]] = std::string(1, c.marks[i]);
        EXPECT_EQ(table(*m), expected) << c.major << " " << c.minor << " " << c.micro;
    }
}

// A micro step finer than the spacing of the doubles under a minor step
// longer than the major one: each major's micro walk runs over the rest of
// the scale, and takes each value once, so that the walk's budget lasts to
// the last major.
TEST(MeterScale, MicroStepsFinerThanTheDoublesKeepEveryMajor) {
    const double lo = 1e15, hi = 1e15 + 8;
    auto m = bar();
    m->setScale(lo, hi, 0.125, 8, 0.001);
    std::map<double, std::string> expected;
    for (const double v : test::everyDouble(lo, hi)) expected[v] = "^";
    ASSERT_EQ(expected.size(), 65u);
    EXPECT_EQ(table(*m), expected);
}

// A position is the double nearest its exact value, also where the product
// of index and step lies halfway between two doubles, for each kind of step.
TEST(MeterScale, PositionsAtTiesAreTheDoublesNearestTheirExactValues) {
    const struct {
        double major, minor, micro;
        std::size_t count;  // the finer steps stop 1e-4 short of the end
    } cases[] = {{test::kTieStep, 0, 0, 101}, {1, test::kTieStep, 0, 99}, {1, 1, test::kTieStep, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.major << " " << c.minor << " " << c.micro);
        auto m = bar();
        m->setScale(test::kTieOrigin, test::kTieEnd, c.major, c.minor, c.micro);
        std::vector<double> positions;
        for (const auto& entry : m->labels) positions.push_back(entry.first);
        ASSERT_EQ(positions.size(), c.count);
        for (const auto& tick : test::kTieTicks) EXPECT_EQ(positions[tick.k], tick.value) << tick.k;
    }
}

TEST(MeterScale, UnusableRangesLeaveTheScale) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    auto m = bar();
    m->setScale(0, 10, 1);
    const auto before = table(*m);
    m->setScale(5, 5, 1);
    m->setScale(nan, 5, 1);
    m->setScale(0, inf, 1);
    m->setScale(-1.7e308, 1.7e308, 1);
    const char* const labels[] = {"x"};
    m->setScale2(3, 3, labels, 1);
    EXPECT_EQ(table(*m), before);
    EXPECT_EQ(m->lowerLimit, 0);
    EXPECT_EQ(m->upperLimit, 10);
    // Limits far from zero, where every step is finer than the spacing of
    // the doubles (16384): each of the seven doubles of the scale once.
    m->setScale(1e20, 1e20 + 1e5, 1, 0.1, 0.01);
    EXPECT_EQ(m->labels.size(), 7u);
    m->setScale(0, 10, nan, 1);
    EXPECT_EQ(m->lowerLimit, 0);
    // A minor step longer than the major one would repeat the micro ticks
    // over the rest of the range for every major step.
    m->setScale(1.7e308, 360, 0.5, 1.7e308, 360);
    EXPECT_LE(m->labels.size(), static_cast<size_t>(kMaxScaleSteps));
    EXPECT_GT(m->labels.size(), 2000u);
}

TEST(MeterScale, TickLengthsAndColours) {
    auto m = dial();
    m->setTickLength(20);
    EXPECT_EQ(m->tickLength[0], 20);
    EXPECT_EQ(m->tickLength[1], 12);
    EXPECT_EQ(m->tickLength[2], 6);
    m->setTickLength(-7, kTickLengthUnset, 9);
    EXPECT_EQ(m->tickLength[1], -4);
    EXPECT_EQ(m->tickLength[2], 9);
    m->setMeterColors(0x112233, 0xFFFFFFFFu, 0x445566);
    EXPECT_EQ(m->axisColor, 0x112233u);
    EXPECT_EQ(m->labelStyle.fontColor(), 0xFFFF0002u);
    EXPECT_EQ(m->tickColor[2], 0x445566u);

    // A vertical bar 20 wide: the codes resolve to the depth and its tenths.
    auto b = bar();
    b->setMeter(10, 10, 20, 200, kMeterLeft);
    EXPECT_EQ(b->resolveTickLength(b->tickLength[0]), -20);
    EXPECT_EQ(b->resolveTickLength(b->tickLength[1]), -12);
    EXPECT_EQ(b->resolveTickLength(b->tickLength[2]), -6);
    b->setMeter(10, 10, 200, 15, kMeterTop);
    EXPECT_EQ(b->resolveTickLength(b->tickLength[1]), -9);
    EXPECT_EQ(b->resolveTickLength(-4), -4);
}

TEST(MeterMapping, ValuesMapOntoAnglesAndBars) {
    auto d = dial();
    EXPECT_EQ(d->valueToPosition(0), -90);
    EXPECT_EQ(d->valueToPosition(50), 0);
    EXPECT_EQ(d->valueToPosition(100), 90);
    EXPECT_FALSE(d->isFullCircle());
    d->setMeter(0, 0, 50, 30, -30);
    d->setScale(10, 20);
    EXPECT_EQ(d->getCoor(12.5), 15);

    struct Case {
        int axis;
        bool reversed;
        double v;
        int coor;
    };
    const Case cases[] = {
        {kMeterLeft, false, 0, 210},  {kMeterLeft, false, 100, 10}, {kMeterLeft, true, 0, 10},
        {kMeterRight, false, 25, 160}, {kMeterBottom, false, 25, 60}, {kMeterTop, true, 25, 160},
        {7, false, 100, 10},  // any other side is the left one
    };
    for (const Case& c : cases) {
        auto b = bar();
        b->setMeter(10, 10, 200, 200, c.axis, c.reversed);
        EXPECT_EQ(b->getCoor(c.v), c.coor) << "axis " << c.axis << " reversed " << c.reversed << " v " << c.v;
    }
}

TEST(MeterLabels, LabelsStandWhereTheSideAndPlacementSay) {
    ASSERT_TRUE(kFontPathSet);
    auto d = dial();
    d->setMeter(150, 150, 100, -90, 90);
    TextBoxImpl box(d->labelStyle);
    box.setText("50");
    d->placeLabel(d->getDrawAreaField(), box, 50);
    // Inside: radius - 10 (major tick) - 10 (font size); centred on the point.
    EXPECT_NEAR(box.getTopY() + box.getHeight() / 2.0, 150 - 80, 1.0);
    EXPECT_NEAR(box.getLeftX() + box.getWidth() / 2.0, 150, 1.0);

    struct Case {
        int axis;
        bool inside;
        int alignment;
    };
    const Case cases[] = {{kMeterBottom, false, 8}, {kMeterBottom, true, 2}, {kMeterLeft, false, 6},
                          {kMeterLeft, true, 4},    {kMeterTop, false, 2},    {kMeterRight, false, 4}};
    for (const Case& c : cases) {
        auto b = bar();
        b->setMeter(20, 30, 200, 20, c.axis);
        b->setLabelPos(c.inside, 3);
        TextBoxImpl label(b->labelStyle);
        label.setText("12");
        b->placeLabel(b->getDrawAreaField(), label, 50);
        EXPECT_EQ(label.alignment(), c.alignment) << "axis " << c.axis << " inside " << c.inside;
        if (c.axis == kMeterBottom) {
            // Under the bar (3 below it), or 3 above its bottom edge inside
            // it, less the full-depth tick.
            const int expectedTop = c.inside ? 30 + 20 - 20 - 3 - label.getHeight() + 1 : 30 + 20 + 3;
            EXPECT_EQ(label.getTopY(), expectedTop);
        }
    }
}

TEST(MeterPointers, PixelsAtThePointerTips) {
    ASSERT_TRUE(kFontPathSet);
    auto d = dial(200, 200);
    d->setMeter(100, 100, 80, -90, 90);
    d->setMeterColors(0xFF000000u);
    d->setScale(0, 100, 0);
    d->addPointer(100, 0x00CC00)->setShape(kLinePointer, 0.9, 4);
    d->addPointer(50, 0xCC0000, 0x000000)->setShape(kTriangularPointer);
    DrawArea* s = d->makeChart3();
    // 100 lies at 3 o'clock: the line ends 72 pixels right of the centre.
    EXPECT_EQ(s->getPixel(100 + 70, 100) & 0xFFFFFF, 0x00CC00u);
    EXPECT_EQ(s->getPixel(100 + 75, 100) & 0xFFFFFF, 0xFFFFFFu);
    // 50 at 12 o'clock: the triangle narrows to its tip at the radius.
    EXPECT_EQ(s->getPixel(100, 100 - 25) & 0xFFFFFF, 0xCC0000u);
    EXPECT_EQ(s->getPixel(100, 100 - 83) & 0xFFFFFF, 0xFFFFFFu);
    // The cap covers the pivot.
    EXPECT_EQ(s->getPixel(100, 100) & 0xFFFFFF, 0xDDDDDDu);

    // A vertical bar with rail offset 6 and width 20: the default pointer
    // starts at left + 26 and reaches left + 26 - (20 * 0.75 + 6) = left + 5.
    auto b = bar(200, 300);
    b->setMeter(50, 20, 20, 200, kMeterLeft);
    b->setMeterColors(0xFF000000u, 0xFF000000u, 0xFF000000u);
    b->setScale(0, 100, 0);
    b->addPointer(50, 0x0000CC);
    DrawArea* t = b->makeChart3();
    const int y = 20 + 100;
    EXPECT_EQ(t->getPixel(50 + 24, y) & 0xFFFFFF, 0x0000CCu);
    EXPECT_EQ(t->getPixel(50 + 7, y) & 0xFFFFFF, 0x0000CCu);
    EXPECT_EQ(t->getPixel(50 + 3, y) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(MeterDial, TicksZonesAndScaleLineStandWhereTheDialSays) {
    ASSERT_TRUE(kFontPathSet);
    constexpr uint32_t kLine = 0x0000CC, kTick = 0xCC0000, kZone = 0x00CC00, kWhite = 0xFFFFFF;
    struct Probe {
        int x, y;
        uint32_t colour;
    };
    // Centre (100, 100), radius 80, ticks at 0, 50 and 100, a zone from 0
    // to 50 and a scale line 3 wide (radius 78 to 80); labels are hidden.
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full circle" : "half dial");
        auto d = dial(200, 200);
        d->setMeter(100, 100, 80, full ? 0 : -90, full ? 360 : 90);
        d->setScale(0, 100, 50);
        d->setLineWidth(3, 3, 1, 1);
        d->setMeterColors(kLine, 0xFF000000u, kTick);
        d->addZone2(0, 50, kZone);
        DrawArea* s = d->makeChart3();
        const std::vector<Probe> probes =
            full ? std::vector<Probe>{
                       // 50 lies at 6 o'clock: a bar 10 long, inwards, 2 wide
                       // (filled to the pixels its edges touch: rows 170 to
                       // 180, columns 99 to 101).
                       {100, 175, kTick}, {99, 180, kTick}, {101, 170, kTick}, {98, 172, kWhite},
                       {100, 168, kWhite},
                       // The zone band from radius 70 to 80 runs from 12 to 6 o'clock, clockwise.
                       {174, 100, kZone}, {26, 100, kWhite},
                       // A full circle closes the scale line at 9 o'clock.
                       {21, 100, kLine}}
                 : std::vector<Probe>{
                       // 50 lies at 12 o'clock.
                       {100, 25, kTick}, {99, 20, kTick}, {101, 30, kTick}, {102, 28, kWhite},
                       {100, 32, kWhite},
                       // The zone covers the left quarter only: 0 at 9 o'clock to 50 at 12.
                       {47, 47, kZone}, {54, 54, kWhite}, {153, 47, kWhite},
                       // Nothing of the scale line below the centre.
                       {100, 179, kWhite}, {100, 21, kTick}, {21, 101, kTick}, {79, 100, kWhite}};
        for (const Probe& p : probes)
            EXPECT_EQ(s->getPixel(p.x, p.y) & 0xFFFFFF, p.colour) << p.x << "," << p.y;
    }
}

TEST(MeterInput, HostileSettingsDrawWithoutFailing) {
    ASSERT_TRUE(kFontPathSet);
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    auto d = dial(200, 200);
    d->setMeter(2147483647, -2147483647, 2147483647, nan, inf);
    d->setScale(0, 1e-300, 1e-310, 1e-320, 4.9e-324);
    d->setTickLength(-2147483647, 2147483647, 0);
    d->setLineWidth(5000, -3, 2147483647, 7);
    d->addZone2(nan, inf, 0x80FF0000u);
    d->addZone(-inf, 3, 2147483647, -2147483647, 0xFF00FF, 0xFF000000u);
    d->addRing(-5, 2147483647, 0x123456);
    d->addRingSector(0, 10, nan, inf, 0x123456);
    MeterPointer* p = d->addPointer(nan, 0x00FF00);
    const int shape[] = {0, 2147483647, -2147483647, 5};
    p->setShape2(shape, 3, inf, -inf);
    d->setCap(2147483647, 0x1, 0x2);
    const unsigned char* bytes = nullptr;
    int length = 0;
    EXPECT_TRUE(d->makeChart2(kPNG, bytes, length));

    auto b = bar(200, 100);
    b->setMeter(-2147483647, 2147483647, 2147483647, -5, kMeterTop, true);
    b->setRail(0x0000FF, 2147483647, -2147483647);
    b->addZone(nan, 1e300, 0xFF0000, "zone")->setFontSize(500);
    b->addPointer(1e300, 0x00FF00)->setShape(99, 1e300, nan);
    const double values[] = {nan, inf, -inf, 1};
    b->setScale3(-1, 1, values, 4, "{value|99}");
    EXPECT_TRUE(b->makeChart2(kPNG, bytes, length));
}

}  // namespace
}  // namespace pv
