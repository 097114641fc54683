#pragma once
// ContourLayerImpl: the contour layer. Before drawing (resolveColors) it
// interpolates z onto a raster of (plot width + 1) x (plot height + 1)
// cells in the layer's own plot coordinates and scales its colour axis to
// the z range; drawLayer paints the raster and the contour lines, and the
// overlay pass draws the colour axis.

#include <memory>
#include <vector>

#include "chartlib/chart/ColorAxisImpl.h"
#include "chartlib/layers/ContourLayer.h"
#include "chartlib/layers/LayerImpl.h"

namespace pv {

class ContourLayerImpl : public ContourLayer, public LayerImpl {
public:
    ContourLayerImpl();
    ~ContourLayerImpl() override;

    void setZData(const double* zData, int count) override;
    void setSmoothInterpolation(bool smooth) override { smooth_ = smooth; }
    void setContourColor(uint32_t contourColor, uint32_t minorContourColor = 0xFFFFFFFFu) override;
    void setContourWidth(int contourWidth, int minorContourWidth = -1) override;
    ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) override;
    ColorAxis* colorAxis() override { return colorAxis_; }

    void attachToChart(int layerIndex, XYChart* chart, DrawArea* drawArea, FormatSettings* formatSettings) override;
    void resolveColors() override;
    void drawLayer() override;
    void drawOverlay() override;

    // The interpolated z per raster cell (kNoValue where none reached).
    const std::vector<double>& raster() const { return raster_; }
    double zMin() const { return zMin_; }
    double zMax() const { return zMax_; }

private:
    void buildRaster();
    bool rasterizeGrid(std::vector<double>& x, std::vector<double>& y, Axis* yAxis, int columns, int rows);
    void rasterizeScattered(const std::vector<int32_t>& xs, const std::vector<int32_t>& ys,
                            const std::vector<double>& zs);
    void drawContours();
    int32_t xPosition(double x);
    int32_t yPosition(double y, Axis* axis);

    std::vector<double> zData_;
    double zMax_ = -1.5e308, zMin_ = 1.5e308;
    bool smooth_ = true;
    uint32_t contourColor_ = 0x80000000u, minorContourColor_ = 0x80000000u;
    int contourWidth_ = 1, minorContourWidth_ = 1;
    ColorAxisImpl* colorAxis_ = nullptr;
    std::vector<double> raster_;
};

}  // namespace pv
