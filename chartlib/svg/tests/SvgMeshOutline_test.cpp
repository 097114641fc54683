// A mesh face beside the outline its surface shows: its crisp copy keeps off
// a band along each side of the outline it lies beside, as long as the side
// and as far past its ends as across it (three tenths of a pixel's reach
// across the side), so that the pixels the side cuts keep their blend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chartlib/svg/tests/SvgTestSupport.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv {
namespace {

using testing::kRed;

struct Mesh : test::SvgFixture {
    Mesh() : SvgFixture(400, 300, test::kClear) {}
    // The body of the face (0, 0), (20, 0), (0, height) with these outline
    // sides.
    std::string face(const std::vector<double>& outline, double height = 20)
    {
        svg->beginMesh();
        svg->setMeshOutline(static_cast<int>(outline.size() / 4), outline.data());
        svg->triangle(0, 0, 1, 20, 0, 1, 0, height, 1, kRed);
        svg->endMesh();
        return body();
    }
};

// The face painted alone, anti-aliased: ids b1 (its path) and its paint.
const std::string kFace = "<path id='b1' stroke-linecap='butt' d='M0.5,20.5 L0.5,0.5 L20.5,0.5 L0.5,20.5 Z'/>"
                          "<use xlink:href='#b1' fill='#ff0000'/>";

TEST(SvgMeshOutline, CrispCopyKeepsOffTheBandsAlongTheOutline)
{
    struct Case {
        const char* name;
        std::vector<double> outline;
        std::string crisp;  // the crisp copy after the face, none for ""
    } cases[] = {
        // Its top side: the band 0.3 deep.
        {"its own side", {0, 0, 20, 0},
         "<g shape-rendering='crispEdges'><path id='b2' stroke-linecap='butt' d='M0.5,0.8 L20.2,0.8 L0.5,20.5 "
         "L0.5,0.8 Z'/><use xlink:href='#b2' fill='#ff0000'/></g>"},
        {"its own side, drawn the other way", {20, 0, 0, 0},
         "<g shape-rendering='crispEdges'><path id='b2' stroke-linecap='butt' d='M0.5,0.8 L20.2,0.8 L0.5,20.5 "
         "L0.5,0.8 Z'/><use xlink:href='#b2' fill='#ff0000'/></g>"},
        // Its long side, at 45 degrees: 0.3 x (0.707 + 0.707) across.
        {"its sloped side", {20, 0, 0, 20},
         "<g shape-rendering='crispEdges'><path id='b2' stroke-linecap='butt' d='M0.5,19.9 L0.5,0.5 L19.9,0.5 "
         "L0.5,19.9 Z'/><use xlink:href='#b2' fill='#ff0000'/></g>"},
        // A side of the outline that meets its corner and goes away from it:
        // the band reaches past the side's end by its depth, and the copy
        // is what lies below it and what lies beyond its end.
        {"a side from its corner", {0, 0, -20, 0},
         "<g shape-rendering='crispEdges'><path id='b2' stroke-linecap='butt' d='M0.5,0.8 L20.2,0.8 L0.5,20.5 "
         "L0.5,0.8 Z'/><use xlink:href='#b2' fill='#ff0000'/><path id='b3' stroke-linecap='butt' d='M0.8,20.2 "
         "L0.8,0.5 L20.5,0.5 L0.8,20.2 Z'/><use xlink:href='#b3' fill='#ff0000'/></g>"},
        // A side whose line crosses the face bounds nothing of it; one far
        // along its line leaves it whole: either way the whole face crisp.
        {"a side across it", {-5, 10, 30, 10},
         "<g shape-rendering='crispEdges'><path id='b2' stroke-linecap='butt' d='M0.5,20.5 L0.5,0.5 L20.5,0.5 "
         "L0.5,20.5 Z'/><use xlink:href='#b2' fill='#ff0000'/></g>"},
        {"a side far along its line", {100, 0, 120, 0},
         "<g shape-rendering='crispEdges'><path id='b2' stroke-linecap='butt' d='M0.5,20.5 L0.5,0.5 L20.5,0.5 "
         "L0.5,20.5 Z'/><use xlink:href='#b2' fill='#ff0000'/></g>"},
        // All its sides, one of them twice.
        {"all its sides", {0, 0, 20, 0, 0, 0, 0, 20, 20, 0, 0, 20, 0, 20, 0, 0},
         "<g shape-rendering='crispEdges'><path id='b2' stroke-linecap='butt' d='M19.6,0.8 L0.8,19.6 L0.8,0.8 "
         "L19.6,0.8 Z'/><use xlink:href='#b2' fill='#ff0000'/></g>"},
    };
    for (const Case& c : cases) {
        Mesh m;
        const std::string body = m.face(c.outline);
        EXPECT_EQ(body, kFace + c.crisp) << c.name;
    }
    // A face a quarter of a pixel high along a side of the outline lies in
    // its band: no crisp copy.
    Mesh m;
    const std::string sliver = m.face({0, 0, 20, 0}, 0.25);
    EXPECT_EQ(sliver, "<path id='b1' stroke-linecap='butt' d='M0.5,0.75 L0.5,0.5 L20.5,0.5 L0.5,0.75 Z'/>"
                      "<use xlink:href='#b1' fill='#ff0000'/>");
}

// The outline goes with the face drawn next and no further; without it a
// face takes the crisp copy of itself whole.
TEST(SvgMeshOutline, OutlineGoesWithTheNextFaceAlone)
{
    Mesh m;
    const double top[4] = {0, 0, 20, 0};
    m.svg->beginMesh();
    m.svg->setMeshOutline(1, top);
    m.svg->triangle(0, 0, 1, 20, 0, 1, 0, 20, 1, kRed);
    m.svg->triangle(30, 0, 1, 50, 0, 1, 30, 20, 1, kRed);
    m.svg->endMesh();
    const std::string body = m.body();
    EXPECT_NE(body.find("L20.2,0.8"), std::string::npos) << body;
    EXPECT_NE(body.find("<g id='b4'><path id='b3' stroke-linecap='butt' d='M30.5,20.5 L30.5,0.5 L50.5,0.5 L30.5,20.5 Z'/>"
                        "<use xlink:href='#b3' fill='#ff0000'/></g><use xlink:href='#b4' shape-rendering='crispEdges'/>"),
              std::string::npos)
        << body;
}

}  // namespace
}  // namespace pv
