// Draws the text gallery page into <folder>/textgallery.png and .svg for review.
#include <cstdio>
#include <memory>
#include <string>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "tools/rastergallery/GalleryPng.h"
#include "tools/textgallery/TextGalleryPage.h"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    gallery::pinGalleryFonts();
    std::unique_ptr<pv::DrawAreaImpl, void (*)(pv::DrawAreaImpl*)> page(gallery::renderTextPage(true),
                                                                        [](pv::DrawAreaImpl* s) { s->destroy(); });
    const std::string path = folder + "/" + gallery::kTextPageName + ".png";
    if (!gallery::writePng(path, gallery::toRgba(*page))) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    const std::string svg = folder + "/" + gallery::kTextPageName + ".svg";
    if (!page->outSVG(svg.c_str(), nullptr)) {
        std::fprintf(stderr, "cannot write %s\n", svg.c_str());
        return 1;
    }
    std::printf("%s\n%s\n", path.c_str(), svg.c_str());
    return 0;
}
