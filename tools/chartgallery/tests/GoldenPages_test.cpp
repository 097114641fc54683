// Renders every gallery page that has a golden image and compares the
// pixels, both decoded by libpng. Text comes from the build's own font
// folder, so the comparison is exact.
#include <png.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/chartgallery/GalleryPage.h"

namespace {

// Builds the registered gallery pages and checks them two ways: PNG output pixel by pixel against
// stored images, and SVG output with xmllint. For the first, both the stored file and the chart's
// bytes in memory go through decode into Rgba, so the comparison sees pixels and not compression.
// FONTPATH is set here, while the statics initialise, so that it is in place before a test draws
// text.
const bool kFontPathSet = (setenv("FONTPATH", PV_FONT_DIR, 1), true);

struct Rgba {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
};

// False when libpng cannot read the image.
bool decode(png_image& image, Rgba& out) {
    // The format has to be set before PNG_IMAGE_SIZE, which depends on it. RGBA makes four bytes a
    // pixel, so a 2 by 3 image takes 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    const bool ok = png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

bool decodeFile(const std::string& path, Rgba& out) {
    png_image image{};
    // libpng's simplified reader wants a zeroed struct with its version set. If the header cannot
    // be read, the && skips decode.
    image.version = PNG_IMAGE_VERSION;
    return png_image_begin_read_from_file(&image, path.c_str()) && decode(image, out);
}

bool decodeMemory(const unsigned char* data, int length, Rgba& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return png_image_begin_read_from_memory(&image, data, static_cast<size_t>(length)) && decode(image, out);
}

TEST(GoldenPages, EveryPageWithAGoldenImageRendersItExactly) {
    ASSERT_TRUE(kFontPathSet);
    int compared = 0;
    for (const auto& page : pv::gallery::registeredPages()) {
        const std::string golden = std::string(PV_GALLERY_GOLDEN) + "/" + page.name + ".png";
        if (!std::filesystem::exists(golden)) continue;
        SCOPED_TRACE(page.name);
        Rgba expected, actual;
        ASSERT_TRUE(decodeFile(golden, expected));
        pv::gallery::ChartKeeper keep(false);
        pv::BaseChart* chart = page.build(keep);
        ASSERT_NE(chart, nullptr);
        const unsigned char* data = nullptr;
        int length = 0;
        ASSERT_TRUE(chart->makeChart2(pv::kPNG, data, length));
        ASSERT_TRUE(decodeMemory(data, length, actual));
        // The loop below indexes both buffers by the expected image's size, so a mismatch has to
        // end the test here.
        ASSERT_EQ(actual.width, expected.width);
        ASSERT_EQ(actual.height, expected.height);
        // Counts pixels, not bytes: one that differs in both red and alpha adds one.
        size_t differing = 0;
        for (size_t i = 0; i < expected.pixels.size(); i += 4)
            if (std::equal(&expected.pixels[i], &expected.pixels[i + 4], &actual.pixels[i]) == false) ++differing;
        EXPECT_EQ(differing, 0u) << "pixels differ from " << golden;
        ++compared;
    }
    RecordProperty("compared", compared);
}

// Every page, golden or not, gives SVG that xmllint reads as well-formed.
TEST(GoldenPages, EveryPageWritesWellFormedSvg) {
    // Must be a writable array, because mkdtemp replaces the six X's in place.
    char folder[] = "/tmp/chartgallerySvgXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    for (const auto& page : pv::gallery::registeredPages()) {
        SCOPED_TRACE(page.name);
        pv::gallery::ChartKeeper keep(true);
        pv::BaseChart* chart = page.build(keep);
        ASSERT_NE(chart, nullptr);
        const std::string path = std::string(folder) + "/" + page.name + ".svg";
        ASSERT_TRUE(chart->makeChart(path.c_str()));
        EXPECT_EQ(std::system(("xmllint --noout --nonet '" + path + "' 2>&1").c_str()), 0);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
