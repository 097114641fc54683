// Axis-label templates against the C library doing the same formatting:
// "{value|2}" beside snprintf "%.2f", "{value|mm/dd/yyyy}" beside gmtime_r
// + strftime "%m/%d/%Y", "{={value}*100|1}%" beside snprintf "%.1f%%" of
// value * 100. Each side makes 1,000,000 texts of the same values per
// round; the sides take turns for five rounds. Prints each side's median
// wall time and the min and median of the rounds' ratios template / C
// library.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "bench/PeerSupport.h"

#include "chartlib/engine/ChartTime.h"
#include "chartlib/text/FormatSettings.h"
#include "chartlib/text/TemplateExpander.h"
#include "chartlib/text/TemplateFieldResolver.h"

namespace {

constexpr int kCount = 1000000;
constexpr int kRounds = 5;
// Seconds from 0001-01-01 to 1970-01-01 in chart time.
const double kUnixEpoch = pv::chartTime(1970, 1, 1, 0, 0, 0);

class ValueField : public pv::TemplateFieldResolver {
public:
    double value = 0;
    bool resolveField(pv::TemplateExpander& e, const pv::FormatSettings* s, const char* name) override
    {
        if (name[0] != 'v') return false;
        e.appendFormatted(s, value);
        return true;
    }
};

double numberAt(int i) { return 1234.5 + i * 0.37; }
double fractionAt(int i) { return (i % 1000) / 997.0; }
time_t unixDateAt(int i) { return 946684800 + static_cast<time_t>(i % 20000) * 86400 + (i % 86400); }

// The wall seconds of the work, which gives the bytes of the texts it made.
template <typename Work>
double seconds(Work& work)
{
    std::size_t bytes = 0;
    const double s = bench::wallSecondsOf([&] { bytes = work(); });
    if (bytes == 0) std::printf("(no output)\n");
    return s;
}

// Both sides' rounds, the sides taking turns, and one line of figures.
template <typename Ours, typename Peer>
void compare(const char* what, const char* peerName, Ours ours, Peer peer)
{
    std::vector<double> templates, library;
    bench::alternate(
        kRounds, [&](int) { templates.push_back(seconds(ours)); }, [&](int) { library.push_back(seconds(peer)); });
    const bench::Spread ratio = bench::spreadOf(bench::ratios(templates, library));
    std::printf("%-22s %8.1f ms   %-28s %8.1f ms   ratio min %.2f median %.2f\n", what,
                bench::median(templates) * 1e3, peerName, bench::median(library) * 1e3, ratio.min, ratio.median);
}

// The template expanded for each value in turn.
auto expandAll(const char* tmpl, double (*valueAt)(int))
{
    return [tmpl, valueAt] {
        pv::FormatSettings settings;
        ValueField field;
        std::size_t bytes = 0;
        for (int i = 0; i < kCount; ++i) {
            field.value = valueAt(i);
            bytes += pv::expandTemplateFields(tmpl, pv::TemplateExpander::kNoEscape, field, &settings).size();
        }
        return bytes;
    };
}

}  // namespace

int main()
{
    std::printf("%d texts each per round, %d rounds, sides taking turns, median times\n", kCount, kRounds);

    compare("{value|2}", "snprintf %.2f", expandAll("{value|2}", numberAt), [] {
        std::size_t bytes = 0;
        char buffer[64];
        for (int i = 0; i < kCount; ++i) bytes += std::snprintf(buffer, sizeof buffer, "%.2f", numberAt(i));
        return bytes;
    });

    compare("{value|mm/dd/yyyy}", "gmtime_r + strftime %m/%d/%Y",
            expandAll("{value|mm/dd/yyyy}", [](int i) { return kUnixEpoch + unixDateAt(i); }), [] {
                std::size_t bytes = 0;
                char buffer[64];
                for (int i = 0; i < kCount; ++i) {
                    const time_t t = unixDateAt(i);
                    std::tm tm{};
                    gmtime_r(&t, &tm);
                    bytes += std::strftime(buffer, sizeof buffer, "%m/%d/%Y", &tm);
                }
                return bytes;
            });

    compare("{={value}*100|1}%", "snprintf %.1f%%", expandAll("{={value}*100|1}%", fractionAt), [] {
        std::size_t bytes = 0;
        char buffer[64];
        for (int i = 0; i < kCount; ++i) bytes += std::snprintf(buffer, sizeof buffer, "%.1f%%", fractionAt(i) * 100);
        return bytes;
    });
    return 0;
}
