// Axis-label templates against the C library doing the same formatting:
// "{value|2}" beside snprintf "%.2f", "{value|mm/dd/yyyy}" beside gmtime_r
// + strftime "%m/%d/%Y", "{={value}*100|1}%" beside snprintf "%.1f%%" of
// value * 100. Each side makes 1,000,000 texts of the same values; the best
// of five rounds is reported, with the ratio template / C library.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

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

template <typename Work>
double bestSeconds(Work work)
{
    double best = 1e30;
    for (int r = 0; r < kRounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        const std::size_t bytes = work();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (bytes == 0) std::printf("(no output)\n");
        if (s < best) best = s;
    }
    return best;
}

double expandAll(const char* tmpl, double (*valueAt)(int))
{
    pv::FormatSettings settings;
    ValueField field;
    return bestSeconds([&] {
        std::size_t bytes = 0;
        for (int i = 0; i < kCount; ++i) {
            field.value = valueAt(i);
            bytes += pv::expandTemplateFields(tmpl, pv::TemplateExpander::kNoEscape, field, &settings).size();
        }
        return bytes;
    });
}

void report(const char* what, const char* peer, double ours, double theirs)
{
    std::printf("%-22s %8.1f ms   %-28s %8.1f ms   ratio %.2f\n", what, ours * 1e3, peer, theirs * 1e3, ours / theirs);
}

}  // namespace

int main()
{
    std::printf("%d texts each, best of %d rounds\n", kCount, kRounds);

    const double fixed = expandAll("{value|2}", numberAt);
    const double printfFixed = bestSeconds([] {
        std::size_t bytes = 0;
        char buffer[64];
        for (int i = 0; i < kCount; ++i) bytes += std::snprintf(buffer, sizeof buffer, "%.2f", numberAt(i));
        return bytes;
    });
    report("{value|2}", "snprintf %.2f", fixed, printfFixed);

    const double date = expandAll("{value|mm/dd/yyyy}", [](int i) { return kUnixEpoch + unixDateAt(i); });
    const double strftimeDate = bestSeconds([] {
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
    report("{value|mm/dd/yyyy}", "gmtime_r + strftime %m/%d/%Y", date, strftimeDate);

    const double computed = expandAll("{={value}*100|1}%", fractionAt);
    const double printfComputed = bestSeconds([] {
        std::size_t bytes = 0;
        char buffer[64];
        for (int i = 0; i < kCount; ++i) bytes += std::snprintf(buffer, sizeof buffer, "%.1f%%", fractionAt(i) * 100);
        return bytes;
    });
    report("{={value}*100|1}%", "snprintf %.1f%%", computed, printfComputed);
    return 0;
}
