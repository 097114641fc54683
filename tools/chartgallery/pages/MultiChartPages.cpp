// A multi chart: two charts with their own frames and titles composed one
// above the other, with a title of the composite itself.
#include "chartlib/chart/MultiChart.h"
#include "chartlib/text/TextBox.h"
#include "tools/chartgallery/GalleryPage.h"

PV_GALLERY_PAGE(multichart_two_charts) {
    auto* upper = keep(pv::createMultiChart(300, 180, 0xE0F0FF, 0x004080, 0));
    upper->addTitle("Upper chart", "", 10);
    upper->setRoundedFrame(0xFFFFFF, 10);
    auto* lower = keep(pv::createMultiChart(300, 180, 0xFFF0E0, 0x804000, 1));
    lower->addTitle2(2, "Lower chart", "", 10);
    lower->addText(150, 90, "at (10, 215)", "", 10, 0xFFFF0002u, 5);
    auto* multi = keep(pv::createMultiChart(320, 420, 0xFFFFFF, 0x000000, 0));
    multi->addTitle("Multi chart", "", 11);
    multi->addChart(10, 30, upper);
    multi->addChart(10, 215, lower);
    return multi;
}
