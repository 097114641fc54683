// Draws every gallery scene into <folder>/<scene>.png for review, and, from
// the same drawing recorded as vectors, <folder>/<scene>.svg; index.html
// shows the two side by side.

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "tools/rastergallery/GalleryPng.h"
#include "tools/rastergallery/GalleryScenes.h"

int main(int argc, char** argv)
{
    // The folder must already exist, since opening a file for writing does not create one; without
    // an argument the current folder is used.
    const std::string folder = argc > 1 ? argv[1] : ".";
    int failures = 0;
    // A failed write is counted and the run goes on, so one bad file does not cost the remaining
    // scenes.
    auto report = [&failures](bool ok, const std::string& path) {
        if (ok) {
            std::printf("%s\n", path.c_str());
        } else {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
    };
    // Not checked here: a stream keeps its failed state, so the test after close() covers opening,
    // writing and flushing alike.
    std::ofstream page(folder + "/index.html");
    page << "<!DOCTYPE html><html><head><meta charset='utf-8'><title>Drawing gallery</title></head><body>"
            "<h1>Drawing gallery: raster (PNG) and vector (SVG)</h1>";
    for (const gallery::Scene& scene : gallery::scenes()) {
        page << "<h2>" << scene.name << "</h2><img src='" << scene.name << ".png'> <img src='" << scene.name
             << ".svg' width='" << scene.width << "' height='" << scene.height << "'>";
        // Vector recording is switched on for the one drawing that yields both files, so the scene
        // is not rendered twice.
        std::unique_ptr<pv::DrawAreaImpl> surface(gallery::renderScene(scene, true));
        const std::string base = folder + "/" + scene.name;
        report(gallery::writePng(base + ".png", gallery::toRgba(*surface)), base + ".png");
        report(surface->outSVG((base + ".svg").c_str(), nullptr), base + ".svg");
    }
    page << "</body></html>\n";
    page.close();
    report(static_cast<bool>(page), folder + "/index.html");
    return failures == 0 ? 0 : 1;
}
