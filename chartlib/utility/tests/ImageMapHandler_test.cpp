// Hit tests on image maps, and the key/value lists of the area hit, with
// the decoded texts taken from Python (golden/imagemap_reference.py).
#include "chartlib/utility/ImageMapHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using pv::createImageMapHandler;
using pv::ImageMapHandler;

namespace {

// Owns the handler and calls destroy() at the end of the scope, also when an ASSERT leaves the
// test early. Not to be copied: both copies would destroy the same h.
struct Handler {
    // The text is often a temporary that is gone after this constructor, so the handler cannot
    // depend on it later.
    explicit Handler(const std::string& text) : h(createImageMapHandler(text.c_str())) {}
    // Needed for the null case: a std::string cannot be built from a null pointer.
    explicit Handler(const char* text) : h(createImageMapHandler(text)) {}
    ~Handler() { h->destroy(); }
    ImageMapHandler* operator->() { return h; }
    ImageMapHandler* h;
};

std::string area(const std::string& coords, const std::string& href = "", const std::string& title = "")
{
    return "<area shape=\"poly\" coords=\"" + coords + "\" href=\"" + href + "\" title=\"" + title + "\">\n";
}

// The number of coordinates decides the form, as area() writes "poly" each time: four make a
// rectangle, three a circle, six a triangle, and two nothing that can be hit. Results count areas
// from 1, with 0 for no hit.
TEST(ImageMapHandler, HitTests)
{
    Handler h(area("10,10,20,20") + area("50,50,5") + area("0,0,10,0,10,10") + "<area coords=\"1,2\">");
    struct Case {
        int x, y, expected;
    };
    // Edges count as inside. For the circle at (50, 50) with radius 5, (53, 54) gives 9 + 16 = 25
    // and hits, while (56, 50) gives 36 and misses.
    for (const Case& c : {Case{20, 20, 1}, Case{10, 15, 1}, Case{53, 54, 2}, Case{55, 50, 2}, Case{56, 50, 0},
                          Case{8, 2, 3}, Case{2, 8, 0}, Case{1, 2, 0}})
        EXPECT_EQ(h->getHotSpot(c.x, c.y), c.expected) << c.x << "," << c.y;
    // The lists belong to the latest hit test, and the last case of the loop missed.
    EXPECT_EQ(h->getKey(0), nullptr) << "no hit, no list";
    EXPECT_EQ(h->getValue("path"), nullptr);

    Handler empty("");
    EXPECT_EQ(empty->getHotSpot(0, 0), 0);
    Handler none(nullptr);
    EXPECT_EQ(none->getHotSpot(0, 0), 0);
}

TEST(ImageMapHandler, LastHitFirstAboveTwoHundredAreas)
{
    // The first area and the last one overlap at (95, 95); the areas between lie elsewhere.
    std::string text = area("0,0,100,100", "first.html");
    // 198 fillers; with the first area and the last one that makes 200.
    for (int i = 2; i <= 199; ++i) text += area("1000,1000,1001,1001");
    const std::string last = area("90,90,120,120", "last.html");
    Handler few(text + last);                                    // 200 areas: always in order
    Handler many(text + area("5000,5000,5001,5001") + last);  // 201 areas
    // This point lies only in the last area, so both handlers now have it as their latest hit.
    ASSERT_EQ(few->getHotSpot(110, 110), 200);
    ASSERT_EQ(many->getHotSpot(110, 110), 201);
    // Tested in order, the first area wins in spite of the earlier hit. The larger map tries its
    // latest hit first and stays at 201.
    EXPECT_EQ(few->getHotSpot(95, 95), 1);
    EXPECT_EQ(many->getHotSpot(95, 95), 201);
    EXPECT_STREQ(many->getValue("path"), "last.html");
    // Outside area 201, so the search goes on to area 1, which then becomes the latest hit.
    EXPECT_EQ(many->getHotSpot(50, 50), 1);
    EXPECT_EQ(many->getHotSpot(95, 95), 1) << "the last hit is area 1 now";
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(ImageMapHandler, KeysAndValuesMatchPython)
{
    struct Case {
        std::string href, coords, title;
        int x, y;
        Pairs expected;
    };
    // Keys are put in lower case, and values of a repeated key are joined with \x1f. "+" stays as
    // it is, and the lone byte %E9 becomes the two UTF-8 bytes of é. The string literals are split
    // because a hex escape swallows the hex digits that follow it: "\x1f4" would be one escape.
    const std::vector<Case> cases = {
        {"x.html?Sector=3&sector=4&label=A%42", "10,10,20,20", "Sector &#51;", 15, 15,
         {{"path", "x.html"}, {"sector", "3\x1f""4"}, {"label", "AB"}, {"coords", "10,10,20,20"},
          {"title", "Sector 3"}}},
        {"/cgi/plot.py?Name=Caf%E9+au+lait&&X=%7e1&empty=&bare", "0,0,5,5", "&#233;t&#233; &#8364;", 2, 2,
         {{"path", "/cgi/plot.py"}, {"name", "Caf\xc3""\xa9""+au+lait"}, {"x", "~1"}, {"empty", ""}, {"bare", ""},
          {"coords", "0,0,5,5"}, {"title", "\xc3""\xa9""t\xc3""\xa9"" \xe2""\x82""\xac"""}}},
        {"no-query.html", "1,2,3", "&#128512; &#65;", 2, 2,
         {{"path", "no-query.html"}, {"coords", "1,2,3"}, {"title", "\xf0""\x9f""\x98""\x80"" A"}}},
    };
    for (const Case& c : cases) {
        Handler h(area(c.coords, c.href, c.title));
        ASSERT_EQ(h->getHotSpot(c.x, c.y), 1) << c.href;
        Pairs got;
        // The first null key ends the list; getKey and getValue2 share the index.
        for (int i = 0; h->getKey(i); ++i) got.emplace_back(h->getKey(i), h->getValue2(i));
        EXPECT_EQ(got, c.expected) << c.href;
        // Lookup ignores case; the path comes first in each row.
        EXPECT_STREQ(h->getValue("PATH"), c.expected[0].second.c_str());
        EXPECT_EQ(h->getKey(-1), nullptr);
        EXPECT_EQ(h->getValue2(static_cast<int>(c.expected.size())), nullptr);
        EXPECT_EQ(h->getValue("missing"), nullptr);
    }
}

TEST(ImageMapHandler, AttributeForms)
{
    // Single quotes, an unquoted value up to the next blank, upper-case names,
    // and a title without its closing mark.
    Handler h("<area COORDS='0,0,9,9' href=a.html?k=v title=\"open>"
              "<area coords=20,0,29,9 HREF='b.html?q=%41%4' title=one two>");
    // The unclosed title must not swallow the second area, which is still found as number 2 below.
    ASSERT_EQ(h->getHotSpot(5, 5), 1);
    EXPECT_STREQ(h->getValue("k"), "v");
    EXPECT_STREQ(h->getValue("title"), "open");
    ASSERT_EQ(h->getHotSpot(25, 5), 2);
    EXPECT_STREQ(h->getValue("q"), "A%4") << "an escape cut short stays";
    // An unquoted value ends at the blank, so "two" is not part of it.
    EXPECT_STREQ(h->getValue("title"), "one");
}

}  // namespace
