// Chart frames: background, border, raised effect, rounded corners and
// drop shadows, each around a chart holding only a caption.
#include "chartlib/chart/MultiChart.h"
#include "chartlib/text/TextBox.h"
#include "tools/chartgallery/GalleryPage.h"

namespace {

pv::MultiChart* captioned(pv::gallery::ChartKeeper& keep, int w, int h, uint32_t bg, uint32_t edge, int raised,
                          const char* caption) {
    auto* c = keep(pv::createMultiChart(w, h, bg, edge, raised));
    c->addText(w / 2, h / 2, caption, "", 10, 0xFFFF0002u, 5);
    return c;
}

}  // namespace

PV_GALLERY_PAGE(frame_border_raised) {
    return captioned(keep, 240, 160, 0xEEEEFF, 0x000080, 2, "border and raised effect 2");
}

PV_GALLERY_PAGE(frame_rounded_corners) {
    auto* c = captioned(keep, 240, 160, 0xFFFFE0, 0x806000, 0, "radii 30, 0, 60, 15");
    c->setRoundedFrame(0xC0C0C0, 30, 0, 60, 15);
    return c;
}

PV_GALLERY_PAGE(frame_rounded_clamped) {
    // Radius 1000 on every corner: each is cut to half the height.
    auto* c = captioned(keep, 240, 160, 0xE0F0FF, 0x004080, 0, "radii 1000 -> 80");
    c->setRoundedFrame(0xFFFFFF, 1000);
    return c;
}

PV_GALLERY_PAGE(frame_drop_shadow) {
    auto* c = captioned(keep, 240, 160, 0xFFFFFF, 0x404040, 0, "drop shadow 5, 5, blur 10");
    c->setRoundedFrame(0xFFFFFF, 12);
    c->setDropShadow(0x808080, 5, 5, 10);
    return c;
}
