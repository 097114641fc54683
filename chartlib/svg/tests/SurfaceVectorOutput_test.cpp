// The surface's hand-offs to its SVG twin and its SVG outputs, checked as
// text and with independent tools (xmllint, rsvg-convert, gzip).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "chartlib/draw/brush/TransformableGradient.h"
#include "chartlib/draw/surface/ColorBrush.h"
#include "chartlib/draw/surface/EffectCodes.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"
#include "chartlib/svg/SvgText.h"
#include "chartlib/svg/tests/SvgTestSupport.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv {
namespace {

using test::kClear;
using test::VectorSurface;

using testing::kBlack;
using testing::kRed;
using testing::kWhite;

using test::vectorSurface;

using test::documentOf;

std::string bodyOf(const std::string& doc)
{
    const std::size_t at = doc.find(test::kStyle);
    return doc.substr(at + test::kStyle.size(), doc.size() - at - test::kStyle.size() - 10);
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Scratch = test::ScratchDir;

TEST(SurfaceVectorOutput, OffUntilEnabledAndThenRecordsTheDrawing)
{
    VectorSurface plain(createDrawArea());
    EXPECT_FALSE(plain->isVectorOutputEnabled());
    VectorSurface s = vectorSurface(100, 50, kWhite);
    EXPECT_TRUE(s->isVectorOutputEnabled());
    s->line(10, 20, 30, 20, kBlack, 1);
    s->line(10, 20, 30, 20, kClear, 1);     // clear: nothing
    s->line(-10, -5, -1, -20, kBlack, 1);  // wholly outside: nothing
    s->line(0, 0, 10, 0, kRed, 0);         // too thin: nothing
    EXPECT_EQ(bodyOf(documentOf(*s)), "<rect id='b2' x='0' y='0' width='100' height='50'/><use xlink:href='#b2' fill='#ffffff'/>"
                                   "<line id='b1' x1='10.5' y1='20.5' x2='30.5' y2='20.5'/><use xlink:href='#b1' stroke='#000000'/>");
    // The raster is painted as well.
    EXPECT_EQ(s->getPixel(20, 20) & 0xFFFFFF, 0u);
}

// Plain shapes are recorded too: a chart drawn without anti-aliasing keeps
// its shapes in the SVG.
TEST(SurfaceVectorOutput, AntiAliasedAndPlainShapesAreRecorded)
{
    VectorSurface s = vectorSurface(100, 50, kClear);
    const double xs[3] = {10, 40, 10}, ys[3] = {10, 10, 40};
    s->polygon(3, xs, 3, ys, kBlack, kRed);
    EXPECT_EQ(bodyOf(documentOf(*s)), "<path id='b1' stroke-linecap='butt' d='M10.5,40.5 L10.5,10.5 L40.5,10.5 L10.5,40.5 Z'/>"
                                   "<use xlink:href='#b1' fill='#ff0000' stroke='#000000'/>");
    VectorSurface p = vectorSurface(100, 50, kClear);
    p->setAntiAlias(false, kAutoAntiAlias);
    p->polygon(3, xs, 3, ys, kBlack, kRed);
    EXPECT_EQ(bodyOf(documentOf(*p)), "<path id='b1' stroke-linecap='butt' d='M10.5,40.5 L10.5,10.5 L40.5,10.5 L10.5,40.5 Z'/>"
                                   "<use xlink:href='#b1' fill='#ff0000' stroke='#000000'/>");
}

TEST(SurfaceVectorOutput, DynamicColoursPaintThroughTheirServers)
{
    VectorSurface s = vectorSurface(100, 50, kClear);
    const uint32_t gradient = s->linearGradientColor(0, 0, 99, 0, kRed, kBlack, false);
    s->rect(10, 10, 20, 20, gradient, gradient, 0);
    const std::string doc = documentOf(*s);
    EXPECT_NE(doc.find("<defs><linearGradient id='b1' x1='0.5' y1='0.5' x2='99.5' y2='0.5'"), std::string::npos) << doc;
    EXPECT_NE(doc.find("<use xlink:href='#b2' fill='url(#b1)'/>"), std::string::npos) << doc;
}

TEST(SurfaceVectorOutput, DeclaredMetalColourPaintsTheShadingBeneathItsTexture)
{
    VectorSurface s = vectorSurface(100, 50, kClear);
    const uint32_t gold = metalColor(0xFFEE44, 0) | 2u << 18;
    constexpr uint32_t kChartCode = 0xFFFE1234;
    s->declareMetalColor(kChartCode, gold);
    s->vectorOutput()->rect(10, 10, 20, 20, 0, 0, 0, 0, kClear, kClear, kClear, kClear, kChartCode);
    // The shading of a plain gold is a repeating gradient over the canvas.
    const std::string doc = documentOf(*s);
    EXPECT_NE(doc.find("<defs><linearGradient id='b1' "), std::string::npos) << doc;
    EXPECT_NE(doc.find("spreadMethod='repeat'"), std::string::npos) << doc;
    EXPECT_NE(bodyOf(doc).find("<use xlink:href='#b3' fill='url(#b1)'/>"), std::string::npos) << doc;
    // Not a metal code, or no vector output: nothing is declared.
    VectorSurface plain(createDrawArea());
    plain->declareMetalColor(kChartCode, gold);
    s->declareMetalColor(kChartCode + 1, kRed);
    EXPECT_EQ(static_cast<DrawSVGImpl*>(s->vectorOutput())->findBrush(kChartCode + 1), nullptr);
}

// The colour scale of a surface chart: red everywhere in pixels; in vector
// output a gradient seen through its mapping.
ColorBrush* surfaceColours() { return new test::AlongXScale(1, 10, [](double) { return kRed; }); }

// Brightness brushes, each over the one before, down to a brush of their
// own colours: the pixels follow such a chain through twenty brushes and
// leave a deeper one clear, and the vector copy paints the shape exactly
// when the pixels do.
TEST(SurfaceVectorOutput, ChainsOfBrushesAreDrawnInBothOutputsOrInNeither)
{
    const uint32_t stripes[] = {kRed, kBlack};
    for (const bool scale : {false, true})
        for (const int brushes : {19, 20, 21}) {
            VectorSurface s = vectorSurface(60, 40, kClear);
            uint32_t code = scale ? s->transformedZColor(surfaceColours()) : s->patternColor(stripes, 2, 1);
            for (int i = 1; i < brushes; ++i) code = s->adjustBrightness(code, 0.9);
            s->rect(10, 10, 50, 30, kClear, code, 0);
            const bool drawn = s->getPixel(30, 20) >> 24 != 0xFF && s->getPixel(31, 20) >> 24 != 0xFF;
            const std::string body = bodyOf(documentOf(*s));
            EXPECT_EQ(drawn, brushes <= 20) << brushes << " brushes, scale " << scale;
            EXPECT_EQ(body.find("<use") != std::string::npos, drawn) << brushes << " brushes, scale " << scale << ": " << body;
        }
}

// The faces of a mesh in one colour that needs definitions of its own (a
// brightness over a colour that lets the canvas show goes through filters
// and masks): the colour's definitions are written once, however many
// faces there are; each face adds only its own geometry and light.
TEST(SurfaceVectorOutput, MeshFacesInOneColourShareItsDefinitions)
{
    const auto document = [](int faces) {
        VectorSurface s = vectorSurface(200, 40, kWhite);
        const uint32_t colour =
            s->adjustBrightness(s->linearGradientColor(0, 0, 199, 0, 0x80FF0000u, 0x800000FFu, false), 0.8);
        s->vectorOutput()->beginMesh();
        for (int i = 0; i < faces; ++i)
            s->triangle(10.0 * i, 5, 1, 10.0 * i + 9, 5, 1.2, 10.0 * i, 30, 0.8, colour);
        s->vectorOutput()->endMesh();
        return documentOf(*s);
    };
    const std::string one = document(1), eight = document(8);
    EXPECT_EQ(test::elementCount(eight, "filter"), test::elementCount(one, "filter")) << eight;
    EXPECT_GT(test::elementCount(one, "filter"), 0) << one;
    // A mask of each face's own paint, one more over the canvas.
    EXPECT_EQ(test::elementCount(eight, "mask") - test::elementCount(one, "mask"), 7) << eight;
}

TEST(SurfaceVectorOutput, SubSurfaceBecomesASymbolPlacedOnTheParent)
{
    VectorSurface s = vectorSurface(100, 50, kClear);
    DrawArea* sub = s->createSubArea(20, 10);
    sub->line(0, 0, 19, 9, kRed, 1);
    sub->drawOnParent(30, 5, 0);
    sub->drawOnParent(60, 5, 90);
    sub->destroy();
    const std::string body = bodyOf(documentOf(*s));
    EXPECT_EQ(body.find("<symbol id='g1' viewBox='0 0 20 10'"), 0u) << body;
    EXPECT_NE(body.find("<use x='30' y='5' width='20' height='10' xlink:href='#g1'/>"), std::string::npos) << body;
    EXPECT_NE(body.find("<use x='60' y='25' width='20' height='10' xlink:href='#g1' transform='rotate(-90,60,25)'/>"),
              std::string::npos)
        << body;
}

// A sub-surface holds only its own box: a background drawn beyond it (as a
// turned text block's is) shows inside the turned box alone, in the raster
// and in rsvg's rendering of the SVG alike.
TEST(SurfaceVectorOutput, TurnedSubSurfaceIsCutToItsBoxAsInTheRaster)
{
    constexpr uint32_t kYellow = 0xFFF0C0;
    Scratch dir;
    VectorSurface s = vectorSurface(200, 150, kWhite);
    DrawArea* sub = s->createSubArea(60, 30);
    sub->rect(-20, -20, 119, 89, kYellow, kYellow);
    sub->drawOnParent(70, 60, 20);
    sub->destroy();
    const std::string png = dir.file("turned.png"), svg = dir.file("turned.svg");
    ASSERT_TRUE(s->out(png.c_str()));
    ASSERT_TRUE(s->out(svg.c_str()));
    ASSERT_TRUE(test::runQuiet("rsvg-convert -b white -o '" + dir.file("rsvg.png") + "' '" + svg + "'"));
    auto yellowPixels = [&](const std::string& path) {
        const std::string pnm = path + ".pnm";
        EXPECT_TRUE(test::run("pngtopam '" + path + "' > '" + pnm + "'"));
        const test::DecodedImage image = test::readPnm(pnm);
        int count = 0;
        for (uint32_t p : image.pixels)
            count += (p >> 16 & 0xFF) > 0xF0 && (p >> 8 & 0xFF) > 0xD0 && (p & 0xFF) < 0xE0;
        return count;
    };
    const int raster = yellowPixels(png), rendered = yellowPixels(dir.file("rsvg.png"));
    EXPECT_NEAR(raster, 60 * 30, 60);  // the box, turned
    EXPECT_NEAR(rendered, raster, 60) << svg;
}

TEST(SurfaceVectorOutput, WithoutVectorOutputTheSvgEmbedsThePixels)
{
    resetSvgIdCounterForTesting(0);
    VectorSurface s(createDrawArea());
    s->setSize(4, 3, kWhite);
    const std::string doc = documentOf(*s);
    EXPECT_EQ(doc.rfind(test::kHeader + "<svg viewBox='0 0 4 3'" + test::kNamespaces + test::kStyle +
                            "<image x='0' y='0' width='4' height='3' xlink:href='data:image/png;base64,iVBOR",
                        0),
              0u)
        << doc;
    EXPECT_EQ(doc.substr(doc.size() - 13), "'/></g></svg>");
}

TEST(SurfaceVectorOutput, LoadedFileIsEmbeddedAsItIs)
{
    Scratch dir;
    VectorSurface src(createDrawArea());
    src->setSize(64, 48, kRed);
    ASSERT_TRUE(src->outJPG(dir.file("p.jpg").c_str(), 80));
    VectorSurface s = vectorSurface(10, 10, kWhite);
    ASSERT_TRUE(s->loadJPG(dir.file("p.jpg").c_str()));
    const std::string doc = documentOf(*s);
    EXPECT_NE(doc.find("<svg viewBox='0 0 64 48'"), std::string::npos);
    EXPECT_NE(doc.find("<image x='0' y='0' width='64' height='48' xlink:href='data:image/jpeg;base64,/9j/"), std::string::npos);
}

TEST(SurfaceVectorOutput, OutPicksSvgAndGzipByExtension)
{
    Scratch dir;
    VectorSurface s = vectorSurface(60, 40, kWhite);
    s->line(1, 30, 50, 30, kRed, 2);
    const std::string svg = dir.file("chart.SVG"), svgz = dir.file("chart.svgz");
    ASSERT_TRUE(s->out(svg.c_str()));
    ASSERT_TRUE(s->out(svgz.c_str()));
    EXPECT_EQ(readAll(svg).rfind("<?xml", 0), 0u);
    const std::string packed = readAll(svgz);
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1F);
    EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8B);
    EXPECT_TRUE(test::runQuiet("gzip -t '" + svgz + "'"));
    EXPECT_TRUE(test::runQuiet("gzip -dc '" + svgz + "' > '" + dir.file("unpacked.svg") + "'"));
    // Ids differ between the two writes (the background takes a fresh one).
    const std::string unpacked = readAll(dir.file("unpacked.svg"));
    EXPECT_EQ(unpacked.rfind("<?xml", 0), 0u);
    EXPECT_NE(unpacked.find("d='M1,29 L51,29 L51,31 L1,31 Z'"), std::string::npos);
}

TEST(SurfaceVectorOutput, FailedWriteReportsFailure)
{
    VectorSurface s = vectorSurface(10, 10, kWhite);
    EXPECT_FALSE(s->outSVG("/no/such/folder/x.svg", nullptr));
    EXPECT_FALSE(s->out("/no/such/folder/x.svgz"));
    // A full device drops bytes on close or flush.
    if (std::FILE* full = std::fopen("/dev/full", "wb")) {
        std::fclose(full);
        s->line(0, 0, 9, 9, kBlack, 1);
        EXPECT_FALSE(s->outSVG("/dev/full", nullptr));
    }
}

// Every feature the writer has, written as SVG and SVGZ, read back by
// independent tools: well-formed XML, and a picture rsvg can render.
TEST(SurfaceVectorOutput, DocumentsAreWellFormedAndRender)
{
    Scratch dir;
    VectorSurface s = vectorSurface(300, 200, kWhite);
    s->setClipRect(5, 5, 294, 194);
    s->line(0, 0, 299, 199, kBlack, 1);
    s->joinedLine(10, 10, 50, 20, kRed, 3);
    s->joinedLine(50, 20, 90, 10, kRed, 3);
    const int stops[] = {0, int(kRed), 128, int(kClear), 256, 0x0000FF};
    const uint32_t g = s->linearGradientColor2(0, 0, 100, 0, stops, 6, false);
    s->roundRect(20, 40, 120, 100, 8, 8, 8, 8, kBlack, g, 0);
    s->circle(200, 80, 40, 30, kBlack, s->radialGradientColor(200, 80, 40, 30, kWhite, kRed, false));
    s->sector(200, 150, 30, 30, 30, 300, kRed, s->dashLineColor(kBlack, 0x0303));
    const double xs[3] = {150, 290, 200}, ys[3] = {190, 180, 120};
    s->triangle(xs[0], ys[0], 0.3, xs[1], ys[1], 1.0, xs[2], ys[2], 2.0, 0x3366CC);
    s->fillPolygon(3, xs, 3, ys, 0x80008000);
    s->roundedFrame(10, 10, 10, 10, 0xC0C0C0);
    const uint32_t pixels[4] = {kRed, kWhite, kWhite, kRed};
    s->drawPixels(4, pixels, 2, 280, 5);
    s->rect(250, 20, 290, 60, 0, s->patternColor(pixels, 4, 2, 0, 0), 0);
    // Text with characters that would break XML if written as they are.
    SvgFontInfo face{"Liberation Sans", 14, true, false};
    const char16_t text[] = {u'p', u'H', u' ', u'<', u'&', u'>', u'"', u'\'', 0x01, 0xD800, 0x00B0, u'C'};
    SvgGlyphItem glyphs[12];
    for (int i = 0; i < 12; ++i)
        glyphs[i] = {text[i], &face, i < 3 ? kRed : 0xFFFFFFFF, 8.0 * i, 0, 0, 0};
    s->vectorOutput()->drawGlyphs(glyphs, 0, 12, 20, 190, kBlack);
    const std::string svg = dir.file("tour.svg"), svgz = dir.file("tour.svgz");
    ASSERT_TRUE(s->out(svg.c_str()));
    ASSERT_TRUE(s->out(svgz.c_str()));
    EXPECT_TRUE(test::runQuiet("xmllint --noout --nonet '" + svg + "'")) << svg;
    EXPECT_TRUE(test::runQuiet("rsvg-convert -o '" + dir.file("tour.png") + "' '" + svg + "'"));
    if (const char* keep = std::getenv("PV_KEEP_SVG_TOUR"))
        test::runQuiet("cp '" + svg + "' '" + dir.file("tour.png") + "' '" + keep + "'");
    EXPECT_TRUE(test::runQuiet("gzip -t '" + svgz + "'"));
    EXPECT_TRUE(test::runQuiet("gzip -dc '" + svgz + "' | xmllint --noout --nonet -"));
    EXPECT_TRUE(test::runQuiet("gzip -dc '" + svgz + "' > '" + dir.file("z.svg") + "' && rsvg-convert -o '" +
                               dir.file("z.png") + "' '" + dir.file("z.svg") + "'"));
}

}  // namespace
}  // namespace pv
