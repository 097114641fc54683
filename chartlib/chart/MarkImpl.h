#pragma once
// MarkImpl: a mark of an axis. Its label is the mark itself (a text box);
// its line, handed out by getLine, follows the mark's pixel position.

#include "chartlib/chart/Mark.h"
#include "chartlib/draw/raster/LineObj.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/text/TextBoxImpl2.h"

namespace pv {

class Axis;

class MarkImpl : public Mark, public TextBoxImpl2 {
public:
    MarkImpl(Axis* axis, DrawArea* surface);
    MarkImpl(const MarkImpl&) = delete;
    MarkImpl& operator=(const MarkImpl&) = delete;

    void setValue(double value) override { value_ = value; }
    double getValue() override { return value_; }
    void setMarkColor(uint32_t lineColor, uint32_t textColor = 0xFFFFFFFFu, uint32_t tickColor = 0xFFFFFFFFu) override;
    uint32_t getMarkColor() override { return lineColor_; }
    void setLineWidth(int width) override { lineWidth_ = width; }
    int getLineWidth() override { return lineWidth_; }
    void setDrawOnTop(bool onTop) override { drawOnTop_ = onTop; }
    LineObj* getLine() override { return &line_; }
    bool isLineVisible() override { return lineWidth_ > 0 && lineColor_ != kTransparent; }
    bool markInRange() override;
    bool isDrawOnTop() override { return drawOnTop_; }

    // -1 gives the label back to the axis (the default place); any other
    // alignment puts it beside the line inside the plot area.
    void setAlignment(int alignment) override;
    // The label's area text; an all-zero box when the mark is out of range.
    const char* getImageCoor(int offsetX = 0, int offsetY = 0) override;
    void paint(DrawArea* surface) override { paintAt(surface, 0, 0); }

    bool hasDefaultAlignment() const { return defaultAlignment_; }
    uint32_t tickColor() const { return tickColor_; }
    // Offset of the mark from the plot region's start along its axis: from
    // the left on a horizontal axis, from the top on a vertical one.
    double markPositionCoor();

private:
    class MarkLine : public LineObj {
    public:
        explicit MarkLine(MarkImpl& mark) : mark_(mark) {}
        double value(double) override
        {
            gap_ = false;
            return mark_.markPositionCoor();
        }

    private:
        MarkImpl& mark_;
    };

    Axis* axis_;
    MarkLine line_;
    double value_ = 0;
    uint32_t tickColor_ = kLineColor;
    uint32_t lineColor_ = kLineColor;
    int lineWidth_ = 1;
    bool drawOnTop_ = true;
    bool defaultAlignment_ = true;
    std::string zeroCoor_;
};

}  // namespace pv
