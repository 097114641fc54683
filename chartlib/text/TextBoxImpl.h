#pragma once
// TextBoxImpl: the plain text box. Its text is laid out once, at the first
// paint (or layout), on the surface given then; from that moment its width,
// height and position report the automatic size and the anchored place.
//
// Use: 1. set text, font and frame; 2. layout(surface) to measure, or
// paint; later setters do not lay out again (assign does). A box that was
// measured may give its laid-out text back (releaseText) and keep its size
// and place: painting lays the same text out again, so a chart with many
// labels holds only their measures between layout and drawing.

#include <climits>
#include <memory>
#include <string>

#include "chartlib/text/TTFText.h"
#include "chartlib/text/TextBox.h"

namespace pv {

inline constexpr uint32_t kSameAsBackground = 0xFFFFFFFFu;
inline constexpr uint32_t kNoBoxBackground = 0xFF000000u;
inline constexpr uint32_t kTextColorCode = 0xFFFF0002u;  // palette entry 2

class TextBoxImpl : public virtual TextBox {
public:
    TextBoxImpl() = default;
    TextBoxImpl(const TextBoxImpl& other);
    // Copies the settings of other and drops this box's laid-out text.
    void assign(const TextBoxImpl& other);
    TextBoxImpl& operator=(const TextBoxImpl&) = delete;

    void destroy() override { delete this; }
    void paint(DrawArea* surface) override { paintAt(surface, 0, 0); }

    void setPos(int x, int y) override {
        x_ = x;
        y_ = y;
    }
    void setSize(int width, int height) override {
        width_ = width;
        height_ = height;
    }
    void setBackground(uint32_t color, uint32_t edgeColor = kSameAsBackground, int raisedEffect = 0) override {
        bgColor_ = color;
        edgeColor_ = edgeColor;
        raisedEffect_ = raisedEffect;
    }
    int getLeftX() override { return x_; }
    int getTopY() override { return y_; }
    int getWidth() override { return width_; }
    int getHeight() override { return height_; }
    const char* getImageCoor(int offsetX = 0, int offsetY = 0) override;

    void setText(const char* text) override { text_ = text ? text : ""; }
    const char* getText() override { return text_.c_str(); }
    void setAlignment(int alignment) override { alignment_ = alignment; }
    void setFontStyle(const char* font, int faceIndex = 0) override {
        font_ = font ? font : "";
        faceIndex_ = faceIndex;
    }
    void setFontSize(double height, double width = 0) override {
        fontHeight_ = height;
        fontWidth_ = width;
    }
    void setFontAngle(double angle, bool vertical = false) override {
        angle_ = angle;
        vertical_ = vertical;
    }
    void setFontColor(uint32_t color) override { fontColor_ = color; }
    void setMargin2(int left, int right, int top, int bottom) override;
    void setWidth(int width) override {
        width_ = width;
        setMaxWidth(width);
    }
    void setHeight(int height) override { height_ = height; }
    void setTruncate(int maxWidth, int maxLines = 1) override {
        maxWidth_ = maxWidth;
        maxLines_ = maxLines < 1 ? 1 : maxLines;
    }
    void paintAt(DrawArea* surface, int offsetX, int offsetY) override;
    std::vector<int> getOutline() override;
    double getFontHeight() override { return fontHeight_ > 0 ? fontHeight_ : fontWidth_; }
    double getFontWidth() override { return fontWidth_ > 0 ? fontWidth_ : fontHeight_; }
    double getFontAngle() override { return angle_; }
    int getRaisedEffect() override { return raisedEffect_; }
    int getMargin() override;
    int raisedEffectMargin(int w) override { return w; }

    // Paints the background and border at the offset.
    virtual void paintFrame(DrawArea* surface, int offsetX, int offsetY);
    // Lays the text out once (nothing for an empty text).
    virtual void layout(DrawArea* surface);
    // Drops the laid-out text; the measures stay.
    void releaseText() { laidOut_.reset(); }

    TTFText* laidOutText() const { return text_.empty() ? nullptr : laidOut_.get(); }
    int maxWidth() const { return maxWidth_; }
    int maxLines() const { return maxLines_; }
    // The margins as set, or as laid out (left, right, top, bottom).
    int margin(int i) const { return margins_[i]; }
    // Settings as stored, for chart types that resolve unset ones at layout.
    uint32_t backgroundColor() const { return bgColor_; }
    uint32_t edgeColorSetting() const { return edgeColor_; }
    uint32_t fontColor() const { return fontColor_; }
    int alignment() const { return alignment_; }
    double fontSizeSetting() const { return fontHeight_; }

private:
    struct TextDeleter {
        void operator()(TTFText* t) const { t->destroy(); }
    };
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    uint32_t edgeColor_ = kSameAsBackground, bgColor_ = kNoBoxBackground;
    int raisedEffect_ = 0;
    std::string imageMapText_;
    std::string text_, font_;
    int faceIndex_ = 0;
    double fontWidth_ = 0, fontHeight_ = 8, angle_ = 0;
    bool vertical_ = false;
    uint32_t fontColor_ = kTextColorCode;
    int alignment_ = 5;
    int maxWidth_ = 0, maxLines_ = INT_MAX;
    int margins_[4] = {-1, -1, -1, -1};  // left, right, top, bottom
    // The width the text was laid out in, once measured (0 before).
    int laidOutWidth_ = 0;
    std::unique_ptr<TTFText, TextDeleter> laidOut_;
};

}  // namespace pv
