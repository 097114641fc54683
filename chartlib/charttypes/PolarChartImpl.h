#pragma once
// PolarChartImpl: the polar chart on the shared chart base. It adds the
// plot-area settings, the angle and radius mapping, the radial scaling over
// all layers, the grid and background, and the chart protocol: legend
// entries, layout, drawing and the image map.
//
// Drawing order of drawChart: 1. background rings or wedges, 2. zones of
// both axes, 3. drawables up to z 8191, 4. grid lines (unless on top),
// 5. radial marks behind, 6. drawables up to z 65534, 7. the layers, 8. grid
// lines (when on top), 9. radial marks on top, 10. angular labels, 11. the
// radial axis.

#include "chartlib/chart/AngularAxisHost.h"
#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/charttypes/PolarChart.h"

#include <memory>
#include <vector>

namespace pv {

class AngularAxisImpl;
class AxisImpl;

class PolarChartImpl final : public virtual PolarChart, public BaseChartImpl, public AngularAxisHost {
public:
    PolarChartImpl();
    ~PolarChartImpl() override;
    void destroy() override { delete this; }

    void setPlotArea(int x, int y, int r, uint32_t bgColor = 0xFF000000u, uint32_t edgeColor = 0xFF000000u,
                     int edgeWidth = 1) override;
    void setPlotAreaBg(uint32_t bgColor1, uint32_t bgColor2, bool altRings = true) override;
    void setGridColor(uint32_t rGridColor = 0x80000000u, int rGridWidth = 1, uint32_t aGridColor = 0x80000000u,
                      int aGridWidth = 1) override;
    void setGridStyle(bool polygonGrid, bool gridOnTop = true) override;
    void setStartAngle(double startAngle, bool clockwise = true) override;
    AngularAxis* angularAxis() override;
    Axis* radialAxis() override;
    int getXCoor(double r, double a) override;
    int getYCoor(double r, double a) override;
    PolarAreaLayer* addAreaLayer(const double* data, int count, uint32_t color = 0xFFFFFFFFu,
                                 const char* name = "") override;
    PolarLineLayer* addLineLayer(const double* data, int count, uint32_t color = 0xFFFFFFFFu,
                                 const char* name = "") override;
    PolarSplineLineLayer* addSplineLineLayer(const double* data, int count, uint32_t color = 0xFFFFFFFFu,
                                             const char* name = "") override;
    PolarSplineAreaLayer* addSplineAreaLayer(const double* data, int count, uint32_t color = 0xFFFFFFFFu,
                                             const char* name = "") override;
    PolarVectorLayer* addVectorLayer(const double* rdata, int rcount, const double* adata, int acount,
                                     const double* lengths, int lengthCount, const double* directions,
                                     int directionCount, int lengthScale = 0, uint32_t color = 0xFFFFFFFFu,
                                     const char* name = "") override;

    bool resolveLayerField(TemplateExpander& expander, const FormatSettings* settings, PolarLayer* layer, int item,
                           const char* field) override;
    double polarToX(double r, double a) override;
    double polarToY(double r, double a) override;
    int getCenterX() override { return centerX_; }
    int getCenterY() override { return centerY_; }
    int getRadius() override { return radius_; }
    bool isPolygonGrid() override { return polygonGrid_; }
    bool lookupAxisField(TemplateExpander& expander, const FormatSettings* settings, int item,
                         const char* field) override
    {
        return lookupTemplateField(expander, settings, 0, item, field);
    }

    // Chart protocol.
    void addLegendEntries() override;
    void layoutChart() override;
    void drawChart() override;
    const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                              int offsetY) override;

    const std::vector<PolarLayer*>& layers() const { return layers_; }

    // The screen direction of an angle value, as polarToX and polarToY
    // turn it: x grows by sine and y falls by cosine times the distance.
    struct Direction {
        double sine, cosine;
    };
    // The screen direction of one angle value.
    Direction directionOf(double angle) const;
    // The directions of a layer's angle values (none: item i at the value
    // i), count of them; a missing angle gets any direction. While the
    // layout places the layers, layers with the same angles share one
    // table: turning angles is most of the cost of placing many points.
    // Null when no other layer next to this one shares them: the layer
    // turns each angle as it places its point (directionOf), and the
    // layout never holds a table as large as the points beside them.
    const std::vector<Direction>* directionsOf(const std::vector<double>& angles, std::size_t count);

private:
    // Appends a layer made by the kind's add operation.
    template <typename Kind>
    Kind* addPolarLayer(Kind* layer, const double* data, int count, uint32_t color, const char* name);
    // The spoke angles in polygon form: none for a circle grid.
    int gridCount() const { return polygonGrid_ ? static_cast<int>(spokes_.size()) : 0; }
    const double* gridAngles() const { return spokes_.empty() ? nullptr : spokes_.data(); }
    void drawPolarGrid();
    void drawBackground();
    void drawPolarGridOnTop();
    void drawRadialGrid();
    void drawAngularGrid();

    int centerX_ = 150;
    int centerY_ = 100;
    int radius_ = 70;
    uint32_t edgeColor_ = 0xFF000000u;
    int edgeWidth_ = 1;
    uint32_t bgColor1_ = 0xFF000000u;
    uint32_t bgColor2_ = 0xFFFFFFFFu;
    bool altRings_ = true;
    uint32_t rGridColor_ = 0x80000000u;
    int rGridWidth_ = 1;
    uint32_t aGridColor_ = 0x80000000u;
    int aGridWidth_ = 1;
    bool polygonGrid_ = true;
    bool gridOnTop_ = true;
    AngularAxisImpl* angularAxis_ = nullptr;
    AxisImpl* radialAxis_ = nullptr;
    std::vector<PolarLayer*> layers_;
    // The spokes' screen angles while the chart is drawn.
    std::vector<double> spokes_;
    // The last table of directionsOf and the angles it was made for (a
    // layer's own, alive while the layout runs; null for 0, 1, 2 ...).
    std::vector<Direction> directions_;
    const double* directionKey_ = nullptr;
    bool directionsMade_ = false;
    bool sharingDirections_ = false;
    // The layer placed after the one being placed (null: none).
    PolarLayer* nextLayer_ = nullptr;
};

}  // namespace pv
