// Draws the text gallery pages into <folder>/<page>.png and <page>.svg for
// review.
#include <cstdio>
#include <memory>
#include <string>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "tools/rastergallery/GalleryPng.h"
#include "tools/textgallery/TableGalleryPage.h"
#include "tools/textgallery/TextGalleryPage.h"

int main(int argc, char** argv) {
    // The folder is not created here, so it has to exist already.
    const std::string folder = argc > 1 ? argv[1] : ".";
    gallery::pinGalleryFonts();
    // The table holds functions, not pages, so nothing is drawn until the loop, after the fonts
    // are pinned. Passing true records the drawing that outSVG writes later.
    const struct {
        pv::DrawAreaImpl* (*render)();
        const char* name;
    } pages[] = {{[] { return gallery::renderTextPage(true); }, gallery::kTextPageName},
                 {[] { return gallery::renderTextBoxPage(true); }, gallery::kTextBoxPageName},
                 {[] { return gallery::renderTablePage(true); }, gallery::kTablePageName}};
    for (const auto& p : pages) {
        // Lives for one pass, so one page is held at a time, and is destroyed on the early returns
        // too.
        std::unique_ptr<pv::DrawAreaImpl, void (*)(pv::DrawAreaImpl*)> page(p.render(),
                                                                            [](pv::DrawAreaImpl* s) { s->destroy(); });
        const std::string path = folder + "/" + p.name + ".png";
        // The first failure ends the run with status 1; files written before it stay, and their
        // paths have already been printed.
        if (!gallery::writePng(path, gallery::toRgba(*page))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
        const std::string svg = folder + "/" + p.name + ".svg";
        if (!page->outSVG(svg.c_str(), nullptr)) {
            std::fprintf(stderr, "cannot write %s\n", svg.c_str());
            return 1;
        }
        std::printf("%s\n", svg.c_str());
    }
    return 0;
}
