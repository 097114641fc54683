// Background pictures: a tiled wallpaper, and a picture placed by its
// alignment code, each under a chart's titles and texts.
#include "chartlib/chart/MultiChart.h"
#include "chartlib/text/TextBox.h"
#include "tools/chartgallery/GalleryPage.h"

PV_GALLERY_PAGE(frame_backgrounds) {
    auto* tiled = keep(pv::createMultiChart(200, 140, 0xFFFFFF, 0x404040, 0));
    tiled->setWallpaper(PV_GALLERY_ASSETS "/tile.png");
    tiled->addTitle("Wallpaper", "", 10);
    auto* placed = keep(pv::createMultiChart(200, 140, 0xFFFFF0, 0x404040, 0));
    placed->setBgImage(PV_GALLERY_ASSETS "/badge.png", 3);
    placed->addTitle("Background image, alignment 3", "", 9);
    auto* missing = keep(pv::createMultiChart(200, 140, 0xF0FFF0, 0x404040, 0));
    missing->setWallpaper(PV_GALLERY_ASSETS "/no-such-file.png");
    missing->addTitle("Missing wallpaper: plain", "", 9);
    auto* multi = keep(pv::createMultiChart(640, 160, 0xFFFFFF, 0xFF000000u, 0));
    multi->addChart(10, 10, tiled);
    multi->addChart(220, 10, placed);
    multi->addChart(430, 10, missing);
    return multi;
}
