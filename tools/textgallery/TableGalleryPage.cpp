#include "tools/textgallery/TableGalleryPage.h"

#include <memory>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/VxMLTableImpl.h"

namespace gallery {

namespace {

constexpr int kWidth = 640, kHeight = 420;
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;
constexpr int kLeft = 4, kCentre = 5, kRight = 6;

struct TableDeleter {
    void operator()(pv::VxMLTable* t) const { t->destroy(); }
};
using Table = std::unique_ptr<pv::VxMLTable, TableDeleter>;

// Lines rather than pixel runs, so that the SVG shows the crosses too.
void cross(pv::DrawAreaImpl& s, int x, int y) {
    s.line(x - 5, y, x + 5, y, 0xFF0000, 1);
    s.line(x, y - 5, x, y + 5, 0xFF0000, 1);
}

// A sensor summary: a title across all columns, a header row, a name that
// spans two rows, right-aligned numbers and one empty position.
void summaryTable(pv::DrawAreaImpl& s) {
    Table t(pv::createVxMLTable(&s, 4, 6));
    pv::TextBox* style = t->getStyle();
    style->setFontStyle("arial.ttf");
    style->setFontSize(11);
    style->setMargin2(6, 6, 3, 3);
    style->setAlignment(kLeft);

    // Made before the column styles: the last column's green wins over its purple.
    t->getRowStyle(4)->setFontColor(0x8000A0);
    for (int c = 1; c < 4; ++c) t->getColStyle(c)->setAlignment(kRight);
    t->getColStyle(3)->setFontColor(0x006030);
    // Made after the column styles: its centring and colour win over theirs.
    pv::TextBox* header = t->getRowStyle(1);
    header->setFontStyle("arialbd.ttf");
    header->setFontColor(kBlack);
    header->setBackground(0xD8E4F0, 0x5070A0);
    header->setAlignment(kCentre);

    pv::TextBox* title = t->setCell(0, 0, 4, 1, "<*font=arialbd.ttf,size=13*>pH sensors<*/font*>, deployment 3");
    title->setBackground(0x30507A, 0x30507A);
    title->setFontColor(kWhite);
    title->setAlignment(kCentre);

    const char* head[] = {"Probe", "pH", "T (\302\260C)", "Drift"};
    for (int c = 0; c < 4; ++c) t->setText(c, 1, head[c]);
    t->setCell(0, 2, 1, 2, "Glass<*br*><*size=9,color=606060*>two rows");
    t->setText(1, 2, "8.071");
    t->setText(2, 2, "12.40");
    t->setText(3, 2, "-0.004");
    t->setText(1, 3, "8.066");
    t->setText(2, 3, "12.35");
    t->setText(3, 3, "-0.002");
    t->setText(0, 4, "ISFET");
    t->setText(1, 4, "8.102");
    // (2, 4) stays empty: drawn as a filler with the row's styles.
    t->setText(3, 4, "+0.011");
    t->setCell(0, 5, 3, 1, "<*color=C00000*>Mean of all probes<*/*>")->setAlignment(kRight);
    t->setText(3, 5, "+0.002");
    t->setPos(20, 40);
    t->paint(&s);
}

// Column styles with fixed widths, wrapping text and a wide span that
// shares its width over automatic columns.
void widthsTable(pv::DrawAreaImpl& s) {
    Table t(pv::createVxMLTable(&s, 3, 3));
    pv::TextBox* style = t->getStyle();
    style->setFontStyle("times.ttf");
    style->setFontSize(11);
    style->setBackground(0xFFFBEA, 0x806020);
    t->getColStyle(0)->setWidth(90);
    t->getColStyle(0)->setBackground(0xF0E8C8, 0x806020);
    t->setText(0, 0, "fixed 90: this text wraps inside its column");
    t->setText(1, 0, "auto");
    t->setText(2, 0, "widths");
    t->setCell(1, 1, 2, 2, "<*size=15*>two columns<*br*>and two rows");
    t->setText(0, 1, "row 1");
    t->setText(0, 2, "row 2");
    t->setPos(330, 40);
    t->paint(&s);
}

// The same small table anchored at three points by its alignment.
void anchoredTables(pv::DrawAreaImpl& s) {
    struct Anchor {
        int x, y, alignment;
        const char* name;
    } anchors[] = {{120, 330, 7, "top left (7)"}, {330, 330, 5, "centre (5)"}, {600, 380, 3, "bottom right (3)"}};
    for (const Anchor& a : anchors) {
        Table t(pv::createVxMLTable(&s, 2, 2));
        t->getStyle()->setFontStyle("arial.ttf");
        t->getStyle()->setFontSize(10);
        t->getStyle()->setBackground(0xEEF6EE, 0x408040);
        t->setCell(0, 0, 2, 1, a.name);
        t->setText(0, 1, "x");
        t->setText(1, 1, "y");
        t->setPos(a.x, a.y, a.alignment);
        t->paint(&s);
        cross(s, a.x, a.y);
    }
}

}  // namespace

pv::DrawAreaImpl* renderTablePage(bool vector) {
    auto* s = pv::createDrawArea();
    if (vector) s->enableVectorOutput();
    s->setSize(kWidth, kHeight, kWhite);
    s->text("Table gallery", "arialbd.ttf", 16, 20, 10, kBlack);
    summaryTable(*s);
    widthsTable(*s);
    anchoredTables(*s);
    s->resolvePixels();
    return s;
}

}  // namespace gallery
