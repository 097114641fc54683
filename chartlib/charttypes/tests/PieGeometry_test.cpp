// Pie geometry against an independent Python computation of the pie's
// rules (golden/pie_geometry_golden.py): sector angles, centres after the
// explodes, label rim points and alignments, the 3-D faces in the order
// they are painted, and the image map's sector areas as Python's
// html.parser reads them.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chartlib/charttypes/tests/ChartTypeTestSupport.h"
#include "chartlib/charttypes/PieChartImpl.h"
#include "chartlib/charttypes/SectorSurface.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {
namespace {

using test::kFontPathSet;

using Pie = test::Owned<PieChartImpl>;

// Builds the chart for one named case and lays it out. A name with no branch records a failure
// without stopping, and the caller still gets a laid-out chart, one with no data set.
Pie makePie(const std::string& name) {
    Pie c(static_cast<PieChartImpl*>(createPieChart(400, 300)));
    const double nan = std::nan("");
    auto data = [&](std::vector<double> v) { c->setData(v.data(), static_cast<int>(v.size())); };
    if (name == "flat_clockwise") {
        data({1, 2, 3, 4});
        c->setPieSize(150, 100, 80);
    } else if (name == "anticlockwise") {
        data({5, 1, 1, 3});
        c->setStartAngle(30, false);
    } else if (name == "tilted_explodes") {
        data({3, 3, 2, 2, 1, 1});
        c->setStartAngle(100);
        c->set3D(15, 45);
        c->setExplode(1, 12);
        c->setExplodeGroup(3, 4, 8);
        // Sector 9 lies outside the six sectors 0 to 5, so this case also covers an explode
        // request for an index that does not exist.
        c->setExplode(9, 5);
        c->sector(5)->setExplode();
    } else if (name == "explode_all_and_wrapping_group") {
        data({2, 2, 1, 1, 2});
        c->set3D(10, 60);
        c->setExplode(-1, 6);
        // Both groups name a first sector above the last, 4 to 0 and 2 to 1 of five sectors, and
        // come on top of the 6 asked for every sector.
        c->setExplodeGroup(4, 0, 10);
        c->setExplodeGroup(2, 1, 9);
    } else if (name == "shadow") {
        data({2, 1, 1});
        c->set3D(10, 30, true);
        c->setStartAngle(45);
    } else if (name == "per_sector_depths") {
        data({4, 3, 2, 1});
        c->setStartAngle(300);
        const double depths[] = {0, 10, 20, 5};
        c->set3D2(depths, 4, 50);
    } else if (name == "zero_total_and_missing") {
        // The values that are present add up to 0, so no sector's share can come from dividing by
        // the total, and sector 1 has no value at all.
        data({0, nan, 0, 0});
        c->set3D(8, 45);
    } else if (name == "single_value") {
        data({nan, 7, nan});
        // The smaller radius comes first here and the larger first in donut_transparent, so the
        // two cases cover both orders of the arguments.
        c->setDonutSize(150, 100, 20, 60);
        c->set3D(12, 40);
    } else if (name == "donut_transparent") {
        data({3, 1, 2, 2, 1});
        c->setDonutSize(160, 120, 90, 40);
        c->set3D(12, 45);
        c->setStartAngle(200);
        // The top byte 0x80 makes this one sector half transparent among opaque ones.
        c->sector(2)->setColor(0x80FF0000u);
    } else if (name == "labels_inside") {
        data({1, 1, 2});
        c->set3D(10, 45);
        c->setLabelPos(-20);
    } else {
        ADD_FAILURE() << "unknown case " << name;
    }
    // The test reads angles, centres and label boxes straight from the sectors, so they must be
    // laid out before the chart is handed over.
    c->layout();
    return c;
}

// Walks the golden file row by row. A case row builds the chart, and the sector, area and face
// rows after it are checked against that chart, so they must follow their case row. Sector and
// face rows are compared at once, while area rows are collected until the case ends.
TEST(PieGeometry, SectorsAndFacesMatchThePythonReference) {
    ASSERT_TRUE(kFontPathSet);
    std::ifstream in(PV_SOURCE_DIR "/chartlib/charttypes/tests/golden/pie_geometry_golden.txt");
    ASSERT_TRUE(in) << "golden file missing";
    Pie chart;
    SectorSurfaceList faces;
    // Index of the next face to compare. Face rows carry no index of their own, so their order in
    // the file is itself the check of the painting order.
    size_t face = 0;
    std::string line, name;
    std::vector<std::string> areas;
    int cases = 0;
    // Closes a case, and so must run before the chart and its faces are replaced. The count
    // catches faces that no row asked for. A failed assertion in here leaves only this lambda, and
    // reading goes on.
    auto finishCase = [&] {
        EXPECT_EQ(face, faces.size()) << name << ": face count";
        // Each sector area is followed by its label's rectangle with the same link.
        std::vector<std::string> parsed =
            test::parsedAreaLines(chart->getHTMLImageMap("x.php", nullptr, nullptr, 3, 4), "pie_geometry_map.html");
        std::vector<std::string> polygons;
        for (size_t k = 0; k < parsed.size(); ++k) {
            if (parsed[k].rfind("poly\t", 0) != 0) continue;
            // Cuts the last tab-separated field, which the golden rows do not have, and leaves
            // tag, coordinates and link in the form the area rows are stored in.
            polygons.push_back(parsed[k].substr(0, parsed[k].rfind('\t')));
            ASSERT_LT(k + 1, parsed.size()) << name;
            // The link keeps its leading tab, and the search below adds a closing one, so a whole
            // field has to match: a link ending in 1 is not found in one ending in 12.
            const std::string href = polygons.back().substr(polygons.back().rfind('\t'));
            EXPECT_EQ(parsed[k + 1].rfind("rect\t", 0), 0u) << name;
            EXPECT_NE(parsed[k + 1].find(href + "\t"), std::string::npos) << name;
        }
        EXPECT_EQ(polygons, areas) << name;
        areas.clear();
    };
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string tag;
        row >> tag;
        if (tag == "case") {
            // The first case row has no earlier case to close.
            if (chart) finishCase();
            row >> name;
            chart = makePie(name);
            faces = chart->sortedSurfaces();
            face = 0;
            ++cases;
        } else if (tag == "sector") {
            int i, cx, cy, rimX, rimY, alignment;
            double start, end, middle;
            row >> i >> start >> end >> middle >> cx >> cy >> rimX >> rimY >> alignment;
            SCOPED_TRACE(name + " sector " + std::to_string(i));
            const SectorImpl& s = *chart->sectors.at(static_cast<size_t>(i));
            // Angles are real numbers and get a tiny tolerance; centres and rim points are whole
            // pixels and must match exactly.
            EXPECT_NEAR(s.startAngle, start, 1e-12);
            EXPECT_NEAR(s.endAngle, end, 1e-12);
            EXPECT_NEAR(s.middleAngle, middle, 1e-12);
            EXPECT_EQ(s.centerX, cx);
            EXPECT_EQ(s.centerY, cy);
            if (s.value == kNoValue) continue;  // no label is laid out
            EXPECT_EQ(s.rimX, rimX);
            EXPECT_EQ(s.rimY, rimY);
            EXPECT_EQ(s.labelBox.alignment(), alignment);
        } else if (tag == "area") {
            int sector;
            std::string coords, href;
            row >> sector >> coords >> href;
            areas.push_back("poly\t" + coords + "\t" + href);
        } else if (tag == "face") {
            int sector, kind, c;
            double key, a, b;
            // The meaning of a, b and c depends on the kind: the end point x2, y2 for a side, the
            // angles and rx for a wall, the angles and the split flag for a top. A side leaves c
            // unchecked.
            row >> sector >> kind >> key >> a >> b >> c;
            SCOPED_TRACE(name + " face " + std::to_string(face));
            // Stops the test when the file lists more faces than the chart has, as the index below
            // would run past the end.
            ASSERT_LT(face, faces.size());
            const SectorSurface& f = *faces[face++];
            // The face is matched to its sector by colour, so two sectors of one colour would not
            // be told apart here.
            EXPECT_EQ(f.color, chart->sectors.at(static_cast<size_t>(sector))->color);
            EXPECT_EQ(f.kind, kind);
            EXPECT_NEAR(f.depthKey, key, 1e-9);
            if (kind == SectorSurface::kSideFace) {
                const auto& side = static_cast<const SideSectorSurface&>(f);
                EXPECT_NEAR(side.x2, a, 1e-9);
                EXPECT_NEAR(side.y2, b, 1e-9);
            } else if (kind == SectorSurface::kWallFace) {
                const auto& wall = static_cast<const CylinderSectorSurface&>(f);
                EXPECT_NEAR(wall.start, a, 1e-9);
                EXPECT_NEAR(wall.end, b, 1e-9);
                EXPECT_EQ(wall.rx, c);
            } else {
                const auto& top = static_cast<const TopSectorSurface&>(f);
                EXPECT_NEAR(top.start, a, 1e-9);
                EXPECT_NEAR(top.end, b, 1e-9);
                EXPECT_EQ(top.split, c);
            }
        }
    }
    // No case row follows the last case, so it is closed here.
    if (chart) finishCase();
    // One for each name makePie knows. An empty or shortened golden file would otherwise pass with
    // cases unchecked.
    EXPECT_EQ(cases, 10);
}

}  // namespace
}  // namespace pv
