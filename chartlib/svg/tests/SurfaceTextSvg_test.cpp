// Surface text as it reaches the SVG twin: the text and tspan elements of
// labels, styled faces, turned text and blocks, with the document kept
// well-formed whatever characters the text holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "chartlib/draw/testsupport/ImageTestSupport.h"
#include "chartlib/svg/tests/SvgTestSupport.h"
#include "chartlib/text/TTFText.h"
#include "chartlib/text/testsupport/BuildFonts.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv {
namespace {

using test::kClear;
using test::VectorSurface;

using pv::testing::kFontPathSet;
using pv::testing::kBlack;
using pv::testing::kWhite;

VectorSurface textSurface(int w, int h)
{
    EXPECT_TRUE(kFontPathSet);
    return test::vectorSurface(w, h, kWhite);
}

using test::documentOf;

// The body after the background rectangle and its paint.
std::string textOf(DrawAreaImpl& s)
{
    const std::string doc = documentOf(s);
    const std::string background = " fill='#ffffff'/>";
    const std::size_t at = doc.find(background);
    if (at == std::string::npos) return doc;
    return doc.substr(at + background.size(), doc.size() - at - background.size() - 10);
}

// Pixel sizes are points x 96 / 72 rounded (10 pt: 13 px, 12 pt: 16 px);
// baselines are the top plus FreeType's ascender for Liberation Sans
// (1854 / 2048 em, rounded up: 12 px at 13 px, 15 px at 16 px), lines 15 px
// apart at 13 px ((1854 + 434 + 67) / 2048 em).
TEST(SurfaceTextSvg, LabelsBecomeTextElementsWithFaceColourAndPlace)
{
    struct Case {
        const char* name;
        void (*draw)(DrawAreaImpl&);
        std::string expected;
    };
    const Case cases[] = {
        {"plain label", [](DrawAreaImpl& s) { s.text("Hello", "arial.ttf", 10, 10, 20, kBlack); },
         "<text id='b1'><tspan style='font:13px Liberation Sans;' x='10' y='32'>Hello</tspan></text>"
         "<use xlink:href='#b1' fill='#000000'/>"},
        {"bold and bold italic",
         [](DrawAreaImpl& s) {
             s.text("Bold", "arialbd.ttf", 12, 10, 20, 0x3366CC);
             s.text("Ital", "arialbi.ttf", 12, 10, 50, kBlack);
         },
         "<text id='b1'><tspan style='font:bold 16px Liberation Sans;' x='10' y='35'>Bold</tspan></text>"
         "<use xlink:href='#b1' fill='#3366cc'/>"
         "<text id='b2'><tspan style='font:italic bold 16px Liberation Sans;' x='10' y='65'>Ital</tspan></text>"
         "<use xlink:href='#b2' fill='#000000'/>"},
        // The plain text in a 26 x 15 symbol (5 px margins), turned about
        // its corner so that it covers x 50..65, y 80..96 as the raster does.
        {"turned 90 degrees",
         [](DrawAreaImpl& s) { s.text2("Up", "arial.ttf", 0, 10, 10, 90, false, 50, 80, kBlack, kTopLeft); },
         "<symbol id='g1' viewBox='0 0 26 15' preserveAspectRatio='none'><g clip-path='url(#b3)'>" + test::kStyle +
             "<text id='b2'><tspan style='font:13px Liberation Sans;' x='5' y='12'>Up</tspan></text>"
             "<use xlink:href='#b2' fill='#000000'/></g></g></symbol>"
             "<use x='50' y='101' width='26' height='15' xlink:href='#g1' transform='rotate(-90,50,101)'/>"},
        // Centred on (100, 50): each line centred on its own width.
        {"two-line centred block",
         [](DrawAreaImpl& s) { s.text2("Wide line\nab", "arial.ttf", 0, 10, 10, 0, false, 100, 50, kBlack, 5); },
         "<text id='b1'><tspan style='font:13px Liberation Sans;' x='73' y='47'>Wide line</tspan></text>"
         "<use xlink:href='#b1' fill='#000000'/>"
         "<text id='b2'><tspan style='font:13px Liberation Sans;' x='93' y='62'>ab</tspan></text>"
         "<use xlink:href='#b2' fill='#000000'/>"},
        // Mark-up characters as references, the control character dropped,
        // bytes that are no UTF-8 read as single characters.
        {"characters XML reserves",
         [](DrawAreaImpl& s) { s.text("a<b&c\"d\x01" "e\xff\xfe" "f", "arial.ttf", 10, 10, 20, kBlack); },
         "<text id='b1'><tspan style='font:13px Liberation Sans;' x='10' y='32'>"
         "a&#60;b&#38;c\"de\xc3\xbf\xc3\xbe" "f</tspan></text><use xlink:href='#b1' fill='#000000'/>"},
        // A character beyond the Basic Multilingual Plane (a surrogate pair
        // of two items) is written whole, as four bytes of UTF-8.
        {"character beyond the BMP",
         [](DrawAreaImpl& s) { s.text("x\xF0\x9F\x98\x80y\xF0\x90\x8D\x88", "arial.ttf", 10, 10, 20, kBlack); },
         "<text id='b1'><tspan style='font:13px Liberation Sans;' x='10' y='32'>"
         "x\xF0\x9F\x98\x80y\xF0\x90\x8D\x88</tspan></text><use xlink:href='#b1' fill='#000000'/>"},
        {"clear colour draws nothing", [](DrawAreaImpl& s) { s.text("Gone", "arial.ttf", 10, 10, 20, kClear); }, ""},
    };
    for (const Case& c : cases) {
        VectorSurface s = textSurface(200, 100);
        c.draw(*s);
        EXPECT_EQ(textOf(*s), c.expected) << c.name;
    }
}

TEST(SurfaceTextSvg, DocumentWithHostileTextStaysWellFormed)
{
    test::ScratchDir dir;
    VectorSurface s = textSurface(300, 120);
    s->text("<tag attr=\"v\"> & ]]> \x01\x02\x1f \xc3\x28 \xed\xa0\x80 \xf0\x9f\x98\x80 end", "arial.ttf", 10, 5, 5,
            kBlack);
    s->text2("&amp;<b>", "arialbd.ttf", 0, 12, 12, 90, false, 250, 10, 0xFF0000, kTopLeft);
    const std::string svg = dir.file("hostile.svg");
    ASSERT_TRUE(s->out(svg.c_str()));
    EXPECT_TRUE(test::runQuiet("xmllint --noout --nonet '" + svg + "'")) << svg;
    EXPECT_TRUE(test::runQuiet("rsvg-convert -o '" + dir.file("hostile.png") + "' '" + svg + "'"));
}

}  // namespace
}  // namespace pv
