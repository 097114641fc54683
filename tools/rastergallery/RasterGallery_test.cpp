// Every gallery scene, drawn afresh, matches its reviewed golden image pixel
// for pixel.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "tools/rastergallery/GalleryPng.h"
#include "tools/rastergallery/GalleryScenes.h"

namespace {

TEST(RasterGallery, ScenesMatchTheirGoldenImages)
{
    for (const gallery::Scene& scene : gallery::scenes()) {
        SCOPED_TRACE(scene.name);
        std::unique_ptr<pv::DrawAreaImpl> surface(gallery::renderScene(scene));
        const gallery::Rgba drawn = gallery::toRgba(*surface);
        gallery::Rgba golden;
        ASSERT_TRUE(
            gallery::readPng(std::string(PV_GOLDEN_DIR) + "/" + scene.name + ".png", golden));
        ASSERT_EQ(golden.width, drawn.width);
        ASSERT_EQ(golden.height, drawn.height);
        int differing = 0, firstX = -1, firstY = -1;
        for (size_t i = 0; i < drawn.bytes.size(); i += 4) {
            if (std::equal(drawn.bytes.begin() + static_cast<long>(i),
                           drawn.bytes.begin() + static_cast<long>(i) + 4,
                           golden.bytes.begin() + static_cast<long>(i)))
                continue;
            if (differing++ == 0) {
                firstX = static_cast<int>(i / 4) % drawn.width;
                firstY = static_cast<int>(i / 4) / drawn.width;
            }
        }
        EXPECT_EQ(differing, 0) << "first difference at " << firstX << "," << firstY;
    }
}

}  // namespace
