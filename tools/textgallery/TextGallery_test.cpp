// The gallery pages, drawn afresh with the pinned fonts, match their
// reviewed golden images pixel for pixel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "tools/rastergallery/GalleryPng.h"
#include "tools/textgallery/TableGalleryPage.h"
#include "tools/textgallery/TextGalleryPage.h"

namespace {

void expectMatchesGolden(pv::DrawAreaImpl* (*render)(), const char* name) {
    gallery::pinGalleryFonts();
    std::unique_ptr<pv::DrawAreaImpl, void (*)(pv::DrawAreaImpl*)> page(render(),
                                                                        [](pv::DrawAreaImpl* s) { s->destroy(); });
    const gallery::Rgba drawn = gallery::toRgba(*page);
    gallery::Rgba golden;
    ASSERT_TRUE(gallery::readPng(std::string(PV_GOLDEN_DIR) + "/" + name + ".png", golden));
    ASSERT_EQ(golden.width, drawn.width);
    ASSERT_EQ(golden.height, drawn.height);
    const gallery::Difference d = gallery::compareImages(drawn, golden);
    EXPECT_EQ(d.count, 0) << "first difference at " << d.firstX << "," << d.firstY;
}

TEST(TextGallery, PageMatchesItsGoldenImage) { expectMatchesGolden([] { return gallery::renderTextPage(); }, gallery::kTextPageName); }

TEST(TextGallery, TablePageMatchesItsGoldenImage) {
    expectMatchesGolden(gallery::renderTablePage, gallery::kTablePageName);
}

}  // namespace
