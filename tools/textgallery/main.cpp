// Draws the text gallery pages into <folder>/textgallery.png and
// <folder>/textboxes.png for review.
#include <cstdio>
#include <memory>
#include <string>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "tools/rastergallery/GalleryPng.h"
#include "tools/textgallery/TextGalleryPage.h"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    gallery::pinGalleryFonts();
    struct Page {
        const char* name;
        pv::DrawAreaImpl* (*render)();
    } pages[] = {{gallery::kTextPageName, gallery::renderTextPage},
                 {gallery::kTextBoxPageName, gallery::renderTextBoxPage}};
    for (const Page& p : pages) {
        std::unique_ptr<pv::DrawAreaImpl, void (*)(pv::DrawAreaImpl*)> page(p.render(),
                                                                            [](pv::DrawAreaImpl* s) { s->destroy(); });
        const std::string path = folder + "/" + p.name + ".png";
        if (!gallery::writePng(path, gallery::toRgba(*page))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
