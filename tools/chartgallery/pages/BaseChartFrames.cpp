// Chart frames: background, border, raised effect, rounded corners and
// drop shadows around an otherwise empty chart.
#include "chartlib/chart/MultiChart.h"
#include "chartlib/text/TextBox.h"
#include "tools/chartgallery/GalleryPage.h"

PV_GALLERY_PAGE(frame_plain) {
    auto* c = keep(pv::createMultiChart(240, 160, 0xFFFF0000u, 0x000000u));
    c->addText(120, 80, "Plain frame", "", 10, 0xFFFF0002u, 5);
    return c;
}
