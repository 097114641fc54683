// The document frame, number formats, colours and dashes, clipping,
// scaling, shadow, pictures and symbols of other surfaces.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chartlib/svg/SvgImageInfo.h"
#include "chartlib/svg/SvgNumber.h"
#include "chartlib/svg/tests/SvgTestSupport.h"

namespace pv {
namespace {

using test::SvgFixture;

// Checks the SVG writer by comparing its text with literal strings. Tests of drawing build an
// SvgFixture, call the surface through f.svg and then read either the whole text with f.document()
// or the drawn part with f.body(). Ids such as b1, b2 and g1 come from one counter that runs in
// the order things are drawn, shared with sub-surfaces made from the same surface, so an added or
// moved call shifts the ids expected further on. Other tests drive the number formatters, the
// image header readers and SvgXmlWriter directly, without a surface.
std::string coordinate(double x)
{
    char buffer[kSvgNumberBufferSize];
    formatSvgCoordinate(buffer, x);
    return buffer;
}

std::string general(double x, int precision)
{
    char buffer[kSvgNumberBufferSize];
    formatSvgGeneral(buffer, x, precision);
    return buffer;
}

// Two roundings follow each other: 1234.5678 becomes 1234.568 in thousandths, then 1234.57 in six
// digits. A half goes towards positive infinity, so -1.2345 gives -1.234, and -0.0004 gives a
// plain "0" without a minus sign.
TEST(SvgNumbers, CoordinatesRoundHalfUpToThousandthsThenSixDigits)
{
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {12.34567, "12.346"}, {-1.2345, "-1.234"}, {99.9995, "100"},     {1234.5678, "1234.57"},
        {7, "7"},             {0.5, "0.5"},        {-0.0004, "0"},       {1000000, "1e+006"},
        {10.5, "10.5"},       {-0.0006, "-0.001"}, {123456.7, "123457"}, {0.1234, "0.123"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coordinate(c.x), c.text) << c.x;
}

// Trailing zeros are dropped, as 127 / 255 = 0.49804 to four digits is written 0.498. An exponent
// that already has three digits stays as it is.
TEST(SvgNumbers, GeneralFormatPadsTheExponentToThreeDigits)
{
    EXPECT_EQ(general(1000000, 6), "1e+006");
    EXPECT_EQ(general(0.0000153787, 6), "1.53787e-005");
    EXPECT_EQ(general(12.34567, 6), "12.3457");
    EXPECT_EQ(general(127.0 / 255, 4), "0.498");
    EXPECT_EQ(general(1e123, 6), "1e+123");
}

// NaN and both infinities become "0", so an attribute still holds a valid number. 1.7e308 is
// finite, but multiplied by 1000 it would overflow to infinity, hence the separate check at the
// end.
TEST(SvgNumbers, NumbersThatAreNotFiniteNeverReachTheText)
{
    const double bad[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (double x : bad) {
        EXPECT_EQ(coordinate(x), "0");
        EXPECT_EQ(general(x, 6), "0");
    }
    // Too large for thousandths: written unrounded, never "inf".
    EXPECT_EQ(coordinate(1.7e308), "1.7e+308");
}

TEST(SvgDocument, MinimalDocumentByteForByte)
{
    // The top byte of a colour is its transparency, so 0x00FFFFFF is opaque white and the
    // background is written: a rect that carries the id, then a use that paints it. The last </g>
    // closes the group opened by kStyle.
    SvgFixture f(100, 50, 0x00FFFFFF);
    const std::string expected = test::kHeader + "<svg viewBox='0 0 100 50'" + test::kNamespaces + test::kStyle +
                                 "<rect id='b1' x='0' y='0' width='100' height='50'/>"
                                 "<use xlink:href='#b1' fill='#ffffff'/></g></svg>";
    EXPECT_EQ(f.document(), expected);
}

// Each call of document() writes the background again under a fresh id, b1 and then b2, so two
// texts from one surface do not share that id.
TEST(SvgDocument, IdsKeepGrowingAcrossDocuments)
{
    SvgFixture f;
    EXPECT_NE(f.document().find("id='b1'"), std::string::npos);
    const std::string second = f.document();
    EXPECT_EQ(second.find("id='b1'"), std::string::npos);
    EXPECT_NE(second.find("id='b2'"), std::string::npos);
}

TEST(SvgDocument, ColourAttributesWithOpacityAndClearColours)
{
    SvgFixture f;
    SvgXmlWriter w;
    // Opacity is the complement of the top byte: (255 - 0x7F) / 255 = 128 / 255 = 0.502. A wholly
    // clear colour returns false and writes nothing, which tells the caller there is nothing to
    // paint; an opaque one leaves out the opacity attribute.
    EXPECT_TRUE(f.svg->colorAttribute(w, "fill", 0x7F0000FF));
    EXPECT_EQ(w.text(), " fill='#0000ff' fill-opacity='0.502'");
    w.reset();
    EXPECT_FALSE(f.svg->colorAttribute(w, "fill", 0xFF123456));
    EXPECT_EQ(w.text(), "");
    w.reset();
    EXPECT_TRUE(f.svg->colorAttribute(w, "stroke", 0x00FF8000));
    EXPECT_EQ(w.text(), " stroke='#ff8000'");
}

TEST(SvgDocument, DashCodes)
{
    SvgFixture f;
    // The bytes are listed from the highest down as on and off lengths, and an upper half of zero
    // is left out: 0x0404 gives 4,4. With an off length of 0 no attribute is written, the line cap
    // included.
    const struct {
        int dash;
        const char* text;
    } cases[] = {
        {0x00000404, " stroke-linecap='butt' stroke-dasharray='4,4'"},
        {0x01020304, " stroke-linecap='butt' stroke-dasharray='1,2,3,4'"},
        {0x00000400, ""},
        {0x01000300, ""},  // an off length of 0
    };
    for (const auto& c : cases) {
        SvgXmlWriter w;
        f.svg->dashAttributes(w, c.dash);
        EXPECT_EQ(w.text(), c.text) << std::hex << c.dash;
    }
}

TEST(SvgDocument, ClipGroupsOpenOnlyForAPartOfTheCanvasAndCloseBeforeTheNext)
{
    // A background of 0xFF000000 is fully clear, so no rect is written and the first id is free
    // for the first clip.
    SvgFixture f(100, 50, 0xFF000000);
    // The corners are inclusive: 0 to 99 by 0 to 49 is the whole 100 x 50 canvas and opens no
    // group. 10 to 59 by 5 to 24 gives a width of 50 and a height of 20.
    f.svg->setClipRect(0, 0, 99, 49);
    f.svg->setClipRect(10, 5, 59, 24);
    f.svg->setClipRect(0, 0, 19, 49);
    const std::string doc = f.document();
    EXPECT_NE(doc.find("<defs><clipPath id='b1'><rect x='10' y='5' width='50' height='20'/></clipPath>"
                       "<clipPath id='b2'><rect x='0' y='0' width='20' height='50'/></clipPath></defs>"),
              std::string::npos);
    // The two groups stand side by side. Were the second nested in the first, the clips would
    // intersect and the new rectangle would be cut by the old one.
    EXPECT_EQ(f.body(), "<g clip-path='url(#b1)'></g><g clip-path='url(#b2)'></g>");
}

TEST(SvgDocument, NoDefsWithoutDefinitions)
{
    SvgFixture f;
    EXPECT_EQ(f.document().find("<defs>"), std::string::npos);
}

TEST(SvgDocument, ResizeScalesWhatWasDrawn)
{
    SvgFixture f(100, 50, 0xFF000000);
    // The line keeps its own coordinates, moved by 0.5 to pixel centres; the later resize wraps it
    // in a scale of 200 / 100 by 100 / 50 and puts the new size in the viewBox.
    f.svg->line(0, 0, 10, 0, 0, 1);
    f.svg->resize(200, 100);
    const std::string doc = f.document();
    EXPECT_NE(doc.find("viewBox='0 0 200 100'"), std::string::npos);
    EXPECT_EQ(f.body(), "<g transform='scale(2,2)'><line id='b1' x1='0.5' y1='0.5' x2='10.5' y2='0.5'/>"
                        "<use xlink:href='#b1' stroke='#000000'/></g>");
}

TEST(SvgDocument, DropShadowGrowsTheViewBoxAndWrapsTheDrawing)
{
    SvgFixture f(100, 50, 0xFF000000);
    // An offset of 3 with a blur of 4 reaches 1 past the left and top edges, so the drawing moves
    // by 1 and the shadow by 3 + 1 = 4. The width is then 4 + 100 + 4 = 108 and the height 4 + 50
    // + 4 = 58. The deviation is half the blur.
    f.svg->dropShadow(0x000000, 3, 3, 4, 0xFF000000);
    const std::string doc = f.document();
    EXPECT_NE(doc.find("viewBox='0 0 108 58'"), std::string::npos);
    EXPECT_NE(doc.find("<filter id='s0'><feOffset result='ofG' dx='1' dy='1'/><feOffset result='ofA' "
                       "in='SourceAlpha' dx='4' dy='4'/><feGaussianBlur result='brR' in='ofA' "
                       "stdDeviation='2'/><feBlend in='ofG' in2='brR'/></filter><g filter='url(#s0)'>" +
                       test::kStyle + "</g></g></svg>"),
              std::string::npos);
}

TEST(SvgDocument, RedShadowGetsAColourMatrix)
{
    SvgFixture f(100, 50, 0xFF000000);
    // SourceAlpha is black, so a black shadow needs no matrix. Here the last column sets red to
    // the constant 1 and the last row keeps the alpha. With a blur of 0 the matrix reads the
    // offset result directly.
    f.svg->dropShadow(0xFF0000, 2, 2, 0, 0xFF000000);
    EXPECT_NE(f.document().find("<feColorMatrix type='matrix' result='cmR' in='ofA' "
                                "values='0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0'/>"
                                "<feBlend in='ofG' in2='cmR'/>"),
              std::string::npos);
}

TEST(SvgDocument, RoundedFrameClipsTheDrawingAndPaintsTheUnderlay)
{
    SvgFixture f(100, 50, 0xFF000000);
    // Just the top left corner has a radius, so the clip path holds one arc, from (0, 10) to (10,
    // 0). The underlay is painted before the clipped group and outside it, and so shows in the cut
    // corner. The rect sits in a group without fill; the use outside that group gives it its red.
    f.svg->roundedFrame(10, 0, 0, 0, 0x00FF0000);
    const std::string doc = f.document();
    EXPECT_NE(doc.find("<g fill='none'><rect id='b1' x='0%' y='0%' width='100%' height='100%'/></g>"
                       "<use xlink:href='#b1' fill='#ff0000'/>"
                       "<clipPath id='p0'><path d='M0,50 L0,10 A10,10 0 0 1 10,0 L100,0 L100,50 L0,50'/></clipPath>" +
                       test::kStyle + "<g clip-path='url(#p0)'></g></g></svg>"),
              std::string::npos)
        << doc;
}

// Image headers made by hand: PNG IHDR, GIF screen, BMP info header and a
// JPEG with an APP0 segment before its frame header.
std::vector<unsigned char> pngHeader(uint32_t w, uint32_t h)
{
    std::vector<unsigned char> b = {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Width and then height, each high byte first: 300 is 0, 0, 1, 0x2C. The bytes end right after
    // the height, 24 in all.
    for (uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8)
            b.push_back(static_cast<unsigned char>(v >> s));
    return b;
}

TEST(SvgImages, SizeAndTypePerFormat)
{
    // GIF sizes are stored low byte first: 0x40, 0x01 is 0x0140 = 320 and 0xF0, 0x00 is 240.
    const std::vector<unsigned char> gif = {'G', 'I', 'F', '8', '9', 'a', 0x40, 0x01, 0xF0, 0x00};
    // 26 bytes are just enough to hold the four-byte width at 18 and the four-byte height at 22.
    std::vector<unsigned char> bmp(26, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    bmp[18] = 0x20;
    bmp[22] = 0x10;
    // The APP0 length of 4 counts its own two bytes. The additional 0xFF before 0xC0 is a fill
    // byte that the reader has to skip. A frame header gives the height first: 0x01E0 = 480, then
    // 0x0280 = 640.
    const std::vector<unsigned char> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xFF, 0xC0,
                                             0x00, 0x11, 0x08, 0x01, 0xE0, 0x02, 0x80, 0x03};
    // A scan marker ends the search, so the frame header after it is not used and the size stays 0
    // x 0.
    const std::vector<unsigned char> scanFirst = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0xFF, 0xC0,
                                                  0x00, 0x11, 0x08, 0x01, 0xE0, 0x02, 0x80};
    // A 0xFF 0xC0 pair inside the first segment's data is no frame header.
    const std::vector<unsigned char> ffInData = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06, 0xFF, 0xC0, 0x00, 0x00,
                                                 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x20};
    const std::vector<unsigned char> shortPng = {0x89, 'P', 'N', 'G'};
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
        int w, h;
        const char* mime;
    } cases[] = {
        {"png", pngHeader(300, 200), 300, 200, "image/png"},
        {"gif", gif, 320, 240, "image/gif"},
        {"bmp", bmp, 32, 16, "image/bmp"},
        {"jpeg", jpeg, 640, 480, "image/jpeg"},
        {"jpeg scan before frame", scanFirst, 0, 0, nullptr},
        {"jpeg marker bytes inside a segment", ffInData, 32, 16, "image/jpeg"},
        {"png cut short", shortPng, 0, 0, nullptr},
        {"unknown", {'a', 'b', 'c', 'd'}, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.bytes.size());
        SvgImageSize size = imageSize(n, c.bytes.data());
        EXPECT_EQ(size.width, c.w) << c.name;
        EXPECT_EQ(size.height, c.h) << c.name;
        // A null type means that just the 0 x 0 size is checked for that case.
        if (c.mime) {
            EXPECT_EQ(imageMimeType(n, c.bytes.data()), c.mime) << c.name;
        }
    }
}

TEST(SvgImages, LoadedJpegBecomesTheWholePicture)
{
    SvgFixture f(100, 50, 0x00FFFFFF);
    f.svg->line(0, 0, 5, 5, 0, 1);
    const std::vector<unsigned char> jpeg = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01, 0xE0, 0x02, 0x80};
    // The picture takes the place of the background and of the line drawn before, and its size
    // becomes that of the document. The file's bytes are embedded unchanged, so a bare frame
    // header is enough here.
    f.svg->loadImage(static_cast<int>(jpeg.size()), jpeg.data());
    const std::string doc = f.document();
    EXPECT_NE(doc.find("viewBox='0 0 640 480'"), std::string::npos);
    EXPECT_EQ(f.body(), "<image x='0' y='0' width='640' height='480' xlink:href='data:image/jpeg;base64," +
                            base64Text(jpeg.data(), static_cast<int>(jpeg.size())) + "'/>");
}

TEST(SvgImages, PixelsAreEmbeddedAsPng)
{
    SvgFixture f(100, 50, 0xFF000000);
    const uint32_t pixels[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0, 0xFFFFFF, 0x80FF0000};
    // The height follows from the count: 6 pixels in rows of 3 give 2 rows.
    f.svg->drawPixels(6, pixels, 3, 4, 5);
    const std::string body = f.body();
    // Comparing the start of the text is enough, since the compressed data further on depends on
    // the encoder.
    EXPECT_EQ(body.rfind("<image x='4' y='5' width='3' height='2' xlink:href='data:image/png;base64,iVBORw0KGgo", 0), 0u)
        << body;
}

TEST(SvgSymbols, ASubSurfaceDrawnTwiceGivesOneSymbolAndTwoUses)
{
    SvgFixture f(100, 50, 0xFF000000);
    DrawSVGImpl sub(*f.surface);  // id 1
    sub.setSize(20, 10, 0xFF000000);
    sub.line(0, 0, 19, 0, 0xFF0000, 1);
    f.svg->drawOnParent(&sub, 5, 6, 0);
    // Drawn after the first placement, this line does not appear in the symbol: its content is
    // settled when the surface is first placed, and the second placement refers to the same g1.
    sub.line(0, 9, 19, 9, 0xFF0000, 1);
    // The angle runs counterclockwise while SVG rotates clockwise, hence rotate(-90) about the
    // placed corner (30, 6).
    f.svg->drawOnParent(&sub, 30, 6, 90);
    // The symbol is cut to its box (clip b3), as the raster sub-surface is.
    EXPECT_NE(f.document().find("<clipPath id='b3'><rect x='0' y='0' width='20' height='10'/></clipPath>"),
              std::string::npos);
    const std::string body = f.body();
    EXPECT_EQ(body,
              "<symbol id='g1' viewBox='0 0 20 10' preserveAspectRatio='none'><g clip-path='url(#b3)'>" +
                  test::kStyle +
                  "<line id='b2' x1='0.5' y1='0.5' x2='19.5' y2='0.5'/><use xlink:href='#b2' stroke='#ff0000'/>"
                  "</g></g></symbol><use x='5' y='6' width='20' height='10' xlink:href='#g1'/>"
                  "<use x='30' y='6' width='20' height='10' xlink:href='#g1' transform='rotate(-90,30,6)'/>");
}

TEST(SvgSymbols, MergeAddsATransparencyFilterOnlyWhenTransparent)
{
    SvgFixture f(100, 50, 0xFF000000);
    DrawSVGImpl other(*f.surface);  // id 1
    other.setSize(20, 10, 0xFF000000);
    f.svg->merge(&other, 1, 2, 20, 10, 0);
    EXPECT_EQ(f.document().find("<filter"), std::string::npos);
    // 128 is a transparency, so the alpha factor is (255 - 128) / 255 = 0.498. The symbol g1 from
    // the first merge is used again.
    f.svg->merge(&other, 1, 2, 20, 10, 128);
    const std::string doc = f.document();
    EXPECT_NE(doc.find("<filter id='b3'><feColorMatrix type='matrix' "
                       "values='1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 0.498 0'/></filter>"),
              std::string::npos);
    EXPECT_NE(doc.find("<use x='1' y='2' width='20' height='10' xlink:href='#g1' filter='url(#b3)'/>"),
              std::string::npos);
}

TEST(SvgSymbols, MergeAcrossTheCanvasEdgeIsCutToTheCanvas)
{
    // The last tile of a wallpaper: 8 x 8 at (96, 46) on a 100 x 50 canvas.
    SvgFixture f(100, 50, 0xFF000000);
    DrawSVGImpl tile(*f.surface);  // id 1
    tile.setSize(8, 8, 0xFF000000);
    f.svg->merge(&tile, 88, 40, 8, 8, 0);  // inside: as before
    // 96 + 8 = 104 and 46 + 8 = 54 pass the canvas edges, so the use gets a clip group. The tile
    // before ends at 96 and 48, inside the canvas, and stays a bare use.
    f.svg->merge(&tile, 96, 46, 8, 8, 0);
    const std::string doc = f.document();
    EXPECT_NE(doc.find("<use x='88' y='40' width='8' height='8' xlink:href='#g1'/>"), std::string::npos) << doc;
    EXPECT_NE(doc.find("<clipPath id='b3'><rect x='0' y='0' width='100' height='50'/></clipPath>"),
              std::string::npos)
        << doc;
    EXPECT_NE(doc.find("<g clip-path='url(#b3)'><use x='96' y='46' width='8' height='8' xlink:href='#g1'/></g>"),
              std::string::npos)
        << doc;
}

TEST(SvgXml, TextIsEscapedAndKeptWellFormed)
{
    SvgXmlWriter w;
    w.startElement("text");
    // The control character, the lone surrogate 0xD800 and 0xFFFF are dropped, while the tab
    // stays. The pair 0xD83D, 0xDE00 becomes one character of four bytes, and the final 0 ends the
    // text.
    const char16_t text[] = {u'a', u'<', u'&', u'>', u'"', 0x01, 0x09, 0xE9, 0x20AC, 0xD83D, 0xDE00, 0xD800, u'b', 0xFFFF, 0};
    w.writeEscapedText(text);
    w.endElement();
    // The literal is split before "b" because b is a hex digit and would otherwise be read as part
    // of the \x80 escape.
    EXPECT_EQ(w.text(), "<text>a&#60;&#38;&#62;\"\t\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" "b</text>");
    w.reset();
    w.startElement("tspan");
    // Attribute values stand in single quotes, so quotes are escaped here although element text
    // leaves the double quote alone. No endElement() is called: text() closes what is still open.
    w.escapedAttribute("style", "font:13px O'Brien <Sans> & \"x\";\x01");
    EXPECT_EQ(w.text(), "<tspan style='font:13px O&#39;Brien &#60;Sans&#62; &#38; &#34;x&#34;;'/>");
    w.reset();
    w.startElement("tspan");
    // Latin-1 bytes, a cut sequence, an overlong "/" and an encoded
    // surrogate are dropped; well-formed UTF-8 stays.
    w.escapedAttribute("style", "Caf\xE9 \xC3\xA9 \xE2\x82 \xC0\xAF \xED\xA0\x80 \xF0\x9F\x98\x80");
    // The four spaces in a row are those that stood around the three dropped sequences; the spaces
    // themselves are kept.
    EXPECT_EQ(w.text(), "<tspan style='Caf \xC3\xA9    \xF0\x9F\x98\x80'/>");
}

// Zone colours inside zone colours open a group per level: the writer
// keeps as many elements open as the document nests.
TEST(SvgXml, ElementsNestAsDeepAsTheDocumentDoes)
{
    SvgXmlWriter w;
    std::string opened, closed;
    for (int i = 0; i < 40; ++i) {
        const std::string_view name = i % 2 ? "g" : "a";
        w.startElement(name);
        opened += "<" + std::string(name) + (i < 39 ? ">" : "");
        // End tags go in at the front, so the innermost element closes first. The last one has no
        // content and ends with "/>".
        closed.insert(0, i < 39 ? "</" + std::string(name) + ">" : "/>");
    }
    EXPECT_EQ(w.text(), opened + closed);
}

// A part taken back leaves the text and the open elements as they were,
// the start tag before it open again for attributes.
TEST(SvgXml, RollbackTakesBackAPartWritten)
{
    SvgXmlWriter w;
    w.startElement("g");
    // The mark is taken while the start tag of the outer g can still take attributes. The nested
    // element finishes that tag, so cutting the text back is not enough: the writer must also
    // restore this state for the fill to be accepted.
    const SvgXmlWriter::Mark start = w.mark();
    w.startElement("g");
    w.attribute("clip-path", "url(#ucp1)");
    w.startElement("use");
    w.endElement();
    w.endElement();
    w.rollback(start);
    w.attribute("fill", "none");
    EXPECT_EQ(w.text(), "<g fill='none'/>");
    w.reset();
    w.startElement("g");
    w.startElement("use");
    w.endElement();
    // Here the start tag of g is already finished and a child written. The rollback keeps that
    // child and leaves g open for text() to close.
    const SvgXmlWriter::Mark after = w.mark();
    w.startElement("use");
    w.endElement();
    w.rollback(after);
    EXPECT_EQ(w.text(), "<g><use/></g>");
}

}  // namespace
}  // namespace pv
