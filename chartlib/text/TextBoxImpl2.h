#pragma once
// TextBoxImpl2: a text box whose settings may be left unset and are then
// taken from a parent style, itself a TextBoxImpl2. Every chain ends at the
// root text style, whose settings are all set. The box is bound to the
// surface it lays its text out with and keeps the laid-out text until one
// of its own text settings changes (a parent's change does not drop it).

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "chartlib/engine/EngineMath.h"
#include "chartlib/text/TTFText.h"
#include "chartlib/text/TextBox.h"

namespace pv {

// Unset markers: integers, colours; reals use kNoValue.
inline constexpr int kUnsetInt = static_cast<int>(0x80000001u);
inline constexpr uint32_t kUnsetColor = 0xFFFFFFFDu;  // -3
// Anchor alignment meaning "the text alignment".
inline constexpr int kAnchorByTextAlignment = -1;

class TextBoxImpl2 : public virtual TextBox {
public:
    explicit TextBoxImpl2(DrawArea* surface);
    // Copies every setting and the surface, but not the image-map text or
    // the laid-out text.
    TextBoxImpl2(const TextBoxImpl2& other);
    TextBoxImpl2& operator=(const TextBoxImpl2&) = delete;
    ~TextBoxImpl2() override;

    // A new unset box bound to surface, for the chart's free text.
    static TextBox* createTextBox(DrawArea* surface);

    void destroy() override { delete this; }
    void paint(DrawArea* surface) override { paintAt(surface, 0, 0); }
    void setPos(int x, int y) override;
    void setSize(int width, int height) override;
    void setBackground(uint32_t color, uint32_t edgeColor = 0xFFFFFFFFu, int raisedEffect = 0) override;
    int getLeftX() override;
    int getTopY() override;
    int getWidth() override;
    int getHeight() override;
    const char* getImageCoor(int offsetX = 0, int offsetY = 0) override;

    void setText(const char* text) override;
    const char* getText() override { return text_.c_str(); }
    void setAlignment(int alignment) override { alignment_ = alignment; }
    void setFontStyle(const char* font, int faceIndex = 0) override;
    void setFontSize(double height, double width = 0) override;
    // The angle is kept in [0, 360).
    void setFontAngle(double angle, bool vertical = false) override;
    void setFontColor(uint32_t color) override { fontColor_ = color; }
    void setMargin2(int left, int right, int top, int bottom) override;
    // Sets the width and, when positive, makes it the maximum width.
    void setWidth(int width) override;
    void setHeight(int height) override { height_ = height; }
    void setTruncate(int maxWidth, int maxLines = 1) override;
    void paintAt(DrawArea* surface, int offsetX, int offsetY) override;
    std::vector<int> getOutline() override;
    double getFontHeight() override;
    double getFontWidth() override;
    double getFontAngle() override;
    int getRaisedEffect() override;
    int getMargin() override;
    int raisedEffectMargin(int w) override { return w == 0 ? 0 : w + 1; }

    // Second table, used by subclasses and chart code.
    virtual int getMaxWidth();
    // Where unset settings come from: the root text style.
    virtual TextBoxImpl2* getParentStyle();
    virtual void resetLayout() { laidOut_.reset(); }
    // Anchor alignment -1: the text alignment.
    virtual void setAnchor(int offsetX, int offsetY, int alignment);
    // Paints with the alignment replaced by the given code for this call.
    virtual void paintAligned(DrawArea* surface, int alignment);

    bool isBlank() const { return text_.empty() || !surface_; }
    // The laid-out text, made on demand; null for a blank box.
    TTFText* getLayout();

    // Effective settings: the first set value along the chain.
    uint32_t getFontColor();
    int getAlignment();
    // Margin settings, -1 meaning automatic.
    int getLeftMarginSetting();
    int getRightMarginSetting();
    int getTopMarginSetting();
    int getBottomMarginSetting();
    int getXSetting();
    int getYSetting();
    int getWidthSetting();
    int getHeightSetting();
    int getMaxLines();
    uint32_t getBackgroundColor();
    // An edge colour of -1 gives the effective background colour.
    uint32_t getEdgeColor();
    // Font name and face index come together from the first box that sets them.
    int getFaceIndex();
    const std::string& getFontName();
    // Taken from the first box whose angle is set.
    bool isVertical();

protected:
    struct RootTag {};
    // The root style: every setting set.
    explicit TextBoxImpl2(RootTag);

private:
    struct TextDeleter {
        void operator()(TTFText* t) const { t->destroy(); }
    };
    // The first box along the chain (this one included) for which isSet
    // holds; the chain's end when none does.
    template <typename IsSet>
    TextBoxImpl2& firstSet(IsSet isSet);
    int effectiveSideMargin(int side);
    int anchoredEdge(int position, int offset, int size, bool horizontal);
    void paintFrameAt(DrawArea* surface, int x, int y, int width, int height);

    std::string text_;
    int x_ = kUnsetInt, y_ = kUnsetInt, width_ = kUnsetInt, height_ = kUnsetInt;
    int offsetX_ = 0, offsetY_ = 0, anchor_ = kAnchorByTextAlignment;
    int margins_[4] = {kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt};  // left, right, top, bottom
    std::string font_;
    int faceIndex_ = kUnsetInt;
    double fontWidth_ = kNoValue, fontHeight_ = 8;
    double angle_ = kNoValue;
    bool vertical_ = false;
    uint32_t fontColor_ = kUnsetColor;
    int alignment_ = kUnsetInt;
    int maxLines_ = kUnsetInt;
    uint32_t edgeColor_ = kUnsetColor, bgColor_ = kUnsetColor;
    int raisedEffect_ = kUnsetInt;
    DrawArea* surface_ = nullptr;
    std::unique_ptr<TTFText, TextDeleter> laidOut_;
    std::string imageMapText_;
    int maxWidth_ = kUnsetInt;
};

// The end of every style chain; made at first use, destroyed at exit.
TextBoxImpl2& rootTextStyle();

}  // namespace pv
