// Every gallery scene recorded as SVG is well-formed, renders, and looks
// like the raster drawing of the same calls: rsvg-convert's rendering at the
// scene's size differs from the PNG by a small mean (ImageMagick's RMSE).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "tools/rastergallery/GalleryPng.h"
#include "tools/rastergallery/GalleryScenes.h"
#include "tools/rastergallery/ImageRmse.h"

namespace {

// Normalised RMSE (0-1) allowed per scene between the raster drawing and
// rsvg-convert's rendering of the SVG. The two rasterisers differ along
// every anti-aliased edge by a few levels, and SVG strokes end in square
// caps half a width beyond the raster's flat line ends: scenes of many thin
// or wide lines differ most, though they look alike. Each limit lies a
// little above what the scene measures (about 1.2-2.5 times); a missing,
// misplaced or wrongly painted shape of a few per cent of the canvas
// exceeds it. Plain (not anti-aliased) lines are compared with smooth SVG
// strokes; the "gradients" scene holds one brush that the chart registered
// itself (a texture without a vector form), which the SVG leaves unpainted.
struct Limit {
    const char* scene;
    double rmse;
};
constexpr Limit kLimits[] = {
    {"lines", 0.17},   {"lines_plain", 0.20}, {"joins", 0.10},  {"boxes", 0.02},  {"frames", 0.015},
    {"arcs", 0.03},    {"gradients", 0.10},   {"patterns", 0.05}, {"curves", 0.015}, {"triangles", 0.05},
};

double limitOf(const std::string& scene)
{
    for (const Limit& l : kLimits)
        if (scene == l.scene) return l.rmse;
    return 0.02;  // a new scene starts strict
}

TEST(RasterVectorAgreement, ScenesAsSvgMatchTheirRasterDrawing)
{
    const std::string folder = PV_GALLERY_OUT;
    ASSERT_TRUE(gallery::runQuiet("mkdir -p '" + folder + "'"));
    for (const gallery::Scene& scene : gallery::scenes()) {
        SCOPED_TRACE(scene.name);
        std::unique_ptr<pv::DrawAreaImpl> surface(gallery::renderScene(scene, true));
        const std::string base = folder + "/" + scene.name;
        ASSERT_TRUE(gallery::writePng(base + ".png", gallery::toRgba(*surface)));
        ASSERT_TRUE(surface->outSVG((base + ".svg").c_str(), nullptr));
        EXPECT_TRUE(gallery::runQuiet("xmllint --noout --nonet '" + base + ".svg'"));
        ASSERT_TRUE(gallery::runQuiet("rsvg-convert -w " + std::to_string(scene.width) + " -h " + std::to_string(scene.height) +
                        " -b white -o '" + base + ".svg.png' '" + base + ".svg'"));
        const double difference = gallery::imageRmse(base + ".png", base + ".svg.png");
        std::printf("%-12s RMSE %.4f\n", scene.name, difference);
        EXPECT_GE(difference, 0);
        EXPECT_LE(difference, limitOf(scene.name));
    }
}

}  // namespace
