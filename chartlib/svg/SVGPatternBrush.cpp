// The pattern brush: a tile of colours repeated over the canvas. Its plain
// cells are one picture; a cell that holds a brush's code is painted with
// that brush, as the pixels resolve such a cell further, through a mask of
// the cells holding that code.
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chartlib/draw/image/OutputPalette.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/svg/DrawSVGImpl.h"
#include "chartlib/svg/SVGBrush.h"
#include "chartlib/svg/SvgId.h"
#include "chartlib/svg/SvgImageInfo.h"
#include "chartlib/svg/SvgXmlWriter.h"

namespace pv {

namespace {

constexpr const char* kPattern = "pattern";
constexpr const char* kPatternTransform = "patternTransform";
constexpr int kMaxPatternSize = 65536;
constexpr std::size_t kFileBlock = 8192;

void startPattern(SvgXmlWriter& w, int64_t id, int x, int y, int width, int height)
{
    w.startElement(kPattern, "b", id);
    w.attribute("patternUnits", "userSpaceOnUse");
    w.boxAttributes(x, y, width, height);
}

void patternElement(SvgXmlWriter& w, int64_t id, int x, int y, int width, int height, std::string_view mime,
                    const std::string& base64)
{
    startPattern(w, id, x, y, width, height);
    w.imageElement(0, 0, width, height, mime, base64);
}

// The tile's cells as a PNG in base64, empty when it cannot be made.
std::string tileImage(const std::vector<uint32_t>& cells, int width)
{
    DrawAreaImpl tile;
    tile.setPixels(static_cast<int>(cells.size()), cells.data(), width);
    tile.setTransparentColor(kAlphaTransparentColor);
    tile.setPaletteMode(kNoPalette);
    const MemBlock png = tile.outPNGMem();
    return png.data ? base64Text(png.data, png.length) : std::string();
}

class SVGPatternBrush : public SVGBrush {
public:
    // The tile's cells and place, kept so that a brightness over the
    // pattern paints a tile of the cells brightened.
    void keepTile(std::vector<uint32_t> cells, int width, int height, int x, int y)
    {
        cells_ = std::move(cells);
        width_ = width;
        height_ = height;
        x_ = x;
        y_ = y;
    }
    bool takesBrightness() const override { return !cells_.empty(); }

    // The cells of a tile that a brush paints: one white path of them per
    // code, laid out as the tile is, and one of the plain cells.
    void defineBrushCells(DrawSVGImpl& writer, const uint32_t cells[], int width, int height, int rows, int x, int y)
    {
        std::map<uint32_t, std::string> paths;
        std::string plain;
        for (int r = 0; r < rows; ++r) {
            const uint32_t* row = cells + static_cast<std::size_t>(r) * width;
            for (int c = 0; c < width;) {
                const uint32_t code = row[c];
                int end = c;
                while (end < width && row[end] == code)
                    ++end;
                std::string& path = isDynamicCode(code) ? paths[code] : plain;
                char run[64];
                const int n = std::snprintf(run, sizeof run, "M%d,%dh%dv1h%dz", c, r, end - c, c - end);
                path.append(run, static_cast<std::size_t>(n));
                c = end;
            }
        }
        if (paths.empty())
            return;
        plainCells_ = definePath(writer, plain, x, y, width, height);
        for (const auto& [code, path] : paths)
            brushCells_.push_back({code, definePath(writer, path, x, y, width, height)});
    }

    void paintServer(DrawSVGImpl& writer, SvgXmlWriter& out, int64_t geometry, const char* transform) override
    {
        // The picture leaves the brushes' cells clear, but a silhouette
        // paints it white whole: there it is cut to the plain cells.
        const bool cut = writer.paintingMask() && !brushCells_.empty();
        if (cut) {
            out.startElement("g");
            out.urlAttribute("mask", "b", cellMask(writer, plainCells_, transform));
        }
        const int64_t picture = writer.brightening() != 0 && !writer.paintingMask() ? brightenedTile(writer) : getId();
        paintReference(writer, out, geometry, picture, transform, kPattern, kPatternTransform);
        if (cut)
            out.endElement();
        for (const BrushCells& cells : brushCells_) {
            if (!writer.findBrush(cells.code))
                continue;
            // Cells left out take their mask with them.
            const std::size_t definitions = writer.definitionMark();
            if (!writer.paintCells(out, geometry, cells.code, transform, cellMask(writer, cells.pattern, transform)))
                writer.dropDefinitions(definitions);
        }
    }

private:
    struct BrushCells {
        uint32_t code;
        int64_t pattern;
    };

    // The picture with the writer's brightness over each plain cell, as the
    // pixels brighten the colour a cell gives: made once per chain, shared
    // by every paint in it.
    int64_t brightenedTile(DrawSVGImpl& writer)
    {
        std::vector<int> factors = writer.brightnessFactors();
        if (factors != factors_ || image_.empty()) {
            std::vector<uint32_t> cells = cells_;
            for (uint32_t& cell : cells) {
                const uint32_t colour = writer.argb(cell);
                if (!isDynamicCode(colour))
                    cell = writer.brightened(colour);
            }
            image_ = tileImage(cells, width_);
            factors_ = std::move(factors);
        }
        const int64_t n = nextSvgId();
        SvgXmlWriter w;
        patternElement(w, n, x_, y_, width_, height_, "image/png", image_);
        return writer.define(w, n);
    }

    static int64_t definePath(DrawSVGImpl& writer, const std::string& path, int x, int y, int width, int height)
    {
        const int64_t id = nextSvgId();
        SvgXmlWriter w;
        startPattern(w, id, x, y, width, height);
        if (!path.empty()) {
            w.startElement("path");
            w.attribute("fill", "#ffffff");
            w.attribute("d", path);
        }
        writer.addDefinition(w);
        return id;
    }

    // A mask over the canvas that shows the cells of a pattern of them.
    static int64_t cellMask(DrawSVGImpl& writer, int64_t cells, const char* transform)
    {
        return writer.canvasMask(transformedCopy(writer, cells, transform, kPattern, kPatternTransform));
    }

    std::vector<BrushCells> brushCells_;
    int64_t plainCells_ = -1;
    std::vector<uint32_t> cells_;
    int width_ = 0, height_ = 0, x_ = 0, y_ = 0;
    // The factors of the last brightened picture, and the picture.
    std::vector<int> factors_;
    std::string image_;
};

}  // namespace

std::unique_ptr<SVGBrush> makePatternBrush(DrawSVGImpl& writer, int count, const uint32_t pixels[], int width,
                                           int height, int x, int y)
{
    auto brush = std::make_unique<SVGPatternBrush>();
    if (width < 1 || width > kMaxPatternSize || height < 1 || height > kMaxPatternSize || !pixels ||
        count < width)
        return brush;
    std::vector<uint32_t> cells(pixels, pixels + count);
    const std::string image = tileImage(cells, width);
    if (image.empty())
        return brush;
    SvgXmlWriter w;
    patternElement(w, brush->getId(), x, y, width, height, "image/png", image);
    writer.addDefinition(w);
    // Cells that hold a brush are painted apart; of the picture, the plain
    // cells count.
    const int rows = std::min(height, count / width);
    const std::size_t used = static_cast<std::size_t>(width) * rows;
    if (std::any_of(pixels, pixels + used, [](uint32_t c) { return !isDynamicCode(c) && c >> 24 != 0; }))
        brush->setTranslucent();
    brush->defineBrushCells(writer, pixels, width, height, rows, x, y);
    brush->keepTile(std::move(cells), width, height, x, y);
    return brush;
}

std::unique_ptr<SVGBrush> makePatternFileBrush(DrawSVGImpl& writer, const char* fileName, const uint32_t tile[],
                                               int width, int height, int x, int y)
{
    auto brush = std::make_unique<SVGPatternBrush>();
    std::FILE* file = fileName ? writer.openFile(fileName, "rb") : nullptr;
    if (!file)
        return brush;
    std::vector<unsigned char> bytes;
    unsigned char block[kFileBlock];
    std::size_t got;
    while ((got = std::fread(block, 1, kFileBlock, file)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    std::fclose(file);
    std::vector<uint32_t> cells;
    if (tile && width >= 1 && width <= kMaxPatternSize && height >= 1 && height <= kMaxPatternSize)
        cells.assign(tile, tile + static_cast<std::size_t>(width) * height);
    const int n = static_cast<int>(bytes.size());
    const SvgImageSize size = imageSize(n, bytes.data());
    SvgXmlWriter w;
    if (size.width != 0 && size.height != 0) {
        patternElement(w, brush->getId(), x, y, size.width, size.height, imageMimeType(n, bytes.data()),
                       base64Text(bytes.data(), n));
    } else {
        // A kind of picture a document cannot show (a WBMP): the tile the
        // pixels decoded from it, as a PNG.
        const std::string image = cells.empty() ? std::string() : tileImage(cells, width);
        if (image.empty())
            return brush;
        patternElement(w, brush->getId(), x, y, width, height, "image/png", image);
    }
    writer.addDefinition(w);
    // Whether the picture lets the canvas show is not worked out: it may.
    brush->setTranslucent();
    if (!cells.empty())
        brush->keepTile(std::move(cells), width, height, x, y);
    return brush;
}

}  // namespace pv
