/*
 * Builds the outline runs of an ellipse with two integer walks and keeps the latest table on the
 * surface. The upper walk steps in x and drops a row whenever its error term is not negative. The
 * side walk steps up by rows, moves inward by the same test, and overwrites the row where the
 * upper walk stopped.
 */
#include "chartlib/draw/raster/EllipseRunTable.h"

#include <cmath>
#include <cstdint>

#include "chartlib/draw/surface/DrawAreaImpl.h"

namespace pv {

EllipseRunTable::EllipseRunTable(int rx, int ry)
{
    if (rx < 0) rx = 0;
    if (ry < 0) ry = 0;
    runs_.assign(static_cast<std::size_t>(ry) + 1, EllipseRun{});
    const int64_t a2 = int64_t{rx} * rx;
    const int64_t b2 = int64_t{ry} * ry;

    // Upper region: from the top apex while the slope is below one.
    int64_t y = ry;
    runs_[static_cast<std::size_t>(y)].inner = 0;
    int64_t d = a2 / 4 + b2 - a2 * ry;
    const int64_t xLimit = a2 + b2 == 0
                               ? 0
                               : static_cast<int64_t>(static_cast<double>(a2) /
                                                      std::sqrt(static_cast<double>(a2 + b2)));
    // Radii 4 and 2 give xLimit 3 and the runs 0..2 on row 2 and 3..3 on row 1.
    for (int64_t x = 0; x <= xLimit && y > 0; ++x) {
        runs_[static_cast<std::size_t>(y)].outer = static_cast<int>(x);
        if (d < 0) {
            d += b2 * (2 * x + 3);
        } else {
            d += b2 * (2 * x + 3) + a2 * (2 - 2 * y);
            --y;
            runs_[static_cast<std::size_t>(y)].inner = static_cast<int>(x + 1);
        }
    }

    // Side region: from the side apex up to where the upper region stopped.
    int64_t x = rx;
    int64_t e = b2 / 4 + a2 - b2 * rx;
    // Row 0 is written here for any radii as rx, which describes() relies on.
    for (int64_t row = 0; row <= y; ++row) {
        runs_[static_cast<std::size_t>(row)] = {static_cast<int>(x), static_cast<int>(x)};
        if (e < 0) {
            e += a2 * (2 * row + 3);
        } else {
            e += a2 * (2 * row + 3) + b2 * (2 - 2 * x);
            --x;
        }
    }
}

std::shared_ptr<const EllipseRunTable> DrawAreaImpl::ellipseRunTable(int rx, int ry)
{
    // Replacing the cached table leaves edges that still share the old one unaffected.
    if (!ellipseRuns_ || !ellipseRuns_->describes(rx, ry))
        ellipseRuns_ = std::make_shared<const EllipseRunTable>(rx, ry);
    return ellipseRuns_;
}

}  // namespace pv
