// Broken PNG, JPEG, GIF and WBMP files: every load fails and leaves the
// surface as it was.
#include "chartlib/draw/testsupport/ImageTestSupport.h"
#include "chartlib/engine/tests/ProcessStatus.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>

namespace pv {
namespace {

using test::newSurface;
using test::SurfacePtr;

std::vector<uint8_t> encoded(MemBlock block) {
    return {block.data, block.data + block.length};
}

void expectLoadFails(const char* extension, const std::vector<uint8_t>& bytes, const std::string& what) {
    test::ScratchDir dir;
    std::string path = dir.file(std::string("bad") + extension);
    test::writeFile(path, bytes);
    SurfacePtr s = newSurface(3, 2, 0x00ABCDEF);
    s->setInterlace(true);
    EXPECT_FALSE(s->load(path.c_str())) << extension << " " << what;
    EXPECT_EQ(s->getWidth(), 3) << what;
    EXPECT_EQ(s->getHeight(), 2) << what;
    EXPECT_EQ(s->getPixel(1, 1), 0x00ABCDEFu) << what;
    // A failed JPEG load keeps the interlace flag too: written as JPEG the
    // surface is still progressive.
    std::vector<uint8_t> jpeg = encoded(s->outJPGMem(50));
    EXPECT_NE(std::string(jpeg.begin(), jpeg.end()).find("\xFF\xC2"), std::string::npos) << what;
}

void putBe32At(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (24 - 8 * i));
}

// Sets the IHDR size and mends its CRC so that only the size is wrong.
std::vector<uint8_t> pngWithSize(std::vector<uint8_t> png, uint32_t w, uint32_t h) {
    putBe32At(png, 16, w);
    putBe32At(png, 20, h);
    putBe32At(png, 29, uint32_t(crc32(0, png.data() + 12, 17)));
    return png;
}

TEST(LoaderBadInput, TruncatedFilesOfEveryFormat) {
    SurfacePtr s = newSurface(40, 30, 0x00FFFFFF);
    test::paintChartLike(*s);
    s->resolvePixels();
    struct Case {
        const char* extension;
        std::vector<uint8_t> bytes;
    } cases[] = {{".png", encoded(s->outPNGMem())}, {".jpg", encoded(s->outJPGMem(80))},
                 {".gif", encoded(s->outGIFMem())}, {".wbmp", encoded(s->outWMPMem())}};
    for (const Case& c : cases) {
        size_t step = std::max<size_t>(1, c.bytes.size() / 40);
        // The last two bytes of a JPEG (its end marker) and a GIF (terminator
        // and trailer) carry no pixels.
        for (size_t n = 0; n + 2 < c.bytes.size(); n += step)
            expectLoadFails(c.extension, std::vector<uint8_t>(c.bytes.begin(), c.bytes.begin() + long(n)),
                            "cut at " + std::to_string(n));
    }
}

TEST(LoaderBadInput, PngSizesAndChecksums) {
    SurfacePtr s = newSurface(5, 4, 0x00FF0000);
    std::vector<uint8_t> png = encoded(s->outPNGMem());
    expectLoadFails(".png", pngWithSize(png, 0, 4), "zero width");
    expectLoadFails(".png", pngWithSize(png, 65535, 65535), "65535 x 65535");
    std::vector<uint8_t> crc = png;
    crc[30] ^= 0xFF;
    expectLoadFails(".png", crc, "IHDR checksum");
    std::vector<uint8_t> signature = png;
    signature[1] = 'Q';
    expectLoadFails(".png", signature, "signature");
}

TEST(LoaderBadInput, JpegHeaderDamage) {
    SurfacePtr s = newSurface(16, 16, 0x00336699);
    std::vector<uint8_t> jpeg = encoded(s->outJPGMem(80));
    std::vector<uint8_t> noMarker = jpeg;
    noMarker[0] = 0;
    expectLoadFails(".jpg", noMarker, "no start marker");
    std::vector<uint8_t> garbage(200, 0xFF);
    expectLoadFails(".jpg", garbage, "only fill bytes");
}

size_t findMarker(const std::vector<uint8_t>& b, uint8_t marker, size_t from = 0) {
    for (size_t i = from; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == marker)
            return i;
    return b.size();
}

// A small progressive JPEG of our own, cut into its header, its scans (each
// from its start-of-scan marker) and the end marker.
struct ProgressiveJpeg {
    std::vector<uint8_t> header;
    std::vector<std::vector<uint8_t>> scans;
    ProgressiveJpeg() {
        SurfacePtr s = newSurface(16, 16, 0x00336699);
        s->pixel(3, 3, 0x00FF0000);
        s->setInterlace(true);
        std::vector<uint8_t> jpeg = encoded(s->outJPGMem(80));
        size_t at = findMarker(jpeg, 0xDA);
        header.assign(jpeg.begin(), jpeg.begin() + long(at));
        while (at < jpeg.size()) {
            size_t next = findMarker(jpeg, 0xDA, at + 2);
            if (next == jpeg.size())
                next = findMarker(jpeg, 0xD9, at + 2);
            scans.emplace_back(jpeg.begin() + long(at), jpeg.begin() + long(next));
            at = next == jpeg.size() || jpeg[next + 1] == 0xD9 ? jpeg.size() : next;
        }
    }
    std::vector<uint8_t> file(const std::vector<std::vector<uint8_t>>& body) const {
        std::vector<uint8_t> out = header;
        for (const auto& scan : body)
            out.insert(out.end(), scan.begin(), scan.end());
        out.insert(out.end(), {0xFF, 0xD9});
        return out;
    }
};

TEST(LoaderBadInput, JpegWorkIsBounded) {
    ProgressiveJpeg p;
    ASSERT_GT(p.scans.size(), 2u);
    {
        // The file as written loads.
        test::ScratchDir dir;
        std::string path = dir.file("good.jpg");
        test::writeFile(path, p.file(p.scans));
        SurfacePtr s = newSurface(3, 2, 0);
        EXPECT_TRUE(s->load(path.c_str()));
    }
    // Its first scan under a header declaring 493 x 64709 pixels: a proper
    // file of a few hundred bytes that could never describe them.
    ProgressiveJpeg huge;
    size_t sof = findMarker(huge.header, 0xC2);
    ASSERT_LT(sof, huge.header.size());
    huge.header[sof + 5] = 64709 >> 8;
    huge.header[sof + 6] = 64709 & 0xFF;
    huge.header[sof + 7] = 493 >> 8;
    huge.header[sof + 8] = 493 & 0xFF;
    std::vector<uint8_t> tall = huge.file({huge.scans[0]});
    EXPECT_LT(tall.size(), 1000u);
    expectLoadFails(".jpg", tall, "493 x 64709 in a few hundred bytes");
    // Six hundred scans: each one a pass over the whole image.
    std::vector<std::vector<uint8_t>> many = p.scans;
    for (int i = 0; i < 600; ++i)
        many.push_back(p.scans.back());
    expectLoadFails(".jpg", p.file(many), "600 scans");
}

// A GIF of width x height pixels in two colours whose data is dataBytes
// zero bytes: codes of the first colour until the data runs out.
std::vector<uint8_t> gifClaiming(int width, int height, size_t dataBytes) {
    std::vector<uint8_t> b = {'G', 'I', 'F', '8', '9', 'a'};
    auto le16 = [&b](int v) { b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)}); };
    le16(width);
    le16(height);
    b.insert(b.end(), {0x80, 0, 0, 0, 0, 0, 255, 255, 255, ','});
    le16(0);
    le16(0);
    le16(width);
    le16(height);
    b.insert(b.end(), {0, 2});
    for (size_t left = dataBytes; left > 0;) {
        const size_t n = std::min<size_t>(left, 255);
        b.push_back(uint8_t(n));
        b.insert(b.end(), n, 0);
        left -= n;
    }
    b.insert(b.end(), {0, ';'});
    return b;
}

TEST(LoaderBadInput, GifWorkIsBounded) {
    // 16000 x 4096 pixels from 4 KB: a 12-bit code names at most 4096
    // pixels, so the file cannot hold a sixth of them, and the load is
    // refused before the 262 MB of cells are taken.
    const std::vector<uint8_t> claim = gifClaiming(16000, 4096, 4096);
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    const long before = test::statusKiB("VmRSS");
    expectLoadFails(".gif", claim, "16000 x 4096 in 4 KB");
    const long rise = test::statusKiB("VmHWM") - before;
    ASSERT_GE(before, 0);
    EXPECT_LT(rise, 64 * 1024) << "KiB";
}

}  // namespace
}  // namespace pv
