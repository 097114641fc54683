// Brush compositions in the uses a colour has, drawn as PNG and as SVG: the
// SVG, rendered by rsvg-convert, paints where the PNG paints, in about the
// same colours, at sample points away from edges. The compositions come
// from a seeded generator (a failure names the composition, its use and the
// seed; PV_BRUSH_SEED and PV_BRUSH_CASES run other seeds and more cases),
// and from a table of compositions that SVGs once painted otherwise.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/rastergallery/BrushGrammar.h"
#include "tools/rastergallery/ColourUses.h"
#include "tools/rastergallery/GalleryPng.h"
#include "tools/rastergallery/ImageAgreement.h"
#include "tools/textgallery/TextGalleryPage.h"

namespace {

// A seed whose cases lay veils over lines dashed on one side, among the rest.
constexpr uint32_t kSeed = 35;
constexpr int kCases = 340;
// rsvg-convert starts slowly: most cases go to it together, as nested
// documents side by side on a few sheets, one process per sheet. A case
// with masks or filters is rendered alone: rsvg-convert works those out
// over the whole sheet. Pictures lie in rows across a sheet of a fixed
// width, each row as high as its highest picture.
constexpr int kSheets = 3, kSheetWidth = 1600;
// Room for an edge the renderers place two pixels apart or a glyph that
// rsvg lays a pixel or two along, where a missing or wrongly coloured part
// disagrees over tens of points. A use measured by its painted points has
// room for a sliver of a glyph besides.
constexpr double kSliverShare = 0.005;

uint32_t fromEnvironment(const char* name, uint32_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

struct Case {
    const gallery::ColourUse* use;
    gallery::Brush brush;
    std::string base;  // the files' path without their extensions
    gallery::Rgba raster;
    bool alone = false;
    int sheet = 0, x = 0, y = 0;  // where it lies on its sheet
};

// The pictures on one sheet and where the next one goes.
struct Sheet {
    std::vector<Case*> cases;
    int x = 0, y = 0, rowHeight = 0;

    void place(Case& c)
    {
        if (x > 0 && x + c.raster.width > kSheetWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        c.x = x;
        c.y = y;
        x += c.raster.width;
        rowHeight = std::max(rowHeight, c.raster.height);
        cases.push_back(&c);
    }
    int height() const { return std::max(y + rowHeight, 1); }
};

// The pictures of a sheet: each case's document nested at its place, its
// header left out.
bool writeSheet(const std::string& path, const Sheet& s)
{
    std::string sheet = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='" +
                        std::to_string(kSheetWidth) + "' height='" + std::to_string(s.height()) + "'>";
    for (const Case* c : s.cases) {
        const std::string document = fileText(c->base + ".svg");
        const std::size_t start = document.find("<svg ");
        if (start == std::string::npos) return false;
        sheet += "<svg x='" + std::to_string(c->x) + "' y='" + std::to_string(c->y) + "' width='" +
                 std::to_string(c->raster.width) + "' height='" + std::to_string(c->raster.height) + "'";
        sheet.append(document, start + 4, std::string::npos);
    }
    return writeText(path, sheet + "</svg>");
}

gallery::Rgba cut(const gallery::Rgba& sheet, int x, int y, int width, int height)
{
    gallery::Rgba part{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
    for (int row = 0; row < height && y + row < sheet.height; ++row)
        for (int column = 0; column < width && x + column < sheet.width; ++column)
            for (int k = 0; k < 4; ++k)
                part.bytes[(static_cast<std::size_t>(row) * width + column) * 4 + k] =
                    sheet.bytes[(static_cast<std::size_t>(y + row) * sheet.width + x + column) * 4 + k];
    return part;
}

// Each part of the case's picture against the same part of rendered.
std::vector<gallery::Coverage> compare(const Case& c, const gallery::Rgba& rendered)
{
    const gallery::Box whole = {0, 0, c.raster.width, c.raster.height};
    std::vector<gallery::Coverage> parts;
    for (const gallery::UsePart& part : c.use->parts)
        parts.push_back(gallery::compareCoverage(c.raster, rendered, part.sampled.right > 0 ? part.sampled : whole));
    return parts;
}

bool agrees(const gallery::UsePart& part, const gallery::Coverage& a)
{
    const double allowed =
        part.ofPainted ? a.painted * part.tolerance + a.sampled * kSliverShare : a.sampled * part.tolerance;
    return a.comparable && a.disagreeing <= allowed;
}

bool agrees(const Case& c, const std::vector<gallery::Coverage>& parts)
{
    for (std::size_t p = 0; p < parts.size(); ++p)
        if (!agrees(c.use->parts[p], parts[p])) return false;
    return !parts.empty();
}

std::string useName(const gallery::ColourUse& use, const gallery::UsePart& part)
{
    return part.name.empty() ? use.name : use.name + " " + part.name;
}

// Draws every case into folder (its .png and .svg), renders the SVGs and
// compares each with its PNG; a failure names the case by what describe
// says of it. Returns the number of uses (each part of each case's
// picture) that agree; *compared, when given, receives how many there are.
int drawAndCompare(std::vector<Case>& cases, const std::string& folder,
                   const std::function<std::string(std::size_t)>& describe, int* compared = nullptr)
{
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Case& c = cases[i];
        char name[32];
        std::snprintf(name, sizeof name, "/case%04zu", i);
        c.base = folder + name;
        if (!c.use->write(c.brush, c.base) || !gallery::readPng(c.base + ".png", c.raster)) {
            ADD_FAILURE() << describe(i) << ": not drawn";
            return 0;
        }
        const std::string document = fileText(c.base + ".svg");
        c.alone = document.find("<mask") != std::string::npos || document.find("<filter") != std::string::npos;
    }
    std::vector<Sheet> sheets(kSheets);
    std::string jobs;
    int onSheets = 0;
    for (Case& c : cases) {
        if (c.alone) {
            jobs += c.base + "\n";
            continue;
        }
        c.sheet = onSheets++ % kSheets;
        sheets[static_cast<std::size_t>(c.sheet)].place(c);
    }
    for (int s = 0; s < kSheets; ++s) {
        const std::string sheet = folder + "/sheet" + std::to_string(s);
        if (!writeSheet(sheet + ".svg", sheets[static_cast<std::size_t>(s)])) {
            ADD_FAILURE() << "cannot write " << sheet << ".svg";
            return 0;
        }
        jobs = sheet + "\n" + jobs;
    }
    const auto renderEach = [&folder](const std::string& list, const std::string& bases) {
        return writeText(folder + "/" + list, bases) &&
               gallery::runQuiet("xargs -P 3 -n 1 sh -c 'rsvg-convert -b white -o \"$0.svg.png\" \"$0.svg\"' < '" +
                                 folder + "/" + list + "'");
    };
    renderEach("jobs.txt", jobs);
    // rsvg-convert gives up on a sheet now and then (out of memory, where
    // each of its documents renders alone): its cases are rendered alone.
    std::vector<gallery::Rgba> rendered(kSheets);
    std::string again;
    for (int s = 0; s < kSheets; ++s)
        if (!sheets[static_cast<std::size_t>(s)].cases.empty() &&
            !gallery::readPng(folder + "/sheet" + std::to_string(s) + ".svg.png", rendered[static_cast<std::size_t>(s)]))
            for (Case* c : sheets[static_cast<std::size_t>(s)].cases) {
                c->alone = true;
                again += c->base + "\n";
            }
    if (!again.empty()) renderEach("again.txt", again);

    int agreeing = 0;
    if (compared) *compared = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        std::vector<gallery::Coverage> a;
        gallery::Rgba alone;
        if (!c.alone)
            a = compare(c, cut(rendered[static_cast<std::size_t>(c.sheet)], c.x, c.y, c.raster.width, c.raster.height));
        else if (gallery::readPng(c.base + ".svg.png", alone))
            a = compare(c, alone);
        // A case on a sheet that disagrees is looked at alone, as a viewer
        // shows its file.
        if (!c.alone && !agrees(c, a) &&
            gallery::runQuiet("rsvg-convert -b white -o '" + c.base + ".svg.png' '" + c.base + ".svg'") &&
            gallery::readPng(c.base + ".svg.png", alone))
            a = compare(c, alone);
        if (compared) *compared += static_cast<int>(c.use->parts.size());
        if (a.size() != c.use->parts.size()) {
            ADD_FAILURE() << describe(i) << ": " << gallery::notation(c.brush) << " as " << c.use->name
                          << ": rsvg-convert cannot render " << c.base << ".svg";
            continue;
        }
        for (std::size_t p = 0; p < a.size(); ++p) {
            const gallery::Coverage& part = a[p];
            if (agrees(c.use->parts[p], part)) {
                ++agreeing;
                continue;
            }
            ADD_FAILURE() << describe(i) << ": " << gallery::notation(c.brush) << " as "
                          << useName(*c.use, c.use->parts[p]) << ": " << part.disagreeing << " of " << part.sampled
                          << " sample points disagree (" << part.painted << " painted in the PNG), the first at "
                          << part.firstX << "," << part.firstY << " (" << c.base << ".png beside " << c.base
                          << ".svg.png)";
        }
    }
    return agreeing;
}

bool rsvgConvertInstalled() { return gallery::runQuiet("command -v rsvg-convert"); }

const char* const kNoRsvg = "rsvg-convert is not installed (Debian package librsvg2-bin)";

TEST(GeneratedBrushAgreement, TheSvgOfEveryGeneratedCompositionPaintsWhereItsPngPaints)
{
    if (!rsvgConvertInstalled()) GTEST_SKIP() << kNoRsvg;
    gallery::pinGalleryFonts();
    const auto start = std::chrono::steady_clock::now();
    const uint32_t seed = fromEnvironment("PV_BRUSH_SEED", kSeed);
    const int count = static_cast<int>(fromEnvironment("PV_BRUSH_CASES", kCases));
    const std::string folder = std::string(PV_GENERATED_OUT) + "/generated";
    ASSERT_TRUE(gallery::runQuiet("rm -rf '" + folder + "' && mkdir -p '" + folder + "'"));

    const std::vector<gallery::ColourUse> uses = gallery::colourUses();
    int weights = 0;
    for (const gallery::ColourUse& use : uses) weights += use.weight;
    gallery::BrushGenerator generator(seed);
    std::vector<Case> cases;
    for (int i = 0; i < count; ++i) {
        int pick = generator.below(weights);
        std::size_t u = 0;
        while ((pick -= uses[u].weight) >= 0) ++u;
        cases.push_back({&uses[u], generator.generate(uses[u].limits), {}, {}});
    }
    int compared = 0;
    const int agreeing = drawAndCompare(
        cases, folder, [seed](std::size_t i) { return "seed " + std::to_string(seed) + ", case " + std::to_string(i); },
        &compared);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("seed %u: %d of %d uses in %zu cases agree (%.1f s)\n", seed, agreeing, compared, cases.size(),
                seconds);
}

// Compositions that SVGs painted otherwise than the pixels, in the uses
// where they did.
TEST(GeneratedBrushAgreement, CompositionsOnceWrongInSvgPaintWhereTheirPngPaints)
{
    if (!rsvgConvertInstalled()) GTEST_SKIP() << kNoRsvg;
    gallery::pinGalleryFonts();
    const struct {
        const char* use;
        const char* composition;
    } table[] = {
        // A veil over a zone whose sides are dashed, or one side (of a zone
        // inside it): dashed over each side as that side is.
        {"line", "b0.8(x50(d0a0a(ccc3333),d0a0a(c333399)))"},
        {"line", "b0.5(x50(d0c08(ccc3333),c00aa00))"},
        {"line", "b0.5(x60(x30(d100a(c333399),c00aa00),ccc3333))"},
        // A brightness over a colour that lets the canvas show leaves the
        // canvas as it is: in a pattern, a gradient, a zone whose other side
        // goes deeper than twenty brushes.
        {"fill", "b0.5(p2x1/6(c800000ff,c800000ff))"},
        {"fill", "b0.5(g(c800000ff,ccc3333))"},
        {"fill", "b0.5(x50(c800000ff,n21(g(c00aa00,c008080))))"},
        // Veils over a zone whose other side goes too deep lie over the
        // side painted alone: a plain colour, a plain pattern and a colour
        // that lets the canvas show among them.
        {"bar soft lighting", "x50(ccc3333,n21(g(c00aa00,c008080)))"},
        {"bar cylinder", "x50(ccc3333,n21(g(c00aa00,c008080)))"},
        {"bar bar lighting", "x50(c200000ff,n21(g(c00aa00,c008080)))"},
        {"fill", "m0/0(x50(c200000ff,n21(g(c00aa00,c008080))))"},
        {"fill", "b0.5(x50(p2x1/6(ccc3333,c333399),n21(g(c00aa00,c008080))))"},
        // Turned texts in brushes.
        {"text 30", "g(ccc3333,c333399)"},
        {"text 90", "x50(ccc3333,c333399)"},
        {"text 150", "p2x2/6(ccc3333,c333399,c008080,cee8800)"},
        {"text 270", "m45/0(c3366cc)"},
        // A colour scale holding a gradient, a radial gradient or a pattern.
        {"colour scale", "g(ccc3333,c333399)"},
        {"colour scale", "r(cee8800,c008080)"},
        {"colour scale", "p2x2/8(ccc3333,c333399,c008080,cee8800)"},
        // A lit surface in a colour that lets the canvas show: the light
        // lies over the colour alone. And chains past twenty brushes in a
        // surface's scale: the rest of the surface whole, without seams.
        {"colour axis", "cc0ffaa00"},
        {"colour scale", "cc0ffaa00"},
        {"colour axis", "n19(p2x1/6(cff0000,c0000ff))"},
        {"colour axis", "n21(g(c00aa00,c008080))"},
        {"colour scale", "n25(b0.8(ccc3333))"},
        {"colour axis", "x50(ccc3333,n21(g(c00aa00,c008080)))"},
        // Seen through the shear of a 3-D face: zones across it and along
        // it, radial gradients and the cells of a pattern that are brushes.
        {"3-D face", "x50(ccc3333,c333399)"},
        {"3-D face", "y40(ccc3333,c333399)"},
        {"3-D face", "r(cee8800,c008080)"},
        {"3-D face", "p1x8/1(g(ccc3333,c333399),g(ccc3333,c333399),g(ccc3333,c333399),g(ccc3333,c333399),c00aa00,"
                     "c00aa00,c00aa00,c00aa00)"},
        {"3-D face", "p8x1/2(g(ccc3333,c333399),g(ccc3333,c333399),g(ccc3333,c333399),g(ccc3333,c333399),c00aa00,"
                     "c00aa00,c00aa00,c00aa00)"},
        {"3-D face", "p2x2/6(g(ccc3333,c333399),c00aa00,c00aa00,g(ccc3333,c333399))"},
        {"pattern cell", "p2x2/6(g(ccc3333,c333399),c00aa00,c00aa00,g(ccc3333,c333399))"},
        {"bar glass", "c800000ff"},
        {"bar cylinder", "c400000ff"},
        {"bar soft lighting", "c80cc3333"},
        // Metal in the parts of a multi-chart: its shading spans the part's
        // own surface, over pie sectors, pyramid faces and a cone.
        {"pie", "m0/0(c3366cc)"},
        {"pie 3-D apart", "m135/2(c3366cc)"},
        {"pyramid", "m135/0(c008080)"},
        // A side of a zone that is no colour (a metal of a metal colour)
        // stays clear under a face's light.
        {"pyramid", "y50(c333399,m135/0(m135/0(c00aa00)))"},
        // Metal over a brush on a pointer filled and outlined in it: its
        // light lies once over the outline.
        {"linear meter pointer", "m45/0(b1.6(r(cee8800,c9933cc)))"},
        {"angular meter pointer", "m45/2(b1.6(r(cee8800,c9933cc)))"},
        // A raised border over a light translucent colour, a level darker in
        // the pixels than rendered, right at the painted level.
        {"text box", "cb0cc3333"},
        {"text box", "b1.25(r(ccc3333,cb0008080))"},
        // Thick lines end at their pixels' end columns and are as thick as
        // their runs across the major axis: high-low bars and ticks, and
        // lines at and off the diagonal.
        {"open-high-low-close", "c336633"},
        {"line 45 degrees 20 wide", "c336633"},
        {"line 33 degrees 16 wide", "g(ccc3333,c333399)"},
    };
    const std::vector<gallery::ColourUse> uses = gallery::colourUses();
    std::vector<Case> cases;
    for (const auto& row : table) {
        const auto use = std::find_if(uses.begin(), uses.end(), [&](const gallery::ColourUse& u) { return u.name == row.use; });
        ASSERT_NE(use, uses.end()) << row.use;
        gallery::Brush brush;
        ASSERT_TRUE(gallery::parseNotation(row.composition, brush)) << row.composition;
        ASSERT_EQ(gallery::notation(brush), row.composition);
        cases.push_back({&*use, brush, {}, {}});
    }
    const std::string folder = std::string(PV_GENERATED_OUT) + "/table";
    ASSERT_TRUE(gallery::runQuiet("rm -rf '" + folder + "' && mkdir -p '" + folder + "'"));
    int compared = 0;
    EXPECT_EQ(drawAndCompare(cases, folder, [](std::size_t i) { return "row " + std::to_string(i); }, &compared),
              compared);
}

}  // namespace
