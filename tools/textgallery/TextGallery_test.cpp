// The text gallery pages, drawn afresh with the pinned fonts, match their
// reviewed golden images pixel for pixel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "tools/rastergallery/GalleryPng.h"
#include "tools/textgallery/TableGalleryPage.h"
#include "tools/textgallery/TextGalleryPage.h"

namespace {

// Takes a function instead of a finished page, so that the fonts are pinned before any text is
// drawn. The page is destroyed even when an ASSERT leaves early, which also requires this function
// to return void.
void expectGolden(pv::DrawAreaImpl* (*render)(), const char* name) {
    gallery::pinGalleryFonts();
    std::unique_ptr<pv::DrawAreaImpl, void (*)(pv::DrawAreaImpl*)> page(render(),
                                                                        [](pv::DrawAreaImpl* s) { s->destroy(); });
    const gallery::Rgba drawn = gallery::toRgba(*page);
    gallery::Rgba golden;
    ASSERT_TRUE(gallery::readPng(std::string(PV_GOLDEN_DIR) + "/" + name + ".png", golden)) << name;
    // Sizes are settled first, so that the comparison below works on pictures of equal dimensions.
    ASSERT_EQ(golden.width, drawn.width) << name;
    ASSERT_EQ(golden.height, drawn.height) << name;
    const gallery::Difference d = gallery::compareImages(drawn, golden);
    // There is no tolerance: a single differing pixel fails the test.
    EXPECT_EQ(d.count, 0) << name << ": first difference at " << d.firstX << "," << d.firstY;
}

TEST(TextGallery, PageMatchesItsGoldenImage) {
    // The lambda supplies the default vector = false; renderTextPage itself takes a bool and would
    // not fit the parameterless pointer.
    expectGolden([] { return gallery::renderTextPage(); }, gallery::kTextPageName);
}

TEST(TextGallery, TextBoxPageMatchesItsGoldenImage) {
    expectGolden([] { return gallery::renderTextBoxPage(); }, gallery::kTextBoxPageName);
}

TEST(TextGallery, TablePageMatchesItsGoldenImage) {
    expectGolden([] { return gallery::renderTablePage(); }, gallery::kTablePageName);
}

}  // namespace
