#pragma once
// BrushGrammar: brush compositions drawn from a seeded generator. A
// composition is a tree of colours (plain and translucent colours,
// brightness, linear and radial gradients, metal, dashes, x and y zones,
// patterns whose cells are colours or brushes, chains of brushes past the
// twenty the pixels follow), written in a short notation for reports
// ("b0.8(x50(d0404(cff0000),c00aa00))") and made into a colour code on a
// drawing surface, laid out over a box of it.
//
// Use in this order:
//   1. BrushGenerator(seed), then generate(...) as often as wanted;
//   2. notation(brush) for the report (parseNotation reads it back);
//   3. makeColour(surface, brush, box) on each surface that draws it.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pv {
class DrawArea;
}

namespace gallery {

struct Brush {
    enum class Kind { Plain, Brightness, Linear, Radial, Metal, Dash, Zone, Pattern, Chain };
    Kind kind = Kind::Plain;
    // Plain: the colour (0xAARRGGBB, AA transparency). Linear, Radial: the
    // start and end colours. Metal: the base colour when it has no part.
    uint32_t colour = 0, colour2 = 0;
    // Brightness: the factor.
    double factor = 1;
    // Dash: the dash code. Metal: the texture bits (0-3). Chain: the
    // brightness brushes laid over the part.
    int code = 0;
    // Zone: the split compares y; Linear: runs down instead of across.
    bool vertical = false;
    // Zone: where the split lies across the box, in percent.
    int at = 50;
    // Metal: the direction of its shading in degrees.
    int angle = 90;
    // Pattern: the tile's columns and rows of cells and each cell's size in
    // pixels; parts hold the cells row after row.
    int columns = 0, rows = 0, cell = 1;
    std::vector<Brush> parts;
};

// Where a composition's gradients run and its zones split: the box its use
// draws in, both corners included.
struct Frame {
    int left, top, right, bottom;
};

// What a use can show of a brush as the SVG shows it.
struct GrammarLimits {
    // A line takes its colour at its centre pixels and spreads it across
    // its width, where a stroke takes it from every point it covers: a
    // horizontal line shows alike only colours that change along x alone
    // (and patterns of columns), a steep line only colours that change
    // along y alone (and patterns of any cells, which every pixel of a
    // line takes where it lies, as a fill does).
    enum class Along { Anyway, X, Y };
    Along along = Along::Anyway;
    // A dash counts the pixels its colour is asked for and starts again
    // after a jump; a stroke dashes from its start. Alike only on a line,
    // from the line's first pixel on: not past a zone's split, in a
    // pattern's cells or under another dash.
    bool dashes = false;
    // Turned or sheared, cells of one pixel are all edges, which a
    // renderer covers in part from both sides (and the picture of the
    // plain cells is resampled into the clear cells beside them): such a
    // use takes cells of several pixels.
    bool wideCells = false;
    // Colours that let what lies under them show. The colour axis's band
    // still takes opaque ones only: translucent colours there were never
    // compared against the pixels in this test.
    bool translucent = true;
    int depth = 3;
};

class BrushGenerator {
public:
    explicit BrushGenerator(uint32_t seed) : random_(seed) {}
    Brush generate(const GrammarLimits& limits);
    // A whole number in [0, n).
    int below(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }

private:
    Brush node(const GrammarLimits& limits, int depth);
    Brush plain(bool translucentAllowed);
    uint32_t colour(bool translucentAllowed);

    std::mt19937 random_;
};

std::string notation(const Brush& brush);
// The composition a notation writes; false when the text is none.
bool parseNotation(const std::string& text, Brush& brush);

// The colour code of brush on surface, its brushes made there and laid
// over box.
uint32_t makeColour(pv::DrawArea& surface, const Brush& brush, const Frame& box);

}  // namespace gallery
