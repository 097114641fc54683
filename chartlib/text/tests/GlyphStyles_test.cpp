// Synthetic bold and the row slant of synthetic italics on hand-made bitmaps.
#include <gtest/gtest.h>

#include "chartlib/text/LibTTFFontGlyph.h"

namespace pv {
namespace {

struct Bitmap : FontGlyph {
    void addRef() override {}
    void release() override {}
};

Bitmap make(int width, int rows, int top, std::vector<uint8_t> coverage) {
    Bitmap g;
    g.width = width;
    g.rows = rows;
    g.top = top;
    g.coverage = std::move(coverage);
    return g;
}

TEST(GlyphStyles, BoldSmearsOneColumnRightWithSaturation) {
    struct Case {
        std::vector<uint8_t> in, out;
    } cases[] = {
        {{255}, {255, 255}},
        {{200, 200}, {200, 255, 200}},
        {{0, 100, 0}, {0, 100, 100, 0}},
        {{10, 20, 30}, {10, 30, 50, 30}},
    };
    for (const Case& c : cases) {
        Bitmap g = make(static_cast<int>(c.in.size()), 1, 1, c.in);
        emboldenRows(g);
        EXPECT_EQ(g.width, static_cast<int>(c.out.size()));
        EXPECT_EQ(g.coverage, c.out);
    }
}

TEST(GlyphStyles, ItalicShiftsRowsByAQuarterOfTheirHeight) {
    // Top 10, 10 rows, a one-pixel stem: rows move 3, 2, 2, 2, 2, 1, 1, 1, 1, 0.
    Bitmap g = make(1, 10, 10, std::vector<uint8_t>(10, 255));
    slantRows(g);
    ASSERT_EQ(g.width, 4);
    EXPECT_EQ(g.left, 0);
    const int shifts[10] = {3, 2, 2, 2, 2, 1, 1, 1, 1, 0};
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(g.coverage[static_cast<size_t>(i) * 4 + j], j == shifts[i] ? 255 : 0) << i;

    // A descender below the baseline moves left: top 2, rows 6 (heights 2 .. -3).
    Bitmap d = make(1, 6, 2, std::vector<uint8_t>(6, 255));
    slantRows(d);
    // s(2) = 1, s(-3) = -1 = B: width 1 + floor(4/4) + 1 = 3, left -1.
    EXPECT_EQ(d.width, 3);
    EXPECT_EQ(d.left, -1);
    const int dShifts[6] = {2, 1, 1, 1, 0, 0};  // s(y) - B for y = 2, 1, 0, -1, -2, -3
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(d.coverage[static_cast<size_t>(i) * 3 + j], j == dShifts[i] ? 255 : 0) << i;
}

}  // namespace
}  // namespace pv
