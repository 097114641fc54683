/*
 * Builds a surface chart and records its settings; no painting happens here. The constructor makes
 * the three data axes and the colour axis, which the chart owns until its destructor releases
 * them. Most setters just store values for a later drawing pass, while setColorAxis passes its
 * arguments on to the colour axis and setData copies the arrays and brings them into grid or
 * scatter form. Arguments can hold an unset marker, which takes over another argument's value or
 * leaves the setting alone.
 */
#include "chartlib/charttypes/SurfaceChartImpl.h"

#include <cmath>
#include <new>

#include "chartlib/chart/AxisFactory.h"
#include "chartlib/chart/ColorAxis.h"
#include "chartlib/draw/raster/GridDetection.h"
#include "chartlib/draw/surface/EffectCodes.h"
#include "chartlib/text/TextBox.h"

namespace pv {

namespace {

// Doubles as the "not given" marker, so this value itself can never be set as a colour.
constexpr uint32_t kSurfaceUnsetColor = 0xFFFFFFFFu;

// The shared settings of the three data axes.
void configureAxis(Axis* axis, int majorSpacing, int minorSpacing, int titleAlignment)
{
    axis->setAutoScale(0, 0, 0);
    axis->setTickDensity(majorSpacing, minorSpacing);
    // setLabelStyle and setTitle return the text box they set up, so the margins go to the labels
    // and the alignment to the title.
    axis->setLabelStyle("", 8, kTextColor, 0)->setMargin2(2, 2, 0, 0);
    axis->setTitle("", "bold", 8, kTextColor)->setAlignment(titleAlignment);
    axis->setLabelGap(3);
    axis->setTickLength2(0, 0);
}

// Replaces target by value unless value is the unset marker.
template <typename T>
void setUnlessUnset(T& target, T value, T unset)
{
    // Plain equality is enough because the markers used here are ordinary values; a NaN marker
    // would never match.
    if (value != unset) target = value;
}

}  // namespace

double* fillNaNs(double* values, int count, double value)
{
    // Null comes back as null, and a count of 0 or less changes nothing.
    if (!values) return nullptr;
    for (int i = 0; i < count; ++i)
        if (std::isnan(values[i])) values[i] = value;
    return values;
}

SurfaceChart* createSurfaceChart(int width, int height, uint32_t bgColor, uint32_t edgeColor, int raisedEffect)
{
    SurfaceChartImpl* chart = nullptr;
    try {
        // The constructor also throws bad_alloc when an axis cannot be made, so that case ends as
        // null too.
        chart = new SurfaceChartImpl(width, height);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    chart->setSize(width, height);
    chart->setBackground(bgColor, edgeColor, raisedEffect);
    return chart;
}

SurfaceChartImpl::SurfaceChartImpl(int width, int height)
    : cx(width / 2), cy(height / 2), xWidth(width / 2), zHeight(height / 2), yDepth(width / 2)
{
    xAxisObj = createAxis(this, drawArea, &formatSettings);
    yAxisObj = createAxis(this, drawArea, &formatSettings);
    zAxisObj = createAxis(this, drawArea, &formatSettings);
    colorAxisObj = createColorAxis(this, drawArea, &formatSettings);
    // The destructor does not run for an object whose constructor throws, so the axes that were
    // made must be released here.
    if (!xAxisObj || !yAxisObj || !zAxisObj || !colorAxisObj) {
        for (Axis* axis : {xAxisObj, yAxisObj, zAxisObj}) {
            if (axis) axis->destroy();
        }
        if (colorAxisObj) colorAxisObj->destroy();
        throw std::bad_alloc();
    }
    configureAxis(xAxisObj, 50, 10, 5);
    configureAxis(yAxisObj, 50, 10, 5);
    configureAxis(zAxisObj, 20, -1, 4);
    colorAxisObj->syncAxis(zAxisObj, 1, 0);
    colorAxisObj->setSide(6);
    colorAxisObj->setAxisBorder(kTransparent, static_cast<int>(cylinderEffect(5, 0.5, 0.5, 0.75, 8)));
    // -1 asks for the default length, which is read back at once, before a caller can set another.
    colorAxisObj->setLength(-1);
    colorAxisDefaultLength = colorAxisObj->getLength();
}

SurfaceChartImpl::~SurfaceChartImpl()
{
    // Pointers handed out by xAxis(), yAxis() and zAxis() end with the chart.
    for (Axis* axis : {xAxisObj, yAxisObj, zAxisObj}) {
        if (axis) axis->destroy();
    }
    if (colorAxisObj) colorAxisObj->destroy();
    xAxisObj = yAxisObj = zAxisObj = nullptr;
    colorAxisObj = nullptr;
    // The brush belongs to the drawing surface once registered.
}

void SurfaceChartImpl::setPlotRegion(int x, int y, int width, int depth, int height)
{
    cx = x;
    cy = y;
    xWidth = width;
    yDepth = depth;
    zHeight = height;
}

void SurfaceChartImpl::setData(CountedArray<const double> x, CountedArray<const double> y,
                               CountedArray<const double> z)
{
    // The chart keeps its own copy, so the caller's arrays can go after the call. NaN becomes
    // kNoValue, which can be found with ==. A null or empty source clears the old data.
    auto copy = [](std::vector<double>& target, CountedArray<const double> source) {
        if (source.count > 0 && source.data) {
            target.assign(source.data, source.data + source.count);
            fillNaNs(target.data(), source.count, kNoValue);
        } else {
            target.clear();
        }
    };
    copy(xData, x);
    copy(yData, y);
    copy(zData, z);
    int nx = static_cast<int>(xData.size()), ny = static_cast<int>(yData.size()), nz = static_cast<int>(zData.size());
    // Detection may change the counts, so the vectors are resized to them afterwards and size()
    // stays the true count.
    detectGridData(xData.data(), nx, yData.data(), ny, zData.data(), nz);
    xData.resize(static_cast<size_t>(nx));
    yData.resize(static_cast<size_t>(ny));
    zData.resize(static_cast<size_t>(nz));
}

void SurfaceChartImpl::setInterpolation(int xCount, int yCount, bool smooth)
{
    xSamples = xCount;
    // setInterpolation(80) gives 80 by 80 samples.
    ySamples = yCount > 1 ? yCount : xCount;
    isSmooth = smooth;
}

void SurfaceChartImpl::setViewAngle(double e, double rotation, double t)
{
    setUnlessUnset(elevation, e, kNoValue);
    // Stored negated, so 30 becomes -30. The marker is tested first, or its negative would be
    // stored as an angle. Rotation and twist default to 0, so giving the elevation alone resets
    // both.
    if (rotation != kNoValue) rotationAngle = -rotation;
    setUnlessUnset(twist, t, kNoValue);
}

void SurfaceChartImpl::setPerspective(double p) { setUnlessUnset(perspective, p, kNoValue); }

void SurfaceChartImpl::setLighting(double ambient, double diffuse, double specular, double n)
{
    // 0 is a valid value and is stored; a NaN fails the comparison and leaves the setting.
    if (ambient >= 0) ambientIntensity = ambient;
    if (diffuse >= 0) diffuseIntensity = diffuse;
    if (specular >= 0) specularIntensity = specular;
    if (n >= 0) shininess = n;
}

void SurfaceChartImpl::setShadingMode(int mode, int width)
{
    shadingMode = mode;
    wireWidth = width;
}

void SurfaceChartImpl::setSurfaceAxisGrid(uint32_t majorX, uint32_t majorY, uint32_t minorX, uint32_t minorY)
{
    // majorY must be resolved before minorY, which may copy it. Given only majorX, all four
    // colours become majorX; with majorX and minorY given, the other two take majorX.
    if (majorY == kSurfaceUnsetColor) majorY = majorX;
    if (minorX == kSurfaceUnsetColor) minorX = majorX;
    if (minorY == kSurfaceUnsetColor) minorY = majorY;
    setUnlessUnset(surfaceGridColors[0][0], majorX, kSurfaceUnsetColor);
    setUnlessUnset(surfaceGridColors[0][1], majorY, kSurfaceUnsetColor);
    setUnlessUnset(surfaceGridColors[1][0], minorX, kSurfaceUnsetColor);
    setUnlessUnset(surfaceGridColors[1][1], minorY, kSurfaceUnsetColor);
}

void SurfaceChartImpl::setSurfaceDataGrid(uint32_t xColor, uint32_t yColor)
{
    if (yColor == kSurfaceUnsetColor) yColor = xColor;
    setUnlessUnset(dataGridColors[0], xColor, kSurfaceUnsetColor);
    setUnlessUnset(dataGridColors[1], yColor, kSurfaceUnsetColor);
}

void SurfaceChartImpl::setContourColor(uint32_t major, uint32_t minor)
{
    if (minor == kSurfaceUnsetColor) minor = major;
    // Column 2 of surfaceGridColors holds the contours, beside the x and y grid lines in columns 0
    // and 1.
    setUnlessUnset(surfaceGridColors[0][2], major, kSurfaceUnsetColor);
    setUnlessUnset(surfaceGridColors[1][2], minor, kSurfaceUnsetColor);
}

void SurfaceChartImpl::setBackSideBrightness(double brightness)
{
    // backAmbient and backDiffuse also tell the back side's mode: kNoValue in backDiffuse marks a
    // brightness, kNoValue in backAmbient a flat colour.
    backAmbient = brightness;
    backDiffuse = kNoValue;
}

void SurfaceChartImpl::setBackSideColor(uint32_t color)
{
    backAmbient = kNoValue;
    // A double holds every 32-bit colour exactly, so the cast back loses nothing.
    backDiffuse = static_cast<double>(color);
}

void SurfaceChartImpl::setBackSideLighting(double ambient, double diffuse, double specular, double n)
{
    if (ambient >= 0) backAmbient = ambient;
    if (diffuse >= 0) backDiffuse = diffuse;
    if (specular >= 0) backSpecular = specular;
    if (n >= 0) backShininess = n;
}

ColorAxis* SurfaceChartImpl::setColorAxis(int x, int y, int alignment, int length, int orientation)
{
    colorAxisObj->setAxisPos(x, y, alignment);
    colorAxisObj->setLength(length);
    // A negative length is passed on as well, but does not count as given by the caller.
    if (length >= 0) colorAxisLengthGiven = true;
    colorAxisObj->setSide(orientation);
    return colorAxisObj;
}

void SurfaceChartImpl::setWallVisibility(bool xy, bool yz, bool zx)
{
    wallVisible[0] = xy;
    wallVisible[1] = yz;
    wallVisible[2] = zx;
}

void SurfaceChartImpl::setWallColor(uint32_t xy, uint32_t yz, uint32_t zx, uint32_t border)
{
    // The colours pass along a chain: with xy and yz given, zx takes yz, not xy. The border takes
    // no other colour and stays as it was.
    if (yz == kSurfaceUnsetColor) yz = xy;
    if (zx == kSurfaceUnsetColor) zx = yz;
    setUnlessUnset(wallColors[0], xy, kSurfaceUnsetColor);
    setUnlessUnset(wallColors[1], yz, kSurfaceUnsetColor);
    setUnlessUnset(wallColors[2], zx, kSurfaceUnsetColor);
    setUnlessUnset(wallBorderColor, border, kSurfaceUnsetColor);
}

void SurfaceChartImpl::setWallThickness(int xy, int yz, int zx)
{
    // (10, -1, 3) gives 10, 10, 3. Any other negative value, such as -2, leaves that wall's
    // thickness, while 0 is stored and removes the plate.
    if (yz == -1) yz = xy;
    if (zx == -1) zx = yz;
    const int given[3] = {xy, yz, zx};
    for (int i = 0; i < 3; ++i)
        if (given[i] >= 0) wallThickness[i] = given[i];
}

void SurfaceChartImpl::setWallGrid(uint32_t majorX, uint32_t majorY, uint32_t majorZ, uint32_t minorX,
                                   uint32_t minorY, uint32_t minorZ)
{
    // Major colours pass from x to y to z, then each minor colour takes its own axis's major one,
    // so the majors must be settled first. If all stay unset, nothing changes.
    if (majorY == kSurfaceUnsetColor) majorY = majorX;
    if (majorZ == kSurfaceUnsetColor) majorZ = majorY;
    if (minorX == kSurfaceUnsetColor) minorX = majorX;
    if (minorY == kSurfaceUnsetColor) minorY = majorY;
    if (minorZ == kSurfaceUnsetColor) minorZ = majorZ;
    const uint32_t given[2][3] = {{majorX, majorY, majorZ}, {minorX, minorY, minorZ}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) setUnlessUnset(wallGridColors[r][c], given[r][c], kSurfaceUnsetColor);
}

}  // namespace pv
