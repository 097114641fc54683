#pragma once
// PyramidChartImpl: the pyramid, cone and funnel chart on the chart base.
// It keeps the settings, the layers and the three label prototypes; its
// drawing builds a 3-D scene of the layers, paints it back to front with
// the labels, and keeps the scene for the image map.

#include <cstdint>
#include <memory>
#include <vector>

#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/charttypes/PyramidChart.h"
#include "chartlib/charttypes/PyramidLabelBoxes.h"
#include "chartlib/charttypes/PyramidLayerImpl.h"
#include "chartlib/charttypes/Projection3D.h"

namespace pv {

// The mark of the scene's faces and edges that carry a layer's labels.
inline constexpr uint32_t kLabelMark = 1;

// The most side faces one drawing builds: every valid layer adds one per
// facet, up to 1024 of them, so a long series would otherwise take
// gigabytes for layers far thinner than a pixel.
inline constexpr int kMaxSideFaces = 1 << 18;

class PyramidChartImpl : public PyramidChart, public BaseChartImpl {
public:
    PyramidChartImpl();
    ~PyramidChartImpl() override;

    void destroy() override { delete this; }

    // PyramidChart
    void setPyramidSize(int cx, int cy, int radius, int height) override;
    void setConeSize(int cx, int cy, int radius, int height) override;
    void setFunnelSize(int cx, int cy, int radius, int height, double tubeRadius = 0.2,
                       double tubeHeight = 0.3) override;
    void setData(const double* data, int count, const char* const* labels = nullptr, int labelCount = 0) override;
    TextBox* setCenterLabel(const char* labelTemplate = "", const char* font = "", double fontSize = -1,
                            uint32_t fontColor = 0xFFFFFFFFu) override;
    TextBox* setRightLabel(const char* labelTemplate = "", const char* font = "", double fontSize = -1,
                           uint32_t fontColor = 0xFFFFFFFFu) override;
    TextBox* setLeftLabel(const char* labelTemplate = "", const char* font = "", double fontSize = -1,
                          uint32_t fontColor = 0xFFFFFFFFu) override;
    void setJoinLineGap(int pyramidGap, int pyramidMargin, int textGap) override;
    void setPyramidSides(int noOfSides) override { sides = noOfSides; }
    void setViewAngle(double elevation, double rotation = 0, double twist = 0) override;
    void setGradientShading(double startBrightness, double endBrightness) override;
    void setLighting(double ambientIntensity = 0.5, double diffuseIntensity = 0.5, double specularIntensity = 1,
                     double shininess = 8) override;
    void setJoinLine(uint32_t color, int width = -1) override;
    void setLayerGap(double layerGap) override;
    void setLayerBorder(uint32_t color, int width = -1) override;
    PyramidLayer* getLayer(int layerNo) override;

    // Chart protocol.
    void addLegendEntries() override;
    void layoutChart() override {}
    void drawChart() override;
    const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                              int offsetY) override;

    bool isFunnel() const { return tubeRadius > 0 || tubeHeight > 0; }
    // Side faces round the axis: 120 for a cone, -sides for sides below -1,
    // else sides, at most 1024.
    int facetCount() const;
    // The facets a drawing of that many valid layers uses: n, or fewer when
    // the side faces would pass kMaxSideFaces (never fewer than 8, nor than
    // n when n is smaller).
    static int thinnedFacetCount(int n, int validLayers);
    bool isFlatView() const;
    // The template expanded for one layer.
    std::string resolvePyramidField(const char* tmpl, int layerIndex, int escapeMode);

    std::vector<PyramidLayerImpl*> layers;
    // Layers a later setData took out of the chart after getLayer had
    // handed them out: their callers may still name them, so they live as
    // long as the chart.
    std::vector<std::unique_ptr<PyramidLayerImpl>> detachedLayers;
    double total = 0;
    std::unique_ptr<Projection3D> scene;
    int sides = 4;
    double elevation = 0, rotation = 0, twist = 0;
    int centerX = 100, centerY = 100;
    int radius = 100, height = 150;
    double tubeRadius = 0, tubeHeight = 0;
    double layerGap = 0;
    uint32_t borderColor = 0xFF000000u;
    int borderWidth = 1;
    uint32_t joinLineColor = 0xFFFF0001u;
    int joinLineWidth = 1;
    int pyramidGap = 3, pyramidMargin = 10, textGap = 3;
    int shadingMode = 0;
    double startBrightness = 0.75, endBrightness = 2.0;
    double ambient = 0.5, diffuse = 0.5, specular = 1.0, shininess = 8.0;
    TextBoxPrototype centerPrototype, leftPrototype, rightPrototype;
    Point3D* upDirection = nullptr;
    // Side-face index of the face lit head-on, -1 for none (centre labels).
    int litFacet = -1;
    // The layer that reaches into a funnel's tube (-1 for none), and the
    // scene direction that carries its labels to the layer's middle.
    int neckLayerIndex = -1;
    Point3D* neckLabelOffset = nullptr;
    // Facets of the last drawing, and whether it had to thin them.
    int drawnFacets = 0;
    bool facetsThinned = false;

private:
    void updateTotal();
    void drawLabels();
};

}  // namespace pv
