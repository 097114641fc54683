// Labels made from one long format over many values stay bounded: what the
// formats and texts of one call take beyond an ordinary label shares a
// budget, past which a label shows the plain number, where they once took
// labels times format (4000 labels of a 64 KB format: 262 MB of texts). An
// ordinary format labels any number of values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "chartlib/chart/AngularAxisImpl.h"
#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/AxisLabelMap.h"
#include "chartlib/chart/tests/MappedAreas.h"
#include "chartlib/chart/tests/XYChartTestSupport.h"
#include "chartlib/charttypes/PolarChart.h"
#include "chartlib/charttypes/SurfaceChart.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/engine/tests/ChildPeak.h"
#include "chartlib/layers/LineLayer.h"

// A sanitizer build holds freed memory in quarantine; kept small, so that
// the peak shows what is held rather than what was.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=4"; }

namespace pv {
namespace {

std::vector<double> numbers(int n)
{
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(i);
    return v;
}

// A text to show in a failure: long ones by their start and length.
std::string abbreviated(const std::string& text)
{
    return text.size() <= 40 ? text : text.substr(0, 20) + "... (" + std::to_string(text.size()) + " bytes)";
}

// The bytes of all label texts of the axis.
std::size_t textBytes(AxisImpl& a)
{
    std::size_t n = 0;
    for (const auto& [pos, entry] : a.labelMap()) n += entry.text.size();
    return n;
}

// The areas of an image map.
int areaCount(const char* map)
{
    int areas = 0;
    for (const char* p = map ? map : ""; (p = std::strstr(p, "<area")); ++p) ++areas;
    return areas;
}

TEST(AxisLabelMemory, TextsFromOneFormatShareABudget)
{
    // 40 labels of a 1 MB format would hold 40 MB of texts.
    const std::string format = std::string(1 << 20, 'x') + "{value}";
    const struct {
        const char* name;
        void (*label)(AxisImpl&, const std::string&);
    } ways[] = {
        {"setLabels2 with a format",
         [](AxisImpl& a, const std::string& f) { a.setLabels2(numbers(40), f); }},
        {"a label format for given values",
         [](AxisImpl& a, const std::string& f) {
             a.setLabels2(numbers(40));
             a.setLabelFormat(f);
             a.autoScale(0, 39);
         }},
    };
    for (const auto& way : ways) {
        AxisImpl a;
        a.setLength(400);
        way.label(a, format);
        EXPECT_EQ(a.getLabel(0).value_or(""), std::string(1 << 20, 'x') + "0") << way.name;
        EXPECT_EQ(a.getLabel(39).value_or(""), "39") << way.name;
        EXPECT_GT(textBytes(a), std::size_t{4} << 20) << way.name;
        EXPECT_LT(textBytes(a), std::size_t{20} << 20) << way.name;
    }
}

// Labels of one call past the budget: a long label the budget no longer
// covers is the plain number (it does not overdraw the budget, which would
// leave the rest of the call unbounded), and ordinary formats after it are
// still read in full.
TEST(AxisLabelMemory, PastTheBudgetLongLabelsArePlainAndOrdinaryOnesWhole)
{
    AxisLabelMap map(nullptr);
    std::size_t budget = AxisLabelMap::kLabelTextBudget;
    // Each label costs 2 x 1.5 MB less an ordinary label: five fit in 16 MB,
    // and the sixth format is read before its text passes the budget.
    const std::string longFormat = std::string(1500000, 'x') + "{value}";
    int whole = 0;
    for (int i = 0; i < 20; ++i) {
        const std::string text = map.formatLabel(i, longFormat, 0, budget);
        if (text.size() > 1500000) ++whole;
        else EXPECT_EQ(abbreviated(text), std::to_string(i));
    }
    EXPECT_EQ(whole, 5);
    // An ordinary label: format and text within 256 bytes.
    const std::string ordinaryLength(100, 'y');
    const struct {
        double value;
        std::string format, text;
    } ordinary[] = {
        {2.5, "{value|2} kg", "2.50 kg"},
        {63713433600, "{value|yyyy-mm-dd}", "2020-01-01"},
        {7, ordinaryLength + "{value}", ordinaryLength + "7"},
    };
    for (const auto& c : ordinary)
        EXPECT_EQ(abbreviated(map.formatLabel(c.value, c.format, 0, budget)), abbreviated(c.text));
}

TEST(AxisLabelMemory, ManyLabelsOfALongFormatKeepTheChartSmall)
{
    constexpr int kLabels = 4000;
    const long rise = test::childPeakRise([] {
        auto c = test::newChart(400, 300, 0xFFFFFF);
        const std::vector<double> y(kLabels, 1);
        c->addLineLayer(y.data(), kLabels);
        c->xAxis()->setLabels2(numbers(kLabels), std::string(1 << 16, 'x') + "{value}");
        c->layout();
    });
    std::printf("%ld KB\n", rise / 1024);
    ASSERT_GE(rise, 0);
    EXPECT_LT(rise, 96L << 20);
}

// The angular axis labels its values under the same budget: 16,000 labels
// of a 64 KB format once held 1 GB of texts.
TEST(AxisLabelMemory, AngularLabelsOfALongFormatKeepTheAxisSmall)
{
    constexpr int kLabels = 16000;
    const std::string longText(1 << 16, 'x');
    const long rise = test::childPeakRise([&] {
        AngularAxisImpl a(nullptr, nullptr, nullptr);
        const auto labelAt = [&a](double v) {
            const char* text = a.getLabelAt(v);
            return std::string(text ? text : "<none>");
        };
        const std::vector<double> values = numbers(kLabels);
        a.setLabels2(values.data(), kLabels, (longText + "{value}").c_str());
        EXPECT_TRUE(labelAt(0) == longText + "0") << abbreviated(labelAt(0));
        EXPECT_EQ(abbreviated(labelAt(kLabels - 1)), "15999");
        // An ordinary format labels every value.
        a.setLabels2(values.data(), kLabels, "{value|2} deg");
        for (int i = 0; i < kLabels; i += 1999) EXPECT_EQ(abbreviated(labelAt(i)), std::to_string(i) + ".00 deg");
        EXPECT_EQ(labelAt(kLabels - 1), "15999.00 deg");
        if (::testing::Test::HasFailure()) std::_Exit(1);
    });
    std::printf("%ld KB\n", rise / 1024);
    ASSERT_GE(rise, 0) << "the child's labels are wrong (see above), or it could not report";
    EXPECT_LT(rise, 48L << 20);
}

// Drawn, the angular axis's labels keep their boxes for the image map but
// not the glyphs laid out to paint them, some 100 bytes a character: 128
// labels of a 64 KB format held 800 MB of them.
TEST(AxisLabelMemory, DrawnAngularLabelsKeepNoGlyphs)
{
    constexpr int kLabels = 100;
    const long rise = test::childPeakRise([&] {
        setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
        DrawAreaImpl area;
        area.setSize(400, 400, 0xFFFFFF);
        AngularAxisImpl a(nullptr, &area, nullptr);
        a.setLabels2(numbers(kLabels).data(), kLabels, (std::string(1 << 13, 'x') + "{value}").c_str());
        a.drawAngularLabels(200, 200, 100);
        // Every label is drawn and mapped.
        EXPECT_EQ(areaCount(a.getHTMLImageMap("a.html")), kLabels);
        if (::testing::Test::HasFailure()) std::_Exit(1);
    });
    std::printf("%ld KB\n", rise / 1024);
    ASSERT_GE(rise, 0) << "the child's labels are wrong (see above), or it could not report";
    EXPECT_LT(rise, 32L << 20);
}

// A chart whose given axis draws labels, one of each way an axis draws
// them: along an XY chart's bottom axis, along a polar chart's radial axis
// (at its angle) and along a surface chart's x axis (through the view).
struct LabelledChart {
    BaseChart* chart;
    Axis* axis;
};

struct ChartKind {
    const char* name;
    LabelledChart (*makeChart)();

    // The chart, its labels set in the fonts built with the tests.
    LabelledChart make() const
    {
        setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
        return makeChart();
    }
};

const ChartKind kChartKinds[] = {
    {"XY chart",
     [] {
         XYChart* c = createXYChart(600, 400, 0xFFFFFF);
         c->setPlotArea(50, 30, 500, 300);
         const double y[] = {1, 3, 2};
         c->addLineLayer(y, 3);
         return LabelledChart{c, c->xAxis()};
     }},
    {"polar chart",
     [] {
         PolarChart* c = createPolarChart(400, 400, 0xFFFFFF);
         c->setPlotArea(200, 200, 150);
         const double r[] = {1, 3, 2};
         c->addLineLayer(r, 3);
         return LabelledChart{c, c->radialAxis()};
     }},
    {"surface chart",
     [] {
         SurfaceChart* c = createSurfaceChart(500, 400, 0xFFFFFF, 0xFF000000u, 0);
         c->setPlotRegion(250, 200, 240, 240, 160);
         const double xy[] = {0, 1, 2}, z[] = {1, 2, 3, 2, 3, 4, 3, 4, 5};
         c->setData({3, xy}, {3, xy}, {9, z});
         c->xAxis()->setTitle("x");
         return LabelledChart{c, c->xAxis()};
     }},
};

// Drawn, an axis's labels keep what the image map needs, not the glyphs
// laid out to paint them (some 100 bytes a character): 1,000 labels of a
// 64 KB format drawn on an XY chart's axis took 827 MB.
TEST(AxisLabelMemory, DrawnLabelsOfALongFormatKeepNoGlyphs)
{
    const std::string longFormat = "<{value|2}>" + std::string(1 << 16, 'x');
    const auto labels2 = [](Axis* a, const std::vector<double>& v, const std::string& f) { a->setLabels2(v, f); };
    const auto labelFormat = [](Axis* a, const std::vector<double>& v, const std::string& f) {
        a->setLabels2(v);
        a->setLabelFormat(f);
    };
    const struct {
        const ChartKind& kind;
        const char* way;
        void (*label)(Axis*, const std::vector<double>&, const std::string&);
        int values;
    } cases[] = {
        {kChartKinds[0], "setLabels2 with the format", labels2, 1000},
        {kChartKinds[0], "the label format", labelFormat, 1000},
        {kChartKinds[1], "setLabels2 with the format", labels2, 40},
        {kChartKinds[2], "setLabels2 with the format", labels2, 40},
    };
    for (const auto& c : cases) {
        const long rise = test::childPeakRise([&] {
            const LabelledChart drawn = c.kind.make();
            c.label(drawn.axis, numbers(c.values), longFormat);
            const unsigned char* png = nullptr;
            int length = 0;
            const bool made = drawn.chart->makeChart2(0, png, length);
            // Every label was drawn and mapped, the long ones by their text.
            const char* map = drawn.axis->getHTMLImageMap("a.html", "", "title='{label}'");
            const char* first = map ? std::strstr(map, "title='") : nullptr;
            const bool longFirst = first && std::string_view(first).substr(0, 21) == "title='<0.00&#62;xxxx";
            EXPECT_TRUE(made);
            EXPECT_EQ(areaCount(map), c.values);
            EXPECT_TRUE(longFirst);
            // (The failures of earlier cases are this process's too.)
            if (!made || areaCount(map) != c.values || !longFirst) std::_Exit(1);
        });
        std::printf("%s, %s: %ld KB\n", c.kind.name, c.way, rise / 1024);
        EXPECT_GE(rise, 0) << c.kind.name << ", " << c.way
                           << ": the child's labels are wrong (see above), or it could not report";
        EXPECT_LT(rise, 128L << 20) << c.kind.name << ", " << c.way;
    }
}

// The label areas of each kind of axis, its labels turned 40 degrees, as
// they were mapped before the drawn labels kept their outlines.
constexpr const char* kLabelMapsBefore = R"(XY chart
<area shape="poly" coords="10,364,44,335,55,346,21,375" title='<0.0&#62; kg' href="a.html?value=0&label=<0.0&#62;%20kg">
<area shape="poly" coords="260,364,294,335,305,346,271,375" title='<1.0&#62; kg' href="a.html?value=1&label=<1.0&#62;%20kg">
<area shape="poly" coords="510,364,544,335,555,346,521,375" title='<2.0&#62; kg' href="a.html?value=2&label=<2.0&#62;%20kg">

polar chart
<area shape="poly" coords="178,209,212,180,223,191,189,220" title='<0.0&#62; kg' href="a.html?value=0&label=<0.0&#62;%20kg">
<area shape="poly" coords="178,134,212,105,223,116,189,145" title='<1.0&#62; kg' href="a.html?value=1&label=<1.0&#62;%20kg">
<area shape="poly" coords="178,59,212,30,223,41,189,70" title='<2.0&#62; kg' href="a.html?value=2&label=<2.0&#62;%20kg">

surface chart
<area shape="poly" coords="33,304,69,274,80,284,44,314" title='<0.0&#62; kg' href="a.html?value=0&label=<0.0&#62;%20kg">
<area shape="poly" coords="112,351,148,321,159,331,123,361" title='<1.0&#62; kg' href="a.html?value=1&label=<1.0&#62;%20kg">
<area shape="poly" coords="198,402,234,372,245,382,209,412" title='<2.0&#62; kg' href="a.html?value=2&label=<2.0&#62;%20kg">

)";

TEST(AxisLabelMemory, DrawnLabelsMapTheirOutlines)
{
    std::string maps;
    for (const ChartKind& kind : kChartKinds) {
        const LabelledChart c = kind.make();
        c.axis->setLabels2({0, 1, 2}, "<{value|1}> kg");
        c.axis->setLabelStyle("", 9, 0xFFFF0002u, 40);
        c.chart->makeChart3();
        const char* map = c.axis->getHTMLImageMap("a.html", "", "title='{label}'");
        maps += std::string(kind.name) + "\n" + (map ? map : "<none>") + "\n";
        c.chart->destroy();
    }
    EXPECT_EQ(maps, kLabelMapsBefore);
}

// One area of an angular axis's image map: how wide its label's box is and
// the label its title names (long ones abbreviated).
struct MappedLabel {
    int width;
    std::string title;
};

// The areas of a map written with the extra attribute "title='{label}'".
std::vector<MappedLabel> mappedLabels(const char* map)
{
    std::vector<MappedLabel> areas;
    for (const test::MappedArea& a : test::mappedAreas(map)) areas.push_back({a.right - a.left, abbreviated(a.label)});
    return areas;
}

// The areas of a polar chart's angular axis of "^" labels at 0, 1 ... count
// - 1, drawn with the label style's text styleText, then mapped.
std::vector<MappedLabel> drawnStyleLabels(int count, const std::string& styleText)
{
    setenv("FONTPATH", PV_BINARY_DIR "/chartlib/fonts", 0);
    PolarChart* c = createPolarChart(400, 400, 0xFFFFFF);
    c->setPlotArea(200, 200, 100);
    const double data[] = {1};
    c->addLineLayer(data, 1);
    AngularAxis* a = c->angularAxis();
    a->setLinearScale(0, count, 1);
    a->setLabelStyle()->setText(styleText.c_str());
    c->makeChart3();
    std::vector<MappedLabel> areas = mappedLabels(a->getHTMLImageMap("a.html", "", "title='{label}'"));
    c->destroy();
    return areas;
}

// The texts a drawing makes from the label style's text share the budget,
// and the label boxes keep no room for that text: 2000 labels of a 64 KB
// style text, drawn and mapped, peaked at 400 MB and took minutes. The
// image map names the text each label was drawn with, and an ordinary style
// text labels every value in full.
TEST(AxisLabelMemory, ManyLabelsOfALongStyleTextKeepThePolarChartSmall)
{
    constexpr int kLabels = 2000;
    const std::string longText(1 << 16, 'x');
    const long rise = test::childPeakRise([&] {
        const std::vector<MappedLabel> areas = drawnStyleLabels(kLabels, longText + "{value}");
        EXPECT_EQ(areas.size(), std::size_t{kLabels});
        if (areas.size() != kLabels) std::_Exit(1);
        EXPECT_EQ(areas.front().title, abbreviated(longText + "0"));
        EXPECT_GT(areas.front().width, 1 << 16);
        EXPECT_EQ(areas.back().title, "1999");
        EXPECT_LT(areas.back().width, 100);

        const std::vector<MappedLabel> ordinary = drawnStyleLabels(kLabels, "{value|2} deg");
        EXPECT_EQ(ordinary.size(), std::size_t{kLabels});
        for (std::size_t i = 0; i < ordinary.size(); ++i) {
            EXPECT_EQ(ordinary[i].title, std::to_string(i) + ".00 deg");
            if (::testing::Test::HasFailure()) break;
        }
        if (::testing::Test::HasFailure()) std::_Exit(1);
    });
    std::printf("%ld KB\n", rise / 1024);
    ASSERT_GE(rise, 0) << "the child's labels are wrong (see above), or it could not report";
    EXPECT_LT(rise, 96L << 20);
}

// The rim's segments name the labels at their middles under one budget per
// map, each area's label made once: 180 segments of a 1 MB style text made
// 360 MB. One label asked for alone is whole.
TEST(AxisLabelMemory, RimSegmentsNameLabelsOfALongStyleTextWithinTheBudget)
{
    const std::string longText(1 << 20, 'x');
    const long rise = test::childPeakRise([&] {
        AngularAxisImpl a(nullptr, nullptr, nullptr);
        a.setLinearScale(0, 360, 1);
        a.setLabelStyle()->setText((longText + "{value}").c_str());
        // Two-degree segments: their middles are the labels 1, 3 ... 359.
        const std::vector<MappedLabel> areas =
            mappedLabels(a.getAxisImageMap(180, 10, "s.html", "", "title='{label}'"));
        EXPECT_EQ(areas.size(), 180u);
        if (areas.size() != 180) std::_Exit(1);
        EXPECT_EQ(areas.front().title, abbreviated(longText + "1"));
        EXPECT_EQ(areas.back().title, "359");
        const char* alone = a.getLabelText(359);
        EXPECT_EQ(abbreviated(alone ? alone : "<none>"), abbreviated(longText + "359"));
        if (::testing::Test::HasFailure()) std::_Exit(1);
    });
    std::printf("%ld KB\n", rise / 1024);
    ASSERT_GE(rise, 0) << "the child's labels are wrong (see above), or it could not report";
    EXPECT_LT(rise, 64L << 20);
}

// A million minutes from 2020-01-01 00:00:00 (chart time from Python's
// datetime), labelled with their dates; every 111111th is drawn, the last
// one the millionth.
constexpr int kMinutes = 1000000;

std::vector<double> minutes()
{
    std::vector<double> v(kMinutes);
    for (int i = 0; i < kMinutes; ++i) v[static_cast<std::size_t>(i)] = 63713433600.0 + 60.0 * i;
    return v;
}

test::ChartPtr chartOfMinutes()
{
    auto c = test::newChart(400, 300, 0xFFFFFF);
    c->setPlotArea(40, 20, 340, 240);
    c->xAxis()->setLabels2(minutes(), "{value|yyyy-mm-dd hh:nn:ss}");
    c->xAxis()->setLabelStep(111111);
    c->makeChart3();
    return c;
}

TEST(AxisLabelMemory, EveryLabelOfAnOrdinaryFormatGetsItsDate)
{
    // One chart of a million labels, made and checked in a child process
    // whose memory grows with the count: a few hundred bytes a label, here
    // and with the sanitizers. The child prints what it finds wrong and
    // then reports no peak.
    const long rise = test::childPeakRise([] {
        auto c = chartOfMinutes();
        auto* a = dynamic_cast<AxisImpl*>(c->xAxis());
        if (!a) std::_Exit(1);
        double lastDrawn = -1;
        for (const auto& [pos, entry] : a->labelMap())
            if (entry.drawn) lastDrawn = pos;
        EXPECT_EQ(lastDrawn, kMinutes - 1);
        EXPECT_EQ(a->getLabel(kMinutes - 1).value_or(""), "2021-11-25 10:39:00");
        EXPECT_EQ(a->getLabel(500000).value_or(""), "2020-12-13 05:20:00");  // one not drawn
        if (::testing::Test::HasFailure()) std::_Exit(1);
    });
    std::printf("%ld KB for %d labels\n", rise / 1024, kMinutes);
    ASSERT_GE(rise, 0) << "the child's labels are wrong (see above), or it could not report";
    EXPECT_LT(rise, 600L * kMinutes);
}

// The budget pays for the format read as well as for the text made: a 1 MB
// number format whose texts are short stops being read after 16 labels.
TEST(AxisLabelMemory, TheBudgetCountsTheFormatAsWellAsTheText)
{
    constexpr int kLabels = 4000;
    std::vector<double> values;
    for (int i = 0; i < kLabels; ++i) values.push_back(i + 0.5);
    // '#' as the thousands separator, decimal point and sign of the number.
    const std::string format = "{value|" + std::string(1 << 20, '#') + "}";
    AxisImpl a;
    a.setLength(400);
    a.setLabels2(values, format);
    EXPECT_EQ(a.getLabel(0).value_or(""), "0#5");
    EXPECT_EQ(a.getLabel(kLabels - 1).value_or(""), "3999.5");
    int formatted = 0;
    for (const auto& [pos, entry] : a.labelMap()) formatted += entry.text.find('#') != std::string::npos;
    EXPECT_GE(formatted, 8);
    EXPECT_LE(formatted, 16);
}

}  // namespace
}  // namespace pv
