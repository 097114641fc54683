// chartgallery OUTDIR: writes every registered page as OUTDIR/name.png and
// OUTDIR/name.svg, and OUTDIR/index.html showing them side by side.
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/chartgallery/GalleryPage.h"

namespace {

bool writePage(const pv::gallery::Page& page, const std::string& dir) {
    bool ok = true;
    for (const char* kind : {"png", "svg"}) {
        pv::gallery::ChartKeeper keep(std::string(kind) == "svg");
        pv::BaseChart* chart = page.build(keep);
        const std::string path = dir + "/" + page.name + "." + kind;
        if (!chart || !chart->makeChart(path.c_str())) {
            std::fprintf(stderr, "chartgallery: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: chartgallery OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const auto pages = pv::gallery::registeredPages();
    bool ok = true;
    std::ofstream index(dir + "/index.html");
    index << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Chart gallery</title>\n"
             "<style>body{font-family:sans-serif}td{vertical-align:top;padding:8px}</style></head><body>\n"
             "<h1>Chart gallery</h1>\n<table>\n<tr><th>page</th><th>PNG</th><th>SVG</th></tr>\n";
    for (const auto& page : pages) {
        ok = writePage(page, dir) && ok;
        index << "<tr><td>" << page.name << "</td><td><img src=\"" << page.name << ".png\"></td><td><img src=\""
              << page.name << ".svg\"></td></tr>\n";
    }
    index << "</table>\n</body></html>\n";
    if (!index.good()) {
        std::fprintf(stderr, "chartgallery: cannot write %s/index.html\n", dir.c_str());
        ok = false;
    }
    std::printf("chartgallery: %zu pages in %s\n", pages.size(), dir.c_str());
    return ok ? 0 : 1;
}
