// Draws every gallery scene into <folder>/<scene>.png for review.

#include <cstdio>
#include <memory>
#include <string>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "tools/rastergallery/GalleryPng.h"
#include "tools/rastergallery/GalleryScenes.h"

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    int failures = 0;
    for (const gallery::Scene& scene : gallery::scenes()) {
        std::unique_ptr<pv::DrawAreaImpl> surface(gallery::renderScene(scene));
        const std::string path = folder + "/" + scene.name + ".png";
        if (gallery::writePng(path, gallery::toRgba(*surface))) {
            std::printf("%s\n", path.c_str());
        } else {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
