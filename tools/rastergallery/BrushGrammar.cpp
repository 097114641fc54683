/*
 * Makes random nested brushes, writes them as short text, reads that text back and turns a brush
 * into a colour code for a drawing surface. All four work on the same Brush tree, in which a
 * compound brush holds its inner brushes in parts, and each walks it recursively. A kind added to
 * one therefore needs a case in the generator, in notation(), in the reader and in makeColour().
 * The order of parts carries meaning, such as the near and far side of a zone or the cells of a
 * pattern row by row.
 */
#include "tools/rastergallery/BrushGrammar.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/draw/surface/EffectCodes.h"
#include "tools/rastergallery/FixedSplit.h"

namespace gallery {

namespace {

// The generator picks from these tables with literal counts: 8 colours, 3 translucencies, 5
// factors and 4 dashes. A table that changes length needs its calls of below() changed too.
constexpr uint32_t kColours[] = {0xCC3333, 0x333399, 0x00AA00, 0xEE8800, 0x008080, 0x9933CC, 0xCC9900, 0x3366CC};
// Transparency bytes of translucent colours.
constexpr uint32_t kTranslucency[] = {0x40, 0x80, 0xB0};
constexpr double kFactors[] = {0.5, 0.8, 1.25, 1.6, 2.0};
// Dashes whose runs are longer than the comparison's squares are wide, so
// that a gap painted over shows.
constexpr int kDashes[] = {0x0A0A, 0x0C08, 0x100A, 0x0A0A0608};
// Brightness brushes in a chain: around the twenty the pixels follow.
constexpr int kFewestLinks = 17, kMostLinks = 24;
// Not part of the notation, which gives only the number of links, so a new value changes what an
// already written chain paints.
constexpr double kLinkFactor = 0.97;

void appendColour(std::string& out, uint32_t colour)
{
    char text[16];
    // The top byte holds the transparency. 0x80CC3333 becomes "c80cc3333" and 0x00AA00 becomes
    // "c00aa00"; the padding keeps the leading zeros, so an opaque colour has six digits.
    if (colour >> 24)
        std::snprintf(text, sizeof text, "c%08x", colour);
    else
        std::snprintf(text, sizeof text, "c%06x", colour);
    out += text;
}

}  // namespace

uint32_t BrushGenerator::colour(bool translucentAllowed)
{
    const uint32_t c = kColours[below(8)];
    // One colour in five is translucent where that is allowed. The shift binds tighter than the |,
    // so the byte lands in bits 24 to 31, which are empty in kColours.
    if (translucentAllowed && below(5) == 0) return c | kTranslucency[below(3)] << 24;
    return c;
}

Brush BrushGenerator::plain(bool translucentAllowed)
{
    // Sets no kind, and so relies on a new Brush being plain, as the reader's 'c' case does.
    Brush b;
    b.colour = colour(translucentAllowed);
    return b;
}

Brush BrushGenerator::generate(const GrammarLimits& limits) { return node(limits, 0); }

namespace {

// Works on a copy, so the caller's limits still allow dashes for the other parts. Used below every
// dash, it keeps one dash from holding another.
GrammarLimits withoutDashes(GrammarLimits limits)
{
    limits.dashes = false;
    return limits;
}

}  // namespace

Brush BrushGenerator::node(const GrammarLimits& limits, int depth)
{
    using Kind = Brush::Kind;
    using Along = GrammarLimits::Along;
    Brush b;
    if (depth >= limits.depth) {
        // Leaves only at the depth limit.
        const int roll = below(10);
        // Rolls 0 to 5 give a plain colour, 6 and 7 a linear and 8 and 9 a radial gradient. None
        // of them has parts, so the recursion ends here.
        if (roll < 6) return plain(limits.translucent);
        b.kind = roll < 8 ? Kind::Linear : Kind::Radial;
    } else {
        // Weights out of 100; where dashes show, they and the zones whose
        // sides they dash come more often. Chains are rare, being costly.
        using Weight = std::pair<Kind, int>;
        // Each table must add up to 100, the range of the roll, and both need the same number of
        // entries, or the choice between them below is no longer an array that the loop can walk.
        static constexpr Weight kWeights[] = {{Kind::Plain, 14}, {Kind::Linear, 8},   {Kind::Radial, 8},
                                              {Kind::Brightness, 26}, {Kind::Metal, 6}, {Kind::Dash, 0},
                                              {Kind::Zone, 18}, {Kind::Pattern, 14}, {Kind::Chain, 6}};
        static constexpr Weight kDashWeights[] = {{Kind::Plain, 8},   {Kind::Linear, 8},  {Kind::Radial, 0},
                                                  {Kind::Brightness, 20}, {Kind::Metal, 6}, {Kind::Dash, 20},
                                                  {Kind::Zone, 24}, {Kind::Pattern, 8}, {Kind::Chain, 6}};
        int roll = below(100);
        // Takes the weights off the roll until it goes negative. Without dashes a roll of 35 goes
        // to 21, 13, 5 and then -21, which is Brightness. An entry of weight 0 can never turn the
        // roll negative, so it is never chosen.
        for (const auto& [kind, weight] : limits.dashes ? kDashWeights : kWeights) {
            b.kind = kind;
            if ((roll -= weight) < 0) break;
        }
        if (b.kind == Kind::Plain) return plain(limits.translucent);
    }
    switch (b.kind) {
    case Kind::Linear:
    case Kind::Radial:
        b.colour = colour(limits.translucent);
        b.colour2 = colour(limits.translucent);
        b.vertical = below(2) == 0;
        // When the brush may vary along one axis only, a radial gradient turns linear and the
        // direction just drawn is overruled.
        if (limits.along != Along::Anyway) {
            b.kind = Kind::Linear;
            b.vertical = limits.along == Along::Y;
        }
        break;
    case Kind::Brightness:
        b.factor = kFactors[below(5)];
        b.parts.push_back(node(limits, depth + 1));
        break;
    case Kind::Metal:
        b.code = below(2) * 2;
        // The axis limit fixes the angle at 90 for X and 0 for Y; otherwise it is 0, 45, 90 or
        // 135.
        b.angle = limits.along == Along::X ? 90 : limits.along == Along::Y ? 0 : 45 * below(4);
        // One metal in four lies over a brush of its own. The others leave parts empty, which
        // notation() and makeColour() take as the sign to use colour.
        if (below(4) == 0)
            b.parts.push_back(node(limits, depth + 1));
        else
            b.colour = colour(false);
        break;
    case Kind::Dash:
        b.code = kDashes[below(4)];
        b.parts.push_back(node(withoutDashes(limits), depth + 1));
        break;
    case Kind::Zone:
        b.vertical = limits.along == Along::Anyway ? below(2) == 0 : limits.along == Along::Y;
        // From 30 to 70 percent, so that both sides keep a good share of the box.
        b.at = 30 + below(41);
        if (limits.dashes && below(2) == 0) {
            // A dash on one side, dashing that side alone.
            Brush dash;
            dash.kind = Kind::Dash;
            dash.code = kDashes[below(4)];
            // Two levels down, because the dash built here by hand takes up the level between the
            // zone and this brush.
            dash.parts.push_back(node(withoutDashes(limits), depth + 2));
            b.parts.push_back(dash);
        } else {
            b.parts.push_back(node(limits, depth + 1));
        }
        // The far side never has dashes, so those of a zone are all on its near side, parts[0].
        b.parts.push_back(node(withoutDashes(limits), depth + 1));
        break;
    case Kind::Pattern: {
        static constexpr int kTiles[][2] = {{2, 1}, {1, 2}, {2, 2}};
        // Along X only the tile of one row will do, since a second row would make the colour
        // change from top to bottom.
        const int tile = limits.along == Along::X ? 0 : below(3);
        b.columns = kTiles[tile][0];
        b.rows = kTiles[tile][1];
        // Cells are 1 or 6 pixels wide; wideCells leaves only the 6.
        b.cell = below(2) == 0 && !limits.wideCells ? 1 : 6;
        for (int i = 0; i < b.columns * b.rows; ++i)
            b.parts.push_back(below(2) == 0 ? plain(limits.translucent) : node(withoutDashes(limits), depth + 1));
        break;
    }
    case Kind::Chain:
        // The + 1 makes the upper end count: 17 + below(8) gives 17 to 24 links.
        b.code = kFewestLinks + below(kMostLinks - kFewestLinks + 1);
        b.parts.push_back(node(limits, depth + 1));
        break;
    // Plain brushes have already returned above; the case only completes the switch.
    case Kind::Plain:
        break;
    }
    return b;
}

// Writes the form that parseNotation() reads. A zone split at 40 percent of the height, red above
// a gradient, becomes "y40(ccc3333,g(c00aa00,c008080))".
std::string notation(const Brush& b)
{
    using Kind = Brush::Kind;
    std::string out;
    char head[32];
    switch (b.kind) {
    case Kind::Plain:
        appendColour(out, b.colour);
        return out;
    case Kind::Linear:
    case Kind::Radial:
        out = b.kind == Kind::Linear ? (b.vertical ? "gv(" : "g(") : "r(";
        appendColour(out, b.colour);
        out += ',';
        appendColour(out, b.colour2);
        return out + ")";
    case Kind::Brightness:
        // %g writes 1.25 as "b1.25(" and 0.5 as "b0.5(". The reader knows no exponents, so a
        // factor must stay in the range that %g writes without one.
        std::snprintf(head, sizeof head, "b%g(", b.factor);
        break;
    case Kind::Metal:
        std::snprintf(head, sizeof head, "m%d/%d(", b.angle, b.code);
        // A metal over a plain part gives the same text as one with that colour of its own. It is
        // read back as the latter, and both paint alike.
        if (b.parts.empty()) {
            out = head;
            appendColour(out, b.colour);
            return out + ")";
        }
        break;
    case Kind::Dash:
        // At least four digits, more when needed: 0x0A0A becomes "d0a0a(" and 0x0A0A0608 becomes
        // "d0a0a0608(".
        std::snprintf(head, sizeof head, "d%04x(", static_cast<unsigned>(b.code));
        break;
    case Kind::Zone:
        std::snprintf(head, sizeof head, "%c%d(", b.vertical ? 'y' : 'x', b.at);
        break;
    case Kind::Pattern:
        std::snprintf(head, sizeof head, "p%dx%d/%d(", b.columns, b.rows, b.cell);
        break;
    case Kind::Chain:
        std::snprintf(head, sizeof head, "n%d(", b.code);
        break;
    }
    out = head;
    for (std::size_t i = 0; i < b.parts.size(); ++i) {
        if (i) out += ',';
        out += notation(b.parts[i]);
    }
    return out + ")";
}

namespace {

// Reads the notation from at, one composition; false at anything else.
class NotationReader {
public:
    // Keeps a reference, so the text must outlive the reader.
    explicit NotationReader(const std::string& text) : text_(text) {}
    // Text left over after a complete brush makes the whole invalid.
    bool whole(Brush& b) { return read(b, 0) && at_ == text_.size(); }

private:
    // Bounds the recursion, so a long run of opening brackets in the text fails instead of using
    // up the stack.
    static constexpr int kMaxDepth = 64;

    bool read(Brush& b, int depth)
    {
        using Kind = Brush::Kind;
        if (depth > kMaxDepth || at_ >= text_.size()) return false;
        const char head = text_[at_++];
        switch (head) {
        case 'c':
            return hex(b.colour);
        case 'g':
        case 'r':
            b.kind = head == 'g' ? Kind::Linear : Kind::Radial;
            // The test of head comes first so that only "g" may be followed by a v; in "rv(" the v
            // stays unread and the next accept fails.
            b.vertical = head == 'g' && accept('v');
            // The ends of a gradient are bare colours and not brushes, so they are read here
            // without recursion.
            return accept('(') && accept('c') && hex(b.colour) && accept(',') && accept('c') && hex(b.colour2) &&
                   accept(')');
        case 'b':
            b.kind = Kind::Brightness;
            return number(b.factor) && parts(b, 1, depth);
        case 'm': {
            b.kind = Kind::Metal;
            double angle, texture;
            // Takes the bracket itself instead of calling parts(), because the base may end up in
            // colour and not in parts.
            if (!number(angle) || !accept('/') || !number(texture) || !accept('(')) return false;
            b.angle = static_cast<int>(angle);
            // Keeps two bits, the room makeColour() gives the code next to the metal's colour; a 5
            // is read as 1.
            b.code = static_cast<int>(texture) & 3;
            Brush base;
            if (!read(base, depth + 1) || !accept(')')) return false;
            // A plain base is the metal's own colour.
            if (base.kind == Kind::Plain)
                b.colour = base.colour;
            else
                b.parts.push_back(std::move(base));
            return true;
        }
        case 'd': {
            b.kind = Kind::Dash;
            uint32_t dash;
            if (!hex(dash)) return false;
            b.code = static_cast<int>(dash);
            return parts(b, 1, depth);
        }
        case 'x':
        case 'y': {
            b.kind = Kind::Zone;
            b.vertical = head == 'y';
            double at;
            if (!number(at)) return false;
            b.at = static_cast<int>(at);
            return parts(b, 2, depth);
        }
        case 'p': {
            b.kind = Kind::Pattern;
            double columns, rows, cell;
            if (!number(columns) || !accept('x') || !number(rows) || !accept('/') || !number(cell)) return false;
            b.columns = static_cast<int>(columns);
            b.rows = static_cast<int>(rows);
            b.cell = static_cast<int>(cell);
            // At most 64 cells with sides of at most 64 pixels keep the tile that makeColour()
            // allocates to 64 * 64 * 64 = 262144 pixels.
            return b.columns >= 1 && b.rows >= 1 && b.columns * b.rows <= 64 && b.cell >= 1 && b.cell <= 64 &&
                   parts(b, b.columns * b.rows, depth);
        }
        case 'n': {
            b.kind = Kind::Chain;
            double links;
            if (!number(links)) return false;
            b.code = static_cast<int>(links);
            // No links at all is valid and paints the part unchanged. The upper limit bounds the
            // loop in makeColour().
            return b.code >= 0 && b.code <= 100000 && parts(b, 1, depth);
        }
        default:
            return false;
        }
    }
    bool parts(Brush& b, int count, int depth)
    {
        if (!accept('(')) return false;
        for (int i = 0; i < count; ++i) {
            if (i > 0 && !accept(',')) return false;
            // The part is added before it is read, so a failure leaves an unfinished one behind.
            // The reference stays good during the recursion, which adds only to the part's own
            // parts.
            b.parts.emplace_back();
            if (!read(b.parts.back(), depth + 1)) return false;
        }
        return accept(')');
    }
    bool accept(char c)
    {
        // Moves on only when the character matches, which lets the gradient case try for an
        // optional v.
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    bool hex(uint32_t& value)
    {
        const std::size_t start = at_;
        value = 0;
        // Stops after eight digits, all that 32 bits hold. A ninth stays unread and fails whatever
        // is expected next.
        while (at_ < text_.size() && at_ - start < 8 && std::isxdigit(static_cast<unsigned char>(text_[at_]))) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text_[at_++])));
            value = value << 4 | static_cast<uint32_t>(c <= '9' ? c - '0' : c - 'a' + 10);
        }
        return at_ > start;
    }
    bool number(double& value)
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.')) ++at_;
        if (at_ == start) return false;
        // Converts a copy of just these characters. On the full text strtod would read on, and
        // take the "0x2" of "p0x2/6(" for a hexadecimal number.
        value = std::strtod(text_.substr(start, at_ - start).c_str(), nullptr);
        return true;
    }

    const std::string& text_;
    std::size_t at_ = 0;
};

}  // namespace

bool parseNotation(const std::string& text, Brush& brush)
{
    // Drops what the caller's brush held, since reading adds to parts. After false the brush may
    // be partly filled and should not be used.
    brush = Brush{};
    return NotationReader(text).whole(brush);
}

// Works from the inside out: the codes of the parts are made first and then wrapped in the effect
// of this brush. Each part gets the same box, so a gradient inside a zone or a pattern spans the
// whole frame and not just its share.
uint32_t makeColour(pv::DrawArea& s, const Brush& b, const Frame& box)
{
    using Kind = Brush::Kind;
    const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    switch (b.kind) {
    case Kind::Plain:
        return b.colour;
    case Kind::Linear:
        // The two ends share one coordinate, so the colour changes along the other axis only.
        return b.vertical ? s.linearGradientColor(0, box.top, 0, box.bottom, b.colour, b.colour2)
                          : s.linearGradientColor(box.left, 0, box.right, 0, b.colour, b.colour2);
    case Kind::Radial:
        return s.radialGradientColor(cx, cy, (box.right - box.left) / 2, (box.bottom - box.top) / 2, b.colour,
                                     b.colour2);
    case Kind::Brightness:
        return s.adjustBrightness(makeColour(s, b.parts[0], box), b.factor);
    case Kind::Metal: {
        const uint32_t base = b.parts.empty() ? b.colour : makeColour(s, b.parts[0], box);
        // The code goes into bits 18 and 19, so a code of 2 adds 0x80000.
        return pv::metalColor(base, b.angle) | static_cast<uint32_t>(b.code) << 18;
    }
    case Kind::Dash:
        return s.dashLineColor(makeColour(s, b.parts[0], box), b.code);
    case Kind::Zone: {
        // The split is a percentage of the box turned into a position: top 100, bottom 300 and at
        // 40 give 180. Dividing by 100.0 keeps the fraction.
        const double at = b.vertical ? box.top + (box.bottom - box.top) * b.at / 100.0
                                     : box.left + (box.right - box.left) * b.at / 100.0;
        const uint32_t before = makeColour(s, b.parts[0], box), beyond = makeColour(s, b.parts[1], box);
        // The far side is passed before the near one, the reverse of their order in parts. The
        // split goes to the surface as a raw pointer and is not deleted here.
        return s.zoneColor(new FixedSplit(b.vertical, at), beyond, before);
    }
    case Kind::Pattern: {
        std::vector<uint32_t> cells;
        for (const Brush& part : b.parts) cells.push_back(makeColour(s, part, box));
        const int w = b.columns * b.cell, h = b.rows * b.cell;
        // One entry for each pixel of a single repeat. With 2 columns and cells of 6 pixels, w is
        // 12, and the pixel at x = 7, y = 3 takes cell 0 * 2 + 1, the second.
        std::vector<uint32_t> tile(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                tile[static_cast<std::size_t>(y) * w + x] = cells[(y / b.cell) * b.columns + x / b.cell];
        // The second argument is the number of pixels in the whole tile, not its width: 72 for a
        // tile of 12 by 6. The repeat starts at the corner of the box.
        return s.patternColor(tile.data(), w * h, h, box.left, box.top);
    }
    case Kind::Chain: {
        uint32_t code = makeColour(s, b.parts[0], box);
        // Each pass wraps the code of the pass before, so the effects nest b.code deep.
        for (int i = 0; i < b.code; ++i) code = s.adjustBrightness(code, kLinkFactor);
        return code;
    }
    }
    // Each case above returns, so this is reached only with a kind that has no case.
    return b.colour;
}

}  // namespace gallery
