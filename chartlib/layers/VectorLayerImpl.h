#pragma once
// VectorLayerImpl: the vector layer. Each item's arrow is computed from its
// point, direction and length (or end point) whenever it is drawn, labelled
// or asked for its hot spot, so the three always agree.

#include <vector>

#include "chartlib/layers/ArrowStyle.h"
#include "chartlib/layers/LayerImpl.h"
#include "chartlib/layers/VectorLayer.h"
#include "chartlib/layers/VectorPainter.h"
#include "chartlib/utility/LargeArrayAllocator.h"

namespace pv {

class VectorLayerImpl : public virtual VectorLayer, public LayerImpl {
public:
    // ---- VectorLayer ----
    void setVector(const double* lengths, int lengthCount, const double* directions, int directionCount,
                   int lengthScale) override;
    void setArrowHead(int width, int height) override { arrowStyle_.setHeadSize(width, height > 0 ? height : width); }
    void setArrowHead2(const int* polygon, int count) override;
    void setArrowStem(const int* polygon, int count) override;
    void setArrowAlignment(int alignment) override { arrowAlignment_ = alignment; }
    void setIconSize(int height, int width) override { arrowStyle_.setIconSize(width, height); }
    void setVectorMargin(double startMargin, double endMargin) override;

    // ---- Layer ----
    void prepareDataSets() override;
    void drawLayer() override;

    // ---- LayerProtocol ----
    double reduceXValues(ValueFold f) override;
    double reduceYValues(Axis* axis, ValueFold f) override;
    void addDataSetLegend(int dataSet) override;
    void addUnnamedLegendEntry(int dataSet) override;
    int makeLegendIcon(int dataSet) override;
    std::string getDefaultImageMapTemplate() override;
    std::string getDefaultLabelTemplate() override;
    AreaOutline getItemOutline(int dataSet, int item) override;
    bool resolveLayerField(TemplateExpander& expander, const char* field, int dataSet, int item,
                           double value) override;

    using Arrow = VectorPainter::Arrow;
    // Where x values and a data set's y values land on the screen, found
    // once for a loop over its items.
    struct Mappings {
        AxisMapping x, y;
    };
    Mappings mappingsFor(const DataSetImpl* dataSet);
    // False when the item has no arrow.
    bool computeArrow(int dataSet, int item, Arrow& arrow, const Mappings& mappings);
    bool computeArrow(int dataSet, int item, Arrow& arrow);
    // The item's direction and length values, kNoValue when missing.
    double direction(int item) const;
    double length(int item) const;
    const ArrowStyle& arrowStyle() const { return arrowStyle_; }

private:
    // The arrow icon of a data set; the caller owns it.
    Shape* makeArrowIcon(int dataSet) const;
    void drawLabels();

    ItemVector lengths_;
    ItemVector directions_;
    int lengthScale_ = kPixelScale;
    int arrowAlignment_ = 2;
    double startMargin_ = 0, endMargin_ = 0;
    ArrowStyle arrowStyle_;
    int outlineScratch_[8] = {};
};

}  // namespace pv
