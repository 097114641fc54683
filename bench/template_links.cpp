// Link templates with ampersand fields allowed, as image maps expand them,
// against the same templates without: the ampersand search must not make
// the expansion grow faster than the template. Texts of 0.4, 1.6 and 6.4 MB
// of "{v} " with a stray "&" first; the two sides alternate for 5 rounds of
// thread CPU time; min and median of the ratio (with / without) per size.
// A ratio that stays flat as the text grows is linear on both sides.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"
#include "chartlib/text/FormatSettings.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateFieldResolver.h"

namespace {

constexpr int kRounds = 5;

class ValueField : public pv::TemplateFieldResolver {
public:
    bool resolveField(pv::TemplateExpander& e, const pv::FormatSettings* s, const char* name) override
    {
        if (name[0] != 'v') return false;
        e.appendFormatted(s, 2.5);
        return true;
    }
};

double expandSeconds(const std::string& text, int mode, std::size_t& bytes)
{
    pv::FormatSettings settings;
    ValueField field;
    return bench::threadCpuSecondsOf([&] { bytes = pv::expandTemplateFields(text, mode, field, &settings).size(); });
}

}  // namespace

int main()
{
    using E = pv::TemplateExpander;
    std::printf("%-8s %14s %14s %10s %10s\n", "size", "links ms", "plain ms", "ratio min", "median");
    for (const std::size_t megabytes10 : {4, 16, 64}) {
        std::string text = "& ";
        while (text.size() < megabytes10 * 100000) text += "{v} ";
        std::vector<double> links, plain;
        std::size_t withBytes = 0, withoutBytes = 0;
        bench::alternate(
            kRounds, [&](int) { links.push_back(expandSeconds(text, E::kEscapeURL | E::kAmpersandFields, withBytes)); },
            [&](int) { plain.push_back(expandSeconds(text, E::kEscapeURL, withoutBytes)); });
        if (withBytes != withoutBytes) std::printf("outputs differ: %zu / %zu bytes\n", withBytes, withoutBytes);
        const bench::Spread ratio = bench::spreadOf(bench::ratios(links, plain));
        std::printf("%4.1f MB %14.1f %14.1f %10.2f %10.2f\n", megabytes10 / 10.0,
                    *std::min_element(links.begin(), links.end()) * 1e3,
                    *std::min_element(plain.begin(), plain.end()) * 1e3, ratio.min, ratio.median);
    }
    return 0;
}
