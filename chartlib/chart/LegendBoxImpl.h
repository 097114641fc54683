#pragma once
// LegendBoxImpl: the legend of a chart. Its text-box part is a plain text
// box (frame, background, font, margins); its content is the list of
// entries, sorted by order key and laid out in a grid of columns or in
// flowing rows.
//
// Use in this order:
//   1. The chart makes it (unset position until addLegend places it) and
//      configures it; entries arrive through addKey / addKey2 and, once, from
//      the chart type through addLegendEntry / addDrawAreaEntry.
//   2. layoutEntries(surface), once: sort, key sizes, entry texts, layout,
//      box placement. A legend whose position is still unset stops after
//      the key sizes: it is never laid out, painted or mapped.
//   3. paint / getImageCoor / getHTMLImageMap read the laid-out state.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chartlib/chart/LegendBox.h"
#include "chartlib/chart/LegendEntry.h"
#include "chartlib/engine/OStrStream.h"
#include "chartlib/text/TextBoxImpl.h"

namespace pv {

// The position of a legend that getLegend made and nobody placed.
inline constexpr int kUnsetLegendPos = static_cast<int>(0xFF800001u);
inline constexpr uint32_t kLegendLineColor = 0xFFFF0001u;   // palette entry 1
inline constexpr uint32_t kLegendNoBorder = 0xFF000000u;   // transparent
inline constexpr uint32_t kSameAsMainColorCode = 0xFFFF0007u;

class LegendBoxImpl : public LegendBox, public TextBoxImpl {
public:
    LegendBoxImpl(int x = kUnsetLegendPos, int y = kUnsetLegendPos);
    ~LegendBoxImpl() override;
    LegendBoxImpl(const LegendBoxImpl&) = delete;
    LegendBoxImpl& operator=(const LegendBoxImpl&) = delete;

    // True while x or y is the unset marker (anything below -0xFFFFE).
    bool isPositionUnset();

    // LegendBox
    void setCols(int noOfCols) override;
    void setReverse(bool b = true) override { reverse_ = b; }
    void addLegendEntry(int orderKey, LegendText* text, uint32_t color, int lineWidth, Shape* shape) override;
    void addKey2(int pos, const char* text, uint32_t color, int lineWidth = -1, DrawArea* drawarea = nullptr) override;
    void addDrawAreaEntry(int orderKey, LegendText* text, uint32_t color, int lineWidth, DrawArea* drawarea) override;
    void addKey(const char* text, uint32_t color, int lineWidth = -1, DrawArea* drawarea = nullptr) override;
    void setKeySize(int width = -1, int height = -1, int gap = -1) override;
    void setKeySpacing(int keySpacing, int lineSpacing = -1) override;
    void setKeyBorder(uint32_t edgeColor, int raisedEffect = 0) override;
    using TextBoxImpl::getImageCoor;
    const char* getImageCoor(int dataItem, int offsetX, int offsetY) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat = "", const char* extraAttr = "",
                                int offsetX = 0, int offsetY = 0) override;
    void setLineStyleKey(bool b = true) override { lineStyleKey_ = b; }
    int getKeyWidth() override;
    int getKeyHeight() override;
    void drawKey(DrawArea* surface, int x, int y, uint32_t color, int lineWidth, Shape* shape, TTFText* textLayout,
                 uint32_t textColor) override;
    void layoutEntries(DrawArea* surface) override;

    // TextBox settings the legend reads back at layout and paint.
    void destroy() override { delete this; }
    void paintAt(DrawArea* surface, int offsetX, int offsetY) override;
    void setAlignment(int alignment) override;
    void setFontStyle(const char* font, int faceIndex = 0) override;
    void setFontSize(double height, double width = 0) override;
    void setFontAngle(double angle, bool vertical = false) override;
    void setFontColor(uint32_t color) override;
    void setBackground(uint32_t color, uint32_t edgeColor = kSameAsBackground, int raisedEffect = 0) override;
    // The text box's own layout is the legend's.
    void layout(DrawArea* surface) override { layoutEntries(surface); }

    // Read access for tests and the chart.
    const std::vector<std::unique_ptr<LegendEntry>>& entries() const { return entries_; }
    const std::vector<std::unique_ptr<LegendEntry>>& hiddenEntries() const { return hiddenEntries_; }
    bool isGrid() const { return grid_; }
    bool isReverse() const { return reverse_; }
    bool isLineStyleKey() const { return lineStyleKey_; }
    bool entriesLaidOut() const { return entriesLaidOut_; }
    int cols() const { return cols_; }
    int keyGap() const { return keyGap_; }
    int keySpacing() const { return keySpacing_; }
    int lineSpacing() const { return lineSpacing_; }
    uint32_t keyBorderColor() const { return keyBorderColor_; }
    int keyRaisedEffect() const { return keyRaisedEffect_; }
    uint32_t edgeColor() const { return edgeColor_; }
    // Width and height of an entry: key, gap and text.
    int entryWidth(const LegendEntry& e) const;
    int entryHeight(const LegendEntry& e) const;

private:
    // Width the box may take on a surface width W.
    long long availableWidth(int surfaceWidth);
    void resolveKeyMeasures(DrawArea* surface);
    void layOutTexts(DrawArea* surface, long long allowedWidth);
    void gridLayout(int surfaceWidth);
    void flowLayout(int surfaceWidth);
    // Sizes and anchors the box around content of the given size.
    void placeBox(long long contentWidth, long long contentHeight);

    std::vector<std::unique_ptr<LegendEntry>> entries_;
    std::vector<std::unique_ptr<LegendEntry>> hiddenEntries_;
    int keyWidth_ = -1, keyHeight_ = -1, keyGap_ = -1;
    int keySpacing_ = -1, lineSpacing_ = -1;
    int cols_ = 1;
    bool grid_ = true;
    bool reverse_ = false;
    bool lineStyleKey_ = false;
    uint32_t keyBorderColor_ = kLegendLineColor;
    int keyRaisedEffect_ = 0;
    ::qtz::ostrstream textOut_;
    bool entriesLaidOut_ = false;

    // Text-box settings kept for the layout.
    int alignment_ = kTopLeft;
    std::string font_;
    int faceIndex_ = 0;
    double fontHeight_ = 10, fontWidth_ = 0;
    uint32_t fontColor_ = kTextColorCode;
    uint32_t bgColor_ = kNoBoxBackground, edgeColor_ = kSameAsBackground;
    int raisedEffect_ = 0;
    std::string coorText_;
};

}  // namespace pv
