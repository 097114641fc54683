#pragma once
// Cell: a text box of a mark-up table. Every setting it leaves unset comes
// from its parent style: an ordinary cell asks its column and row styles
// (the one made later first), then the table style; the table style ends the
// chain with the plain text box's defaults. The text is laid out on the
// table's surface at the first measurement and kept until a setter or the
// table drops it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "chartlib/text/TextBoxImpl.h"

namespace pv {

class VxMLTableImpl;

class Cell : public TextBoxImpl {
public:
    static constexpr int kTableStyleLevel = 0x7FFFFFFF;

    Cell(VxMLTableImpl* table, DrawArea* surface, int column, int row, int level)
        : column(column), row(row), level(level), table_(table), surface_(surface) {}

    void destroy() override {}  // owned by the table
    void paint(DrawArea* surface) override { paintAt(surface, 0, 0); }
    void paintAt(DrawArea* surface, int offsetX, int offsetY) override;

    void setPos(int x, int y) override;
    void setSize(int width, int height) override;
    void setBackground(uint32_t color, uint32_t edgeColor = kSameAsBackground, int raisedEffect = 0) override;
    int getWidth() override;
    int getHeight() override;
    void setText(const char* text) override;
    void setAlignment(int alignment) override;
    void setFontStyle(const char* font, int faceIndex = 0) override;
    void setFontSize(double height, double width = 0) override;
    void setFontAngle(double angle, bool vertical = false) override;
    void setFontColor(uint32_t color) override;
    void setMargin2(int left, int right, int top, int bottom) override;
    // Unlike a plain box, leaves the maximum width as it was.
    void setWidth(int width) override;
    void setHeight(int height) override;
    void setTruncate(int maxWidth, int maxLines = 1) override;

    // The style unset settings come from; null past the table style.
    Cell* getParentStyle();
    // The width the text wraps at.
    int getMaxWidth();
    // The first width (height) setting along the chain; 0 when none.
    int getWidthSetting();
    int getHeightSetting();
    // Drops the laid-out text so the next measurement lays it out again.
    void resetLayout() { prepared_ = false; }

    int column, row, level;

private:
    struct Background {
        uint32_t color, edge;
        int raised;
    };
    struct Settings {
        std::optional<std::pair<std::string, int>> font;
        std::optional<std::pair<double, double>> size;
        std::optional<std::pair<double, bool>> angle;
        std::optional<uint32_t> fontColor;
        std::optional<int> alignment, width, height, maxWidth, maxLines;
        std::optional<std::array<int, 4>> margins;
        std::optional<Background> background;
    };
    std::vector<Cell*> chain();
    template <class Get>
    auto inherited(const std::vector<Cell*>& chain, Get get) -> decltype(get(std::declval<Settings&>()));
    void prepare();
    void changed() { prepared_ = false; }

    VxMLTableImpl* table_;
    DrawArea* surface_;
    Settings own_;
    int x_ = 0, y_ = 0;
    bool prepared_ = false, applying_ = false;
};

}  // namespace pv
