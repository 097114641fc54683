// Image transforms of the drawing surface: resizing, moving, rotating,
// flipping, cloning, merging, tiling and warps. All of them read plain
// colours: callers resolve the surface first.
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/DrawSVG.h"
#include "chartlib/draw/image/ImageLimits.h"
#include "chartlib/draw/image/ImageResampler.h"
#include "chartlib/draw/image/ResampleFilter.h"
#include "chartlib/draw/image/XYTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace pv {

namespace {

// Kernels this narrow pick exactly one source pixel at whole offsets.
constexpr double kNarrowKernel = 1.001;

// The kernel's reach is the filter's radius times the blur: a radius of 1 passes with blur 1 but
// not with blur 1.5, which must go through real filtering even for a whole shift.
bool isNarrow(int filter, double blur) {
    return filterRadius(filter) * blur <= kNarrowKernel;
}

// Also true for whole values far beyond int, which is why callers pass them through wholeShift
// before using them as ints.
bool isWhole(double v) {
    return v == std::floor(v);
}

// A whole shift as an int: one past the surface moves every cell off it
// whatever its size, so shifts are held inside int.
int wholeShift(double v) { return static_cast<int>(std::clamp(v, -2e9, 2e9)); }

// A position computed in 64 bits, held inside int: placed that far off,
// a picture covers no pixel of any surface either way.
int heldInInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Point of a picture of size w x h that an alignment code (keypad layout)
// puts at the given position; in 64 bits, as a size may be any int.
void alignmentOffset(int align, int64_t w, int64_t h, int64_t& ox, int64_t& oy) {
    // Codes not listed below keep 0, so 1, 4 and 7 mean the left edge, 7, 8 and 9 the top edge,
    // and an unknown code acts like 7. For a 100 x 40 picture, code 5 gives (50, 20) and code 3
    // gives (99, 39).
    ox = 0;
    oy = 0;
    switch (align) {
    case 2: case 5: case 8: ox = w / 2; break;
    case 3: case 6: case 9: ox = w - 1; break;
    default: break;
    }
    switch (align) {
    case 1: case 2: case 3: oy = h - 1; break;
    case 4: case 5: case 6: oy = h / 2; break;
    default: break;
    }
}

}  // namespace

// The buffer must hold exactly the clip rectangle, row after row without padding. Callers fill it
// completely before this call, because they read their source pixels from the same cells that are
// overwritten here.
void DrawAreaImpl::replaceClipCells(const std::vector<uint32_t>& buffer) {
    int w = clipRight_ - clipLeft_ + 1;
    for (int y = clipTop_; y <= clipBottom_; ++y)
        std::copy_n(buffer.begin() + long(y - clipTop_) * w, w, row(y) + clipLeft_);
}

void DrawAreaImpl::warpImage(XYTransform& transform, uint32_t bg, int filter, double blur) {
    // An empty clip rectangle has to stop here: its width or height may be negative, which would
    // turn into a huge size for the buffer.
    if (clipLeft_ > clipRight_ || clipTop_ > clipBottom_)
        return;
    int w = clipRight_ - clipLeft_ + 1;
    // Starting with bg means that cells whose source point lies off the picture need no handling
    // of their own.
    std::vector<uint32_t> buffer(size_t(w) * size_t(clipBottom_ - clipTop_ + 1), bg);
    // The iterator advances with x even where no pixel is stored, which keeps it in step with the
    // clip rectangle.
    auto cell = buffer.begin();
    for (int y = clipTop_; y <= clipBottom_; ++y) {
        for (int x = clipLeft_; x <= clipRight_; ++x, ++cell) {
            double sx, sy, scaleX, scaleY;
            // The mapping runs from destination to source, so no destination cell is left as a
            // hole. The two scales widen the filter where the warp squeezes the picture.
            transform.map(x, y, sx, sy, scaleX, scaleY);
            // Source points must lie between the centres of the outermost pixels: at a width of
            // 100, sx = 99 is sampled while 99.2 keeps bg. A NaN coordinate fails these
            // comparisons and keeps bg as well.
            if (sx >= 0 && sx <= width_ - 1 && sy >= 0 && sy <= height_ - 1)
                *cell = samplePixel(sx, sy, filter, blur * scaleX, blur * scaleY);
        }
    }
    replaceClipCells(buffer);
}

// Whole-pixel form of a reverse affine map with integer coefficients.
void DrawAreaImpl::moveWholePixels(int a, int b, int c, int d, int e, int f, uint32_t bg) {
    if (clipLeft_ > clipRight_ || clipTop_ > clipBottom_)
        return;
    int w = clipRight_ - clipLeft_ + 1;
    std::vector<uint32_t> buffer(size_t(w) * size_t(clipBottom_ - clipTop_ + 1), bg);
    auto cell = buffer.begin();
    for (int y = clipTop_; y <= clipBottom_; ++y) {
        for (int x = clipLeft_; x <= clipRight_; ++x, ++cell) {
            // Pixels are copied as they are, without a filter. With a = 1, b = 0, c = -10 the cell
            // at x = 10 takes the source column 0, so the picture moves right by 10.
            long sx = long(a) * x + long(b) * y + c;
            long sy = long(d) * x + long(e) * y + f;
            if (sx >= 0 && sx < width_ && sy >= 0 && sy < height_)
                *cell = row(int(sy))[sx];
        }
    }
    replaceClipCells(buffer);
}

void DrawAreaImpl::resampleImage(DrawArea* target, int x, int y, int w, int h, int filter,
                                 double blur) {
    // A negative size stands for the surface's own size in that direction.
    if (w < 0)
        w = width_;
    if (h < 0)
        h = height_;
    // In 64 bits: the picture may start anywhere in the int range.
    const int firstColumn = static_cast<int>(std::clamp<int64_t>(-int64_t{x}, 0, w));
    // Columns are counted within the scaled picture, not the target. With x = -20, w = 100 and a
    // target 50 wide, the range is 20 up to but not including 70, which lands on target columns 0
    // to 49.
    const int endColumn = static_cast<int>(std::clamp<int64_t>(int64_t{target->getWidth()} - x, 0, w));
    const int firstRow = static_cast<int>(std::clamp<int64_t>(-int64_t{y}, 0, h));
    const int endRow = static_cast<int>(std::clamp<int64_t>(int64_t{target->getHeight()} - y, 0, h));
    if (firstColumn >= endColumn || firstRow >= endRow)
        return;
    // At equal size the pixels go over unchanged: filter and blur have no effect on this path.
    if (w == width_ && h == height_) {
        for (int Y = firstRow; Y < endRow; ++Y)
            for (int X = firstColumn; X < endColumn; ++X)
                target->pixel(x + X, y + Y, row(Y)[X]);
        return;
    }
    Resampler columns(w, width_, filter, blur, firstColumn, endColumn);
    Resampler rows(h, height_, filter, blur, firstRow, endRow);
    // Holds one output row after vertical filtering, still at source width and indexed by source
    // column.
    std::vector<ResampledColor> columnColors(static_cast<size_t>(width_));
    for (int Y = firstRow; Y < endRow; ++Y) {
        const Resampler::Window& rowWindow = rows.window(Y);
        // A window with first past last has no source pixels to weigh, so the target keeps what it
        // has there.
        if (rowWindow.first > rowWindow.last)
            continue;
        // The vertical pass runs first, and only over the source columns that the horizontal
        // windows can reach; the horizontal pass below then combines these results for the output
        // pixels.
        for (int i = columns.firstSource(); i <= columns.lastSource(); ++i)
            columnColors[size_t(i)] = rows.filter(rowWindow, [this, i](int j) { return row(j)[i]; });
        for (int X = firstColumn; X < endColumn; ++X) {
            const Resampler::Window& columnWindow = columns.window(X);
            if (columnWindow.first > columnWindow.last)
                continue;
            ResampledColor c = columns.combine(columnWindow, columnColors);
            target->pixel(x + X, y + Y, c.toColor());
        }
    }
}

void DrawAreaImpl::resize(int width, int height, int filter, double blur) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // This must precede any change: a refused size leaves both the pixels and the vector twin as
    // they were.
    if (!fitsCanvas(width, height))
        return;
    if (svg_) svg_->resize(width, height);
    DrawAreaImpl scaled;
    scaled.setSize(width, height, kTransparent);
    resampleImage(&scaled, 0, 0, width, height, filter, blur);
    // Swapping comes after resampling, which still reads the old cells with the old width_ and
    // height_. The old buffer is freed with the temporary surface.
    cells_.swap(scaled.cells_);
    width_ = width;
    height_ = height;
    storeWholeCanvas();
    // The old clip rectangle belongs to the old size and could reach past the new one, so it is
    // opened to the whole canvas.
    setClipRect(0, 0, width - 1, height - 1);
}

void DrawAreaImpl::move(double dx, double dy, uint32_t bg, int filter, double blur) {
    if (isWhole(dx) && isWhole(dy) && isNarrow(filter, blur)) {
        // The vertical shift is negated because the map gives source positions: with dx = -10 and
        // dy = 5, cell (10, 5) takes source pixel (0, 0). A zero shift with a narrow kernel
        // changes nothing and skips the copy.
        if (dx != 0 || dy != 0)
            moveWholePixels(1, 0, wholeShift(dx), 0, 1, wholeShift(-dy), bg);
        return;
    }
    // Fractional shifts and wide kernels need sampling, even at zero shift, where a blur still has
    // to be applied.
    rAffineTransform(1, 0, dx, 0, 1, -dy, bg, filter, blur);
}

void DrawAreaImpl::rotate(double angle, uint32_t bg, double cx, double cy, int filter,
                          double blur) {
    // Brings the angle into 0 to 360 so that the tests below catch equivalent angles: -90 becomes
    // 270 and 450 becomes 90.
    angle = std::fmod(angle, 360.0);
    if (angle < 0)
        angle += 360.0;
    // -1 stands for the middle of the pixel grid, so a centre of exactly -1 cannot be asked for. A
    // width of 101 gives 50, a width of 100 gives 49.5.
    if (cx == -1)
        cx = (width_ - 1) / 2.0;
    if (cy == -1)
        cy = (height_ - 1) / 2.0;
    if (angle == 0) {
        // Not simply a return: move() still applies a filter or blur too wide to be skipped.
        move(0, 0, bg, filter, blur);
        return;
    }
    if ((angle == 90 || angle == 180 || angle == 270) && isNarrow(filter, blur)) {
        // The sine and cosine of right angles are set as exact integers, since std::cos of a
        // rounded pi / 2 is not exactly 0 and would upset the whole-pixel test.
        int c = angle == 180 ? -1 : 0;
        int s = angle == 90 ? 1 : (angle == 270 ? -1 : 0);
        // The offsets make the centre map to itself. At 90 degrees about (50, 50), e = 100 and f =
        // 0, so cell (0, 0) takes source pixel (100, 0).
        double e = cx + s * cy - c * cx, f = cy - s * cx - c * cy;
        // A 100 x 51 picture turned by 90 degrees about its middle has e = 49.5 + 25 = 74.5: the
        // pixel centres no longer coincide, and the filtered path below takes over.
        if (isWhole(e) && isWhole(f)) {
            moveWholePixels(c, -s, wholeShift(e), s, c, wholeShift(f), bg);
            return;
        }
    }
    double radians = angle * std::numbers::pi / 180.0;
    double c = std::cos(radians), s = std::sin(radians);
    rAffineTransform(c, -s, cx + s * cy - c * cx, s, c, cy - s * cx - c * cy, bg, filter, blur);
}

void DrawAreaImpl::hFlip() {
    // Works in place on full rows, regardless of the clip rectangle.
    for (int y = 0; y < height_; ++y)
        std::reverse(row(y), row(y) + width_);
}

void DrawAreaImpl::vFlip() {
    // The two rows meet in the middle; with an odd height the middle row stays where it is.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(row(top), row(top) + width_, row(bottom));
}

void DrawAreaImpl::clone(DrawArea* target, int x, int y, int align, int width, int height,
                         int filter, double blur) {
    if (!target)
        return;
    if (width == -1)
        width = width_;
    if (height == -1)
        height = height_;
    int64_t ox, oy;
    // The alignment point is taken on the requested size, not on this surface's own, so a scaled
    // copy is placed by its final extent.
    alignmentOffset(align, width, height, ox, oy);
    const int left = heldInInt(x - ox), top = heldInInt(y - oy);
    if (DrawSVG* twin = vectorTwinOf(target)) twin->merge(svg_.get(), left, top, width, height, 0);
    resampleImage(target, left, top, width, height, filter, blur);
}

void DrawAreaImpl::merge(DrawArea* source, int x, int y, int align, int transparency) {
    // At 255 the source would be fully transparent and leave no trace, so both pixels and twin are
    // left alone.
    if (!source || transparency > 254)
        return;
    int sw = source->getWidth(), sh = source->getHeight();
    int64_t ox, oy;
    alignmentOffset(align, sw, sh, ox, oy);
    // Placed far off the surface, the corner may not fit an int: the
    // clipping below is done in 64 bits and finds nothing to copy.
    const int64_t left = x - ox, top = y - oy;
    // Clamping cannot misplace anything: when a corner is out of int range the ranges below are
    // empty, so in the loops x and y equal left and top.
    x = heldInInt(left);
    y = heldInInt(top);
    if (svg_) svg_->merge(vectorTwinOf(source), x, y, sw, sh, transparency);
    // Cuts the source to the clip rectangle. With left = -5, a source 20 wide and a clip from 0 to
    // 99, columns 5 to 19 are copied.
    const int firstColumn = static_cast<int>(std::clamp<int64_t>(clipLeft_ - left, 0, sw));
    const int endColumn = static_cast<int>(std::clamp<int64_t>(clipRight_ - left + 1, 0, sw));
    const int firstRow = static_cast<int>(std::clamp<int64_t>(clipTop_ - top, 0, sh));
    const int endRow = static_cast<int>(std::clamp<int64_t>(clipBottom_ - top + 1, 0, sh));
    for (int j = firstRow; j < endRow; ++j) {
        uint32_t* target = row(y + j);
        for (int i = firstColumn; i < endColumn; ++i) {
            uint32_t p = source->getPixel(i, j);
            uint32_t t = p >> 24;
            if (transparency > 0) {
                // The top byte is transparency, 0 being opaque, so it is the remaining opacity
                // that gets scaled. With transparency 128, t = 0 becomes 128 and t = 55 becomes
                // 255 - 200 * 127 / 255 = 156; a clear pixel stays at 255.
                t = 255 - (255 - t) * uint32_t(255 - transparency) / 255;
                p = (p & 0xFFFFFF) | t << 24;
            }
            if (t == 255)
                continue;
            uint32_t& cell = target[x + i];
            // An opaque pixel replaces the cell outright. Blending is given the surface position
            // of the cell, not the position in the source.
            cell = t == 0 ? p : blendAt(cell, p, x + i, y + j);
        }
    }
}

void DrawAreaImpl::tile(DrawArea* source, int transparency) {
    if (!source)
        return;
    int sw = source->getWidth(), sh = source->getHeight();
    // Tiling starts at the surface's top left corner; merge() cuts the tiles that stick out at the
    // right and bottom and keeps to the clip rectangle.
    for (int y = 0; y < height_; y += sh)
        for (int x = 0; x < width_; x += sw)
            merge(source, x, y, 7, transparency);
}

void DrawAreaImpl::rAffineTransform(double a, double b, double c, double d, double e, double f,
                                    uint32_t bg, int filter, double blur) {
    // The coefficients describe the reverse map, from destination to source: sx = a * x + b * y +
    // c and sy = d * x + e * y + f.
    RAffineTransform transform(a, b, c, d, e, f);
    warpImage(transform, bg, filter, blur);
}

void DrawAreaImpl::affineTransform(double a, double b, double c, double d, double e, double f,
                                   uint32_t bg, int filter, double blur) {
    double det = a * e - b * d;
    // With a zero determinant the map flattens the picture to a line or a point and has no
    // inverse, so the surface stays unchanged.
    if (det == 0)
        return;
    // Inverts the forward map for the destination-to-source form. For a = e = 2, c = 10 and the
    // rest 0, det is 4 and the reverse map has a = 0.5, c = -5: destination column 10 reads source
    // column 0.
    rAffineTransform(e / det, -b / det, (b * f - e * c) / det, -d / det, a / det,
                     (d * c - a * f) / det, bg, filter, blur);
}

void DrawAreaImpl::sphereTransform(int xDiameter, int yDiameter, uint32_t bg, int filter,
                                   double blur) {
    if (xDiameter <= 0 || yDiameter <= 0)
        return;
    SphereTransform transform(xDiameter, yDiameter, width_, height_);
    warpImage(transform, bg, filter, blur);
}

void DrawAreaImpl::hCylinderTransform(int diameter, uint32_t bg, int filter, double blur) {
    if (diameter <= 0)
        return;
    HCylinderTransform transform(diameter, height_);
    warpImage(transform, bg, filter, blur);
}

void DrawAreaImpl::vCylinderTransform(int diameter, uint32_t bg, int filter, double blur) {
    if (diameter <= 0)
        return;
    VCylinderTransform transform(diameter, width_);
    warpImage(transform, bg, filter, blur);
}

void DrawAreaImpl::vTriangleTransform(int t, uint32_t bg, int filter, double blur) {
    // -1 selects the full height, while 0 leaves the picture as it is; other negative values are
    // passed on to the transform.
    if (t == -1)
        t = height_;
    if (t == 0)
        return;
    VTriangleTransform transform(t, width_, height_);
    warpImage(transform, bg, filter, blur);
}

void DrawAreaImpl::hTriangleTransform(int t, uint32_t bg, int filter, double blur) {
    if (t == -1)
        t = width_;
    if (t == 0)
        return;
    HTriangleTransform transform(t, width_, height_);
    warpImage(transform, bg, filter, blur);
}

void DrawAreaImpl::shearTransform(double xShear, double yShear, uint32_t bg, int filter,
                                  double blur) {
    // This is the inverse of a horizontal shear followed by a vertical one; its determinant is 1,
    // so no division is needed. With xShear = 0.5 and yShear = 0, row 10 reads 5 columns further
    // left, so its content moves right by 5 while the top row stays.
    rAffineTransform(1 + xShear * yShear, -xShear, 0, -yShear, 1, 0, bg, filter, blur);
}

void DrawAreaImpl::waveTransform(int period, double amplitude, double direction, double phase,
                                 bool flag, uint32_t bg, int filter, double blur) {
    // Without a period there is no wave; warping anyway would still filter.
    if (period < 1)
        return;
    std::vector<double> dx, dy;
    double radians = direction * std::numbers::pi / 180.0;
    double s = std::sin(radians), c = std::cos(radians);
    // Offsets are looked up by a row or column index modulo the table's
    // length, and no index passes the surface's extent: for a period longer
    // than that the table stops there instead of growing with any period
    // asked for, and the wrap never comes into play.
    const int entries = std::min(period, std::max(width_, height_));
    // The divisor below stays the full period: a table cut short holds the start of the long wave,
    // not a compressed one.
    for (int i = 0; i < entries; ++i) {
        double q;
        if (!flag) {
            // Index and phase are both in degrees before the conversion: with period 8, amplitude
            // 10 and phase 0, entry 2 is at 90 degrees and gives 10.
            q = amplitude * std::sin((360.0 * i / period + phase) * std::numbers::pi / 180.0);
            dx.push_back(q * s);
            dy.push_back(q * c);
            continue;
        }
        // Triangle wave in three straight pieces. With period 8 and amplitude 10 the entries are
        // 0, 5, 10, 5, 0, -5, -10, -5.
        if (i < period / 4)
            q = amplitude * 4 * i / period;
        else if (i < 3 * period / 4)
            q = amplitude * (2 - 4.0 * i / period);
        else
            q = amplitude * (4.0 * i / period - 4);
        dx.push_back(q * c);
        dy.push_back(q * s);
    }
    WaveTransform transform(std::move(dx), std::move(dy), flag);
    warpImage(transform, bg, filter, blur);
}

}  // namespace pv
