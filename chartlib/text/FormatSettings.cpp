/*
 * Stores the separators, name tables and context of one settings object and resolves lookups along
 * the parent chain. An unset character is kUnsetChar and an unset name table is a null pointer;
 * inheritedChar() and inheritedName() stop at the first settings that hold something else, and the
 * getters apply the defaults. The context is read without consulting the parents.
 */
#include "chartlib/text/FormatSettings.h"

#include <algorithm>

namespace pv {

namespace {

const std::array<std::string, 2> kDefaultAMPM = {"am", "pm"};
const std::array<std::string, 7> kDefaultWeekDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const std::array<std::string, 12> kDefaultMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::string kEmpty;

// Returns a table even for null names or n = 0, and its empty entries then hide the parent's names
// and the defaults. n is clamped: -1 copies nothing, 20 month names copy 12.
template <std::size_t N>
std::unique_ptr<std::array<std::string, N>> copyNames(const char* const* names, int n)
{
    auto table = std::make_unique<std::array<std::string, N>>();
    const int count = std::min<int>(std::max(n, 0), static_cast<int>(N));
    for (int i = 0; i < count; ++i)
        if (names && names[i]) (*table)[static_cast<std::size_t>(i)] = names[i];
    return table;
}

}  // namespace

int FormatSettings::setContext(int context)
{
    const int previous = context_;
    context_ = context;
    return previous;
}

// The old table is destroyed, so references into it from getMonthName() become invalid.
void FormatSettings::setMonthNames(const char* const* names, int n) { months_ = copyNames<12>(names, n); }
void FormatSettings::setWeekDayNames(const char* const* names, int n) { weekDays_ = copyNames<7>(names, n); }

void FormatSettings::setAMPM(const char* am, const char* pm)
{
    const char* names[2] = {am, pm};
    ampm_ = copyNames<2>(names, 2);
}

int FormatSettings::inheritedChar(int FormatSettings::*field) const
{
    // The chain must not loop, or a value unset everywhere would never end the search.
    for (const FormatSettings* s = this; s; s = s->parent_)
        if (s->*field != kUnsetChar) return s->*field;
    return kUnsetChar;
}

int FormatSettings::getThousandSeparator() const
{
    const int c = inheritedChar(&FormatSettings::thousandSeparator_);
    // "~" ends the search like a real character, so a child can switch off its parent's separator.
    return c == kUnsetChar || c == '~' ? 0 : c;
}

int FormatSettings::getDecimalPoint() const
{
    const int c = inheritedChar(&FormatSettings::decimalPoint_);
    return c == kUnsetChar || c == '~' || c == 0 ? '.' : c;
}

int FormatSettings::getSignChar() const
{
    const int c = inheritedChar(&FormatSettings::signChar_);
    // Unset and none differ here: unset gives "-", while "~" gives 0.
    if (c == kUnsetChar) return '-';
    return c == '~' ? 0 : c;
}

template <std::size_t N>
const std::string* FormatSettings::inheritedName(Names<N> FormatSettings::*table, int index) const
{
    // Checked before the tables, so a null result implies a valid index and callers can index the
    // defaults with it. Month 13 arrives as 12 and gives "".
    if (index < 0 || index >= static_cast<int>(N)) return &kEmpty;
    for (const FormatSettings* s = this; s; s = s->parent_)
        if (s->*table) return &(*(s->*table))[static_cast<std::size_t>(index)];
    return nullptr;
}

const std::string& FormatSettings::getMonthName(int month) const
{
    const std::string* name = inheritedName(&FormatSettings::months_, month - 1);
    return name ? *name : kDefaultMonths[static_cast<std::size_t>(month - 1)];
}

const std::string& FormatSettings::getWeekDayName(int weekDay) const
{
    const std::string* name = inheritedName(&FormatSettings::weekDays_, weekDay);
    return name ? *name : kDefaultWeekDays[static_cast<std::size_t>(weekDay)];
}

const std::string& FormatSettings::getAMName() const
{
    const std::string* name = inheritedName(&FormatSettings::ampm_, 0);
    return name ? *name : kDefaultAMPM[0];
}

const std::string& FormatSettings::getPMName() const
{
    const std::string* name = inheritedName(&FormatSettings::ampm_, 1);
    return name ? *name : kDefaultAMPM[1];
}

}  // namespace pv
