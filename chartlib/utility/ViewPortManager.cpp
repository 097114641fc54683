/*
 * Turns mouse gestures in pixels into a view port given as fractions of the full range.
 * setChartMetrics supplies the plot area by which dragTo, zoomAt and zoomTo divide, so it has to
 * come before them. These three compute offsets from a recorded corner and hand them to
 * applyViewPort, which limits each axis through placeSpan and reports whether anything moved.
 */
#include "chartlib/utility/ViewPortManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace pv {

double boundedBy(double x, double a, double b)
{
    // A NaN fails both comparisons, so it passes the first line and the second picks the bound;
    // std::clamp would hand the NaN back.
    if (a <= b) {
        const double m = x > b ? b : x;
        return m > a ? m : a;
    }
    const double m = x > a ? a : x;
    return m > b ? m : b;
}

namespace {

// atoi of the text between "=" and "&", or to the end when end is null.
int fieldValue(const char* valueStart, const char* end)
{
    constexpr std::ptrdiff_t kMaxField = 1024;
    char buffer[kMaxField + 1];
    std::ptrdiff_t length = end ? end - valueStart : static_cast<std::ptrdiff_t>(std::strlen(valueStart));
    // The length is negative when the "&" comes before the "=", as in "a&vl=5". Taking the rest of
    // the text does no harm, since strtol stops at the first character that is not part of the
    // number.
    if (length < 0 || length > kMaxField) length = std::min<std::ptrdiff_t>(kMaxField, std::strlen(valueStart));
    std::memcpy(buffer, valueStart, static_cast<std::size_t>(length));
    buffer[length] = 0;
    // strtol in place of atoi: the same digits, but defined for huge numbers.
    const long v = std::strtol(buffer, nullptr, 10);
    // Where long has 64 bits, the value is held to the range of int before the cast.
    return static_cast<int>(std::clamp<long>(v, -2147483647L - 1, 2147483647L));
}

}  // namespace

void ViewPortManager::setChartMetrics(const char* metrics)
{
    if (!metrics) {
        plotAreaLeft_ = plotAreaTop_ = plotAreaWidth_ = plotAreaHeight_ = 0;
        return;
    }
    const char* p = metrics;
    // "vl=50&vt=30&vw=400&vh=250" sets all four numbers; a key that is absent leaves its old value
    // in place.
    while (*p) {
        const char* equals = std::strchr(p, '=');
        if (!equals) break;
        const char* amp = std::strchr(p, '&');
        const int value = fieldValue(equals + 1, amp);
        // Only two characters of the key are looked at, so "vlx" sets the left edge too.
        if (p[0] == 'v') {
            switch (p[1]) {
            case 'l': plotAreaLeft_ = value; break;
            case 't': plotAreaTop_ = value; break;
            case 'w': plotAreaWidth_ = value; break;
            case 'h': plotAreaHeight_ = value; break;
            default: break;
            }
        }
        if (!amp) break;
        p = amp + 1;
    }
}

void ViewPortManager::validateViewPort()
{
    // Sizes come first because they bound the starts: left 0.8 with width 0.5 becomes left 0.5.
    width_ = boundedBy(width_, 0, 1);
    height_ = boundedBy(height_, 0, 1);
    left_ = boundedBy(left_, 0, 1 - width_);
    top_ = boundedBy(top_, 0, 1 - height_);
}

bool ViewPortManager::inPlotArea(int x, int y) const
{
    // Adding as doubles avoids int overflow, and the min and max below accept a negative width or
    // height. Edges count as inside.
    const double x1 = plotAreaLeft_, x2 = static_cast<double>(plotAreaLeft_) + plotAreaWidth_;
    const double y1 = plotAreaTop_, y2 = static_cast<double>(plotAreaTop_) + plotAreaHeight_;
    return x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) && y <= std::max(y1, y2);
}

bool ViewPortManager::canZoomIn(int direction) const
{
    // For both directions, room on either axis is enough. A size exactly at its limit cannot zoom
    // further.
    return (direction != 1 && zoomInWidthLimit_ < width_) || (direction != 0 && zoomInHeightLimit_ < height_);
}

bool ViewPortManager::canZoomOut(int direction) const
{
    return (direction != 1 && zoomOutWidthLimit_ > width_) || (direction != 0 && zoomOutHeightLimit_ > height_);
}

void ViewPortManager::startDrag()
{
    // This corner stays put during a drag, so dragTo takes the whole distance from the mouse-down
    // point, not the distance since the last call.
    dragOriginLeft_ = left_;
    dragOriginTop_ = top_;
}

namespace {

struct Span {
    double start, size;
};

// One axis of applyViewPort: the requested span, its size held within the
// zoom limits about the requested centre, its start within [0, 1 - size].
Span placeSpan(double current, double offset, double requested, double zoomIn, double zoomOut, double origin)
{
    double size, start;
    // dragTo passes the current size back unchanged, so exact equality holds and a drag keeps even
    // a size outside the zoom limits.
    if (requested == current) {
        size = current;
        start = offset;
    } else {
        size = boundedBy(requested, zoomIn, zoomOut);
        // Half the correction goes to each side: a request of 0.005 raised to 0.01 starts 0.0025
        // earlier and keeps its centre.
        start = offset - (size - requested) * 0.5;
    }
    return {boundedBy(start + origin, 0, 1 - size), size};
}

}  // namespace

bool ViewPortManager::applyViewPort(int direction, double offsetLeft, double newWidth, double offsetTop,
                                    double newHeight)
{
    // Zooming in further while already below the zoom-in limit is refused.
    const bool refuseX = newWidth < width_ && zoomInWidthLimit_ > width_;
    const bool refuseY = newHeight < height_ && zoomInHeightLimit_ > height_;
    // In both directions, the zoom is refused only if both axes refuse.
    if (direction == 0 ? refuseX : direction == 1 ? refuseY : refuseX && refuseY) return false;

    Span x{left_, width_}, y{top_, height_};
    if (direction != 1)
        x = placeSpan(width_, offsetLeft, newWidth, zoomInWidthLimit_, zoomOutWidthLimit_, dragOriginLeft_);
    if (direction != 0)
        y = placeSpan(height_, offsetTop, newHeight, zoomInHeightLimit_, zoomOutHeightLimit_, dragOriginTop_);
    // Pushing against the edge of the range ends here, sparing the caller a redraw.
    if (x.start == left_ && y.start == top_ && x.size == width_ && y.size == height_) return false;
    left_ = x.start;
    width_ = x.size;
    top_ = y.start;
    height_ = y.size;
    return true;
}

bool ViewPortManager::dragTo(int direction, int x, int y)
{
    // The sign is reversed so the data follows the mouse: 80 pixels right on a plot 400 wide
    // showing 0.5 moves the left edge by -0.1.
    const double offsetLeft = -static_cast<double>(x) * width_ / plotAreaWidth_;
    const double offsetTop = -static_cast<double>(y) * height_ / plotAreaHeight_;
    return applyViewPort(direction, offsetLeft, width_, offsetTop, height_);
}

bool ViewPortManager::zoomAt(int direction, int x, int y, double zoomRatio)
{
    // The offsets below are measured from the present corner, so it has to become the origin
    // first.
    startDrag();
    const double newWidth = width_ / zoomRatio;
    const double newHeight = height_ / zoomRatio;
    // With the plot at 50, 400 wide, showing 0.5, x = 250 at ratio 2 lies 0.25 into the view; less
    // half the new width of 0.25, the offset is 0.125.
    const double offsetLeft = (static_cast<double>(x) - plotAreaLeft_) * width_ / plotAreaWidth_ - newWidth * 0.5;
    const double offsetTop = (static_cast<double>(y) - plotAreaTop_) * height_ / plotAreaHeight_ - newHeight * 0.5;
    return applyViewPort(direction, offsetLeft, newWidth, offsetTop, newHeight);
}

bool ViewPortManager::zoomTo(int direction, int x1, int y1, int x2, int y2)
{
    startDrag();
    // The corners may come in any order. A rectangle without width asks for size 0, which
    // placeSpan raises to the zoom-in limit.
    const double newWidth = std::fabs(static_cast<double>(x1) - x2) * width_ / plotAreaWidth_;
    const double newHeight = std::fabs(static_cast<double>(y1) - y2) * height_ / plotAreaHeight_;
    const double offsetLeft = (static_cast<double>(std::min(x1, x2)) - plotAreaLeft_) * width_ / plotAreaWidth_;
    const double offsetTop = (static_cast<double>(std::min(y1, y2)) - plotAreaTop_) * height_ / plotAreaHeight_;
    return applyViewPort(direction, offsetLeft, newWidth, offsetTop, newHeight);
}

}  // namespace pv
