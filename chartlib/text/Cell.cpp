/*
 * Lets a table cell take the settings it lacks from the styles above it. Setters for inheritable
 * settings store into own_ and leave the text box beneath alone; prepare() then collects the
 * styles, resets the box to defaults, applies the nearest value of each setting and lays the box
 * out. Measuring and painting call prepare() first, which returns at once while the layout still
 * holds.
 */
#include "chartlib/text/Cell.h"

#include <climits>
#include <cmath>

#include "chartlib/text/VxMLTableImpl.h"

namespace pv {

// Each setter records the setting as the cell's own and drops the layout.
// While prepare() hands the effective settings to the plain box (whose
// layout calls some setters back), the calls pass straight through.
#define PV_CELL_SETTING(field, value, passThrough) \
    if (applying_) {                                \
        passThrough;                                \
        return;                                     \
    }                                               \
    own_.field = value;                             \
    changed();

// A move does not drop the layout. x_ and y_ are kept because prepare() overwrites the box and has
// to put the position back.
void Cell::setPos(int x, int y) {
    x_ = x;
    y_ = y;
    TextBoxImpl::setPos(x, y);
}

// A column style records only the width and a row style only the height, which leaves the other
// dimension open to be inherited. With row and column both set, or both -1, the two are recorded.
void Cell::setSize(int width, int height) {
    if (applying_) return TextBoxImpl::setSize(width, height);
    const bool columnStyle = row == -1 && column != -1, rowStyle = column == -1 && row != -1;
    if (!rowStyle) own_.width = width;
    if (!columnStyle) own_.height = height;
    changed();
}

void Cell::setBackground(uint32_t color, uint32_t edgeColor, int raisedEffect) {
    PV_CELL_SETTING(background, (Background{color, edgeColor, raisedEffect}),
                    TextBoxImpl::setBackground(color, edgeColor, raisedEffect))
}
// The text is not inherited, so it goes straight to the box, and prepare() reads it back from
// there.
void Cell::setText(const char* text) {
    TextBoxImpl::setText(text);
    changed();
}
void Cell::setAlignment(int alignment) {
    PV_CELL_SETTING(alignment, alignment, TextBoxImpl::setAlignment(alignment))
}
void Cell::setFontStyle(const char* font, int faceIndex) {
    PV_CELL_SETTING(font, std::make_pair(std::string(font ? font : ""), faceIndex),
                    TextBoxImpl::setFontStyle(font, faceIndex))
}
void Cell::setFontSize(double height, double width) {
    PV_CELL_SETTING(size, std::make_pair(height, width), TextBoxImpl::setFontSize(height, width))
}
void Cell::setFontAngle(double angle, bool vertical) {
    PV_CELL_SETTING(angle, std::make_pair(angle, vertical), TextBoxImpl::setFontAngle(angle, vertical))
}
void Cell::setFontColor(uint32_t color) { PV_CELL_SETTING(fontColor, color, TextBoxImpl::setFontColor(color)) }
void Cell::setMargin2(int left, int right, int top, int bottom) {
    PV_CELL_SETTING(margins, (std::array<int, 4>{left, right, top, bottom}),
                    TextBoxImpl::setMargin2(left, right, top, bottom))
}
void Cell::setWidth(int width) { PV_CELL_SETTING(width, width, TextBoxImpl::setWidth(width)) }
void Cell::setHeight(int height) { PV_CELL_SETTING(height, height, TextBoxImpl::setHeight(height)) }
// A recorded line limit is at least 1: 0 or a negative maxLines is stored as 1.
void Cell::setTruncate(int maxWidth, int maxLines) {
    if (applying_) return TextBoxImpl::setTruncate(maxWidth, maxLines);
    own_.maxWidth = maxWidth;
    own_.maxLines = maxLines < 1 ? 1 : maxLines;
    changed();
}

#undef PV_CELL_SETTING

// The table, not the cell, holds the position in the walk. A walk starts from a level 0 cell, and
// two walks must not be interleaved.
Cell* Cell::getParentStyle() {
    if (level == kTableStyleLevel || !table_) return nullptr;
    if (level == 0) table_->startStyleWalk(column, row);
    return table_->nextStyle();
}

std::vector<Cell*> Cell::chain() {
    std::vector<Cell*> boxes{this};
    // A walk visits at most a column style, a row style and the table style.
    for (Cell* p = getParentStyle(); p && boxes.size() < 8; p = p->getParentStyle()) boxes.push_back(p);
    return boxes;
}

// The boxes run from the cell outwards, so the nearest one with a value wins. A 0 counts as set: a
// cell's own width of 0 hides a column style's 50.
template <class Get>
auto Cell::inherited(const std::vector<Cell*>& boxes, Get get) -> decltype(get(std::declval<Settings&>())) {
    for (Cell* box : boxes)
        if (get(box->own_)) return get(box->own_);
    return {};
}

int Cell::getWidthSetting() {
    auto w = inherited(chain(), [](Settings& s) { return s.width; });
    return w ? *w : 0;
}

int Cell::getHeightSetting() {
    auto h = inherited(chain(), [](Settings& s) { return s.height; });
    return h ? *h : 0;
}

// Without a limit of its own or a style's, text within 5 degrees of level, either way up, is held
// to the set width, and steeper text is not limited. An angle of -3 becomes 177 and counts as
// level; 90 gives INT_MAX.
int Cell::getMaxWidth() {
    const std::vector<Cell*> boxes = chain();
    if (auto m = inherited(boxes, [](Settings& s) { return s.maxWidth; })) return *m;
    auto angle = inherited(boxes, [](Settings& s) { return s.angle; });
    double a = std::fmod(angle ? angle->first : 0.0, 180.0);
    if (a < 0) a += 180;
    if (a >= 5 && a <= 175) return INT_MAX;
    auto w = inherited(boxes, [](Settings& s) { return s.width; });
    return w && *w > 0 ? *w : INT_MAX;
}

void Cell::prepare() {
    if (prepared_) return;
    const std::vector<Cell*> boxes = chain();
    const int maxWidth = getMaxWidth();
    applying_ = true;
    ChartFrameMetrics* chart = parentChart();
    // Starting from a fresh box clears what an earlier prepare() applied, so a setting that no box
    // in the chain holds goes back to its default. Text, chart link and position are carried
    // across separately.
    TextBoxImpl defaults;  // the end of every chain
    defaults.setText(getText());
    assign(defaults);
    setParentChart(chart);
    TextBoxImpl::setPos(x_, y_);
    if (auto f = inherited(boxes, [](Settings& s) { return s.font; })) TextBoxImpl::setFontStyle(f->first.c_str(), f->second);
    if (auto z = inherited(boxes, [](Settings& s) { return s.size; })) TextBoxImpl::setFontSize(z->first, z->second);
    if (auto a = inherited(boxes, [](Settings& s) { return s.angle; })) TextBoxImpl::setFontAngle(a->first, a->second);
    if (auto c = inherited(boxes, [](Settings& s) { return s.fontColor; })) TextBoxImpl::setFontColor(*c);
    if (auto a = inherited(boxes, [](Settings& s) { return s.alignment; })) TextBoxImpl::setAlignment(*a);
    if (auto m = inherited(boxes, [](Settings& s) { return s.margins; })) TextBoxImpl::setMargin2((*m)[0], (*m)[1], (*m)[2], (*m)[3]);
    if (auto b = inherited(boxes, [](Settings& s) { return s.background; }))
        TextBoxImpl::setBackground(b->color, b->edge, b->raised);
    auto w = inherited(boxes, [](Settings& s) { return s.width; });
    auto h = inherited(boxes, [](Settings& s) { return s.height; });
    auto lines = inherited(boxes, [](Settings& s) { return s.maxLines; });
    TextBoxImpl::setSize(w && *w > 0 ? *w : 0, h && *h > 0 ? *h : 0);
    TextBoxImpl::setTruncate(maxWidth, lines ? *lines : INT_MAX);
    // The layout comes after all the settings it depends on, and while applying_ is still true:
    // otherwise the setters it calls back would record its values as the cell's own.
    TextBoxImpl::layout(surface_);
    applying_ = false;
    prepared_ = true;
}

int Cell::getWidth() {
    prepare();
    return TextBoxImpl::getWidth();
}

int Cell::getHeight() {
    prepare();
    return TextBoxImpl::getHeight();
}

void Cell::paintAt(DrawArea* surface, int offsetX, int offsetY) {
    prepare();
    TextBoxImpl::paintAt(surface, offsetX, offsetY);
}

}  // namespace pv
