#pragma once
// ColorAxisImpl: an axis drawn without its line, whose ticks are the levels
// of a colour scale and whose bar shows the scale. Its owner positions it
// (setAxisPos, side, length), scales it to the z range with autoScale, asks
// it for colours, then draws it.

#include "chartlib/chart/AxisImpl.h"
#include "chartlib/chart/ColorAxis.h"
#include "chartlib/chart/ColorScale.h"

#include <memory>
#include <optional>

namespace pv {

inline constexpr int kUnsetBoxValue = static_cast<int>(0xFF000001u);

class ColorAxisImpl : public ColorAxis, public AxisImpl {
public:
    ColorAxisImpl(BaseChartImpl* chart, DrawArea* surface, FormatSettings* settings);

    void setColorGradient(bool isContinuous, const std::vector<uint32_t>& colors,
                          uint32_t overflowColor = 0xFFFFFFFFu, uint32_t underflowColor = 0xFFFFFFFFu) override;
    void setAxisPos(int x, int y, int alignment) override;
    void setLevels(int maxLevels) override { maxLevels_ = maxLevels; }
    void setCompactAxis(bool compact = true) override { compactAxis_ = compact; }
    void setAxisBorder(uint32_t edgeColor, int raisedEffect = 0) override;
    void setBoundingBox(uint32_t fillColor, uint32_t edgeColor = 0xFF000000u, int raisedEffect = 0) override;
    void setBoxMargin2(int leftMargin, int rightMargin, int topMargin, int bottomMargin) override;
    void setBoxMargin(int m) override { setBoxMargin2(m, m, m, m); }
    void setRoundedCorners(int r1 = 10, int r2 = -1, int r3 = -1, int r4 = -1) override;
    int getBoxWidth() override;
    int getBoxHeight() override;
    uint32_t getColor(double z) override;
    void mapColors(uint32_t* out, int count, const double* z, int columns, bool transpose) override;
    std::vector<double> getLevels() override;
    bool isContinuousScale() override { return scale_ && scale_->isContinuous(); }

    // The bar width; the ticks cross the whole bar.
    void setWidth(int width) override;
    void setLength(int length) override;
    void autoScale(double minValue, double maxValue) override;
    void drawAxis() override;

    const ColorScale* colorScale() const { return scale_.get(); }
    // The box's top-left corner and the axis origin the layout gives.
    void boxGeometry(int& left, int& top, int& originX, int& originY);

private:
    const std::optional<AxisBox>& cachedBox();
    int margin(int index);

    std::vector<uint32_t> colors_;
    bool isContinuous_ = false;
    uint32_t overflowColor_ = 0xFFFFFFFFu, underflowColor_ = 0xFFFFFFFFu;
    int boxX_ = kUnsetBoxValue, boxY_ = kUnsetBoxValue;
    int boxAlignment_ = 7;
    int margins_[4] = {kUnsetBoxValue, kUnsetBoxValue, kUnsetBoxValue, kUnsetBoxValue};  // left, right, top, bottom
    int radii_[4] = {-1, -1, -1, -1};
    bool boxEnabled_ = false;
    uint32_t boxEdgeColor_ = kLineColor, boxFillColor_ = kTransparent;
    int boxRaisedEffect_ = 0;
    uint32_t barEdgeColor_ = kTransparent;
    int barRaisedEffect_ = 0;
    int maxLevels_ = 16;
    bool compactAxis_ = false;
    bool laidOut_ = false;
    std::optional<AxisBox> box_;
    std::unique_ptr<ColorScale> scale_;
};

}  // namespace pv
