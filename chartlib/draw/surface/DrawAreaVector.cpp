// Vector output of the surface: the SVG twin, and the parts of drawing
// calls that decide what the twin receives.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"

namespace pv {

namespace {

// A loaded file is read in blocks that double from this size.
constexpr std::size_t kFirstReadSize = 10000;

}  // namespace

void DrawAreaImpl::SvgDeleter::operator()(DrawSVG* svg) const { svg->destroy(); }

void DrawAreaImpl::enableVectorOutput()
{
    if (svg_) return;
    svg_.reset(createDrawSVG(*this));
    // A surface already sized hands its size and clipping to the new twin,
    // which would otherwise keep its own default size and squeeze the
    // picture into it.
    svg_->setSize(width_, height_, kTransparent);
    svg_->setClipRect(clipLeft_, clipTop_, clipRight_, clipBottom_);
    svg_->setAntiAlias(antiAlias_);
}

DrawSVG* DrawAreaImpl::vectorTwinOf(DrawArea* surface)
{
    auto* impl = dynamic_cast<DrawAreaImpl*>(surface);
    return impl ? impl->vectorOutput() : nullptr;
}

// The line as the raster routine draws it: a resolved colour, a width held
// to the canvas, nothing when clear, too thin or wholly outside.
void DrawAreaImpl::vectorLine(double x1, double y1, double x2, double y2, uint32_t colour, int width)
{
    const uint32_t c = getARGBColor(colour);
    if (c == kTransparent || width < 1) return;
    width = std::min(width, std::max(width_, height_));
    if (lineOffCanvas(x1, y1, x2, y2)) return;
    svg_->line(x1, y1, x2, y2, c, width);
}

// The file's own bytes become the SVG's picture, whether or not decoding
// them succeeds afterwards.
void DrawAreaImpl::embedLoadedImage(const char* path)
{
    std::FILE* file = path ? openFile(path, "rb") : nullptr;
    if (!file) return;
    std::vector<unsigned char> bytes;
    std::size_t block = kFirstReadSize;
    while (true) {
        const std::size_t at = bytes.size();
        bytes.resize(at + block);
        const std::size_t got = std::fread(bytes.data() + at, 1, block, file);
        bytes.resize(at + got);
        if (got < block) break;
        block *= 2;
    }
    std::fclose(file);
    svg_->loadImage(static_cast<int>(bytes.size()), bytes.data());
}

}  // namespace pv
