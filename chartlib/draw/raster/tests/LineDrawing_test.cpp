#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <thread>

#include "chartlib/draw/raster/SplitLine.h"
#include "chartlib/draw/raster/tests/JoinedPolylines.h"
#include "chartlib/draw/surface/ColorBrush.h"
#include "chartlib/draw/testsupport/RasterTestSupport.h"

namespace pv {
namespace {

using testing::Canvas;
using testing::kBlack;
using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::kWhite;

TEST(LineRuns, HlineOrdersClipsAndComposites)
{
    Canvas c(20, 10);
    c.s.hline(10, 5, 3, kBlack);
    for (int x = 0; x < 20; ++x) EXPECT_EQ(c.at(x, 3), x >= 5 && x <= 10 ? kBlack : kWhite) << x;
    c.s.setClipRect(0, 0, 19, 5);
    c.s.hline(0, 19, 6, kBlack);
    EXPECT_EQ(c.at(0, 6), kWhite);
    // A translucent colour composites once per cell.
    c.s.hline(0, 2, 1, 0x80000000);
    EXPECT_EQ(c.at(1, 1), 0x00808080u);
    c.s.vline(8, 0, 15, 0x80000000);
    EXPECT_EQ(c.at(15, 2), 0x00808080u);
    EXPECT_EQ(c.at(15, 6), kWhite);  // clipped
}

// Rows painted in column x by a plain line of width w.
std::vector<int> paintedRows(const Canvas& c, int x)
{
    std::vector<int> rows;
    for (int y = 0; y < c.s.getHeight(); ++y)
        if (c.at(x, y) != kWhite) rows.push_back(y);
    return rows;
}

TEST(PlainLine, WideRunLiesMostlyOnTheLeftOfTravel)
{
    struct Case {
        double x1, y1, x2, y2;
        std::vector<int> rows;
    } cases[] = {
        {2, 8, 15, 8, {6, 7, 8, 9}},   // left to right: two above, one below
        {15, 8, 2, 8, {7, 8, 9, 10}},  // right to left: two below, one above
    };
    for (const Case& k : cases) {
        Canvas c(20, 16, false);
        c.s.line(k.x1, k.y1, k.x2, k.y2, kBlack, 4);
        EXPECT_EQ(paintedRows(c, 8), k.rows);
    }
    // Travelling down, the left of travel is to the right on the screen.
    Canvas c(20, 16, false);
    c.s.line(8, 2, 8, 12, kBlack, 4);
    for (int x = 0; x < 20; ++x) EXPECT_EQ(c.at(x, 6) == kBlack, x >= 7 && x <= 10) << x;
}

TEST(PlainLine, BresenhamPixelsAndOffSurfaceEnds)
{
    Canvas a(30, 20, false), b(30, 20, false);
    a.s.line(1, 2, 25, 13, kBlack, 1);
    // The same line from far outside paints the same pixels on the surface.
    const double t = -1000.0 / 24;
    b.s.line(1 + 24 * t, 2 + 11 * t, 25, 13, kBlack, 1);
    for (int y = 0; y < 20; ++y)
        for (int x = 1; x < 30; ++x) EXPECT_EQ(a.at(x, y), b.at(x, y)) << x << "," << y;
    EXPECT_EQ(a.count([](int, int, uint32_t c) { return c == kBlack; }), 25);
}

// A pattern of red and blue stripes three pixels wide, across x or down y.
uint32_t stripes(DrawAreaImpl& s, bool down)
{
    const uint32_t across[] = {kRed, kRed, kRed, kBlue, kBlue, kBlue};
    return s.patternColor(across, 6, down ? 6 : 1);
}

// Whether a cell of a line over white, plain or anti-aliased, holds the
// stripe's colour at that cell: red or blue at any coverage, that is full
// in its own channel and the other two alike.
bool takesStripeAt(uint32_t cell, int x, int y, bool down)
{
    const bool red = ((down ? y : x) / 3) % 2 == 0;
    const uint32_t r = cell >> 16 & 0xFF, g = cell >> 8 & 0xFF, b = cell & 0xFF;
    return red ? r == 255 && g == b : b == 255 && r == g;
}

TEST(PatternLine, EveryPixelTakesThePatternAtIt)
{
    // Steep and shallow, plain and anti-aliased; a steep line's runs lie
    // across the stripes that run along x, a shallow one's across those
    // that run along y.
    const struct {
        double x1, y1, x2, y2;
        bool down;
    } lines[] = {
        {20, 4, 26, 56, false}, {26, 56, 20, 4, false}, {21.3, 4.6, 30.2, 55.1, false},
        {4, 20, 56, 26, true},  {56, 26, 4, 20, true},  {4.6, 21.3, 55.1, 30.2, true},
    };
    for (bool aa : {false, true})
        for (const auto& l : lines) {
            Canvas c(60, 60, aa);
            c.s.line(l.x1, l.y1, l.x2, l.y2, stripes(c.s, l.down), 14);
            const int wrong =
                c.count([&](int x, int y, uint32_t cell) { return cell != kWhite && !takesStripeAt(cell, x, y, l.down); });
            EXPECT_EQ(wrong, 0) << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ") aa " << aa;
            EXPECT_GT(c.countNot(kWhite), 14 * 50) << "(" << l.x1 << "," << l.y1 << ") aa " << aa;
        }
}

// Runs draw on a thread of its own. A line in a colour that changes across
// its steps keeps room for a run's colours from line to line, per thread:
// on a new thread the first line drawn makes that room for itself alone,
// so a write past the colours its runs need reaches past the room.
void onThreadOfItsOwn(const std::function<void()>& draw) { std::thread(draw).join(); }

// A pattern line wider than the clip is tall takes its colours for the
// clip's rows alone, the first line of its thread.
TEST(PatternLine, ALineWiderThanTheClipPaintsTheClipsRowsAlone)
{
    int wrong = -1, painted = 0;
    onThreadOfItsOwn([&] {
        Canvas c(60, 12, true);
        c.s.setClipRect(0, 2, 59, 9);
        c.s.line(4, 6, 56, 7, stripes(c.s, true), 30);
        wrong = c.count([&](int x, int y, uint32_t cell) {
            return cell != kWhite && (y < 2 || y > 9 || !takesStripeAt(cell, x, y, true));
        });
        painted = c.countNot(kWhite);
    });
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(painted, 8 * 50);
}

class SplitAt : public SplitLine {
public:
    explicit SplitAt(double y) : y_(y) {}
    bool isVertical() override { return true; }
    bool keepsOrder() override { return true; }
    double splitPosition() override { return y_; }

private:
    double y_;
};

TEST(DashedLine, DashesCountTheLineStepsAcrossItsWidth)
{
    // A line 14 pixels wide along y = 50, rows 43 to 56, from x = 10 to 109:
    // on a zone split below row 49 whose lower side is dashed red (10 on,
    // 10 off), the upper rows are green throughout and the lower ones dashed
    // from the line's start; alone, the dash dashes the whole width alike.
    for (bool zone : {true, false}) {
        Canvas c(120, 100, false);
        const uint32_t dash = c.s.dashLineColor(kRed, 0x0A0A);
        c.s.line(10, 50, 109, 50, zone ? c.s.zoneColor(new SplitAt(49.5), dash, kGreen) : dash, 14);
        for (int y = 40; y < 60; ++y)
            for (int x = 5; x < 115; ++x) {
                const bool onLine = x >= 10 && x <= 109 && y >= 43 && y <= 56;
                const bool dashOn = (x - 10) % 20 < 10;
                const uint32_t want = !onLine ? kWhite : zone && y <= 49 ? kGreen : dashOn ? kRed : kWhite;
                ASSERT_EQ(c.at(x, y), want) << "zone " << zone << " at " << x << "," << y;
            }
    }
    // Steep, anti-aliased and dashed (5 on, 5 off): each row of the line is
    // painted whole or left clear, by the row's step along the line.
    Canvas steep(60, 80);
    steep.s.line(30, 10, 33, 69, steep.s.dashLineColor(kBlack, 0x0505), 9);
    for (int y = 11; y < 69; ++y) {
        int painted = 0;
        for (int x = 0; x < 60; ++x) painted += steep.at(x, y) != kWhite ? 1 : 0;
        EXPECT_EQ(painted > 0, (y - 10) % 10 < 5) << y;
    }
}

TEST(GradientLine, EveryPixelTakesTheGradientAtIt)
{
    // Gradients from red to blue over 255 pixels, one entry a pixel: the
    // colour at x along one running across is (255 - x, 0, x), and so down y
    // for one running down. A line's step lies along a row when it is steep,
    // down a column when it is shallow: the gradient changes across the
    // steps of a steep line across x and of a shallow one down y, and is
    // alike across them otherwise; a dash of such a gradient takes it at
    // each pixel it paints too.
    const auto at = [](int v) { return static_cast<uint32_t>(255 - v) << 16 | static_cast<uint32_t>(v); };
    const struct {
        double x1, y1, x2, y2;
        bool across, dashed;
    } lines[] = {
        {30, 5, 36, 75, true, false},  {30, 5, 36, 75, false, false}, {5, 30, 75, 37, true, false},
        {5, 30, 75, 37, false, false}, {30, 5, 36, 75, true, true},
    };
    for (const auto& l : lines) {
        Canvas c(80, 80, false);
        uint32_t code = l.across ? c.s.linearGradientColor(0, 0, 255, 0, kRed, kBlue)
                                 : c.s.linearGradientColor(0, 0, 0, 255, kRed, kBlue);
        if (l.dashed) code = c.s.dashLineColor(code, 0x0505);
        c.s.line(l.x1, l.y1, l.x2, l.y2, code, 9);
        const int wrong = c.count([&](int x, int y, uint32_t cell) { return cell != kWhite && cell != at(l.across ? x : y); });
        EXPECT_EQ(wrong, 0) << l.x1 << "," << l.y1 << " across " << l.across << " dashed " << l.dashed;
        EXPECT_GT(c.countNot(kWhite), l.dashed ? 9 * 30 : 9 * 65) << l.x1 << "," << l.y1 << " across " << l.across;
    }
}


// A radial gradient from red at (kCentreX, kCentreY) to blue 255 pixels
// away, one entry a pixel: the colour at distance r is (255 - r, 0, r), r
// rounded, blue beyond. It changes across every step of a line.
constexpr int kCentreX = -10, kCentreY = -20;
uint32_t radialColourAt(int x, int y)
{
    const auto r = static_cast<uint32_t>(std::min(255L, std::lround(std::hypot(x - kCentreX, y - kCentreY))));
    return (255 - r) << 16 | r;
}

// A line in that gradient on a 48 x 48 surface, as the first line of its
// thread, with the clip held to rows (or, steep, columns) from .. to: the
// line runs from (3, y1) to (44, y2), its coordinates swapped when steep.
struct RoomLine {
    bool aa, steep;
    int width;
    double y1, y2;
    int from, to;
};

// Cells painted by the line, and those painted in the gradient's colour at
// them exactly; wrong counts cells outside the clip painted and cells not
// between the colour at them and the white below (for a plain line, not
// that colour exactly).
struct RoomResult {
    int painted = 0, exact = 0, wrong = 0;
};

RoomResult drawRoomLine(const RoomLine& l)
{
    RoomResult r;
    onThreadOfItsOwn([&] {
        Canvas c(48, 48, l.aa);
        const uint32_t radial = c.s.radialGradientColor(kCentreX, kCentreY, 255, 255, kRed, kBlue);
        if (l.steep) {
            c.s.setClipRect(l.from, 0, l.to, 47);
            c.s.line(l.y1, 3, l.y2, 44, radial, l.width);
        } else {
            c.s.setClipRect(0, l.from, 47, l.to);
            c.s.line(3, l.y1, 44, l.y2, radial, l.width);
        }
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                const uint32_t got = c.at(x, y), want = radialColourAt(x, y);
                if (got == kWhite) continue;
                const int across = l.steep ? x : y;
                bool between = !l.aa ? got == want : true;
                for (int shift = 0; shift < 24; shift += 8)
                    between = between && (got >> shift & 0xFF) >= (want >> shift & 0xFF);
                ++r.painted;
                r.exact += got == want;
                r.wrong += across < l.from || across > l.to || !between;
            }
    });
    return r;
}

TEST(GradientLine, RunsThatFillTheirRoomTakeTheColourAtEachPixel)
{
    // Each run of these lines fills the room made for it to its last
    // colour: a plain line's run is its width, an anti-aliased one's two
    // more, and a run through a clip narrower than that is the clip's rows.
    // A plain line paints its width in each of its 42 columns; an
    // anti-aliased one paints whole all but one of its width's cells
    // wherever the column is not an end of the line, and all three rows of
    // a 3-row clip whose rows lie inside that.
    const struct {
        RoomLine line;
        int painted, exact;
    } cases[] = {
        {{false, false, 5, 10, 14, 0, 47}, 5 * 42, 5 * 42},   // the run is the room
        {{false, true, 5, 10, 14, 0, 47}, 5 * 42, 5 * 42},
        {{false, false, 30, 23, 24, 20, 27}, 8 * 42, 8 * 42},  // the clip is the room
        {{false, true, 30, 23, 24, 20, 27}, 8 * 42, 8 * 42},
        {{true, false, 7, 24.3, 25.6, 24, 26}, 3 * 42, 3 * 40},
        {{true, true, 7, 24.3, 25.6, 24, 26}, 3 * 42, 3 * 40},
        {{true, false, 7, 20.3, 27.6, 0, 47}, -1, 6 * 40},
        {{true, true, 7, 20.3, 27.6, 0, 47}, -1, 6 * 40},
        {{true, false, 1, 20.3, 27.6, 0, 47}, -1, -1},
    };
    for (const auto& k : cases) {
        const RoomResult r = drawRoomLine(k.line);
        const auto& l = k.line;
        const std::string what = "aa " + std::to_string(l.aa) + " steep " + std::to_string(l.steep) + " width " +
                                 std::to_string(l.width) + " clip " + std::to_string(l.from) + "-" + std::to_string(l.to);
        EXPECT_EQ(r.wrong, 0) << what;
        if (k.painted >= 0) EXPECT_EQ(r.painted, k.painted) << what;
        EXPECT_GE(r.exact, std::max(k.exact, 1)) << what;
    }
}

TEST(GradientLine, EveryWidthThroughEveryNarrowClipFillsItsRoom)
{
    // Plain and anti-aliased, steep and shallow, widths 1 to 9 through
    // clips 1 to width + 3 rows wide around the line, and no clip: every
    // run of the line inside the clip reaches the room's last colour.
    for (bool aa : {false, true})
        for (bool steep : {false, true})
            for (int width = 1; width <= 9; ++width)
                for (int extent = 1; extent <= width + 4; ++extent) {
                    const int from = extent > width + 3 ? 0 : 25 - extent / 2;
                    const int to = extent > width + 3 ? 47 : from + extent - 1;
                    const RoomResult r = drawRoomLine({aa, steep, width, 24.7, 25.2, from, to});
                    EXPECT_EQ(r.wrong, 0) << "aa " << aa << " steep " << steep << " width " << width << " clip " << from << "-" << to;
                    EXPECT_GT(r.exact, 0) << "aa " << aa << " steep " << steep << " width " << width << " clip " << from << "-" << to;
                }
}

// A brush of colours as they are, (x, 0, 0), that counts how it is asked:
// a pixel at a time, or a run of pixels at once.
class CountingBrush : public ColorBrush {
public:
    explicit CountingBrush(bool alike) : alike_(alike) {}
    uint32_t getColor(int x, int) override
    {
        ++single;
        return static_cast<uint32_t>(x & 0xFF) << 16;
    }
    void getColorsAcross(int x, int y, bool alongRow, int n, const LineStep&, uint32_t out[]) override
    {
        ++runs;
        for (int i = 0; i < n; ++i) {
            const int px = alongRow ? x + i : x, py = alongRow ? y : y + i;
            outsideClip += px < 0 || px >= kSide || py < 0 || py >= kSide;
            out[i] = static_cast<uint32_t>(px & 0xFF) << 16;
        }
    }
    bool plainColours() const override { return true; }
    bool alikeAcrossStep(bool) const override { return alike_; }

    static constexpr int kSide = 40;
    int single = 0, runs = 0, outsideClip = 0;

private:
    bool alike_;
};

TEST(BrushLine, EachStepAsksItsBrushOnce)
{
    // A steep line 9 wide through every row of the surface, from its first
    // to its last, in a colour that changes across its steps: each step asks
    // for its run of colours at once, inside the surface, and never for a
    // pixel alone. In a colour alike across them, each step asks for one
    // pixel: one request a row, not one a pixel painted.
    constexpr int kSide = CountingBrush::kSide;
    for (bool aa : {false, true})
        for (bool alike : {false, true}) {
            Canvas c(kSide, kSide, aa);
            auto* brush = new CountingBrush(alike);
            c.s.line(14, -5, 22, kSide + 5, c.s.addDynamicColor(brush), 9);
            EXPECT_GE(c.countNot(kWhite), 9 * kSide) << "aa " << aa << " alike " << alike;
            if (alike) {
                EXPECT_EQ(brush->runs, 0) << "aa " << aa;
                EXPECT_LE(brush->single, kSide) << "aa " << aa;
            } else {
                EXPECT_EQ(brush->single, 0) << "aa " << aa;
                EXPECT_EQ(brush->runs, kSide) << "aa " << aa;
                EXPECT_EQ(brush->outsideClip, 0) << "aa " << aa;
            }
        }
}
// A brush of colours as they are, (x, y, 0), that leaves a run's colours
// to the brushes' own way of asking pixel by pixel.
class PixelByPixelBrush : public ColorBrush {
public:
    uint32_t getColor(int x, int y) override { return static_cast<uint32_t>(x & 0xFF) << 16 | static_cast<uint32_t>(y & 0xFF) << 8; }
    bool plainColours() const override { return true; }
};

TEST(BrushLine, ABrushAskedForARunGivesEachPixelsColour)
{
    // Plain lines 7 wide, steep and shallow, in such a brush: every pixel
    // painted is (x, y, 0), the first of each run too.
    for (bool steep : {false, true}) {
        Canvas c(40, 40, false);
        c.s.line(steep ? 17 : 2, steep ? 2 : 17, steep ? 23 : 37, steep ? 37 : 23, c.s.addDynamicColor(new PixelByPixelBrush), 7);
        const int wrong = c.count([](int x, int y, uint32_t cell) {
            return cell != kWhite && cell != (static_cast<uint32_t>(x) << 16 | static_cast<uint32_t>(y) << 8);
        });
        EXPECT_EQ(wrong, 0) << "steep " << steep;
        EXPECT_EQ(c.countNot(kWhite), 7 * 36) << "steep " << steep;
    }
}

TEST(PatternLine, CellsHoldingCodesTakeTheColourTheyStandFor)
{
    // A line in a pattern whose one cell is a palette entry or a gradient
    // from red to blue over 255 pixels across x: every pixel it paints is
    // that entry's colour, (255 - x, 0, x) for the gradient, or a blend of
    // it with the white below at the line's anti-aliased edges, never the
    // code itself; the cells of a pattern of colours as they are, likewise.
    constexpr uint32_t kEntry = 0x00336699;
    for (int kind = 0; kind < 3; ++kind)
        for (bool antiAlias : {false, true}) {
            Canvas c(80, 80, antiAlias);
            c.s.setPaletteColors(1, &kEntry, 8);
            const uint32_t cell = kind == 0   ? kDataColor
                                  : kind == 1 ? c.s.linearGradientColor(0, 0, 255, 0, kRed, kBlue)
                                              : kEntry;
            c.s.line(30, 5, 36, 75, c.s.patternColor(&cell, 1, 1), 9);
            const auto want = [&](int x) {
                return kind == 1 ? static_cast<uint32_t>(255 - x) << 16 | static_cast<uint32_t>(x) : kEntry;
            };
            // Each channel between the colour's and white's.
            const int wrong = c.count([&](int x, int, uint32_t got) {
                for (int shift = 0; shift < 24; shift += 8)
                    if ((got >> shift & 0xFF) < (want(x) >> shift & 0xFF)) return true;
                return false;
            });
            const int exact = c.count([&](int x, int, uint32_t got) { return got == want(x); });
            EXPECT_EQ(wrong, 0) << "kind " << kind << " antiAlias " << antiAlias;
            EXPECT_GT(exact, 7 * 65) << "kind " << kind << " antiAlias " << antiAlias;
        }
}

TEST(GradientLine, AGradientBetweenOneBrushsColoursPaintsThatBrush)
{
    // A gradient from a brush's colour to the same colour holds the brush's
    // code in every entry: a line 9 wide in it, steep, plain and
    // anti-aliased, paints what the brush paints there. A pattern's stripes
    // across x, three pixels each; a dash (5 on, 5 off) whole rows by the
    // row's step along the line from its start at row 5; a textured metal
    // its shade at each pixel; each at any coverage over the white below.
    for (int kind = 0; kind < 3; ++kind)
        for (bool aa : {false, true}) {
            Canvas c(80, 80, aa);
            constexpr uint32_t kMetal = 0xFF8F0888;
            const uint32_t brush = kind == 0 ? stripes(c.s, false) : kind == 1 ? c.s.dashLineColor(kRed, 0x0505) : kMetal;
            c.s.line(30, 5, 36, 75, c.s.linearGradientColor(0, 0, 255, 0, brush, brush), 9);
            const auto takesBrushAt = [&](int x, int y, uint32_t cell) {
                if (kind == 0) return takesStripeAt(cell, x, y, false);
                const uint32_t want = kind == 1 ? kRed : c.s.resolveColorAt(kMetal, x, y);
                for (int shift = 0; shift < 24; shift += 8)
                    if ((cell >> shift & 0xFF) < (want >> shift & 0xFF)) return false;
                return aa || cell == want;
            };
            const int wrong = c.count([&](int x, int y, uint32_t cell) { return cell != kWhite && !takesBrushAt(x, y, cell); });
            EXPECT_EQ(wrong, 0) << "kind " << kind << " aa " << aa;
            int rowsAsDashed = 0;
            for (int y = 6; y < 75; ++y) {
                int painted = 0;
                for (int x = 0; x < 80; ++x) painted += c.at(x, y) != kWhite;
                EXPECT_GE(painted, kind == 1 && (y - 5) % 10 >= 5 ? 0 : 9) << "kind " << kind << " aa " << aa << " row " << y;
                rowsAsDashed += (painted > 0) == ((y - 5) % 10 < 5);
            }
            if (kind == 1) EXPECT_EQ(rowsAsDashed, 75 - 6) << "aa " << aa;
        }
}

TEST(PatternLine, ACodeNamingNoBrushPaintsNothing)
{
    // Codes of brushes this surface never made, the first past its last
    // brush among them, in lines of every kind: nothing painted.
    for (bool antiAlias : {false, true})
        for (int width : {1, 5}) {
            Canvas c(40, 40, antiAlias);
            const uint32_t stripe[] = {kRed, kBlue};
            const uint32_t made = c.s.patternColor(stripe, 2, 1);
            c.s.line(3, 2, 9, 37, made + 1, width);
            c.s.line(2, 3, 37, 9, made + 1000, width);
            EXPECT_EQ(c.countNot(kWhite), 0) << "antiAlias " << antiAlias << " width " << width;
        }
}

TEST(DashedLine, TheLinesStepEndsWithTheLine)
{
    // A shape filled with a dash after a line in a dash, plain and
    // anti-aliased, is dashed as it is drawn alone: the fill's pixels count
    // their own steps, not the last step of the line.
    for (bool antiAlias : {false, true}) {
        Canvas alone(120, 60, antiAlias), after(120, 60, antiAlias);
        for (Canvas* c : {&alone, &after}) {
            if (c == &after) c->s.line(10, 10, 109, 10, c->s.dashLineColor(kRed, 0x0A0A), 3);
            c->s.rect(10, 30, 109, 50, 0xFF000000u, c->s.dashLineColor(kBlack, 0x0505));
        }
        int differing = 0, dark = 0;
        for (int y = 30; y <= 50; ++y)
            for (int x = 10; x <= 109; ++x) {
                differing += alone.at(x, y) != after.at(x, y);
                dark += after.at(x, y) == kBlack;
            }
        // Striped: dark and clear cells alike, not one colour whole.
        EXPECT_GT(dark, 0) << "antiAlias " << antiAlias;
        EXPECT_LT(dark, 100 * 21) << "antiAlias " << antiAlias;
        EXPECT_EQ(differing, 0) << "antiAlias " << antiAlias;
    }
}

TEST(AALine, ExactDiagonalsStayCrisp)
{
    Canvas crisp(16, 16), soft(16, 16);
    crisp.s.line(0, 0, 10, 10, kBlack, 1);
    EXPECT_EQ(crisp.count([](int x, int y, uint32_t c) { return c != kWhite && x != y; }), 0);
    EXPECT_EQ(crisp.count([](int x, int y, uint32_t c) { return c == kBlack && x == y; }), 11);
    soft.s.line(0, 0, 10.5, 10.5, kBlack, 1);
    EXPECT_GT(soft.count([](int x, int y, uint32_t c) { return c != kWhite && x != y; }), 0);
}

TEST(AALine, WidthOneThroughPixelCentresLeavesNeighbours)
{
    Canvas c(20, 10);
    c.s.line(2, 5, 12, 5, kBlack, 1);
    for (int x = 2; x <= 12; ++x) {
        EXPECT_EQ(c.at(x, 5), kBlack);
        EXPECT_EQ(c.at(x, 4), kWhite);
        EXPECT_EQ(c.at(x, 6), kWhite);
    }
    EXPECT_EQ(c.countNot(kWhite), 11);
}

TEST(AALine, TranslucentEndsAreFainter)
{
    Canvas c(20, 10);
    c.s.line(2, 5, 12, 5, 0x80000000, 1);
    // Transparency 128 becomes trunc(16 sqrt(128)) = 181 on the end columns.
    EXPECT_EQ(c.at(2, 5), 0x00B5B5B5u);
    EXPECT_EQ(c.at(12, 5), 0x00B5B5B5u);
    EXPECT_EQ(c.at(7, 5), 0x00808080u);
}

TEST(AALine, HalfPixelOffsetSplitsCoverage)
{
    Canvas c(20, 10);
    // Centre line at y = 4.5: pixels of rows 4 and 5 each get half.
    c.s.line(2, 4.5, 12, 4.5, kBlack, 1);
    EXPECT_EQ(c.at(6, 4), c.at(6, 5));
    EXPECT_NE(c.at(6, 4), kWhite);
    EXPECT_EQ(c.at(6, 3), kWhite);
    EXPECT_EQ(c.at(6, 6), kWhite);
}

// Black on white, width 1: inside the end columns every pixel shows its
// coverage exactly, from its centre's distance to the ideal line d: 16 steps
// round(16 d), grey level trunc(255 step / 16), nothing from step 16 on.
TEST(AALine, CoverageStepsFromTheDistanceToTheLine)
{
    struct Case {
        double x1, y1, x2, y2;
    };
    const Case cases[] = {{0.3, 2.2, 19.6, 9.1}, {1.2, 11.6, 20.4, 3.35}, {3.4, 0.7, 9.8, 12.6}};
    for (const Case& l : cases) {
        Canvas c(24, 14);
        c.s.line(l.x1, l.y1, l.x2, l.y2, kBlack, 1);
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, length = std::hypot(dx, dy);
        const bool steep = std::fabs(dy) > std::fabs(dx);
        const double firstEnd = std::floor((steep ? l.y1 : l.x1) + 0.5);
        const double lastEnd = std::floor((steep ? l.y2 : l.x2) + 0.5);
        int checked = 0;
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 24; ++x) {
                const double major = steep ? y : x;
                if (major <= std::min(firstEnd, lastEnd) || major >= std::max(firstEnd, lastEnd)) continue;
                const double d = std::fabs((x - l.x1) * dy - (y - l.y1) * dx) / length;
                const int step = static_cast<int>(std::floor(16 * d + 0.5));
                const uint32_t grey = static_cast<uint32_t>(255 * step / 16);
                const uint32_t want = step >= 16 ? kWhite : grey << 16 | grey << 8 | grey;
                EXPECT_EQ(c.at(x, y), want) << "line from " << l.x1 << "," << l.y1 << " pixel " << x << "," << y;
                checked += step < 16;
            }
        EXPECT_GT(checked, 20);
    }
}

// One-pixel lines over cells still holding shape coverage, over a cell of
// their own colour, and along the clip's edges: the records take the lines'
// cells in, and no cell outside the clip changes.
TEST(AALine, ThinLinesOverCoverageAlongTheClip)
{
    Canvas c(8, 5);
    c.s.setClipRect(1, 1, 6, 3);
    for (int x = 0; x < 8; ++x) c.s.paintCoverage(c.s.row(2)[x], 0x0000A000, 0x00FF);
    c.s.row(3)[4] = 0x0000CC;
    c.s.line(0.4, 2.3, 7.6, 3.4, 0x000000CC, 1);  // shallow, its lower cells below the clip at the end
    c.s.line(5.2, 0.2, 6.1, 4.8, 0x400000CC, 1);  // steep and translucent, its right cells beyond the clip
    c.s.resolvePixels();
    const uint32_t want[5][8] = {
        {kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite},
        {kWhite, kWhite, kWhite, kWhite, kWhite, 0x008787E7, 0x00B7B7F0, kWhite},
        {0x0080D080, 0x00304DB0, 0x004874A1, 0x00588E98, 0x0068A88E, 0x00568B99, 0x004A78A0, 0x0080D080},
        {kWhite, 0x009F9FEB, 0x006F6FE2, 0x004F4FDB, 0x000000CC, 0x000000CC, 0x000D0DCE, kWhite},
        {kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite},
    };
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(c.at(x, y), want[y][x]) << "cell " << x << "," << y;
}

TEST(AALine, CoverageFollowsLength)
{
    // The darkness of a long thin line is about its length.
    Canvas c(200, 200);
    c.s.line(10.3, 20.7, 180.1, 150.2, kBlack, 1);
    const double length = std::hypot(180.1 - 10.3, 150.2 - 20.7);
    EXPECT_NEAR(c.darkness(), length, 0.08 * length);
}

// The corner wedge of a joined line, seen in a clip window where neither
// segment paints.
int wedgePixels(int width, double x2, double y2, int clipLeft, int clipTop, int clipRight,
                int clipBottom, bool joined)
{
    Canvas c(30, 30, false);
    c.s.setClipRect(clipLeft, clipTop, clipRight, clipBottom);
    c.s.joinedLine(2, 10, 10, 10, kBlack, width);
    if (!joined) c.s.clearLineJoinState();
    c.s.joinedLine(10, 10, x2, y2, kBlack, width);
    return c.count([](int, int, uint32_t p) { return p == kBlack; });
}

TEST(LineJoin, CornerWedgeFillsTheOuterNotch)
{
    // Right then down, width 5: r = 2, the wedge rises above the corner row.
    EXPECT_EQ(wedgePixels(5, 10, 18, 11, 0, 29, 9, true), 1);
    EXPECT_EQ(wedgePixels(5, 10, 18, 11, 0, 29, 9, false), 0);
    // Right then up, width 6: the width drops to 5, so r = 2 (not 3).
    EXPECT_EQ(wedgePixels(6, 10, 2, 11, 11, 29, 29, true), 1);
    EXPECT_EQ(wedgePixels(6, 10, 2, 11, 11, 29, 29, false), 0);
}

// A wedge far wider than the surface paints every cell of its triangle that
// lies inside the clip rectangle: joined segments against the same segments
// drawn without a join, in a translucent colour so that every cell the wedge
// touches changes.
TEST(LineJoin, WideWedgeIsClippedNotShrunk)
{
    struct Case {
        int left, top, right, bottom;
    };
    const Case clips[] = {{0, 0, 99, 99}, {60, 10, 90, 40}};
    const uint32_t c = 0x80000000;
    for (const Case& clip : clips) {
        Canvas joined(100, 100, false), plain(100, 100, false);
        joined.s.setClipRect(clip.left, clip.top, clip.right, clip.bottom);
        plain.s.setClipRect(clip.left, clip.top, clip.right, clip.bottom);
        // Right, then down through the corner (50, 50), width 150: r = 75, the
        // wedge spans rows 50 - i and columns 50 .. 50 + 75 - i.
        joined.s.joinedLine(-50, 50, 50, 50, c, 150);
        joined.s.joinedLine(50, 50, 50, 200, c, 150);
        plain.s.line(-50, 50, 50, 50, c, 150);
        plain.s.line(50, 50, 50, 200, c, 150);
        int expected = 0;
        for (int i = 0; i <= 75; ++i)
            for (int j = 0; j <= 75 - i; ++j) {
                int x = 50 + j, y = 50 - i;
                expected += x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom;
            }
        int changed = joined.count([&](int x, int y, uint32_t p) { return p != plain.at(x, y); });
        EXPECT_EQ(changed, expected) << "clip " << clip.left << "," << clip.top;
    }
}

TEST(LineJoin, NoCornerWithoutAMatchingPreviousSegment)
{
    auto painted = [](auto draw) {
        Canvas c(30, 30, false);
        c.s.setClipRect(11, 0, 29, 9);
        draw(c.s);
        return c.count([](int, int, uint32_t p) { return p != kWhite; });
    };
    // Start differs from the previous end.
    EXPECT_EQ(painted([](DrawAreaImpl& s) {
                  s.joinedLine(2, 10, 10, 10, kBlack, 5);
                  s.joinedLine(10, 11, 10, 18, kBlack, 5);
              }),
              0);
    // Width differs.
    EXPECT_EQ(painted([](DrawAreaImpl& s) {
                  s.joinedLine(2, 10, 10, 10, kBlack, 5);
                  s.joinedLine(10, 10, 10, 18, kBlack, 4);
              }),
              0);
    // A transparent segment keeps the earlier state: the next one still joins.
    EXPECT_EQ(painted([](DrawAreaImpl& s) {
                  s.joinedLine(2, 10, 10, 10, kBlack, 5);
                  s.joinedLine(10, 10, 20, 20, kTransparent, 5);
                  s.joinedLine(10, 10, 10, 18, kBlack, 5);
              }),
              1);
    // setLineJoinState installs a previous segment.
    EXPECT_EQ(painted([](DrawAreaImpl& s) {
                  s.setLineJoinState(2, 10, 10, 10, 5);
                  s.joinedLine(10, 10, 10, 18, kBlack, 5);
              }),
              1);
}

// 1,200 generated thick polylines (JoinedPolylines.h) keep the pixels their
// joins had before the corner's wedge was shared with the SVG writer: the
// hashes were written by that build (golden/joined_polylines_golden.cpp).
TEST(LineJoin, GeneratedPolylinesKeepThePixelsOfTheirJoins)
{
    std::ifstream in(std::string(PV_SOURCE_DIR) + "/chartlib/draw/raster/tests/golden/joined_polylines.txt");
    ASSERT_TRUE(in);
    test::JoinedPolylines cases(88);
    int index = 0, wrong = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        DrawAreaImpl s;
        const uint64_t hash = cases.drawNext(s);
        if (hash != std::stoull(line, nullptr, 16) && ++wrong <= 5) ADD_FAILURE() << "case " << index;
        ++index;
    }
    EXPECT_EQ(index, 1200);
    EXPECT_EQ(wrong, 0);
}

TEST(Lines, BadCoordinatesDrawNothingOutsideTheSurface)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double cases[][4] = {
        {nan, 1, 5, 5},        {1, 1, inf, 5},        {-inf, -inf, inf, inf},
        {1e300, 5, -1e300, 5}, {5, 1e300, 5, -1e300}, {-1e300, -1e300, 1e300, 1e300},
        {1e308, 3, -1e308, 4},
    };
    for (bool aa : {true, false}) {
        for (const auto& k : cases) {
            Canvas c(40, 30, aa);
            c.s.setClipRect(10, 10, 29, 19);
            c.s.line(k[0], k[1], k[2], k[3], kRed, 3);
            c.s.joinedLine(k[0], k[1], k[2], k[3], kRed, 7);
            c.s.joinedLine(k[2], k[3], k[0], k[1], kRed, 7);
            c.s.line(k[0], k[1], k[2], k[3], kRed, 1 << 30);
            EXPECT_EQ(c.count([](int x, int y, uint32_t p) {
                return p != kWhite && (x < 10 || x > 29 || y < 10 || y > 19);
            }),
                      0);
        }
    }
    // A corner far off the surface along one axis only, between a segment
    // out to it and one along it: no pixel of the corner can be named.
    const double corners[][6] = {{5, 5, 5, 1e300, 10, 1e300}, {5, 5, -1e12, 5, -1e12, 10}};
    for (const auto& k : corners) {
        Canvas c(40, 30);
        c.s.joinedLine(k[0], k[1], k[2], k[3], kRed, 7);
        c.s.joinedLine(k[2], k[3], k[4], k[5], kRed, 7);
        EXPECT_EQ(c.count([](int, int y, uint32_t p) { return p != kWhite && y < 2; }), 0);
    }
    // A huge line through the surface still shows its visible part.
    Canvas c(40, 30);
    c.s.line(-1e300, 15, 1e300, 15, kBlack, 1);
    EXPECT_EQ(c.at(20, 15), kBlack);
}

TEST(Lines, ClippedLineKeepsThePixelsOfTheWholeLine)
{
    // A line drawn into a small clip gives exactly the cells of the same line
    // drawn whole, cropped: the walk may skip what the clip hides, nothing more.
    std::mt19937 rng(37);
    std::uniform_int_distribution<int> coordinate(-90, 150), size(1, 14), widthOf(1, 7), chance(0, 3);
    std::uniform_real_distribution<double> fraction(0, 1);
    const uint32_t colours[] = {kBlack, 0x60C03010};
    int painted = 0;
    for (int i = 0; i < 3000; ++i) {
        const int left = coordinate(rng) / 4 + 10, top = coordinate(rng) / 5 + 8;
        const int right = left + size(rng), bottom = top + size(rng);
        // Most lines pass by the clip, from ends on either side of it.
        const double px = left + (right - left) * fraction(rng), py = top + (bottom - top) * fraction(rng);
        const double angle = 6.3 * fraction(rng), reach = chance(rng) == 0 ? 1e5 : 120;
        const double back = reach * fraction(rng), ahead = reach * fraction(rng);
        double p[4] = {px - back * std::cos(angle), py - back * std::sin(angle), px + ahead * std::cos(angle),
                       py + ahead * std::sin(angle)};
        for (double& v : p) v = std::floor(v);
        // Whole end points, fractional ones, and lines nowhere near the clip.
        for (double& v : p)
            if (chance(rng) == 0) v += fraction(rng);
        if (chance(rng) == 0) p[0] = coordinate(rng), p[2] = coordinate(rng);
        const bool aa = i % 2 == 0;
        const int width = chance(rng) == 0 ? widthOf(rng) : 1;
        const uint32_t colour = colours[i / 2 % 2];
        Canvas whole(64, 48, aa), clipped(64, 48, aa);
        whole.s.line(p[0], p[1], p[2], p[3], colour, width);
        clipped.s.setClipRect(left, top, right, bottom);
        clipped.s.line(p[0], p[1], p[2], p[3], colour, width);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool inside = x >= left && x <= right && y >= top && y <= bottom;
                const uint32_t want = inside ? whole.at(x, y) : kWhite;
                painted += inside && want != kWhite ? 1 : 0;
                ASSERT_EQ(clipped.at(x, y), want) << "line " << i << " (" << p[0] << "," << p[1] << ")-(" << p[2]
                                                  << "," << p[3] << ") width " << width << " aa " << aa
                                                  << " cell " << x << "," << y;
            }
    }
    // The clips caught enough of the lines for the comparison to mean something.
    EXPECT_GT(painted, 5000);
}

}  // namespace
}  // namespace pv
