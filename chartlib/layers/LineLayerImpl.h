#pragma once
// LineLayerImpl: the line layer. Builds one path per data set when colours
// are resolved (points in screen order, missing values leaving gaps), paints
// the segments in 2-D or as 3-D ribbons, then symbols and labels; answers
// hot-spot outlines around the line and the fields z, zx, zy. The spline and
// step layers reuse all of it and replace only the path policy.

#include <algorithm>
#include <memory>
#include <vector>

#include "chartlib/layers/LayerImpl.h"
#include "chartlib/layers/LineLayer.h"
#include "chartlib/layers/LinePath.h"

namespace pv {

// What differs between the line, spline and step layers: their path.
class LinePathPolicy {
public:
    virtual ~LinePathPolicy() = default;
    // A new empty path; the layer owns it.
    virtual LinePath* newPath() = 0;
    // Hands a complete path its offsets (and the kind's settings).
    virtual void finishPath(int shiftX, int shiftY, LinePath* path) = 0;
    // Hot-spot outline near point p between the midpoints towards its
    // neighbours (count and values in the layer's scratch).
    virtual AreaOutline segmentOutline(const int prevMid[2], const int p[2], const int nextMid[2]) = 0;
};

// Ordinary charts stay well below this many points per pixel column, so
// their pictures are drawn through every point.
constexpr int kDefaultDenseColumnRun = 8;

class LineLayerImpl : public LinePathPolicy, public virtual LineLayer, public LayerImpl {
public:
    LineLayerImpl();
    ~LineLayerImpl() override;

    // ---- LineLayer ----
    void setSymbolScale(const double* zDataX, int countX, int scaleTypeX = 0, const double* zDataY = nullptr,
                        int countY = 0, int scaleTypeY = 0) override;
    void setGapColor(uint32_t lineColor, int lineWidth = -1) override;
    void setImageMapWidth(int width) override;
    LineObj* getLine(int dataSet = 0) override;

    // ---- Layer ----
    // Every data set is drawn on its own: the method stays kOverlay.
    void setDataCombineMethod(int) override {}
    void resolveColors() override;
    void drawLayer() override;

    // ---- LayerProtocol ----
    void addDataSetLegend(int dataSet) override;
    void addUnnamedLegendEntry(int dataSet) override;
    int makeLegendIcon(int dataSet) override;
    AreaOutline getItemOutline(int dataSet, int item) override;
    bool resolveLayerField(TemplateExpander& expander, const char* field, int dataSet, int item,
                           double value) override;

    // ---- LinePathPolicy ----
    LinePath* newPath() override { return new LinePath(); }
    void finishPath(int shiftX, int shiftY, LinePath* path) override;
    AreaOutline segmentOutline(const int prevMid[2], const int p[2], const int nextMid[2]) override;

    // Symbol width and height of an item; ok when both are positive.
    struct SymbolSize {
        int w, h;
        bool ok;
    };
    SymbolSize symbolSize(int dataSet, int item);
    int hotSpotHalfWidth() const { return hotSpotHalfWidth_; }
    // Runs of more than this many consecutive points in one pixel column are
    // drawn through their first, lowest, highest and last point; 0 draws
    // every point.
    void setDenseColumnRun(int points) { denseColumnRun_ = std::max(points, 0); }
    uint32_t gapColor() const { return gapColor_; }
    int gapLineWidth() const { return gapLineWidth_; }

protected:
    // The band of half width R from a to b (4 points) into the scratch.
    AreaOutline band(const int a[2], const int b[2]);
    // A hexagon through a, p, n widened by R across x (or y) into the scratch.
    AreaOutline hexagon(const int a[2], const int p[2], const int n[2], bool widenAlongY);
    // Per-data-set shift of a 3-D layer (negated with swapped axes when asked).
    void depthShares(int& shareX, int& shareY, bool negateWhenSwapped) const;
    int scaledSize(double z, int type, int dataSet, int item);
    void drawSymbolsAndLabels(int shareX, int shareY);
    // Every data set's path, from the laid-out axes.
    void buildPaths();
    // Builds the paths of data sets [first, end), all of one length,
    // through DenseColumnReducer; data set i is shifted by i times the
    // shares of a 3-D layer.
    void buildReducedPaths(int first, int end, int shareX, int shareY);
    // The x values of items [first, first + count) in drawing order (of n
    // items, read backwards on a reversed axis): the layer's own x data where
    // they cover the block in order, else copied into scratch.
    const double* blockXValues(int first, int count, int n, bool reversed, double* scratch) const;
    // The path of a data set in range, made on first use.
    LinePath* pathAt(int dataSet);
    // The width drawLayer strokes a segment (a gap's, or the line's) of the
    // data set with; 0 where it strokes none.
    int segmentWidth(const DataSetImpl* ds, bool gap) const;
    // Whether drawLayer strokes any segment of any data set's path.
    bool strokesAnySegment() const;

    int outlineScratch_[12] = {};
    int hotSpotHalfWidth_ = 5;
    uint32_t gapColor_ = 0xFF000000u;
    int gapLineWidth_ = -1;
    std::vector<double> symbolScaleX_, symbolScaleY_;
    int scaleTypeX_ = 0, scaleTypeY_ = 0;
    int denseColumnRun_ = kDefaultDenseColumnRun;
    struct PathDeleter {
        void operator()(LinePath* p) const { p->destroy(); }
    };
    std::vector<std::unique_ptr<LinePath, PathDeleter>> paths_;
    // Set once getLine() has handed a path to someone outside the layer,
    // who reads it whether or not the layer strokes it.
    bool lineHandedOut_ = false;
    // Set where the last layout built no paths because none was stroked.
    bool pathsLeftOut_ = false;
};

}  // namespace pv
