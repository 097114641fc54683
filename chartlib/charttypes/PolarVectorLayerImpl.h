#pragma once
// PolarVectorLayerImpl: the polar vector layer. Each item's arrow is worked
// out from its point, direction and length (or end point) when it is drawn;
// its shape is the arrow style shared with the XY vector layer.

#include "chartlib/charttypes/PolarLayerImpl.h"
#include "chartlib/charttypes/PolarVectorLayer.h"
#include "chartlib/layers/ArrowStyle.h"

#include <vector>

namespace pv {

class PolarVectorLayerImpl : public virtual PolarVectorLayer, public PolarLayerImpl {
public:
    void setVector(const double* lengths, int lengthCount, const double* directions, int directionCount,
                   int lengthScale = kPolarPixelLength) override;
    void setArrowHead(int width, int height = 0) override { arrowStyle_.setHeadSize(width, height > 0 ? height : width); }
    void setArrowHead2(const int* polygon, int count) override { arrowStyle_.setHeadPolygon(polygon ? count : 0, polygon); }
    void setArrowStem(const int* polygon, int count) override { arrowStyle_.setStemPolygon(polygon ? count : 0, polygon); }
    void setArrowAlignment(int alignment) override { arrowAlignment_ = alignment; }
    void setIconSize(int height, int width = 0) override { arrowStyle_.setIconSize(width, height); }
    void setVectorMargin(double startMargin, double endMargin) override;

    void addLegendEntry() override;
    void drawShape() override;
    bool resolvePolarLayerField(TemplateExpander& expander, const char* field, int item) override;
    std::string getDefaultImageMapTemplate() override;
    std::string getDefaultLabelTemplate() override { return "({len},{dir|0})"; }

    // The direction and length an item was given (before any conversion to
    // pixels), kNoValue when it has none.
    double rawDirection(int item) const;
    double rawLength(int item) const;
    // One item's arrow in pixels; false when it has none.
    struct Arrow {
        int x, y;
        double direction, length;
    };
    bool computeArrow(int item, Arrow& arrow);

private:
    std::vector<double> lengths_;
    std::vector<double> directions_;
    int lengthScale_ = kPolarPixelLength;
    int arrowAlignment_ = 2;
    double startMargin_ = 0, endMargin_ = 0;
    ArrowStyle arrowStyle_;
};

}  // namespace pv
