// Titles on every side of a chart with a rounded frame: the titles along
// the edges take the frame's corners; the centred one has its own box.
#include "chartlib/chart/MultiChart.h"
#include "chartlib/text/TextBox.h"
#include "tools/chartgallery/GalleryPage.h"

PV_GALLERY_PAGE(frame_titles) {
    auto* c = keep(pv::createMultiChart(360, 260, 0xFFFFFF, 0x000000, 0));
    c->setRoundedFrame(0xFFFFFF, 16);
    c->addTitle("Top title (default: bold 12 pt)", nullptr, 12, 0xFFFFFF, 0x000080, 0x000080);
    c->addTitle2(2, "Bottom title", "", 10, 0xFFFF0002u, 0xDDDDDD);
    c->addTitle2(4, "Left title", "", 10, 0xFFFF0002u, 0xCCFFCC);
    c->addTitle2(6, "Right title", "", 10, 0xFFFF0002u, 0xFFCCCC);
    c->addTitle2(5, "Centre title", "arial.ttf", 11, 0x800000, 0xFFFFCC, 0x800000);
    return c;
}
