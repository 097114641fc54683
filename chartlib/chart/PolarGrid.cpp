#include "chartlib/chart/PolarGrid.h"

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"

#include <cmath>

namespace pv {

namespace {

// The engine's pi for screen angles of polar charts.
constexpr double kPi = 3.14159265358979;

}  // namespace

double polarPointX(int cx, double r, double angle) { return cx + std::sin(angle * kPi / 180) * r; }
double polarPointY(int cy, double r, double angle) { return cy - std::cos(angle * kPi / 180) * r; }

void drawPolarGridCircle(DrawArea* drawArea, int cx, int cy, int r, int count, const double* angles, uint32_t color,
                         int width)
{
    if (!drawArea || color == kTransparent || width <= 0) return;
    if (count > 0 && angles) {
        double x = polarPointX(cx, r, angles[count - 1]), y = polarPointY(cy, r, angles[count - 1]);
        for (int i = 0; i < count; ++i) {
            const double nx = polarPointX(cx, r, angles[i]), ny = polarPointY(cy, r, angles[i]);
            drawArea->line(x, y, nx, ny, color, width);
            x = nx;
            y = ny;
        }
    } else if (width == 1) {
        drawArea->circle(cx, cy, r, r, color, kTransparent);
    } else {
        // A wide circle is a ring centred on the radius.
        const long long inner = 0LL + r - width / 2, outer = inner + width - 1;
        if (inner < -2000000000LL || outer > 2000000000LL) return;
        drawArea->ring(cx, cy, static_cast<int>(inner), static_cast<int>(inner), static_cast<int>(outer),
                       static_cast<int>(outer), color, color);
    }
}

void fillPolarGridBand(DrawArea* drawArea, int cx, int cy, int r1, int r2, int count, const double* angles,
                       uint32_t color)
{
    if (!drawArea || color == kTransparent) return;
    if (count <= 0 || !angles) {
        drawArea->ring(cx, cy, r1, r1, r2, r2, color, color);
        return;
    }
    double previous = angles[count - 1];
    for (int i = 0; i < count; ++i) {
        const double a = angles[i];
        const double x[4] = {polarPointX(cx, r1, previous), polarPointX(cx, r2, previous), polarPointX(cx, r2, a),
                             polarPointX(cx, r1, a)};
        const double y[4] = {polarPointY(cy, r1, previous), polarPointY(cy, r2, previous), polarPointY(cy, r2, a),
                             polarPointY(cy, r1, a)};
        drawArea->polygon(4, x, 4, y, color, color);
        previous = a;
    }
}

}  // namespace pv
