// The text gallery page recorded as SVG is well-formed, renders, and looks
// like the raster page: rsvg-convert's rendering differs from the PNG by a
// small mean (ImageMagick's RMSE), both seen through a slight blur.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "tools/rastergallery/GalleryPng.h"
#include "tools/rastergallery/ImageRmse.h"
#include "tools/textgallery/TextGalleryPage.h"

namespace {

// The SVG's text is laid out again by the viewer from the font names, with
// unhinted advances: glyphs drift from the raster's by a pixel or two along
// a line, and at full sharpness that alone gives an RMSE (about 0.16) close
// to a page with no text at all (0.19). Blurred by 2 pixels both pictures
// keep where text is and how much ink it has, not its exact edges: the
// page measures about 0.031, a page without text 0.11, the whole text
// moved 4 pixels down 0.078 or right 0.058.
constexpr double kBlurSigma = 2;
constexpr double kPageLimit = 0.045;

double blurredRmse(const std::string& a, const std::string& b)
{
    const std::string blur = " -alpha off -blur 0x" + std::to_string(kBlurSigma) + " ";
    if (!gallery::runQuiet("convert '" + a + "'" + blur + "'" + a + ".blur.png' && convert '" + b + "'" + blur + "'" +
                           b + ".blur.png'"))
        return -1;
    return gallery::imageRmse(a + ".blur.png", b + ".blur.png");
}

TEST(TextGallerySvg, PageAsSvgMatchesTheRasterPage)
{
    gallery::pinGalleryFonts();
    const std::string folder = PV_GALLERY_OUT;
    ASSERT_TRUE(gallery::runQuiet("mkdir -p '" + folder + "'"));
    std::unique_ptr<pv::DrawAreaImpl, void (*)(pv::DrawAreaImpl*)> page(gallery::renderTextPage(true),
                                                                        [](pv::DrawAreaImpl* s) { s->destroy(); });
    const gallery::Rgba raster = gallery::toRgba(*page);
    const std::string base = folder + "/" + gallery::kTextPageName;
    ASSERT_TRUE(gallery::writePng(base + ".png", raster));
    ASSERT_TRUE(page->outSVG((base + ".svg").c_str(), nullptr));
    EXPECT_TRUE(gallery::runQuiet("xmllint --noout --nonet '" + base + ".svg'"));
    ASSERT_TRUE(gallery::runQuiet("rsvg-convert -w " + std::to_string(raster.width) + " -h " +
                                  std::to_string(raster.height) + " -b white -o '" + base + ".svg.png' '" + base +
                                  ".svg'"));
    const double difference = blurredRmse(base + ".png", base + ".svg.png");
    std::printf("text page RMSE %.4f\n", difference);
    EXPECT_GE(difference, 0);
    EXPECT_LE(difference, kPageLimit);
}

}  // namespace
