/*
 * Collects pages registered during static initialization and hands out sorted copies, leaving the
 * registry itself in registration order.
 */
#include "tools/chartgallery/GalleryPage.h"

#include <algorithm>

namespace pv::gallery {

namespace {

std::vector<Page>& pages() {
    // Built on first use, since registrations in other source files may run before a
    // namespace-scope vector here would be constructed.
    static std::vector<Page> all;
    return all;
}

}  // namespace

ChartKeeper::~ChartKeeper() {
    for (auto it = charts_.rbegin(); it != charts_.rend(); ++it) (*it)->destroy();
}

void ChartKeeper::adopt(BaseChart* chart) {
    if (!chart) return;
    if (vector_) chart->enableVectorOutput();
    charts_.push_back(chart);
}

PageRegistration::PageRegistration(const char* name, PageBuilder build) { pages().push_back({name, build}); }

std::vector<Page> registeredPages() {
    std::vector<Page> sorted = pages();
    std::sort(sorted.begin(), sorted.end(), [](const Page& a, const Page& b) { return a.name < b.name; });
    return sorted;
}

}  // namespace pv::gallery
