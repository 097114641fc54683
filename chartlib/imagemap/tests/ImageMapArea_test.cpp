/*
 * Checks the text written for image-map areas, first against strings spelled out by hand and then
 * by having Python's html.parser read 400 generated areas back. Small helpers run the area writer
 * or the template expander and return the result as a string, so a test can compare whole texts.
 * The parser test builds three things in step, one entry per area: the markup, the raw values and
 * the expected lines. Markup and values go to files for the script, and its output is compared
 * with the expected lines by index, so the order of areas must stay the same in all three.
 */
#include "chartlib/imagemap/ImageMapArea.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "chartlib/engine/OStrStream.h"
#include "chartlib/imagemap/HotSpotOutline.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/engine/tests/NumericConstants.h"

namespace pv {
namespace {

using pv::testing::kPi;

// Built from pointer and size, so the stream's bytes need no terminating zero.
std::string streamText(const ::qtz::ostrstream& s) { return std::string(reinterpret_cast<const char*>(s.data()), s.size()); }

std::string tag(const std::vector<int>& v, int dx, int dy, const char* href, const char* extra)
{
    ::qtz::ostrstream out;
    // The count passed is the number of integers, not of points: a rectangle is 4.
    writeAreaTag(out, static_cast<int>(v.size()), v.data(), dx, dy, href, extra);
    return streamText(out);
}

TEST(ImageMapArea, ElementTexts)
{
    // Both outlines use this one buffer, so each is copied into a vector before the next call can
    // overwrite it.
    int storage[kArcPolygonCapacity];
    const AreaOutline quarter = arcPolygon(storage, 100, 100, 0, 0, 0, kPi / 2);
    const std::vector<int> arc(quarter.values, quarter.values + quarter.count);
    const AreaOutline turn = arcPolygon(storage, 80, 60, 0, 0, 0, 2 * kPi);
    const std::vector<int> ellipse(turn.values, turn.values + turn.count);
    // The first case shows the rectangle rule: corners (30,40) and (10,20) are sorted to
    // 10,20,30,40 and then moved by (5,5) to 15,25,35,45. Four values give a rect and six a poly,
    // an unpaired last value is dropped, and an outline that is all zeros or has a single point
    // gives no element at all.
    const struct {
        std::vector<int> outline;
        int dx, dy;
        const char* href;
        const char* extra;
        const char* expected;
    } cases[] = {
        {{30, 40, 10, 20}, 5, 5, "a.php?x=1", "title=\"t\"",
         "<area shape=\"rect\" coords=\"15,25,35,45\" title=\"t\" href=\"a.php?x=1\">\n"},
        {{10, 20, 30, 40}, 0, 0, "", "", "<area shape=\"rect\" coords=\"10,20,30,40\">\n"},
        {{0, 0, 0, 0}, 5, 5, "a.php", "", ""},
        {{1, 2}, 5, 5, "a.php", "", ""},
        {{1, 2, 3, 4, 5, 6}, 10, 20, "", "alt=\"x\"", "<area shape=\"poly\" coords=\"11,22,13,24,15,26\" alt=\"x\">\n"},
        {{1, 2, 3, 4, 5}, 0, 0, "u", "", "<area shape=\"poly\" coords=\"1,2,3,4\" href=\"u\">\n"},  // odd count
        {{7, 8, 9}, 0, 0, "", "", "<area shape=\"poly\" coords=\"7,8\">\n"},
        {{INT_MAX, 0, INT_MIN, 1}, 10, -10, "", "",
         "<area shape=\"rect\" coords=\"-2147483638,-10,2147483657,-9\">\n"},  // offsets never wrap
        {{0, 0, 1, 1}, 0, 0, "q.php?a=\"b\"", "", "<area shape=\"rect\" coords=\"0,0,1,1\" href=\"q.php?a=&#34;b&#34;\">\n"},
        // A pie quarter of radius 100 at (200, 150).
        {arc, 200, 150, "", "", "<area shape=\"poly\" coords=\"200,46,252,60,290,98,304,150,200,150\">\n"},
        // A whole ellipse 80 x 60 at (300, 200); Python: floor(82.8 sin t + .5), -floor(62.1 cos t + .5).
        {ellipse, 300, 200, "", "",
         "<area shape=\"poly\" coords=\"300,138,341,146,372,169,383,200,372,231,341,254,300,262,259,254,228,231,"
         "217,200,228,169,259,146,300,138,300,200\">\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(tag(c.outline, c.dx, c.dy, c.href, c.extra), c.expected) << c.expected;
}

TEST(ImageMapArea, CoordsTextAndItsElement)
{
    std::vector<int> v;
    // Each number has 7 digits and a comma, so the text is about 16000 characters long. The first
    // pair, 1000000 and 1000001, moved by (1, 2) gives the 1000001,1000003 expected below.
    for (int i = 0; i < 2000; ++i) v.push_back(1000000 + i);  // far beyond the first 256 bytes
    const std::string coords = areaCoordsText(static_cast<int>(v.size()), v.data(), 1, 2);
    ::qtz::ostrstream direct;
    EXPECT_TRUE(writeAreaCoords(direct, static_cast<int>(v.size()), v.data(), 1, 2));
    EXPECT_EQ(coords, streamText(direct));
    EXPECT_EQ(coords.substr(0, 37), "shape=\"poly\" coords=\"1000001,1000003,");
    EXPECT_EQ(coords.back(), '"');

    // All zeros mean no area, judged before the offsets are added: moving by (3, 3) does not make
    // the outline usable.
    const int zeros[4] = {};
    ::qtz::ostrstream none;
    EXPECT_FALSE(writeAreaCoords(none, 4, zeros, 3, 3));
    EXPECT_EQ(none.size(), 0);
    EXPECT_EQ(areaCoordsText(4, zeros, 3, 3), "");
    // With a count of zero a null pointer is accepted.
    EXPECT_EQ(areaCoordsText(0, nullptr, 3, 3), "");

    ::qtz::ostrstream out;
    // The ready-made shape and coords text goes into the element unchanged, so a shape other than
    // rect or poly can be passed too.
    writeAreaTagCoords(out, "shape=\"circle\" coords=\"5,5,3\"", "x.php", "title=\"c\"");
    EXPECT_EQ(streamText(out), "<area shape=\"circle\" coords=\"5,5,3\" title=\"c\" href=\"x.php\">\n");
}

std::string expandOne(const std::string& tmpl, int mode, const std::string& value)
{
    // The loop answers each request for a value with the same text, and the result is taken only
    // once setEscapeMode() returns false.
    TemplateExpander e(tmpl, mode);
    while (e.setEscapeMode()) e.appendEscaped(value);
    return e.expandTemplate(nullptr);
}

// Two hex digits per byte keep line breaks and control bytes in a value from splitting the
// line-based values file. The unsigned loop variable keeps bytes above 127 from being
// sign-extended into longer numbers.
std::string hexOf(const std::string& s)
{
    std::string out;
    for (unsigned char c : s) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", c);
        out += hex;
    }
    return out;
}

// Areas as the charts make them (titles HTML-escaped, links URL-escaped,
// "javascript:" links HTML-escaped) from values of every ASCII byte but
// zero, "&", "*" and control bytes included, go through Python's
// html.parser: each must read back as exactly the value it was made from,
// with no parameter or attribute added (check_areas.py says what that is).
TEST(ImageMapArea, PythonHtmlParserReadsEveryArea)
{
    // The constant seed repeats the same areas on each run with a given standard library, so a
    // reported area number can be looked at again.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> byte(1, 127);
    static const char kTouchy[] = "&*\x1e\x01;=?#%+<>'\"\t\n\x7f";
    std::vector<std::string> expected;
    std::string values;
    ::qtz::ostrstream map;
    for (int i = 0; i < 400; ++i) {
        std::string value;
        const int length = 1 + static_cast<int>(random() % 24);
        // Looping on the size, not on a counter, makes up for a skipped character: the value still
        // reaches its full length of 1 to 24.
        while (static_cast<int>(value.size()) < length) {
            // Every fifth value is made of the bytes that matter most.
            const char c = i % 5 == 4 ? kTouchy[random() % (sizeof kTouchy - 1)] : static_cast<char>(byte(random));
            // "<*" opens mark-up, which the escaping removes on purpose.
            if (!(c == '*' && !value.empty() && value.back() == '<')) value += c;
        }
        std::vector<int> outline;
        // Every third area is a rectangle of 2 points; the others have 3 to 12 points.
        const int points = i % 3 == 0 ? 2 : 3 + static_cast<int>(random() % 10);
        for (int k = 0; k < 2 * points; ++k) outline.push_back(static_cast<int>(random() % 2000));
        // An outline of zeros only would write no element, and all later lines would then be
        // compared with the wrong area.
        outline[0] = 1;  // usable
        const bool script = i % 5 == 0;
        const std::string link = script ? expandOne("javascript:popup('{v}')", TemplateExpander::kEscapeURL, value)
                                        : expandOne("d.php?v={v}&n=1", TemplateExpander::kEscapeURL, value);
        const std::string title = expandOne("title=\"{v}\"", TemplateExpander::kEscapeHTML, value);
        writeAreaTag(map, static_cast<int>(outline.size()), outline.data(), 3, 4, link, title);
        // One line per area: its kind, a space and the value in hex.
        values += std::string(script ? "script " : "link ") + hexOf(value) + "\n";

        std::string coords;
        if (points == 2) {
            // A rectangle: the corners' minimum and maximum, moved by (3, 4).
            coords = std::to_string(std::min(outline[0], outline[2]) + 3) + "," +
                     std::to_string(std::min(outline[1], outline[3]) + 4) + "," +
                     std::to_string(std::max(outline[0], outline[2]) + 3) + "," +
                     std::to_string(std::max(outline[1], outline[3]) + 4);
        } else {
            for (std::size_t k = 0; k < outline.size(); ++k) {
                if (k) coords += ',';
                // Even positions are x and move by 3, odd ones are y and move by 4.
                coords += std::to_string(outline[k] + (k % 2 ? 4 : 3));
            }
        }
        expected.push_back(std::string(points == 2 ? "rect" : "poly") + "\t" + coords + "\tok");
    }
    const std::string path = std::string(PV_BINARY_DIR) + "/imagemap_areas.html";
    const std::string valuesPath = std::string(PV_BINARY_DIR) + "/imagemap_values.txt";
    // Both streams are temporaries, closed at the end of their statement, so the files are
    // complete before the script starts. Binary mode keeps the bytes as they are.
    std::ofstream(path, std::ios::binary) << streamText(map);
    std::ofstream(valuesPath, std::ios::binary) << values;

    const std::string command =
        "/usr/bin/python3 " PV_SOURCE_DIR "/tools/imagemap/check_areas.py " + path + " " + valuesPath;
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<std::string> parsed;
    // The longest expected line has 24 numbers of 4 digits, under 130 characters in all, so
    // fgets() does not split it into two entries.
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string s(line);
        if (!s.empty() && s.back() == '\n') s.pop_back();
        parsed.push_back(s);
    }
    // pclose() waits for the script and returns its status. A failure here does not stop the test,
    // so the differing areas are still listed.
    EXPECT_EQ(pclose(pipe), 0) << "html.parser found something other than areas";
    // This one must stop the test, since the loop indexes both lists with the same i.
    ASSERT_EQ(parsed.size(), expected.size());
    for (std::size_t i = 0; i < parsed.size(); ++i) EXPECT_EQ(parsed[i], expected[i]) << "area " << i;
}

}  // namespace
}  // namespace pv
