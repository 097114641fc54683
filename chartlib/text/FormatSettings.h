#pragma once
// FormatSettings: the number and date conventions of one chart (separators,
// sign, precision context, AM/PM, week-day and month names). Settings may
// chain to a parent; every getter walks the chain to the first settings that
// have the value and falls back to the built-in default.

#include <array>
#include <memory>
#include <string>

namespace pv {

class FormatSettings {
public:
    // A separator character holding this value is unset (inherited).
    static constexpr int kUnsetChar = 255;

    FormatSettings() = default;
    FormatSettings(const FormatSettings&) = delete;
    FormatSettings& operator=(const FormatSettings&) = delete;

    // The characters are stored as given; "~" (or 0) means none, and a
    // decimal point of none means the default ".".
    void setThousandSeparator(int c) { thousandSeparator_ = c & 0xFF; }
    void setDecimalPoint(int c) { decimalPoint_ = c & 0xFF; }
    void setSignChar(int c) { signChar_ = c & 0xFF; }
    // Returns the previous context; -1 means none.
    int setContext(int context);
    // Each copies the first min(n, table size) names; the other entries
    // become empty. A null name counts as empty.
    void setMonthNames(const char* const* names, int n);
    void setWeekDayNames(const char* const* names, int n);
    void setAMPM(const char* am, const char* pm);
    // Not owned; the parent must outlive these settings.
    void setParent(const FormatSettings* parent) { parent_ = parent; }

    // 0 when no thousands separator applies.
    int getThousandSeparator() const;
    int getDecimalPoint() const;
    // 0 when no sign character applies.
    int getSignChar() const;
    int getContext() const { return context_; }
    // month 1-12, weekDay 0 (Sunday) - 6; other indexes give "".
    const std::string& getMonthName(int month) const;
    const std::string& getWeekDayName(int weekDay) const;
    const std::string& getAMName() const;
    const std::string& getPMName() const;

private:
    template <std::size_t N>
    using Names = std::unique_ptr<std::array<std::string, N>>;

    int inheritedChar(int FormatSettings::*field) const;
    template <std::size_t N>
    const std::string* inheritedName(Names<N> FormatSettings::*table, int index) const;

    int thousandSeparator_ = kUnsetChar;
    int decimalPoint_ = kUnsetChar;
    int signChar_ = kUnsetChar;
    int context_ = -1;
    Names<2> ampm_;
    Names<7> weekDays_;
    Names<12> months_;
    const FormatSettings* parent_ = nullptr;
};

}  // namespace pv
