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
        // Adds the scene's name to each failure reported in this pass of the loop.
        SCOPED_TRACE(scene.name);
        std::unique_ptr<pv::DrawAreaImpl> surface(gallery::renderScene(scene));
        const gallery::Rgba drawn = gallery::toRgba(*surface);
        gallery::Rgba golden;
        // A golden that cannot be read ends the whole test, so later scenes go unchecked;
        // differing pixels, only expected to match below, let the loop go on.
        ASSERT_TRUE(
            gallery::readPng(std::string(PV_GOLDEN_DIR) + "/" + scene.name + ".png", golden));
        // Sizes are settled before the pixels are compared one against one.
        ASSERT_EQ(golden.width, drawn.width);
        ASSERT_EQ(golden.height, drawn.height);
        const gallery::Difference d = gallery::compareImages(drawn, golden);
        EXPECT_EQ(d.count, 0) << "first difference at " << d.firstX << "," << d.firstY;
    }
}

}  // namespace
