// Free texts, lines and a table on a chart: the nine alignment codes of
// text in a fixed-size box, turned texts, line widths, and z-order.
#include <string>

#include "chartlib/chart/MultiChart.h"
#include "chartlib/chart/ZOrder.h"
#include "chartlib/draw/raster/LineImpl.h"
#include "chartlib/text/TextBox.h"
#include "chartlib/text/VxMLTable.h"
#include "tools/chartgallery/GalleryPage.h"

PV_GALLERY_PAGE(frame_texts_lines_table) {
    auto* c = keep(pv::createMultiChart(400, 280, 0xFFFFFF, 0x000000, 0));
    // The nine alignment codes, each in a 60 x 30 box laid out like a keypad.
    for (int a = 1; a <= 9; ++a) {
        const int col = (a - 1) % 3, row = 2 - (a - 1) / 3;
        pv::TextBox* box = c->addText(15 + 62 * col, 15 + 32 * row, std::to_string(a).c_str(), "", 9, 0x000080, a);
        box->setSize(60, 30);
        box->setBackground(0xEEF4FF, 0x8090B0);
    }
    // Turned texts.
    c->addText(250, 40, "45 degrees", "", 10, 0x006000, 7, 45);
    c->addText(375, 20, "vertical", "", 10, 0x600060, 7, 0, true);
    // Lines of several widths; the back one is painted under the text box.
    for (int w = 1; w <= 4; ++w) c->addLine(20, 150 + 12 * w, 180, 150 + 12 * w, 0x0060C0, w);
    c->addLine(200, 200, 380, 260, 0xFF8000, 6)->setZOrder(pv::kChartBackZ);
    pv::TextBox* boxed = c->addText(240, 220, "text over a back line", "", 9, 0x000000, 7);
    boxed->setBackground(0xFFFFCC, 0x000000);
    pv::VxMLTable* table = c->addTable(300, 150, 5, 2, 3);
    const char* cells[3][2] = {{"Sensor", "pH"}, {"A", "8.07"}, {"B", "7.96"}};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k) table->setText(k, r, cells[r][k]);
    table->getRowStyle(0)->setBackground(0xDDDDFF, 0x000000);
    return c;
}
