#pragma once
// SurfaceChartImpl: the surface chart. Its settings and data live here
// (SurfaceChartImpl.cpp); the layout prepares the data into a regular grid
// of projected points (SurfaceLayout.cpp); drawing sets up the view
// (SurfaceView.cpp), paints box, walls and axes (SurfaceBox.cpp), the
// shaded mesh (SurfaceMesh.cpp) and the lines on the surface
// (SurfaceLines.cpp).
//
// Model coordinates: x runs along the width (0 .. xWidth), y is the height
// (0 .. zHeight) and z the depth (0 .. yDepth): the chart's z axis measures
// the model's y and the chart's y axis the model's depth. A box corner has
// a code: bit 4 x = xWidth, bit 2 depth = yDepth, bit 1 height = zHeight.

#include <cstdint>
#include <memory>
#include <vector>

#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/charttypes/Projection3D.h"
#include "chartlib/charttypes/SurfaceChart.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

class ContourPathBuilder;
class SurfaceColor;

// Interpolation works on an integer raster of this many units per sample.
inline constexpr int kSurfaceRasterUnit = 256;
// Sample counts are held to this many in each direction, so that a sample
// grid asked for by a setting stays within bounded memory.
inline constexpr int kMaxSurfaceSamples = 1024;

class SurfaceChartImpl : public SurfaceChart, public BaseChartImpl {
public:
    SurfaceChartImpl(int width, int height);
    ~SurfaceChartImpl() override;
    void destroy() override { delete this; }

    // SurfaceChart
    void setPlotRegion(int cx, int cy, int xWidth, int yDepth, int zHeight) override;
    void setData(CountedArray<const double> xData, CountedArray<const double> yData,
                 CountedArray<const double> zData) override;
    void setInterpolation(int xSamples, int ySamples = -1, bool isSmooth = true) override;
    void setViewAngle(double elevation, double rotation = 0, double twist = 0) override;
    void setPerspective(double perspective) override;
    void setLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity,
                     double shininess) override;
    void setShadingMode(int shadingMode, int wireWidth = 1) override;
    void setSurfaceAxisGrid(uint32_t majorXGridColor, uint32_t majorYGridColor = 0xFFFFFFFFu,
                            uint32_t minorXGridColor = 0xFFFFFFFFu, uint32_t minorYGridColor = 0xFFFFFFFFu) override;
    void setSurfaceDataGrid(uint32_t xGridColor, uint32_t yGridColor = 0xFFFFFFFFu) override;
    void setContourColor(uint32_t contourColor, uint32_t minorContourColor = 0xFFFFFFFFu) override;
    void setBackSideBrightness(double brightness) override;
    void setBackSideColor(uint32_t color) override;
    void setBackSideLighting(double ambientLight, double diffuseLight, double specularLight,
                             double shininess) override;
    Axis* xAxis() override { return xAxisObj; }
    Axis* yAxis() override { return yAxisObj; }
    Axis* zAxis() override { return zAxisObj; }
    void setZAxisPos(int pos) override { zAxisPos = pos; }
    ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) override;
    ColorAxis* colorAxis() override { return colorAxisObj; }
    void setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible) override;
    void setWallColor(uint32_t xyColor, uint32_t yzColor = 0xFFFFFFFFu, uint32_t zxColor = 0xFFFFFFFFu,
                      uint32_t borderColor = 0xFFFFFFFFu) override;
    void setWallThickness(int xyThickness, int yzThickness = -1, int zxThickness = -1) override;
    void setWallGrid(uint32_t majorXGridColor, uint32_t majorYGridColor = 0xFFFFFFFFu,
                     uint32_t majorZGridColor = 0xFFFFFFFFu, uint32_t minorXGridColor = 0xFFFFFFFFu,
                     uint32_t minorYGridColor = 0xFFFFFFFFu, uint32_t minorZGridColor = 0xFFFFFFFFu) override;

    // Chart protocol.
    void addLegendEntries() override {}
    void layoutChart() override;
    void drawChart() override;
    const char* writeImageMap(const char*, const char*, const char*, int, int) override { return nullptr; }

    // ---- data preparation (SurfaceLayout.cpp) ----
    void prepareSurface();
    void sortGridData();
    void interpolateSurface(std::vector<double>& out, int xCount, int unit);
    // The point of grid node (i, j), null where z is missing.
    Point3D* point(int i, int j) const { return pointGrid[static_cast<size_t>(i) * gridNy + j]; }
    int gridNx = 0, gridNy = 0;

    // ---- view (SurfaceView.cpp) ----
    double perspectiveDistance() const;
    void setupView();
    Point3D vertexNormal(int i, int j) const;

    // ---- box (SurfaceBox.cpp) ----
    void drawBox(bool& surfaceLines);
    void fillPolygon3D(const Point3D* points, int n, uint32_t edgeColor, uint32_t fillColor);
    void drawWallEdges(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& t1, const Point3D& t2,
                       uint32_t color1, uint32_t color2, double brightness);
    void drawLine3D(const Point3D& p, const Point3D& q, uint32_t color, int width);
    void drawPolyline3D(const Point3D* points, int n, uint32_t color, int width);
    void drawProjectedLine(const Point3D& p, const Point3D& q, uint32_t color, int width);
    // A line at coordinate `at` of model dimension dim across one wall.
    void drawWallLine(int dim, double at, int wall, uint32_t color, int width);
    void drawXWallGridLine(double value, uint32_t color, int width);
    void drawYWallGridLine(double value, uint32_t color, int width);
    void drawZWallGridLine(double value, uint32_t color, int width);

    // ---- mesh (SurfaceMesh.cpp) ----
    double faceIntensity(const Point3D& normal, bool backSide) const;
    SurfaceColor* getSurfaceColor();
    uint32_t fitTriangleColor(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                              double y3, double z3);
    uint32_t lineColor(double x1, double y1, double z1, double x2, double y2, double z2, double brightness);
    void drawShadedTriangle(double x1, double y1, double z1, double b1, double x2, double y2, double z2, double b2,
                            double x3, double y3, double z3, double b3);
    void drawShadedLine(double x1, double y1, double z1, double x2, double y2, double z2, double brightness,
                        int width);
    void drawMesh(bool surfaceLines);
    uint32_t backColor() const;
    double z(int i, int j) const { return zData[static_cast<size_t>(i) + static_cast<size_t>(j) * gridNx]; }

    // ---- lines on the surface (SurfaceLines.cpp) ----
    void drawSurfaceLines();
    uint32_t backSideLineColor(uint32_t color);
    bool isHiddenPoint(const std::vector<int32_t>& buffer, int width, int height, double x, double y, int id) const;
    void drawVisibleSegment(double x1, double y1, double x2, double y2, const std::vector<int32_t>& buffer, int width,
                            int id, uint32_t colorOrShift, int lineWidth, ContourPathBuilder* builder);
    void drawContourSegment(ContourPathBuilder& builder, const Point3D& a, double av, const Point3D& b, double bv,
                            const Point3D& c, double cv, int shift, const std::vector<int32_t>& buffer, int id);
    void traceContourLevel(ContourPathBuilder& builder, double level, double topLevel);
    void drawSurfaceGridLine(bool isY, double position, const std::vector<double>& ownCoors,
                             const std::vector<double>& otherCoors, bool ownDescending, uint32_t color,
                             uint32_t backColor, int lineWidth);
    void drawSurfaceAxisGrid(bool isY, Axis* axis, const std::vector<double>& ownCoors,
                             const std::vector<double>& otherCoors, bool ownDescending,
                             const std::vector<double>& values, const std::vector<bool>& minorFlags,
                             uint32_t majorColor, int majorWidth, uint32_t minorColor, int minorWidth);
    void drawSurfaceMarks(bool isY, Axis* axis, const std::vector<double>& ownCoors,
                          const std::vector<double>& otherCoors, bool ownDescending);
    // Triangle B's id from the cell table entry of triangle A.
    static int otherTriangleId(int idA) { return idA % 2 != 0 ? idA + 1 : idA - 1; }

    // ---- settings ----
    int cx, cy, xWidth, zHeight, yDepth;
    double elevation = 30, rotationAngle = -45, twist = 0, perspective = 12;
    double ambientIntensity = 0.5, diffuseIntensity = 0.5, specularIntensity = 1, shininess = 8;
    int shadingMode = kSmoothShading, wireWidth = 1;
    double backAmbient = 0.5, backDiffuse = kNoValue, backSpecular = 0, backShininess = 8;
    Axis* xAxisObj = nullptr;
    Axis* yAxisObj = nullptr;
    Axis* zAxisObj = nullptr;
    ColorAxis* colorAxisObj = nullptr;
    int zAxisPos = 8;
    // The colour axis takes the box height unless a length was given.
    bool colorAxisLengthGiven = false;
    int colorAxisDefaultLength = 0;
    std::vector<double> xData, yData, zData;
    std::unique_ptr<Projection3D> projection;
    std::vector<double> xCoors, yCoors;
    std::vector<Point3D*> pointGrid;
    int xSamples = 0, ySamples = 0;
    bool isSmooth = true;
    // Major x, y, z then minor x, y, z; the z entries are the contour colours.
    uint32_t surfaceGridColors[2][3] = {{kTransparent, kTransparent, kTransparent},
                                        {kTransparent, kTransparent, kTransparent}};
    uint32_t dataGridColors[2] = {kTransparent, kTransparent};
    uint32_t wallGridColors[2][3] = {{0xCCCCCC, 0xCCCCCC, 0xCCCCCC}, {0xDDDDDD, 0xDDDDDD, 0xDDDDDD}};
    uint32_t surfaceColorCode = 0xDDDDDD;
    SurfaceColor* surfaceColor = nullptr;
    bool wallVisible[3] = {true, true, true};  // xy, yz, zx
    int wallThickness[3] = {10, 10, 10};
    uint32_t wallColors[3] = {0xEEEEEE, 0xEEEEEE, 0xEEEEEE};
    uint32_t wallBorderColor = 0x888888;
    double wallEdgeBrightness[3] = {0.75, 0.55, 0.45};

    // ---- state of one drawing pass ----
    Point3D corners[8];          // model coordinates by corner code
    Point3D* projCorners[8] = {};  // projected, owned by the projection
    int farCorner = 0;
    bool zOnZxWall = false;      // the z axis stands on the zx wall
    double view[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Face ids of the mesh for the hidden-line tests: front- and
    // back-facing triangles, and triangle A's id per cell (-1: not painted).
    std::vector<int32_t> frontIds, backIds, cellIds;
    std::vector<double> zLevels;         // the z axis's grid values
    std::vector<bool> zMinor;
    std::vector<double> xGridValues, yGridValues;
    std::vector<bool> xGridMinor, yGridMinor;
};

// Geometry of the surface's triangles and cells.
Point3D triangleNormal(const Point3D& a, const Point3D& b, const Point3D& c);
Point3D quadNormal(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3);
// True when (b - a) x (c - b), from x and y only, has a z of 0 or more.
bool facesViewer(const Point3D& a, const Point3D& b, const Point3D& c);
// For positions sorted either way: whether cells are walked from the far
// end to the viewer coordinate v (1) or from the start (0).
int viewerSide(const std::vector<double>& positions, double v);
// Writes id into every buffer cell whose centre the triangle covers.
void rasterizeFaceId(double x1, double y1, double x2, double y2, double x3, double y3, std::vector<int32_t>& buffer,
                     int width, int id);

}  // namespace pv
