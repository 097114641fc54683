// The default palette: entries 0-39 as swatches, then 40-47, which wrap
// over the data colours from entry 8 on.
#include <string>

#include "chartlib/chart/MultiChart.h"
#include "chartlib/text/TextBox.h"
#include "tools/chartgallery/GalleryPage.h"

PV_GALLERY_PAGE(frame_palette) {
    auto* c = keep(pv::createMultiChart(420, 250, 0xFFFFFF, 0x000000, 0));
    c->addTitle("Default palette (40 entries; 40-47 wrap to 8-15)", "", 10);
    for (int i = 0; i < 48; ++i) {
        const int col = i % 8, row = i / 8;
        const uint32_t text = (i >= 1 && i <= 7) || i == 21 || i == 22 || i == 23 || i == 36 ? 0xFFFFFF : 0x000000;
        pv::TextBox* swatch = c->addText(10 + 50 * col, 28 + 36 * row, std::to_string(i).c_str(), "", 9, text, 5);
        swatch->setSize(48, 34);
        swatch->setBackground(0xFFFF0000u + static_cast<uint32_t>(i), 0x000000);
    }
    return c;
}
