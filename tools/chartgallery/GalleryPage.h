#pragma once
// The chart gallery's page registry. A page is one chart built by a
// function in its own file under pages/, registered by
//
//   PV_GALLERY_PAGE(frame_rounded) {
//       auto* c = keep(pv::createMultiChart(300, 200));
//       ...
//       return c;
//   }
//
// Every chart a page creates goes through keep(): the gallery destroys them
// after the output, and switches them to vector output when it makes SVG.
// The page name is the file name of its outputs (name.png, name.svg) and of
// its golden image (golden/name.png).

#include <memory>
#include <string>
#include <vector>

#include "chartlib/chart/BaseChart.h"

namespace pv::gallery {

class ChartKeeper {
public:
    explicit ChartKeeper(bool vector) : vector_(vector) {}
    ~ChartKeeper();
    ChartKeeper(const ChartKeeper&) = delete;
    ChartKeeper& operator=(const ChartKeeper&) = delete;

    // Takes the chart into the page's care; returns it.
    template <class Chart>
    Chart* operator()(Chart* chart) {
        adopt(chart);
        return chart;
    }

    // Takes an object that owns its charts itself (a composite chart); it is
    // deleted after the charts the keeper destroys. Returns it.
    template <class Owner>
    Owner* own(std::unique_ptr<Owner> owner) {
        Owner* raw = owner.get();
        owners_.push_back(std::shared_ptr<void>(std::move(owner)));
        return raw;
    }
    // Whether the page's charts are to draw vectors (an owner's charts switch themselves).
    bool vectorOutput() const { return vector_; }

private:
    void adopt(BaseChart* chart);
    bool vector_;
    std::vector<std::shared_ptr<void>> owners_;
    std::vector<BaseChart*> charts_;
};

using PageBuilder = BaseChart* (*)(ChartKeeper& keep);

struct Page {
    std::string name;
    PageBuilder build;
};

struct PageRegistration {
    PageRegistration(const char* name, PageBuilder build);
};

// Every registered page, sorted by name.
std::vector<Page> registeredPages();

}  // namespace pv::gallery

#define PV_GALLERY_PAGE(NAME)                                                              \
    static pv::BaseChart* NAME##_build(pv::gallery::ChartKeeper& keep);                   \
    static const pv::gallery::PageRegistration NAME##_registration(#NAME, NAME##_build); \
    static pv::BaseChart* NAME##_build([[maybe_unused]] pv::gallery::ChartKeeper& keep)
