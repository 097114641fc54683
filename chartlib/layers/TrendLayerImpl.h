#pragma once
// TrendLayerImpl: the trend layer. The model is fitted twice: on pixel
// coordinates at every render, to draw the curve and its bands so that they
// always follow the axis scaling; and on data coordinates (logarithms on
// logarithmic axes) for the statistics the user asks for.

#include <memory>
#include <vector>

#include "chartlib/layers/LayerImpl.h"
#include "chartlib/layers/LineObj.h"
#include "chartlib/layers/Regression.h"
#include "chartlib/layers/TrendLayer.h"

namespace pv {

class SwapXYDrawer;

class TrendLayerImpl : public virtual TrendLayer, public LayerImpl {
public:
    TrendLayerImpl();
    ~TrendLayerImpl() override;

    // ---- TrendLayer ----
    void setRegressionType(int regressionType) override { regressionType_ = regressionType; }
    void addConfidenceBand(double confidence, uint32_t upperFillColor, uint32_t upperEdgeColor, int upperLineWidth,
                           uint32_t lowerFillColor, uint32_t lowerEdgeColor, int lowerLineWidth) override;
    void addPredictionBand(double confidence, uint32_t upperFillColor, uint32_t upperEdgeColor, int upperLineWidth,
                           uint32_t lowerFillColor, uint32_t lowerEdgeColor, int lowerLineWidth) override;
    double getCoefficient(int index) override;
    double getSlope() override { return getCoefficient(1); }
    double getIntercept() override { return getCoefficient(0); }
    double getCorrelation() override;
    double getStdError() override;
    void setImageMapWidth(int w) override { hotSpotHalfWidth_ = w < 1 ? 0 : w; }
    LineObj* getLine() override { return &trendLine_; }

    // ---- Layer ----
    void resolveColors() override;
    void drawLayer() override;

    // ---- LayerProtocol ----
    void addDataSetLegend(int dataSet) override;
    void addUnnamedLegendEntry(int dataSet) override;
    int makeLegendIcon(int dataSet) override;
    std::string getDefaultImageMapTemplate() override { return "dataSetName={dataSetName}"; }
    bool usesDataSetHotSpots(const std::string&) override { return false; }
    AreaOutline getItemOutline(int dataSet, int item) override;
    bool resolveLayerField(TemplateExpander& expander, const char* field, int dataSet, int item,
                           double value) override;

    struct ErrBandSpec {
        bool isConfidence;
        double confidence;
        uint32_t upperFillColor, upperEdgeColor;
        int upperLineWidth;
        uint32_t lowerFillColor, lowerEdgeColor;
        int lowerLineWidth;
    };

    // The trend line as the surface reads it: the pixel model relative to
    // the plot region's top-left corner.
    class TrendLine : public LineObj {
    public:
        double value(double x) override;
        int originX = 0, originY = 0;
        qtz::Regression* model = nullptr;
    };

private:
    void addBand(bool isConfidence, double confidence, uint32_t upperFillColor, uint32_t upperEdgeColor,
                 int upperLineWidth, uint32_t lowerFillColor, uint32_t lowerEdgeColor, int lowerLineWidth);
    // The model on data coordinates, fitted anew from the current data.
    qtz::Regression& dataModel();
    // The axis the fit is read against.
    Axis* referenceYAxis() const;
    // End points of a straight fit inside the plot region; false for none.
    bool straightEnds(int& x0, int& y0, int& x1, int& y1);
    bool isStraight() const { return regressionType_ == 0 || regressionType_ == 1; }
    void drawBands(SwapXYDrawer& drawer, int X0, int Y0);
    AreaOutline curveOutline(int R);

    int regressionType_ = qtz::kLinearRegression;
    std::unique_ptr<qtz::Regression> pixelModel_;
    std::unique_ptr<qtz::Regression> dataModel_;
    std::vector<ErrBandSpec> bandSpecs_;
    TrendLine trendLine_;
    int hotSpotHalfWidth_ = 5;
    std::vector<int> outlineBuffer_;
};

}  // namespace pv
