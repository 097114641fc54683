#pragma once
// PyramidLayerImpl: one layer of a pyramid, cone or funnel: its value and
// label text, colour, its own overrides of the chart's border, join lines,
// join-line gaps and gap after it, its three label boxes, and the faces the
// last drawing made for it (owned by the chart's scene).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chartlib/charttypes/PyramidChart.h"
#include "chartlib/charttypes/PyramidLabelBoxes.h"
#include "chartlib/contour/ContourPathBuilder.h"

namespace pv {

class PyramidChartImpl;

class Face3D;
class Projection3D;

class PyramidLayerImpl : public PyramidLayer {
public:
    PyramidLayerImpl(PyramidChartImpl* chart, int index, double value, const char* label);
    ~PyramidLayerImpl() override;

    // PyramidLayer
    TextBox* setCenterLabel(const char* labelTemplate = "", const char* font = "", double fontSize = -1,
                            uint32_t fontColor = 0xFFFFFFFFu) override;
    TextBox* setRightLabel(const char* labelTemplate = "", const char* font = "", double fontSize = -1,
                           uint32_t fontColor = 0xFFFFFFFFu) override;
    TextBox* setLeftLabel(const char* labelTemplate = "", const char* font = "", double fontSize = -1,
                          uint32_t fontColor = 0xFFFFFFFFu) override;
    void setColor(uint32_t c) override {
        if (c != 0xFFFFFFFFu) color = c;
    }
    void setJoinLine(uint32_t c, int width = -1) override;
    void setJoinLineGap(int pyramidGap, int pyramidMargin, int textGap) override;
    void setLayerGap(double gap) override;
    void setLayerBorder(uint32_t c, int width = -1) override;

    // Settings as drawn: the layer's own, else the chart's.
    uint32_t effectiveBorderColor() const;
    int effectiveBorderWidth() const;
    uint32_t effectiveJoinLineColor() const;
    int effectiveJoinLineWidth() const;
    int effectivePyramidGap() const;
    int effectivePyramidMargin() const;
    int effectiveTextGap() const;
    double effectiveLayerGap() const;

    // Not 0, not missing, a number: the layer is part of the solid.
    bool isValid() const;
    // Taken out of the chart by a later setData while a caller may still
    // hold it: drops what the last drawing left (faces of a scene about to
    // go, edge paths) and keeps only the settings.
    void detach();
    // Paints the layer's caps and faces that face the viewer (or, for
    // back, away from it) with their borders.
    void draw(Projection3D& scene, DrawArea* surface, bool up, bool back);

    PyramidChartImpl* chart;
    int index;
    double value;
    std::string label;
    std::vector<Face3D*> faces;
    Face3D* endCap = nullptr;
    Face3D* startCap = nullptr;
    int sectionCount = 1;
    double layerGap;
    uint32_t color;
    uint32_t borderColor = 0xFFFFFFFFu;
    int borderWidth = -1;
    uint32_t joinLineColor = 0xFFFFFFFFu;
    int joinLineWidth = -1;
    int pyramidGap = kPyramidGapUnset, pyramidMargin = kPyramidGapUnset, textGap = kPyramidGapUnset;
    std::unique_ptr<TextBoxTemplate> centerLabel, leftLabel, rightLabel;
    // getLayer gave the layer to a caller (its labels come only through it).
    bool handedOut = false;

private:
    void drawCapOrFaces(const std::vector<Face3D*>& faces, Projection3D& scene, DrawArea* surface,
                        bool back, uint32_t border, int width);
    ContourPathBuilder paths_;
};

}  // namespace pv
