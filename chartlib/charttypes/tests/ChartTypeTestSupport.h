#pragma once
// What the chart-type tests share: the build's font folder for the texts
// they measure, and charts held by a pointer that destroys them.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "chartlib/text/testsupport/BuildFonts.h"

namespace pv::test {

using pv::testing::kFontPathSet;

struct ChartDestroyer {
    template <class Chart>
    void operator()(Chart* c) const {
        c->destroy();
    }
};
template <class Chart>
using Owned = std::unique_ptr<Chart, ChartDestroyer>;

// The areas of an image map as Python's html.parser reads them
// (tools/imagemap/check_areas.py): shape, coords, href and title per line,
// tab-separated; empty when the parser rejects the text.
inline std::vector<std::string> parsedAreaLines(const char* map, const std::string& fileName) {
    const std::string path = std::string(PV_BINARY_DIR) + "/" + fileName;
    std::ofstream(path, std::ios::binary) << (map ? map : "");
    const std::string command = "/usr/bin/python3 " PV_SOURCE_DIR "/tools/imagemap/check_areas.py " + path;
    std::vector<std::string> lines;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    char buffer[65536];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::string s(buffer);
        if (!s.empty() && s.back() == '\n') s.pop_back();
        lines.push_back(s);
    }
    if (pclose(pipe) != 0) lines.clear();
    return lines;
}

}  // namespace pv::test
