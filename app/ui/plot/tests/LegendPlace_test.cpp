// The legend's place worked by hand on small sets of entries laid out from
// (0, 225), for a chart shown 700 by 249 pixels: the usual place (250, 225)
// while the last entry's right edge is at most pixel 699 there, else moved
// left until it is; rows below pixel 248, or below the first row, moved up,
// never above the top.
// And the hot-spot text the chart writes for an entry, read or refused.

#include "app/ui/plot/LegendPlace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marvist {
namespace {

TEST(LegendPlace, TheUsualPlaceWhereTheEntriesShowElseJustFarEnoughLeftAndUp) {
  struct Case {
    const char* name;
    std::vector<PixelRect> entries;
    LegendPosition expected;
  };
  const LegendPosition usual{250, 225};
  const Case cases[] = {
      {"no entries", {}, {250, 225}},
      {"one row ending at 449: pixel 699 at the usual place", {{10, 235, 100, 249}, {130, 235, 449, 249}}, {250, 225}},
      {"one row ending at 450: one pixel left", {{10, 235, 100, 249}, {130, 235, 450, 249}}, {249, 225}},
      {"one row ending at 689", {{10, 235, 689, 249}}, {10, 225}},
      {"wider than the chart: at its left edge", {{10, 235, 720, 249}}, {0, 225}},
      {"a second row ending 16 below the first: up by 16", {{10, 235, 600, 249}, {10, 251, 80, 265}}, {99, 209}},
      {"a first row ending at 240, a second at 257: up to 248", {{10, 226, 100, 240}, {10, 243, 80, 257}}, {250, 216}},
      {"a second row ending one below the shown part: up by one", {{10, 226, 100, 240}, {10, 243, 80, 249}}, {250, 224}},
      {"rows far below: up only to the top", {{10, 20, 80, 33}, {10, 400, 80, 413}}, {250, 205}},
  };
  for (const Case& c : cases) {
    const LegendPosition at = LegendPlace(c.entries, usual, 700, 249);
    EXPECT_EQ(at.x, c.expected.x) << c.name;
    EXPECT_EQ(at.y, c.expected.y) << c.name;
  }
}

TEST(LegendPlace, HotSpotTextIsReadOnlyWhenItIsARectangleOfFourNumbers) {
  const std::optional<PixelRect> rect = HotSpotRect("shape=\"rect\" coords=\"260,235,-3,248\"");
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->left, 260);
  EXPECT_EQ(rect->top, 235);
  EXPECT_EQ(rect->right, -3);
  EXPECT_EQ(rect->bottom, 248);
  for (const std::string text : {"", "shape=\"rect\" coords=\"260,235,300\"", "shape=\"rect\" coords=\"260,235,300,248",
                                 "shape=\"rect\" coords=\"260,235,300,248\" ", "shape=\"circle\" coords=\"1,2,3\"",
                                 "shape=\"rect\" coords=\"260,235,x,248\""}) {
    EXPECT_FALSE(HotSpotRect(text)) << text;
  }
}

}  // namespace
}  // namespace marvist
