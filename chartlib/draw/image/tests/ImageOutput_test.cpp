// Every output format is checked with an independent decoder, and every
// loadable format is read back.
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/engine/Engine.h"
#include "chartlib/draw/image/OutputPalette.h"
#include "chartlib/draw/testsupport/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace pv {
namespace {

using test::DecodedImage;
using test::newSurface;
using test::readPnm;
using test::run;
using test::ScratchDir;
using test::SurfacePtr;

// 12 x 10 with 5 colours.
SurfacePtr fewColours() {
    // The first matching condition wins. Later tests count on cell (0, 0) being red and (1, 0)
    // white, and on five colours, which need more than 2 bits an index.
    SurfacePtr s = newSurface(12, 10, 0x00FFFFFF);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            s->pixel(x, y, (x + y) % 5 == 0 ? 0x00FF0000 : (x * y) % 7 == 1 ? 0x000000FF
                                               : y == 3 ? 0x00123456 : x == 4 ? 0x00000000 : 0x00FFFFFF);
    return s;
}

// 40 x 30 with more than 256 colours.
SurfacePtr manyColours() {
    // Red and green steps give each cell its own pair, so all 1200 cells differ in colour and no
    // 256-entry palette can hold them exactly.
    SurfacePtr s = newSurface(40, 30, 0x00FFFFFF);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            s->pixel(x, y, uint32_t(x * 6) << 16 | uint32_t(y * 8) << 8 | uint32_t((x * y) & 0xFF));
    return s;
}

// The default mask drops the top byte, so transparency is not compared. A failed ASSERT leaves
// only this helper, not the calling test.
void expectSamePixels(const DrawAreaImpl& s, const DecodedImage& d, uint32_t mask = 0xFFFFFF) {
    ASSERT_TRUE(d.ok());
    ASSERT_EQ(d.width, s.getWidth());
    ASSERT_EQ(d.height, s.getHeight());
    // Only the first three differences are printed, but the counter runs on, so the final check
    // reports the full number.
    int mismatches = 0;
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            if ((d.at(x, y) & mask) != (s.getPixel(x, y) & mask) && mismatches++ < 3)
                ADD_FAILURE() << "pixel " << x << "," << y << ": decoded " << std::hex << d.at(x, y)
                              << " surface " << s.getPixel(x, y);
    EXPECT_EQ(mismatches, 0);
}

// The extension selects the writer through out(), and manyColours decides whether an exact palette
// is possible, which separates the palette cases from the RGB ones.
struct LosslessCase {
    const char* name;
    const char* extension;
    const char* toPnm;  // command prefix that writes PNM to stdout
    bool manyColours;
    bool interlace = false;
};

class LosslessOutput : public ::testing::TestWithParam<LosslessCase> {};

TEST_P(LosslessOutput, IndependentDecoderSeesTheSurfacePixels) {
    const LosslessCase& c = GetParam();
    ScratchDir dir;
    SurfacePtr s = c.manyColours ? manyColours() : fewColours();
    // Set on every case, so the plain ones state explicitly that they are not interlaced.
    s->setInterlace(c.interlace);
    std::string path = dir.file(std::string("image") + c.extension);
    ASSERT_TRUE(s->out(path.c_str()));
    std::string pnm = dir.file("decoded.pnm");
    // The decoder is a separate program, so an error shared by this library's own writer and
    // reader cannot cancel out.
    ASSERT_TRUE(run(std::string(c.toPnm) + " '" + path + "' > '" + pnm + "'")) << c.toPnm;
    expectSamePixels(*s, readPnm(pnm));
}

// The last argument names each test after its case; gtest needs these names to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Formats, LosslessOutput,
    ::testing::Values(LosslessCase{"PalettePng", ".png", "pngtopam", false},
                    LosslessCase{"RgbPng", ".png", "pngtopam", true},
                    LosslessCase{"Adam7PalettePng", ".png", "pngtopam", false, true},
                    LosslessCase{"Adam7RgbPng", ".png", "pngtopam", true, true},
                    LosslessCase{"InterlacedGif", ".gif", "giftopnm", false, true},
                    LosslessCase{"Gif", ".gif", "giftopnm", false},
                    LosslessCase{"PaletteBmp", ".bmp", "bmptopnm", false},
                    LosslessCase{"RgbBmp", ".bmp", "bmptopnm", true}),
    [](const ::testing::TestParamInfo<LosslessCase>& info) { return info.param.name; });

TEST(ImageOutput, PngPassesPngcheckAndHasTheRightLayout) {
    ScratchDir dir;
    struct Case {
        SurfacePtr surface;
        uint32_t transparent;
        int bitDepth, colourType;
        bool trns;
    };
    // Five colours do not fit in 2 bits, and PNG has no 3-bit depth, so their palette images use
    // 4. Colour type 3 is palette, 2 is RGB and 6 is RGB with alpha.
    Case cases[] = {
        {newSurface(1, 1, 0x00FFFFFF), kNoTransparentColor, 1, 3, false},  // palette, 1 bit
        {fewColours(), kNoTransparentColor, 4, 3, false},
        {fewColours(), 0x00FF0000, 4, 3, true},                            // palette with tRNS
        {manyColours(), kNoTransparentColor, 8, 2, false},                 // RGB
        {manyColours(), kAlphaTransparentColor, 8, 6, false},              // RGBA
    };
    for (Case& c : cases) {
        c.surface->setTransparentColor(c.transparent);
        std::string path = dir.file("check.png");
        ASSERT_TRUE(c.surface->outPNG(path.c_str()));
        EXPECT_TRUE(run("pngcheck -v '" + path + "'"));
        std::vector<uint8_t> bytes = test::readFile(path);
        // The signature takes 8 bytes and the IHDR chunk 8 + 13 + 4, so 33 bytes cover both. Width
        // and height end at byte 24, where the bit depth and then the colour type follow.
        ASSERT_GT(bytes.size(), 33u);
        EXPECT_EQ(bytes[24], c.bitDepth);
        EXPECT_EQ(bytes[25], c.colourType);
        std::string text(bytes.begin(), bytes.end());
        EXPECT_EQ(text.find("tRNS") != std::string::npos, c.trns);
    }
}

TEST(ImageOutput, TrueColourPngWithTransparentColourWritesTrns) {
    ScratchDir dir;
    SurfacePtr s = manyColours();
    s->setPaletteMode(kNoPalette);
    // Colours are unique in this picture, so only cell (3, 2), 0x121006, becomes transparent; its
    // neighbour (4, 2) is 0x181008 and must come back unchanged.
    s->setTransparentColor(s->getPixel(3, 2));
    std::string path = dir.file("rgb-trns.png");
    ASSERT_TRUE(s->outPNG(path.c_str()));
    EXPECT_TRUE(run("pngcheck -v '" + path + "'"));
    std::vector<uint8_t> bytes = test::readFile(path);
    // Type 2 shows that the transparency did not push the writer into a palette or a full alpha
    // channel.
    EXPECT_EQ(bytes[25], 2);
    // netpbm leaves a true-colour tRNS aside; libpng expands it to alpha.
    SurfacePtr back = newSurface(1, 1, 0);
    ASSERT_TRUE(back->loadPNG(path.c_str()));
    EXPECT_EQ(back->getPixel(3, 2), 0xFF000000u);
    EXPECT_EQ(back->getPixel(4, 2), s->getPixel(4, 2));
}

TEST(ImageOutput, PngAlphaCarriesTransparency) {
    ScratchDir dir;
    SurfacePtr s = newSurface(4, 2, 0x00FFFFFF);
    // The top byte of a cell is transparency, the reverse of PNG alpha: 0 is opaque and 0xFF is
    // clear. The samples cover both ends and values between. The temporary vector lives until the
    // call returns.
    s->setPixels(8, std::vector<uint32_t>{0x00FF0000, 0x8000FF00, 0xFF000000, 0x400000FF,
                                          0x00000000, 0x00FFFFFF, 0x10203040, 0xFE010203}.data(), 4);
    s->setTransparentColor(kAlphaTransparentColor);
    std::string path = dir.file("alpha.png");
    ASSERT_TRUE(s->outPNG(path.c_str()));
    ASSERT_TRUE(run("pngtopam -alphapam '" + path + "' > '" + dir.file("a.pam") + "'"));
    DecodedImage d = readPnm(dir.file("a.pam"));
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.at(2, 0) >> 24, 0xFFu);  // fully transparent pixel: alpha 0
    for (int i = 0; i < 8; ++i) {
        uint32_t p = s->getPixel(i % 4, i / 4);
        // For the fully clear cell only the transparency is compared with netpbm's result; its
        // colour bytes are left out.
        if (p != 0xFF000000u) {
            EXPECT_EQ(d.at(i % 4, i / 4), p) << i;
        }
    }
    // Read back through libpng: identical cells.
    SurfacePtr back = newSurface(1, 1, 0);
    ASSERT_TRUE(back->loadPNG(path.c_str()));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(back->getPixel(i % 4, i / 4), s->getPixel(i % 4, i / 4)) << i;
}

TEST(ImageOutput, PaletteWithTransparentColourWritesTrns) {
    ScratchDir dir;
    SurfacePtr s = fewColours();
    s->setTransparentColor(0x00FF0000);
    std::string path = dir.file("t.png");
    ASSERT_TRUE(s->outPNG(path.c_str()));
    EXPECT_TRUE(run("pngcheck -v '" + path + "'"));
    ASSERT_TRUE(run("pngtopam -alphapam '" + path + "' > '" + dir.file("t.pam") + "'"));
    DecodedImage d = readPnm(dir.file("t.pam"));
    ASSERT_TRUE(d.ok());
    // Netpbm keeps the palette colour beside the transparency, so red is still visible here,
    // unlike the 0xFF000000 that loadPNG gives for a transparent cell.
    EXPECT_EQ(d.at(0, 0), 0xFFFF0000u);  // red is the transparent colour
    EXPECT_EQ(d.at(1, 0) >> 24, 0u);
}

// Averages the squared error over the three colour channels and puts it on a decibel scale. A
// limit of 35 dB means a mean squared error under about 20.6, or roughly 4.5 levels a channel. The
// surface must be at least as large as the decoded image.
double psnr(const DrawAreaImpl& s, const DecodedImage& d) {
    double sum = 0;
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            for (int shift = 0; shift <= 16; shift += 8) {
                // Both values become double before the subtraction, since an unsigned difference
                // would wrap round below zero.
                double e = double((d.at(x, y) >> shift) & 0xFF) - double((s.getPixel(x, y) >> shift) & 0xFF);
                sum += e * e;
            }
    double mse = sum / (3.0 * d.width * d.height);
    // Identical images have no error to divide by, so they get a fixed high score.
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

TEST(ImageOutput, JpegDecodesWithDjpegAbove35Decibels) {
    ScratchDir dir;
    for (bool progressive : {false, true}) {
        // A smooth gradient with a dark anti-aliased curve. (Saturated
        // one-pixel colour lines measure the library's default 4:2:0 chroma
        // subsampling instead: about 30-34 dB, the same as other encoders.)
        SurfacePtr s = newSurface(200, 150, 0x00FFFFFF);
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x)
                s->pixel(x, y, uint32_t(60 + x / 2) << 16 | uint32_t(90 + y) << 8 | uint32_t(200 - x / 4));
        for (int x = 0; x < 200; ++x) {
            // The curve stays between rows 35 and 115, so the row below it is still on the
            // surface. The two weights add up to 1: y = 75.25 passes 0.75 for row 75 and 0.25 for
            // row 76.
            double y = 75 + 40 * std::sin(x / 17.0);
            s->blendPixel(x, int(y), 0x00202020, 1 - (y - int(y)));
            s->blendPixel(x, int(y) + 1, 0x00202020, y - int(y));
        }
        s->resolvePixels();
        s->setInterlace(progressive);
        std::string path = dir.file("chart.Jpeg");
        ASSERT_TRUE(s->out(path.c_str()));
        ASSERT_TRUE(run("djpeg -pnm '" + path + "' > '" + dir.file("j.ppm") + "'"));
        DecodedImage d = readPnm(dir.file("j.ppm"));
        ASSERT_EQ(d.width, 200);
        EXPECT_GT(psnr(*s, d), 35.0) << progressive;

        SurfacePtr back = newSurface(1, 1, 0);
        // The flag starts out opposite to the file's, so the last check passes only if the load
        // really sets it.
        back->setInterlace(!progressive);
        ASSERT_TRUE(back->loadJPG(path.c_str()));
        ASSERT_EQ(back->getWidth(), 200);
        ASSERT_EQ(back->getHeight(), 150);
        EXPECT_EQ(back->getPixel(10, 10) >> 24, 0u);
        // The JPEG load takes over the progressive flag: written again, the
        // file is progressive exactly when the source was.
        const MemBlock again = back->outJPGMem(80);
        ASSERT_NE(again.data, nullptr);
        // The length is given explicitly because JPEG data contains zero bytes. FF C2 is the
        // marker that starts a progressive frame; inside coded image data an FF byte is followed
        // by a zero or a restart marker, so the pair does not turn up there by chance.
        std::string bytes(reinterpret_cast<const char*>(again.data), size_t(again.length));
        EXPECT_EQ(bytes.find("\xFF\xC2") != std::string::npos, progressive);
    }
}

TEST(ImageOutput, JpegQualityChangesTheSizeAndMinusOneIsTheDefault) {
    SurfacePtr s = newSurface(120, 90, 0x00FFFFFF);
    test::paintChartLike(*s);
    s->resolvePixels();
    // Only the lengths are kept, since each output writes into the same surface stream and the
    // earlier bytes do not survive.
    int low = s->outJPGMem(10).length;
    int high = s->outJPGMem(95).length;
    int byDefault = s->outJPGMem(-1).length;
    int at75 = s->outJPGMem(75).length;
    EXPECT_LT(low, high);
    EXPECT_EQ(byDefault, at75);  // the library's default quality is 75
}

TEST(ImageOutput, GifDecodesWithGiflibToo) {
    ScratchDir dir;
    SurfacePtr s = fewColours();
    std::string path = dir.file("few.gif");
    ASSERT_TRUE(s->outGIF(path.c_str()));
    EXPECT_TRUE(run("giftext '" + path + "'"));
    // With -1 the tool writes one file of plain RGB triples without a header, so 12 * 10 pixels
    // make exactly 360 bytes.
    ASSERT_TRUE(run("gif2rgb -1 -o '" + dir.file("rgb") + "' '" + path + "'"));
    std::vector<uint8_t> rgb = test::readFile(dir.file("rgb"));
    ASSERT_EQ(rgb.size(), size_t(12 * 10 * 3));
    for (int i = 0; i < 120; ++i) {
        uint32_t c = uint32_t(rgb[3 * size_t(i)]) << 16 | uint32_t(rgb[3 * size_t(i) + 1]) << 8 | rgb[3 * size_t(i) + 2];
        EXPECT_EQ(c, s->getPixel(i % 12, i / 12)) << i;
    }
}

TEST(ImageOutput, QuantizedGifMatchesBetweenDecoders) {
    ScratchDir dir;
    SurfacePtr s = newSurface(160, 120, 0x00FFFFFF);
    test::paintChartLike(*s);
    s->resolvePixels();
    // Reducing the colours changes the pixels, so the file is not compared with the surface it
    // came from; instead the library's reader and netpbm must agree on it.
    for (int dither : {kQuantize, kOrderedDither, kErrorDiffusion}) {
        s->setDitherMethod(dither);
        // Interlacing goes with one of the three methods, so both row orders are read.
        s->setInterlace(dither == kOrderedDither);
        std::string path = dir.file("q.gif");
        ASSERT_TRUE(s->outGIF(path.c_str()));
        ASSERT_TRUE(run("giftopnm '" + path + "' > '" + dir.file("q.ppm") + "'"));
        SurfacePtr back = newSurface(1, 1, 0);
        ASSERT_TRUE(back->loadGIF(path.c_str()));
        expectSamePixels(*back, readPnm(dir.file("q.ppm")));
    }
}

TEST(ImageOutput, WbmpDecodesWithNetpbm) {
    ScratchDir dir;
    // A width of 19 is not a multiple of 8: each row takes 3 bytes with 5 spare bits, which tests
    // the padding. The picture is pure black and white, so one bit a pixel loses nothing.
    SurfacePtr s = newSurface(19, 7, 0x00FFFFFF);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 19; ++x)
            if ((x * 3 + y) % 4 == 0)
                s->pixel(x, y, 0x00000000);
    std::string path = dir.file("bw.wbmp");
    ASSERT_TRUE(s->out(path.c_str()));
    ASSERT_TRUE(run("wbmptopbm '" + path + "' > '" + dir.file("bw.pbm") + "'"));
    expectSamePixels(*s, readPnm(dir.file("bw.pbm")));
}

// Written and loaded back: same size, same pixels for the lossless formats.
TEST(ImageOutput, RoundTripsKeepSizeAndPixels) {
    ScratchDir dir;
    struct Case {
        const char* name;
        SurfacePtr surface;
    };
    Case cases[] = {{"few.gif", fewColours()}, {"few.png", fewColours()}, {"many.png", manyColours()},
                    {"few.wbmp", newSurface(9, 3, 0x00000000)}, {"chart.jpg", manyColours()}};
    // Index 3 is the WBMP case, so the order of the list matters. One white cell in the black
    // picture makes swapped colours or misplaced bits visible.
    cases[3].surface->pixel(4, 1, 0x00FFFFFF);
    for (Case& c : cases) {
        std::string path = dir.file(c.name);
        ASSERT_TRUE(c.surface->out(path.c_str())) << c.name;
        // A different size and colour from every source, so a load that did nothing could not
        // pass.
        SurfacePtr back = newSurface(3, 3, 0x00ABCDEF);
        ASSERT_TRUE(back->load(path.c_str())) << c.name;
        ASSERT_EQ(back->getWidth(), c.surface->getWidth()) << c.name;
        ASSERT_EQ(back->getHeight(), c.surface->getHeight()) << c.name;
        // JPEG is lossy, so only its size is compared.
        if (std::strstr(c.name, ".jpg"))
            continue;
        for (int y = 0; y < back->getHeight(); ++y)
            for (int x = 0; x < back->getWidth(); ++x)
                ASSERT_EQ(back->getPixel(x, y), c.surface->getPixel(x, y)) << c.name << " " << x << "," << y;
    }
}

TEST(ImageOutput, OutChoosesTheFormatByExtension) {
    ScratchDir dir;
    SurfacePtr s = fewColours();
    struct Case {
        const char* name;
        std::string magic;
    };
    // Upper and mixed case extensions count too, .wmp selects WBMP, and a name without an
    // extension gives PNG. The WBMP magic is two zero bytes, which need an explicit length because
    // a plain literal would end at the first one.
    Case cases[] = {{"a.PNG", "\x89PNG"}, {"a.Jpeg", "\xFF\xD8"}, {"a.jpg", "\xFF\xD8"}, {"a.gif", "GIF8"},
                    {"a.bmp", "BM"}, {"a.wmp", std::string("\0\0", 2)}, {"noextension", "\x89PNG"},
                    {"a.svg", "<?xml"}, {"a.SVGZ", "\x1F\x8B"}};
    for (const Case& c : cases) {
        std::string path = dir.file(c.name);
        ASSERT_TRUE(s->out(path.c_str())) << c.name;
        std::vector<uint8_t> bytes = test::readFile(path);
        ASSERT_GE(bytes.size(), c.magic.size());
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + long(c.magic.size())), c.magic) << c.name;
    }
    EXPECT_FALSE(s->out(dir.file("missing/folder/a.png").c_str()));
}

TEST(ImageOutput, LoadSendsUnknownNamesToTheGifReader) {
    ScratchDir dir;
    SurfacePtr s = fewColours();
    // The reader is chosen by name, not by content: the BMP ends up in the GIF reader, which
    // rejects it and leaves the 2 x 2 target alone, while a real GIF under an odd name loads.
    std::string bmp = dir.file("picture.bmp");
    ASSERT_TRUE(s->outBMP(bmp.c_str()));
    SurfacePtr target = newSurface(2, 2, 0x00112233);
    EXPECT_FALSE(target->load(bmp.c_str()));
    EXPECT_EQ(target->getWidth(), 2);
    std::string gifNamedOddly = dir.file("picture.img");
    ASSERT_TRUE(s->outGIF(gifNamedOddly.c_str()));
    EXPECT_TRUE(target->load(gifNamedOddly.c_str()));
    EXPECT_EQ(target->getWidth(), 12);
}

TEST(ImageOutput, MemoryOutputsShareTheSurfaceStream) {
    SurfacePtr s = fewColours();
    const unsigned char* data = nullptr;
    int length = 0;
    ASSERT_TRUE(s->outPNG2(data, length));
    EXPECT_EQ(std::memcmp(data, "\x89PNG", 4), 0);
    // Calling a second output makes the first block stale, although its address stays the same.
    // Callers who need both must copy the first one.
    MemBlock gif = s->outGIFMem();
    ASSERT_NE(gif.data, nullptr);
    // The PNG bytes were overwritten by the GIF in the same buffer.
    EXPECT_EQ(data, gif.data);
    EXPECT_EQ(std::memcmp(data, "GIF87a", 6), 0);
    // All three calls run before the first round of the loop, so only the lengths are checked
    // here, not the bytes.
    for (auto block : {s->outBMPMem(), s->outWMPMem(), s->outJPGMem(50)})
        EXPECT_GT(block.length, 0);
}

TEST(ImageOutput, CacheOutputHandsTheBufferToTheCache) {
    SurfacePtr s = fewColours();
    EXPECT_FALSE(s->cacheOutput("images-test-none"));  // nothing written to memory yet
    MemBlock first = s->outGIFMem();
    ASSERT_NE(first.data, nullptr);
    // A copy to compare with later, as first.data alone could not show whether the cached bytes
    // had changed.
    std::vector<uint8_t> bytes(first.data, first.data + first.length);
    EXPECT_FALSE(s->cacheOutput(""));
    ASSERT_TRUE(s->cacheOutput("images-test-gif"));
    MemBlock cached = outputCache().getCache("images-test-gif");
    // Equal addresses prove that the buffer itself was handed over and not copied. The surface
    // must not write to it again.
    EXPECT_EQ(cached.data, first.data);
    EXPECT_EQ(std::vector<uint8_t>(cached.data, cached.data + cached.length), bytes);
    // Pairs with the getCache call above. The entry stays in the cache, which the name-taken check
    // below depends on.
    outputCache().deRefCache("images-test-gif", 0);

    MemBlock second = s->outGIFMem();
    EXPECT_NE(second.data, first.data);  // a new buffer
    EXPECT_FALSE(s->cacheOutput("images-test-gif"));  // name taken: the stream keeps its bytes
    // After the refused hand-over the stream still owns its buffer, so the next output lands at
    // the same address.
    EXPECT_EQ(s->outGIFMem().data, second.data);
}

// Files made by other encoders load with the pixels they hold.
TEST(ImageOutput, LoadsFilesOfOtherEncoders) {
    ScratchDir dir;
    SurfacePtr source = fewColours();
    std::string ppm = dir.file("source.ppm");
    {
        std::vector<uint8_t> bytes;
        // A binary PPM: a text header with size and maximum value, then three bytes a pixel in
        // red, green, blue order.
        std::string header = "P6\n12 10\n255\n";
        bytes.assign(header.begin(), header.end());
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x)
                for (int shift : {16, 8, 0})
                    bytes.push_back(uint8_t(source->getPixel(x, y) >> shift));
        test::writeFile(ppm, bytes);
    }
    struct Case {
        const char* command;
        const char* name;
    } cases[] = {{"pamtogif", "other.gif"}, {"pamtogif -interlace", "interlaced.gif"},
                 {"pnmtopng", "other.png"}, {"pnmtopng -interlace", "adam7.png"},
                 {"ppmtopgm | pgmtopbm -threshold | pbmtowbmp", "other.wbmp"}};
    for (const Case& c : cases) {
        std::string path = dir.file(c.name);
        // The picture is piped in with cat because a command may itself be a pipeline, where an
        // input redirection at the end would reach the last program instead of the first.
        ASSERT_TRUE(run("cat '" + ppm + "' | " + c.command + " > '" + path + "'")) << c.command;
        SurfacePtr loaded = newSurface(1, 1, 0);
        ASSERT_TRUE(loaded->load(path.c_str())) << c.name;
        ASSERT_EQ(loaded->getWidth(), 12) << c.name;
        // The threshold reduced the picture to black and white, so its cells cannot match the
        // source.
        if (std::strstr(c.name, ".wbmp"))
            continue;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x)
                ASSERT_EQ(loaded->getPixel(x, y), source->getPixel(x, y)) << c.name << " " << x << "," << y;
    }
    std::string jpeg = dir.file("other.jpg");
    // Only the height is checked, as the colours do not survive JPEG coding exactly.
    ASSERT_TRUE(run("cjpeg -quality 95 -sample 1x1 < '" + ppm + "' > '" + jpeg + "'"));
    SurfacePtr loaded = newSurface(1, 1, 0);
    ASSERT_TRUE(loaded->loadJPG(jpeg.c_str()));
    EXPECT_EQ(loaded->getHeight(), 10);
    // One sequential scan a component is several scans but not progressive:
    // the load clears the interlace flag.
    std::string script = dir.file("scans.txt"), multiScan = dir.file("multiscan.jpg");
    // The doubled backslashes leave \n for the shell's printf to turn into line ends. Each script
    // line names one component, which gives it a scan of its own.
    ASSERT_TRUE(run("printf '0;\\n1;\\n2;\\n' > '" + script + "' && cjpeg -scans '" + script +
                    "' < '" + ppm + "' > '" + multiScan + "'"));
    // Set beforehand so that the load has something to clear; otherwise the check at the end would
    // pass without it.
    loaded->setInterlace(true);
    ASSERT_TRUE(loaded->loadJPG(multiScan.c_str()));
    const MemBlock again = loaded->outJPGMem(80);
    ASSERT_NE(again.data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(again.data), size_t(again.length)).find("\xFF\xC2"),
              std::string::npos);
}

// A device that takes no bytes: every writer reports the failure.
TEST(ImageOutput, WritersReportAFullDisk) {
    // The device exists only on some systems; where it cannot be opened the test is skipped rather
    // than failed.
    std::FILE* probe = std::fopen("/dev/full", "wb");
    if (!probe)
        GTEST_SKIP() << "no /dev/full";
    std::fclose(probe);
    SurfacePtr s = newSurface(300, 200, 0x00FFFFFF);
    test::paintChartLike(*s);
    s->resolvePixels();
    // Opening /dev/full succeeds and only writing to it fails. Buffered data may not reach the
    // device until the stream is flushed or closed, so a writer has to check those steps as well
    // to return false.
    EXPECT_FALSE(s->outPNG("/dev/full"));
    EXPECT_FALSE(s->outGIF("/dev/full"));
    EXPECT_FALSE(s->outJPG("/dev/full", 80));
    EXPECT_FALSE(s->outBMP("/dev/full"));
    EXPECT_FALSE(s->outWMP("/dev/full"));
    // The name has no extension, so this goes through the PNG default and shows that out() passes
    // the writer's result on.
    EXPECT_FALSE(s->out("/dev/full"));
}

}  // namespace
}  // namespace pv
