// The date half of formatValue: chart time through a picture such as
// "mmm dd, yyyy hh:nn:ss". Letters repeat to choose a form; a run longer than
// the longest form starts a new item ("mmmm" is the month name, then the
// month number).
#include <algorithm>
#include <cmath>

#include "chartlib/engine/ChartTime.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/text/FormatSettings.h"
#include "chartlib/text/FormatValue.h"

namespace pv {

namespace {

// The text ends at the 256-byte mark of the classic output buffer: an item
// starts only while 11 bytes are left, and the whole is cut at 255.
constexpr std::size_t kDateTextLimit = 255;
constexpr std::size_t kItemRoom = 11;
// Beyond some 300 million years the calendar means nothing; it also keeps
// the conversion to whole seconds defined.
constexpr double kLargestDate = 1e16;

const FormatSettings& defaultSettings()
{
    static const FormatSettings defaults;
    return defaults;
}

bool isQuote(char c) { return c == '\'' || c == '"'; }

// An "a" outside quotes and escapes switches the hours to a 12-hour clock.
bool hasAmPm(std::string_view f)
{
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] == '\\') {
            ++i;
        } else if (isQuote(f[i])) {
            const std::size_t close = f.find(f[i], i + 1);
            if (close == std::string_view::npos) return false;
            i = close;
        } else if (f[i] == 'a') {
            return true;
        }
    }
    return false;
}

// n as printf's "%0*d" writes it: zero-padded to width, the sign included.
void appendNumber(std::string& out, long long n, int width)
{
    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* p = end;
    const bool negative = n < 0;
    unsigned long long u = negative ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    while (end - p < width - (negative ? 1 : 0)) *--p = '0';
    if (negative) *--p = '-';
    out.append(p, end);
}

std::size_t runLength(std::string_view f, std::size_t i, std::size_t longest)
{
    std::size_t n = 1;
    while (n < longest && i + n < f.size() && f[i + n] == f[i]) ++n;
    return n;
}

}  // namespace

void appendDateText(std::string& out, const FormatSettings* settings, std::string_view f, double value)
{
    if (f.empty() || value == kNoValue || !std::isfinite(value) || std::fabs(value) > kLargestDate) return;
    const FormatSettings& s = settings ? *settings : defaultSettings();
    ChartDate date;
    date.dateFromChartTime(static_cast<int64_t>(value));
    const bool twelveHour = hasAmPm(f);
    const long long year = date.getYear();
    const int hour = twelveHour ? (date.getHour() + 11) % 12 + 1 : date.getHour();
    const std::string& monthName = s.getMonthName(date.getMonth());

    const std::size_t start = out.size();
    std::size_t i = 0;
    while (i < f.size() && out.size() - start + kItemRoom <= kDateTextLimit + 1) {
        const char c = f[i];
        if (c == '\\') {
            if (i + 1 < f.size()) out += f[i + 1];
            i += 2;
            continue;
        }
        if (isQuote(c)) {
            if (i + 1 >= f.size()) break;
            const std::size_t close = std::min(f.find(c, i + 1), f.size());
            const std::size_t room = kDateTextLimit - (out.size() - start);
            out.append(f.substr(i + 1, std::min(close - i - 1, room)));
            i = close + 1;
            continue;
        }
        std::size_t n = 1;
        switch (c) {
        case 'y':
            n = runLength(f, i, 4);
            if (n == 4) appendNumber(out, year, 4);
            if (n == 3) appendNumber(out, year % 1000, 3);
            if (n == 2) appendNumber(out, year % 100, 2);
            if (n == 1) appendNumber(out, year, 1);
            break;
        case 'm':
            n = runLength(f, i, 3);
            if (n == 3)
                out += monthName;
            else
                appendNumber(out, date.getMonth(), static_cast<int>(n));
            break;
        case 'M':
            n = runLength(f, i, 3);
            for (std::size_t k = 0; k < n && k < monthName.size(); ++k)
                out += monthName[k] >= 'a' && monthName[k] <= 'z' ? static_cast<char>(monthName[k] - 32) : monthName[k];
            break;
        case 'd':
        case 'h':
        case 'n':
        case 's': {
            // One or two digits of day, hour, minute or second.
            n = runLength(f, i, 2);
            const int field = c == 'd' ? date.getDay() : c == 'h' ? hour : c == 'n' ? date.getMinute() : date.getSecond();
            appendNumber(out, field, static_cast<int>(n));
            break;
        }
        case 'w':
            out += s.getWeekDayName(date.weekDay());
            break;
        case 'a':
            out += date.getHour() < 12 ? s.getAMName() : s.getPMName();
            break;
        default:
            out += c;
        }
        i += n;
    }
    if (out.size() - start > kDateTextLimit) out.resize(start + kDateTextLimit);
}

}  // namespace pv
