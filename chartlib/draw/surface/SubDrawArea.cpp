#include "chartlib/draw/surface/SubDrawArea.h"

#include <algorithm>
#include <cmath>

#include "chartlib/draw/image/ResampleFilter.h"
#include "chartlib/draw/surface/DrawSVG.h"

namespace pv {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Angles this close to a right angle take the exact whole-pixel path.
constexpr double kRightAngleTolerance = 0.1;

bool near(double a, double target) { return std::fabs(a - target) <= kRightAngleTolerance; }

}  // namespace

SubDrawArea::SubDrawArea(DrawAreaImpl* parent, int width, int height) : parent_(parent)
{
    if (parent->isVectorOutputEnabled()) {
        enableVectorOutput();
        svg_->setSize(std::max(width, 1), std::max(height, 1), kTransparent);
    }
    canvasStep(width, height, kTransparent);
    setSearchPath(parent->getSearchPath());  // "" when the parent has none
}

void SubDrawArea::drawOnParent(int x, int y, double angle)
{
    // Coverage handles are no colours: the parent would read them as metal
    // codes, and samples would take them for clear pixels.
    resolvePixels();
    double a = std::fmod(angle, 360.0);
    if (a < 0) a += 360.0;
    if (DrawSVG* twin = parent_->vectorOutput()) {
        double ox, oy;
        turnedOrigin(x, y, a, ox, oy);
        twin->drawOnParent(svg_.get(), static_cast<int>(ox), static_cast<int>(oy), angle);
    }
    const int W = width_, H = height_;
    const int PW = parent_->getWidth(), PH = parent_->getHeight();
    // Positions in 64 bits: far-away placements must not overflow.
    const long long X = x, Y = y;
    if (near(a, 0) || near(a, 360)) {
        for (long long j = 0; j < std::min<long long>(PH - Y, H); ++j)
            for (long long i = 0; i < std::min<long long>(PW - X, W); ++i)
                putOnParent(static_cast<int>(X + i), static_cast<int>(Y + j), row(j)[i]);
    } else if (near(a, 180)) {
        for (long long j = 0; j < std::min<long long>(Y + H + 1, H); ++j)
            for (long long i = 0; i < std::min<long long>(X + W + 1, W); ++i)
                putOnParent(static_cast<int>(X + W - i), static_cast<int>(Y + H - j), row(j)[i]);
    } else if (near(a, 90)) {
        for (long long i = 0; i < std::min<long long>(Y + W + 1, W); ++i)
            for (long long j = 0; j < std::min<long long>(PW - X, H); ++j)
                putOnParent(static_cast<int>(X + j), static_cast<int>(Y + W - i), row(j)[i]);
    } else if (near(a, 270)) {
        for (long long i = 0; i < std::min<long long>(PH - Y, W); ++i)
            for (long long j = 0; j < std::min<long long>(X + H + 1, H); ++j)
                putOnParent(static_cast<int>(X + H - j), static_cast<int>(Y + i), row(j)[i]);
    } else {
        drawTurned(x, y, a);
    }
}

void SubDrawArea::turnedOrigin(int x, int y, double a, double& ox, double& oy) const
{
    const double c = std::cos(a * kPi / 180), s = std::sin(a * kPi / 180);
    const double W = width_, H = height_;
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

// Any other angle: every parent pixel of the bounding box takes a bilinear
// sample of this surface.
void SubDrawArea::drawTurned(int x, int y, double a)
{
    const double c = std::cos(a * kPi / 180), s = std::sin(a * kPi / 180);
    const double W = width_, H = height_;
    double ox, oy;
    turnedOrigin(x, y, a, ox, oy);
    const long long pxEnd = std::min<long long>(parent_->getWidth() - 1,
                                                x + static_cast<long long>(std::ceil(std::fabs(H * s) + std::fabs(W * c))));
    const long long pyEnd = std::min<long long>(parent_->getHeight() - 1,
                                                y + static_cast<long long>(std::ceil(std::fabs(H * c) + std::fabs(W * s))));
    // Pixels left of or above the parent are clipped anyway.
    for (long long py = std::max(y, 0); py <= pyEnd; ++py)
        for (long long px = std::max(x, 0); px <= pxEnd; ++px) {
            const double dx = static_cast<double>(px) - ox, dy = static_cast<double>(py) - oy;
            uint32_t v = samplePixel(dx * c - dy * s, dx * s + dy * c, kLinearFilter, 1, 1);
            parent_->pixel(static_cast<int>(px), static_cast<int>(py), v);
        }
}

}  // namespace pv
