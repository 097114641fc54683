// Pyramid image maps against a Python projection of the same solids
// (golden/pyramid_outline_golden.py): each layer's polygon is the outline of
// its faces that face the viewer, read back through Python's html.parser.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/charttypes/tests/ChartTypeTestSupport.h"
#include "chartlib/charttypes/PyramidChartImpl.h"

namespace pv {
namespace {

using test::kFontPathSet;

using Pyramid = test::Owned<PyramidChartImpl>;
using Polygon = std::vector<std::pair<int, int>>;

// The name has to be one of the case names in the golden file, and the settings here have to be
// the ones its polygons were projected with. An unknown name records a failure but still returns a
// chart, drawn without data.
Pyramid makePyramid(const std::string& name) {
    Pyramid c(static_cast<PyramidChartImpl*>(createPyramidChart(480, 360)));
    auto data = [&](std::vector<double> v) { c->setData(v.data(), static_cast<int>(v.size())); };
    if (name == "pyramid_from_above") {
        c->setPyramidSize(210, 175, 110, 230);
        c->setViewAngle(15, 30);
        data({40, 25, 18, 10, 7});
    } else if (name == "pyramid_from_below_twisted") {
        c->setPyramidSize(150, 120, 90, 160);
        c->setPyramidSides(5);
        c->setViewAngle(-25, 10, 30);
        data({3, 2, 1});
    } else if (name == "cone_with_gaps") {
        c->setConeSize(180, 160, 100, 200);
        c->setViewAngle(20);
        c->setLayerGap(0.05);
        data({4, 3, 2, 1});
    } else if (name == "funnel_neck") {
        c->setFunnelSize(230, 170, 110, 240, 0.2, 0.3);
        c->setViewAngle(10);
        data({100, 62, 40, 25, 18});
    } else if (name == "zero_layer_skipped") {
        c->setPyramidSize(100, 100, 80, 120);
        c->setPyramidSides(6);
        c->setViewAngle(30);
        data({2, 0, 3});
    } else {
        ADD_FAILURE() << "unknown case " << name;
    }
    // Drawn before it is handed back, so the test can ask for the image map straight away.
    c->makeChart3();
    return c;
}

// Reads "x,y,x,y": "10,20,30,40" becomes (10,20) and (30,40). After the last pair the read of a
// comma fails, which also makes the next read of x fail and ends the loop. Empty text gives an
// empty polygon.
Polygon parsePoints(const std::string& coords) {
    Polygon points;
    std::istringstream in(coords);
    int x, y;
    char comma;
    while (in >> x) {
        in >> comma >> y;
        points.push_back({x, y});
        in >> comma;
    }
    return points;
}

// The same cycle, from any start, in either direction.
bool sameCycle(const Polygon& a, const Polygon& b) {
    // Two empty polygons pass this check but then find no start to try, so they do not count as
    // the same cycle.
    if (a.size() != b.size()) return false;
    const size_t n = a.size();
    for (size_t start = 0; start < n; ++start)
        for (int dir : {1, -1}) {
            bool same = true;
            // Adding n before the signed step keeps the index from going below zero: with n = 5,
            // start = 0, dir = -1 and i = 1 it is 4. Without n the unsigned sum would wrap, and
            // the remainder would be wrong for most n.
            for (size_t i = 0; i < n && same; ++i)
                same = a[i] == b[(start + n + dir * static_cast<long>(i)) % n];
            if (same) return true;
        }
    return false;
}

// (shape, coords, href, title) of every area, as html.parser reads them.
std::vector<std::vector<std::string>> parsedAreas(const char* map) {
    std::vector<std::vector<std::string>> areas;
    for (const std::string& line : test::parsedAreaLines(map, "pyramid_map.html")) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        std::string field;
        while (std::getline(in, field, '\t')) fields.push_back(field);
        areas.push_back(fields);
    }
    return areas;
}

TEST(PyramidImageMap, LayerOutlinesMatchThePythonProjection) {
    ASSERT_TRUE(kFontPathSet);
    std::ifstream in(PV_SOURCE_DIR "/chartlib/charttypes/tests/golden/pyramid_outline_golden.txt");
    ASSERT_TRUE(in) << "golden file missing";
    std::vector<std::pair<std::string, std::vector<std::pair<int, Polygon>>>> cases;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string tag;
        row >> tag;
        if (tag == "case") {
            cases.emplace_back();
            row >> cases.back().first;
        } else if (tag == "area") {
            int layer;
            std::string coords;
            row >> layer >> coords;
            // An area row belongs to the case row last read, so a case row must come first.
            cases.back().second.push_back({layer, parsePoints(coords)});
        }
    }
    ASSERT_EQ(cases.size(), 5u);
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        Pyramid chart = makePyramid(name);
        const auto areas = parsedAreas(chart->getHTMLImageMap("p.php"));
        // Fatal on a mismatch, because the loop indexes both lists with i.
        ASSERT_EQ(areas.size(), expected.size());
        for (size_t i = 0; i < areas.size(); ++i) {
            // Three fields are enough: getline yields no field after a trailing tab, so an empty
            // title is simply absent.
            ASSERT_GE(areas[i].size(), 3u);
            EXPECT_EQ(areas[i][0], "poly");
            EXPECT_TRUE(sameCycle(parsePoints(areas[i][1]), expected[i].second))
                << "area " << i << ": " << areas[i][1];
            // The index comes from the golden row, not from i, as a skipped layer would shift
            // positions. The closing "&" keeps layer 1 from matching index=10.
            EXPECT_EQ(areas[i][2].rfind("p.php?index=" + std::to_string(expected[i].first) + "&", 0), 0u)
                << areas[i][2];
        }
    }
}

}  // namespace
}  // namespace pv
