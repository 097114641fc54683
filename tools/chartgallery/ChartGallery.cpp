// chartgallery OUTDIR: writes every registered page as OUTDIR/name.png and
// OUTDIR/name.svg, and OUTDIR/index.html showing them side by side, each
// with the chart's image map: hovering a bar, a point, a band or a legend
// entry shows its title, and clicking it opens detail.html with the hot
// spot's parameters.
#include <cstdio>
#include <fstream>
#include <string>

#include "chartlib/chart/LegendBox.h"
#include "tools/chartgallery/GalleryPage.h"

namespace {

// The hot spots' links and titles. Fields a hot spot does not have expand
// to nothing, so one pair of templates serves every chart kind.
constexpr const char* kHotSpotTitle = "title='{dataSetName} {xLabel}: {value}'";
constexpr const char* kLegendTitle = "title='{dataSetName}'";

// The page every hot spot links to: it shows the parameters of the link.
constexpr const char* kDetailPage =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Hot spot</title></head><body>\n"
    "<h1>Hot spot</h1>\n<table id=\"parameters\"></table>\n<p><a href=\"index.html\">back to the gallery</a></p>\n"
    "<script>\nfor (const [name, value] of new URLSearchParams(location.search)) {\n"
    "  const row = document.getElementById('parameters').insertRow();\n"
    "  row.insertCell().textContent = name;\n  row.insertCell().textContent = value;\n}\n</script>\n"
    "</body></html>\n";

// The chart's image map and its legend's, as area elements; "" when the
// chart has none.
std::string imageMapOf(pv::BaseChart& chart, const std::string& page) {
    const std::string url = "detail.html?page=" + page;
    std::string areas;
    if (const char* map = chart.getHTMLImageMap(url.c_str(), "", kHotSpotTitle)) areas += map;
    if (const char* legend = chart.getLegend()->getHTMLImageMap(url.c_str(), "", kLegendTitle)) areas += legend;
    return areas;
}

// What index.html shows of a page: its size and its image map.
struct Shown {
    int width = 0, height = 0;
    std::string map;
};

// Writes the page's PNG and SVG; what the PNG's chart shows goes to shown.
bool writePage(const pv::gallery::Page& page, const std::string& dir, Shown& shown) {
    bool ok = true;
    for (const char* kind : {"png", "svg"}) {
        const bool vector = std::string(kind) == "svg";
        pv::gallery::ChartKeeper keep(vector);
        pv::BaseChart* chart = page.build(keep);
        const std::string path = dir + "/" + page.name + "." + kind;
        if (!chart || !chart->makeChart(path.c_str())) {
            std::fprintf(stderr, "chartgallery: cannot write %s\n", path.c_str());
            ok = false;
        } else if (!vector) {
            shown = {chart->getWidth(), chart->getHeight(), imageMapOf(*chart, page.name)};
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
        Shown shown;
        ok = writePage(page, dir, shown) && ok;
        // The SVG has no size of its own, only a view box: the image is
        // given the chart's, so that it shows at full size and the map fits.
        const std::string use = " width=\"" + std::to_string(shown.width) + "\" height=\"" +
                                std::to_string(shown.height) + "\" usemap=\"#" + page.name + "\"";
        index << "<tr><td>" << page.name << "</td><td><img id=\"" << page.name << "-png\" src=\"" << page.name
              << ".png\"" << use << "></td><td><img id=\"" << page.name << "-svg\" src=\"" << page.name << ".svg\""
              << use << ">\n<map name=\"" << page.name << "\">\n" << shown.map << "</map></td></tr>\n";
    }
    index << "</table>\n</body></html>\n";
    std::ofstream detail(dir + "/detail.html");
    detail << kDetailPage;
    index.close();
    detail.close();
    if (index.fail() || detail.fail()) {
        std::fprintf(stderr, "chartgallery: cannot write %s/index.html or detail.html\n", dir.c_str());
        ok = false;
    }
    std::printf("chartgallery: %zu pages in %s\n", pages.size(), dir.c_str());
    return ok ? 0 : 1;
}
