// Legends on otherwise empty charts: column and flowing layouts, automatic
// column counts, reversed order, wrapping, and the kinds of keys. A chart
// has one legend, so each page is a multi chart of small panels.
#include "chartlib/chart/LegendBox.h"
#include "chartlib/chart/MultiChart.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "tools/chartgallery/GalleryPage.h"

namespace {

constexpr uint32_t kLineColor = 0xFFFF0001u;
constexpr uint32_t kTextColor = 0xFFFF0002u;
constexpr uint32_t kColors[] = {0xCC3333, 0x33AA33, 0x3366CC, 0xEE9922, 0x8844BB, 0x22AAAA, 0x999999, 0xDD66AA};
const char* const kProbes[] = {"pH 1 (surface)", "pH 2", "pH 3 (12 m)", "pH 4", "pH 5 (deep)", "pH 6",
                               "CTD 1 temperature", "CTD 2"};

void addProbes(pv::LegendBox* legend, int count) {
    for (int i = 0; i < count; ++i) legend->addKey(kProbes[i], kColors[i]);
}

// A panel of the page with a caption at its top-left; its legend is its own.
pv::MultiChart* panel(pv::gallery::ChartKeeper& keep, pv::MultiChart* page, int x, int y, int w, int h,
                      const char* caption) {
    auto* p = keep(pv::createMultiChart(w, h, 0xFFFFFF, 0xC0C0C0));
    p->addText(6, 4, caption, "arialbd.ttf", 9, kTextColor, 7);
    page->addChart(x, y, p);
    return p;
}

pv::MultiChart* page(pv::gallery::ChartKeeper& keep, int w, int h, const char* title) {
    auto* c = keep(pv::createMultiChart(w, h, 0xFFFFFF, 0x000000));
    c->addTitle(title);
    return c;
}

}  // namespace

// One column, three columns, and as many columns as fit a set width.
PV_GALLERY_PAGE(legend_columns) {
    auto* c = page(keep, 600, 330, "Legend columns");
    addProbes(panel(keep, c, 10, 30, 170, 150, "addLegend (one column)")->addLegend(10, 24), 4);

    pv::LegendBox* three = panel(keep, c, 190, 30, 400, 150, "setCols(3)")->addLegend2(10, 24, 3);
    three->setBackground(0xF4F4FF, 0x3366CC);
    addProbes(three, 8);

    pv::LegendBox* fit = panel(keep, c, 10, 190, 580, 130, "setCols(-2), width 560")->addLegend(10, 24);
    fit->setCols(-2);
    fit->setWidth(560);
    addProbes(fit, 8);
    return c;
}

// Flowing rows that wrap inside a set width, a reversed column, and a tall
// entry that wraps.
PV_GALLERY_PAGE(legend_flow) {
    auto* c = page(keep, 600, 300, "Flowing legends");
    pv::LegendBox* flow = panel(keep, c, 10, 30, 340, 130, "addLegend (flowing), width 320")->addLegend(10, 24, false);
    flow->setWidth(320);
    addProbes(flow, 8);

    pv::LegendBox* reversed = panel(keep, c, 360, 30, 230, 130, "setReverse, raised frame")->addLegend(10, 24);
    reversed->setReverse();
    reversed->setBackground(0xFFFFF0, kLineColor, 2);
    addProbes(reversed, 5);

    // The row a tall entry leaves moves down by the tall entry's height.
    pv::LegendBox* tall = panel(keep, c, 10, 170, 580, 120, "a tall entry wraps, width 300")->addLegend(10, 24, false);
    tall->setWidth(300);
    tall->addKey("first", kColors[0]);
    tall->addKey("second", kColors[1]);
    tall->addKey("third", kColors[2]);
    tall->addKey("<*size=20*>tall fourth", kColors[3]);
    tall->addKey("fifth", kColors[4]);
    return c;
}

// Box keys with a raised border, line keys, a dash-line colour that turns
// every key into a line, a picture as a key, and a key placed by order.
PV_GALLERY_PAGE(legend_keys) {
    auto* c = page(keep, 600, 280, "Legend keys");
    pv::LegendBox* boxes = panel(keep, c, 10, 30, 190, 120, "setKeySize, setKeyBorder")->addLegend(10, 24);
    boxes->setKeySize(18, 12, 6);
    boxes->setKeyBorder(0x000000, 2);
    addProbes(boxes, 3);

    pv::LegendBox* lines = panel(keep, c, 205, 30, 190, 120, "setLineStyleKey")->addLegend(10, 24);
    lines->setLineStyleKey();
    lines->addKey("width 1", kColors[0], 1);
    lines->addKey("width 3", kColors[1], 3);
    lines->addKey("no line width", kColors[2]);

    pv::MultiChart* dashPanel = panel(keep, c, 400, 30, 190, 120, "one dash colour");
    pv::LegendBox* dashed = dashPanel->addLegend(10, 24);
    dashed->addKey("box colour", kColors[3], 2);
    dashed->addKey("dash colour", dashPanel->dashLineColor(kColors[4]), 2);

    pv::MultiChart* iconPanel = panel(keep, c, 10, 160, 580, 110, "picture key, addKey2 at order 0, flowing");
    // The legend borrows the picture; the panel's surface keeps it alive
    // (and releases it) as a registered image.
    pv::DrawArea* surface = iconPanel->getDrawArea();
    pv::DrawArea* picture = surface->createSubArea(16, 16);
    surface->registerImage(picture);
    picture->setSize(16, 16, 0xFFFFFF);
    picture->circle(8, 8, 6, 6, 0x000000, kColors[5]);
    pv::LegendBox* icons = iconPanel->addLegend2(10, 24, 0);
    icons->addKey("picture key", kColors[5], 1, picture);
    icons->addKey("line", kColors[6], 2);
    icons->addKey2(0, "placed first (order 0)", kColors[7]);
    return c;
}
