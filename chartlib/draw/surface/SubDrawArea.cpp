#include "chartlib/draw/surface/SubDrawArea.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "chartlib/draw/image/ResampleFilter.h"
#include "chartlib/draw/surface/DrawSVG.h"

namespace pv {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Angles this close to a right angle take the exact whole-pixel path.
constexpr double kRightAngleTolerance = 0.1;
// A turned pixel's bilinear sample reads the cells within one cell of its
// point; one more keeps the rounding of the points out of the question.
constexpr long long kSampleReach = 2;

bool near(double a, double target) { return std::fabs(a - target) <= kRightAngleTolerance; }

// An angle in degrees brought into [0, 360).
double inTurn(double angle)
{
    double a = std::fmod(angle, 360.0);
    if (a < 0) a += 360.0;
    return a;
}

// Where the corner (0, 0) of a turned image of W x H, its bounding box at
// (x, y), lands on the parent.
void turnedOrigin(double W, double H, int x, int y, double a, double& ox, double& oy)
{
    const double c = std::cos(a * kPi / 180), s = std::sin(a * kPi / 180);
    if (near(a, 0) || near(a, 360)) {
        ox = x;
        oy = y;
    } else if (near(a, 90)) {
        ox = x;
        oy = y + W;
    } else if (near(a, 180)) {
        ox = x + W;
        oy = y + H;
    } else if (near(a, 270)) {
        ox = x + H;
        oy = y;
    } else if (a <= 90) {
        ox = x;
        oy = y + s * W;
    } else if (a <= 180) {
        ox = x - c * W;
        oy = y + s * W - c * H;
    } else if (a <= 270) {
        ox = x - c * W - s * H;
        oy = y - c * H;
    } else {
        ox = x - s * H;
        oy = y;
    }
}

// The parent pixels [left, right] x [top, bottom] that a turn by any other
// angle samples: the bounding box at (x, y) within the clip rectangle.
struct TurnedBox {
    long long left, top, right, bottom;
};

TurnedBox turnedBox(const ClipRect& clip, double W, double H, int x, int y, double c, double s)
{
    return {std::max<long long>(x, clip.left), std::max<long long>(y, clip.top),
            std::min<long long>(clip.right, x + static_cast<long long>(std::ceil(std::fabs(H * s) + std::fabs(W * c)))),
            std::min<long long>(clip.bottom, y + static_cast<long long>(std::ceil(std::fabs(H * c) + std::fabs(W * s))))};
}

// A point of the layer.
struct Point {
    double u, v;
};

// The part of a convex polygon within [left, right] x [top, bottom]
// (Sutherland and Hodgman: cut by one side after the other).
std::vector<Point> keptWithin(std::vector<Point> polygon, double left, double top, double right, double bottom)
{
    // Each side as: the distance inside it of a point.
    const std::function<double(const Point&)> sides[] = {
        [=](const Point& p) { return p.u - left; }, [=](const Point& p) { return right - p.u; },
        [=](const Point& p) { return p.v - top; }, [=](const Point& p) { return bottom - p.v; }};
    for (const auto& inside : sides) {
        std::vector<Point> kept;
        for (size_t k = 0; k < polygon.size(); ++k) {
            const Point& p = polygon[k];
            const Point& q = polygon[(k + 1) % polygon.size()];
            const double dp = inside(p), dq = inside(q);
            if (dp >= 0) kept.push_back(p);
            if ((dp < 0) != (dq < 0)) {
                const double t = dp / (dp - dq);
                kept.push_back({p.u + t * (q.u - p.u), p.v + t * (q.v - p.v)});
            }
        }
        polygon.swap(kept);
    }
    return polygon;
}

// The steps t (not whole) for which from <= t * step <= to, as [first, last].
std::pair<double, double> stepsBetween(double from, double to, double step)
{
    const double a = from / step, b = to / step;
    return {std::min(a, b), std::max(a, b)};
}

}  // namespace

SubDrawArea::SubDrawArea(DrawAreaImpl* parent, int width, int height) : parent_(parent)
{
    startVectorTwin(width, height);
    canvasStep(width, height, kTransparent);
    setSearchPath(parent->getSearchPath());  // "" when the parent has none
}

SubDrawArea::SubDrawArea(DrawAreaImpl* parent, int layerWidth, int layerHeight, const LayerWindow& window,
                         std::vector<uint32_t>& room)
    : parent_(parent), room_(&room)
{
    startVectorTwin(layerWidth, layerHeight);
    // The canvas step to the clear canvas of the whole layer, of which only
    // the window's cells are kept, in the room's memory. The twin's
    // background is clear as the step would leave it.
    if (svg_) svg_->setBgColor(kTransparent);
    width_ = std::max(layerWidth, 1);
    height_ = std::max(layerHeight, 1);
    const int across = window.empty() ? 0 : window.right - window.left + 1;
    const int down = window.empty() ? 0 : window.bottom - window.top + 1;
    std::vector<uint32_t> cells;
    cells.swap(room);
    cells.assign(static_cast<std::size_t>(across) * down, kTransparent);
    storeWindow(window.left, window.top, across, down, std::move(cells));
    // Only the kept cells are drawn on (set here, not through setClipRect:
    // the twin draws the whole layer).
    clipLeft_ = window.left;
    clipTop_ = window.top;
    clipRight_ = window.empty() ? window.left - 1 : window.right;
    clipBottom_ = window.empty() ? window.top - 1 : window.bottom;
    setSearchPath(parent->getSearchPath());
}

SubDrawArea::~SubDrawArea()
{
    if (room_) room_->swap(cells_);
}

void SubDrawArea::startVectorTwin(int width, int height)
{
    if (!parent_->isVectorOutputEnabled()) return;
    enableVectorOutput();
    svg_->setSize(std::max(width, 1), std::max(height, 1), kTransparent);
}

LayerWindow SubDrawArea::visibleWindow(const DrawAreaImpl& parent, int width, int height, int x, int y,
                                       double angle)
{
    const double a = inTurn(angle);
    const ClipRect clip = parent.getClipRect();
    const long long W = width, H = height, X = x, Y = y;
    // The layer's cells [i0, i1] x [j0, j1] that land inside the clip.
    long long i0, i1, j0, j1;
    if (near(a, 0) || near(a, 360)) {
        i0 = clip.left - X, i1 = clip.right - X, j0 = clip.top - Y, j1 = clip.bottom - Y;
    } else if (near(a, 180)) {
        i0 = X + W - clip.right, i1 = X + W - clip.left, j0 = Y + H - clip.bottom, j1 = Y + H - clip.top;
    } else if (near(a, 90)) {
        j0 = clip.left - X, j1 = clip.right - X, i0 = Y + W - clip.bottom, i1 = Y + W - clip.top;
    } else if (near(a, 270)) {
        j0 = X + H - clip.right, j1 = X + H - clip.left, i0 = clip.top - Y, i1 = clip.bottom - Y;
    } else {
        // The points the box's pixels sample fill the quadrilateral of its
        // corners' points (the map is affine); of it, only the points near
        // enough to the layer to read one of its cells matter.
        const double c = std::cos(a * kPi / 180), s = std::sin(a * kPi / 180);
        const TurnedBox box = turnedBox(clip, W, H, x, y, c, s);
        if (box.left > box.right || box.top > box.bottom) return {};
        double ox, oy;
        turnedOrigin(W, H, x, y, a, ox, oy);
        std::vector<Point> points;
        for (const auto& [px, py] : {std::pair{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom},
                                     {box.left, box.bottom}}) {
            const double dx = static_cast<double>(px) - ox, dy = static_cast<double>(py) - oy;
            points.push_back({dx * c - dy * s, dx * s + dy * c});
        }
        points = keptWithin(points, -1, -1, static_cast<double>(W), static_cast<double>(H));
        if (points.empty()) return {};
        double uMin = HUGE_VAL, uMax = -HUGE_VAL, vMin = HUGE_VAL, vMax = -HUGE_VAL;
        for (const Point& p : points) {
            uMin = std::min(uMin, p.u), uMax = std::max(uMax, p.u);
            vMin = std::min(vMin, p.v), vMax = std::max(vMax, p.v);
        }
        i0 = static_cast<long long>(std::floor(uMin)) - kSampleReach;
        i1 = static_cast<long long>(std::ceil(uMax)) + kSampleReach;
        j0 = static_cast<long long>(std::floor(vMin)) - kSampleReach;
        j1 = static_cast<long long>(std::ceil(vMax)) + kSampleReach;
    }
    i0 = std::max(i0, 0LL), i1 = std::min(i1, W - 1), j0 = std::max(j0, 0LL), j1 = std::min(j1, H - 1);
    if (i0 > i1 || j0 > j1) return {};
    return {static_cast<int>(i0), static_cast<int>(j0), static_cast<int>(i1), static_cast<int>(j1)};
}

SubDrawArea* SubDrawArea::createVisiblePart(DrawAreaImpl* parent, int width, int height, int x, int y,
                                            double angle, std::vector<uint32_t>& room)
{
    const LayerWindow window = visibleWindow(*parent, width, height, x, y, angle);
    // The twin writes the whole layer wherever it lies.
    if (window.empty() && !parent->isVectorOutputEnabled()) return nullptr;
    auto* part = new SubDrawArea(parent, width, height, window, room);
    part->setAntiAlias(parent->antiAlias(), parent->antiAliasText());
    return part;
}

void SubDrawArea::drawOnParent(int x, int y, double angle)
{
    // Coverage handles are no colours: the parent would read them as metal
    // codes, and samples would take them for clear pixels. (Without records
    // in use no cell holds one.)
    if (coverageRecords().masksInUse() + coverageRecords().samplesInUse() > 0) resolvePixels();
    const double a = inTurn(angle);
    const int W = width_, H = height_;
    if (DrawSVG* twin = parent_->vectorOutput()) {
        double ox, oy;
        turnedOrigin(W, H, x, y, a, ox, oy);
        twin->drawOnParent(svg_.get(), static_cast<int>(ox), static_cast<int>(oy), angle);
    }
    const int PW = parent_->getWidth(), PH = parent_->getHeight();
    // Positions in 64 bits: far-away placements must not overflow.
    const long long X = x, Y = y;
    // The cells kept: [i0, i1) x [j0, j1); the rest are clear and leave the
    // parent as it is.
    const long long i0 = storeLeft_, i1 = i0 + storeWidth_, j0 = storeTop_, j1 = j0 + storeHeight_;
    auto cell = [&](long long i, long long j) { return row(static_cast<int>(j))[i]; };
    auto put = [&](long long px, long long py, uint32_t c) { putOnParent(static_cast<int>(px), static_cast<int>(py), c); };
    if (near(a, 0) || near(a, 360)) {
        for (long long j = j0; j < std::min<long long>(PH - Y, j1); ++j)
            for (long long i = i0; i < std::min<long long>(PW - X, i1); ++i) put(X + i, Y + j, cell(i, j));
    } else if (near(a, 180)) {
        for (long long j = j0; j < std::min<long long>(Y + H + 1, j1); ++j)
            for (long long i = i0; i < std::min<long long>(X + W + 1, i1); ++i) put(X + W - i, Y + H - j, cell(i, j));
    } else if (near(a, 90)) {
        for (long long i = i0; i < std::min<long long>(Y + W + 1, i1); ++i)
            for (long long j = j0; j < std::min<long long>(PW - X, j1); ++j) put(X + j, Y + W - i, cell(i, j));
    } else if (near(a, 270)) {
        for (long long i = i0; i < std::min<long long>(PH - Y, i1); ++i)
            for (long long j = j0; j < std::min<long long>(X + H + 1, j1); ++j) put(X + H - j, Y + i, cell(i, j));
    } else {
        drawTurned(x, y, a);
    }
}

// Any other angle: every parent pixel of the bounding box takes a bilinear
// sample of the layer. Pixels outside the clip rectangle would be dropped
// by the parent, and samples that read only clear cells are clear, which
// the parent ignores: neither is sampled. A sample whose cells are all
// alike is that cell (samplePixel's own shortcut), taken without the call.
// A visible part keeps every cell its samples read (the window starts two
// cells before the first point that reads it, or at the layer's edge).
void SubDrawArea::drawTurned(int x, int y, double a)
{
    const LayerWindow ink = inkedCells();
    if (ink.empty()) return;
    const double c = std::cos(a * kPi / 180), s = std::sin(a * kPi / 180);
    const double W = width_, H = height_;
    double ox, oy;
    turnedOrigin(W, H, x, y, a, ox, oy);
    const TurnedBox box = turnedBox(parent_->getClipRect(), W, H, x, y, c, s);
    // The layer's points whose samples can read an inked cell.
    const double uLo = ink.left - 1.0, uHi = ink.right + 1.0;
    const double vLo = ink.top - 1.0, vHi = ink.bottom + 1.0;
    for (long long py = box.top; py <= box.bottom; ++py) {
        const double dy = static_cast<double>(py) - oy;
        // Along the row u and v move by c and s a pixel (neither is 0 off
        // the right angles): the pixels whose points lie in range, and one
        // more each side for the rounding.
        const auto [uFrom, uTo] = stepsBetween(uLo + dy * s, uHi + dy * s, c);
        const auto [vFrom, vTo] = stepsBetween(vLo - dy * c, vHi - dy * c, s);
        const long long first = std::max(box.left, static_cast<long long>(std::floor(ox + std::max(uFrom, vFrom))) - 1);
        const long long last = std::min(box.right, static_cast<long long>(std::ceil(ox + std::min(uTo, vTo))) + 1);
        for (long long px = first; px <= last; ++px) {
            const double dx = static_cast<double>(px) - ox;
            const double u = dx * c - dy * s, v = dx * s + dy * c;
            uint32_t cell;
            const uint32_t sample = uniformAround(u, v, cell) ? cell : samplePixel(u, v, kLinearFilter, 1, 1);
            putOnParent(static_cast<int>(px), static_cast<int>(py), sample);
        }
    }
}

bool SubDrawArea::uniformAround(double u, double v, uint32_t& cell) const
{
    const int stride = storeWidth_;
    const double left = storeLeft_, top = storeTop_, right = left + storeWidth_, bottom = top + storeHeight_;
    // A point a cell or more inside, not whole (nearly every point): its two
    // cells a side are found by truncation, without rounding calls.
    if (u >= left + 1 && v >= top + 1 && u < right - 2 && v < bottom - 2) {
        const int i = static_cast<int>(u), j = static_cast<int>(v);
        if (i != u && j != v) {
            const uint32_t* cells = row(j) + i;
            cell = cells[0];
            return ((cells[1] ^ cell) | (cells[stride] ^ cell) | (cells[stride + 1] ^ cell)) == 0;
        }
    }
    const double i0 = std::ceil(u - 1), i1 = std::floor(u + 1), j0 = std::ceil(v - 1), j1 = std::floor(v + 1);
    if (!(i0 >= left && j0 >= top && i1 < right && j1 < bottom)) return false;
    // Two cells a side, or three where the point is whole.
    const int across = static_cast<int>(i1 - i0) + 1, down = static_cast<int>(j1 - j0) + 1;
    const uint32_t* cells = row(static_cast<int>(j0)) + static_cast<int>(i0);
    cell = cells[0];
    uint32_t differs = 0;
    for (int j = 0; j < down; ++j, cells += stride)
        for (int i = 0; i < across; ++i) differs |= cells[i] ^ cell;
    return differs == 0;
}

LayerWindow SubDrawArea::inkedCells() const
{
    const int left = storeLeft_, right = storeLeft_ + storeWidth_ - 1;
    LayerWindow ink{right + 1, storeTop_ + storeHeight_, -1, -1};
    for (int j = storeTop_; j < storeTop_ + storeHeight_; ++j) {
        const uint32_t* cells = row(j);
        int first = left;
        while (first <= right && cells[first] == kTransparent) ++first;
        if (first > right) continue;
        int last = right;
        while (cells[last] == kTransparent) --last;
        ink = {std::min(ink.left, first), std::min(ink.top, j), std::max(ink.right, last), j};
    }
    return ink;
}

}  // namespace pv
