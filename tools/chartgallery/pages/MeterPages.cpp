// Meters: a semicircular dial with zones and a pointer, a full-circle dial
// with rings, labels outside and two pointers, and horizontal and vertical
// bar gauges with zones and pointers.
#include "chartlib/charttypes/AngularMeter.h"
#include "chartlib/charttypes/LinearMeter.h"
#include "chartlib/text/TextBox.h"
#include "tools/chartgallery/GalleryPage.h"

// Builds four gauges by placing the dial or bar in pixels first and laying a scale of values over
// it second. Zones and pointers are then given in scale values, and the meter turns them into
// angles or positions, while rings are given by pixel radii. Adding a pointer returns an object,
// whose shape is set in the same statement. Nothing is shared between the pages.
PV_GALLERY_PAGE(meter_angular_half) {
    auto* m = keep(pv::createAngularMeter(300, 180, 0xF0F0F0, 0x808080, 1));
    // Angles count clockwise from straight up, so -90 to 90 is the upper half. The dial reaches
    // from x = 30 to 270, and its centre lies only 30 pixels above the bottom edge.
    m->setMeter(150, 150, 120, -90, 90);
    m->setScale(0, 14, 1, 0.5, 0.1);
    m->setLineWidth(0, 2, 1, 1);
    m->addRing(0, 125, 0xE8E8FF, 0x404080);
    m->addZone2(0, 6, 0xFF8080);
    m->addZone2(6, 8, 0x80FF80);
    m->addZone2(8, 14, 0x8080FF);
    m->addText(150, 110, "pH", "bold", 12, 0x202020, 5);
    // On the 180-degree scale of 0 to 14, 7.35 lies at -90 + 180 * 7.35 / 14 = 4.5 degrees, just
    // right of vertical and inside the zone from 6 to 8.
    m->addPointer(7.35, 0x40FF0000u)->setShape(pv::kArrowPointer, 0.9, 1);
    m->setCap(8, 0x404040, 0x000000);
    return m;
}

PV_GALLERY_PAGE(meter_angular_full) {
    auto* m = keep(pv::createAngularMeter(260, 260, 0xFFFFFF));
    m->setMeter(130, 130, 95, 0, 360);
    m->setScale(0, 360, 30, 10, 5);
    m->setLabelPos(false, 4);
    m->setLabelStyle("", 8);
    m->addRing(0, 100, 0x303030);
    m->addRing(100, 110, 0x909090, 0x000000);
    m->setMeterColors(0xFFFFFF, 0x000000, 0xFFFFFF);
    // Radii come first and angles second here, while the zone below takes its values first and its
    // radii second.
    m->addRingSector(60, 95, 240, 300, 0x405060);
    // The scale matches the angles one to one, so starting at -30 makes the zone straddle the top
    // of the dial, from 330 degrees round to 30.
    m->addZone(-30, 30, 80, 95, 0xC06040);
    m->addPointer(75, 0xFFCC00, 0x000000)->setShape(pv::kPencilPointer, 0.85);
    m->addPointer(250, 0xFF6060)->setShape(pv::kLinePointer, 0.6, 2);
    m->setCap(10, 0xC0C0C0, 0x000000);
    m->addTitle("Current heading", "bold", 10);
    return m;
}

PV_GALLERY_PAGE(meter_linear_horizontal) {
    auto* m = keep(pv::createLinearMeter(300, 90, 0xF8F8F0, 0x808080, 1));
    m->setMeter(20, 22, 260, 24, pv::kMeterBottom);
    m->setScale(0, 35, 5, 1);
    m->addZone(0, 10, 0x99CCFF, "cold");
    m->addZone(10, 25, 0xCCFFCC, "nominal");
    m->addZone(25, 35, 0xFFCC99, "warm");
    m->addPointer(18.4, 0x0000CC);
    // The literal is split after the degree sign because a hex escape takes every hex digit that
    // follows, and the C would become part of it.
    m->addText(150, 2, "Water temperature (\xC2\xB0" "C)", "bold", 8, 0x202020, 8);
    return m;
}

PV_GALLERY_PAGE(meter_linear_vertical) {
    auto* m = keep(pv::createLinearMeter(110, 260, 0xFFFFFF, 0x808080));
    m->setMeter(50, 20, 22, 220, pv::kMeterLeft);
    m->setScale(0, 100, 20, 10);
    m->setMeterColors(0x404040, -1, -1);
    // Values from 30 to 80 have no zone, so the pointer at 62 stands at the plain part of the bar
    // and the one at 25 at the low zone.
    m->addZone(0, 30, 0xFF9999);
    m->addZone(80, 100, 0x99FF99);
    m->addPointer(62, 0xCC0000)->setShape(pv::kArrowPointer2, 1.2, 2);
    m->addPointer(25, 0x0060CC)->setShape(pv::kTriangularPointer);
    return m;
}
