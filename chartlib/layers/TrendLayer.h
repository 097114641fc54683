#pragma once
// TrendLayer: fits a regression model to the points of its data sets and
// draws the fitted curve across the plot area, with optional confidence and
// prediction bands around it, and reports the fit's statistics.

#include <cstdint>

#include "chartlib/layers/Layer.h"

namespace pv {

class LineObj;

class TrendLayer : public virtual Layer {
public:
    // 0 through the origin, 1 straight line, 2-255 polynomial of that
    // order, -1 exponential, -2 logarithmic; anything else is a straight line.
    virtual void setRegressionType(int regressionType) = 0;
    // Bands are painted from the last added to the first. A lower colour or
    // width of -1 takes the upper one; a transparent edge or width -1 draws
    // no edge line.
    virtual void addConfidenceBand(double confidence, uint32_t upperFillColor, uint32_t upperEdgeColor = 0xFF000000u,
                                   int upperLineWidth = -1, uint32_t lowerFillColor = 0xFFFFFFFFu,
                                   uint32_t lowerEdgeColor = 0xFFFFFFFFu, int lowerLineWidth = -1) = 0;
    virtual void addPredictionBand(double confidence, uint32_t upperFillColor, uint32_t upperEdgeColor = 0xFF000000u,
                                   int upperLineWidth = -1, uint32_t lowerFillColor = 0xFFFFFFFFu,
                                   uint32_t lowerEdgeColor = 0xFFFFFFFFu, int lowerLineWidth = -1) = 0;
    // Statistics of the fit in the axes' own scaling (natural logarithms of
    // values on logarithmic axes); kNoValue where there is none.
    virtual double getCoefficient(int index) = 0;
    virtual double getSlope() = 0;
    virtual double getIntercept() = 0;
    virtual double getCorrelation() = 0;
    virtual double getStdError() = 0;
    // Half width of the hot-spot band around the line; below 1 gives none.
    virtual void setImageMapWidth(int w) = 0;
    // The drawn trend line, valid as long as the layer; kNoValue until the
    // chart has been laid out.
    virtual LineObj* getLine() = 0;
};

// The new layer, or null when allocation fails.
TrendLayer* createTrendLayer();

}  // namespace pv
