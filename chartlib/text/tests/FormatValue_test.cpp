// Number and date formats. Expected texts are written by hand; where printf
// (or Python's % operator, which follows it) gives the same text the case
// names it, and where the engine's rule differs the case says how.
#include "chartlib/text/FormatValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "chartlib/engine/ChartTime.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/text/FormatSettings.h"

namespace pv {
namespace {

// The reference text is never compared. It is printed only when a case fails, to tell the reader
// where the expected text comes from. A null format is allowed, because the default format is one
// of the cases.
struct NumberCase {
    const char* format;
    double value;
    const char* expected;
    const char* reference;  // how it compares with printf / Python
};

// Takes the format first and the settings last, so that most cases can leave the settings out.
// With null settings, numbers get a '.' as decimal point and no thousands separator unless the
// format names its own.
std::string fmt(const char* format, double v, const FormatSettings* s = nullptr) { return formatValue(s, format, v); }

TEST(FormatValue, NumberFormatsOfTheDocumentedExamples)
{
    // After the precision the format's characters are read by position: thousands separator,
    // decimal point, sign, with '~' for none at each place. So "2,.m" turns -5 into m5.00. For P
    // the precision depends on the decimal exponent e: 1234.5 has e = 3, so min(3, 0) leaves no
    // decimals and the half rounds up to 1235, while 0.012345 has e = -2, so min(3, 5) keeps
    // three.
    const NumberCase cases[] = {
        {nullptr, 1234.5, "1234.5", "a null format is the default"},
        {"2", 1234.5, "1234.50", "printf %.2f agrees"},
        {"2,", 1234.5, "1,234.50", "Python format(v, ',.2f') agrees"},
        {"2.,", 1234.5, "1.234,50", "thousands '.', decimal ','"},
        {"", 1234.5, "1234.5", "no precision: %f with zeros trimmed"},
        {"", 3, "3", "whole numbers have no fraction"},
        {"G", 123456, "1.235E5", "printf %.4G gives 1.235E+05: no '+', no exponent padding"},
        {"E2", 123456, "1.23E+5", "printf %.2E gives 1.23E+05: exponent not padded"},
        {"P3", 1234.5, "1235", "precision min(3, 3 - e) = 0"},
        {"P3", 0.012345, "0.012", "precision min(3, 3 + 2) = 3 decimals, trimmed"},
        {"0", -0.3, "0", "printf %.0f gives -0: a text without digits 1-9 drops its sign"},
        {"2", -1234.567, "-1234.57", "printf %.2f agrees"},
        {"2,", 1234567.891, "1,234,567.89", "Python format(v, ',.2f') agrees"},
        {"2~,", 1234.5, "1234,50", "'~' thousands separator is none"},
        {"2 ", 1234567, "1 234 567.00", "a blank separator"},
        {"2,.~", -5, "5.00", "'~' sign is none"},
        {"2,.m", -5, "m5.00", "any sign character"},
        {"", 1.0 / 3, "0.333333", "printf %f agrees"},
        {"", 123456789012.3, "123456789012", "no precision and a tiny fraction: rounded whole"},
        {"g", 12.3456, "12.35", "Python '%.4g' agrees"},
        {"g", 0.0123456, "0.0123", "Python '%.4g' gives 0.01235: small numbers keep 4 decimals"},
        {"G", 100, "100", "Python '%.4G' agrees"},
        {"G", 10000, "1E4", "printf %.4G gives 1E+04"},
        {"g", 0.000123456, "1.235e-4", "printf %.3e gives 1.235e-04"},
        {"E", 9.9996, "1.000E+1", "printf %.3E gives 1.000E+01: rounding carries into the exponent"},
        {"E", 0, "0.000E+0", "zero has exponent 0"},
        {"E", -0.0, "0.000E+0", "negative zero has no sign"},
        {"E", 4.9e-324, "4.941E-324", "subnormal: printf %.3E agrees in the mantissa"},
        {"E", 1.7976931348623157e308, "1.798E+308", "largest double: printf %.3E gives 1.798E+308"},
        {"2", 2.675, "2.67", "printf %.2f agrees (2.675 is stored below it)"},
        {"2", 1.005, "1.00", "printf %.2f agrees (1.005 is stored below it)"},
        {"1", 1000000.95, "1000001.0",
         "printf %.1f gives 1000000.9: the engine rounds by floor(v + 0.05) in double, which reaches 1000001"},
        {"2", 0.9999, "1.00", "the carry moves into the whole part"},
    };
    for (const NumberCase& c : cases) EXPECT_EQ(fmt(c.format, c.value), c.expected) << (c.format ? c.format : "null") << " of " << c.value << ": " << c.reference;
}

TEST(FormatValue, SettingsSuppliesSeparatorsContextAndParent)
{
    // The child starts with no separators of its own, so each one seen in its output has come
    // through the parent link.
    FormatSettings parent;
    parent.setThousandSeparator('.');
    parent.setDecimalPoint(',');
    FormatSettings s;
    s.setParent(&parent);
    EXPECT_EQ(fmt("2", 1234567.5, &s), "1.234.567,50");
    EXPECT_EQ(fmt("2~", 1234567.5, &s), "1234567,50") << "the format overrides the inherited separator";
    // setContext returns the context it replaces, and -1 stands for no context, which is also the
    // initial state. In context 1 the format "@" writes one decimal, so 2.26 becomes 2,3.
    EXPECT_EQ(s.setContext(1), -1);
    EXPECT_EQ(fmt("@", 2.26, &s), "2,3");
    s.setContext(-1);
    EXPECT_EQ(fmt("@", 2.26, &s), "2,26") << "no context: no precision";
    // Set on the child, '~' drops the sign just as it does in a format's sign position, while the
    // decimal comma still comes from the parent.
    s.setSignChar('~');
    EXPECT_EQ(fmt("1", -2, &s), "2,0");
}

TEST(FormatValue, NeutralFormReadsBackAndIgnoresSeparators)
{
    // Both separators differ from the neutral ones, and ';' could not pass for a normal decimal
    // point, so any use of the settings by the neutral form shows in the text.
    FormatSettings s;
    s.setThousandSeparator(',');
    s.setDecimalPoint(';');
    EXPECT_EQ(fmt("\x01", 150, &s), "1.500000000000000000E+2");
    // The literal is split because a hex escape takes in every hex digit that follows: written as
    // one piece, \x012 would be the single character 0x12.
    EXPECT_EQ(fmt("\x01" "2", 1234.5, &s), "1234.50") << "neutral: no separator, '.'";
    EXPECT_EQ(fmt("\x01" "2,", 1234.5, &s), "1,234.50") << "written separators still apply";
    // 19 significant digits: every double reads back within an ulp.
    for (double v : {0.1, 1.0 / 3, 6.02214076e23, -2.5e-300, 12345.678}) {
        const std::string text = fmt("\x01", v, &s);
        // The tolerance is relative because the values run from 1e-300 to 1e23. One step of a
        // double is at most about 2.2e-16 of its value, so 4e-16 always admits a neighbouring
        // double.
        EXPECT_NEAR(std::strtod(text.c_str(), nullptr), v, std::fabs(v) * 4e-16) << text;
    }
}

TEST(FormatValue, NoValueNaNAndInfinitiesInEveryFormat)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The special values are settled before precision, exponent or separators matter, so each
    // number format gives the same word, and only the sign of an infinity survives.
    for (const char* f : {"", "2", "2,", "E", "e5", "G", "g", "P", "p2", "@", "\x01", "\x01" "2"}) {
        EXPECT_EQ(fmt(f, kNoValue), "") << f;
        EXPECT_EQ(fmt(f, nan), "nan") << f;  // printf's words
        EXPECT_EQ(fmt(f, inf), "inf") << f;
        EXPECT_EQ(fmt(f, -inf), "-inf") << f;
    }
    // Date formats have no words for special values. Whatever cannot be turned into a calendar
    // date, including finite numbers as large as 1e300, gives an empty text.
    for (const char* f : {"yyyy", "mmm dd", "hh:nn a", "\x01" "yyyy"}) {
        for (double v : {kNoValue, nan, inf, -inf, 1e300, -1e300}) EXPECT_EQ(fmt(f, v), "") << f << " " << v;
    }
}

TEST(FormatValue, HugeWidthsAndValuesStayBounded)
{
    char reference[512];
    std::snprintf(reference, sizeof reference, "%.100f", 1.5);
    // The written precision is larger than a 64-bit integer can hold, so reading its digits must
    // stop or saturate before it overflows.
    EXPECT_EQ(fmt("999999999999999999999", 1.5), reference) << "precision is cut at 100";
    std::snprintf(reference, sizeof reference, "%.0f", 1e308);
    EXPECT_EQ(fmt("", 1e308), reference) << "all 309 digits, as printf %.0f";
    // Python: format(-1.79e308, ',.2f') has 415 characters and starts so.
    const std::string grouped = fmt("2,", -1.79e308);
    // The length is one sign, 309 digits, 102 separators, the decimal point and two decimals: 1 +
    // 309 + 102 + 1 + 2 = 415.
    EXPECT_EQ(grouped.size(), 415u);
    EXPECT_EQ(grouped.substr(0, 10), "-178,999,9");
    EXPECT_LE(fmt("P999999", 1e-300).size(), 110u);
    // With the precision cut at 100 the longest form here is one digit, the point, 100 decimals
    // and E300, which is 106 characters.
    EXPECT_LE(fmt("G999999", 1e300).size(), 110u);
}

// 2010-11-01 was a Monday; Python's strftime("%b %d, %Y %H:%M:%S") of it
// gives "Nov 01, 2010 13:05:09".
TEST(FormatValue, DateFormats)
{
    // The seconds are really 9.999, so a rounding conversion would print 10 where the cases expect
    // 09.
    const double t = chartTime(2010, 11, 1, 13, 5, 9) + 0.999;  // seconds are truncated
    // A format is a date format only when it starts with a letter other
    // than e, E, g, G, p, P: a quote or backslash first makes a number format.
    EXPECT_EQ(fmt("'yyyy'", 5), "5");
    // Runs of a letter are taken in the longest known piece first: yyyyy is yyyy and then y, and
    // mmmm is mmm and then m, giving Nov11. Minutes are n, since m is the month. An unquoted a
    // anywhere switches the hours to the 12-hour clock, even when it comes after them, but a
    // quoted one does not: "h a" gives 1 pm and "h 'a'" gives 13 a.
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"mmm dd, yyyy hh:nn:ss", "Nov 01, 2010 13:05:09"},
        {"hh:nn a", "01:05 pm"},
        {"h a", "1 pm"},
        {"MMM", "NOV"},
        {"MM", "NO"},
        {"M", "N"},
        {"yy", "10"},
        {"yyy", "010"},
        {"y", "2010"},
        {"yyyyy", "20102010"},
        {"mmmm", "Nov11"},
        {"mmmmmm", "NovNov"},
        {"m/d/yyyy", "11/1/2010"},
        {"mm/dd/yyyy", "11/01/2010"},
        {"w d", "Mon 1"},
        {"n:s", "5:9"},
        {"m 'mm'", "11 mm"},
        {"h \"at\"", "13 at"},
        {"m \\m", "11 m"},
        {"h 'a'", "13 a"},
        {"yyyy'", "2010"},
        {"yyyy 'open", "2010 open"},
        {"hh\\", "13"},
        {"Q1 yyyy", "Q1 2010"},
    };
    for (const auto& c : cases) EXPECT_EQ(fmt(c.format, t), c.expected) << c.format;

    // Years of the first decade keep their leading zeros.
    for (int year = 2000; year <= 2009; ++year) {
        const double day = chartTime(year, 6, 15, 0, 0, 0);
        const char d = static_cast<char>('0' + year - 2000);
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // macro's arguments at the comma inside the braces.
        EXPECT_EQ(fmt("yy", day), (std::string{'0', d})) << year;
        EXPECT_EQ(fmt("yyy", day), (std::string{'0', '0', d})) << year;
        EXPECT_EQ(fmt("dd/mm/yy", day), (std::string{'1', '5', '/', '0', '6', '/', '0', d})) << year;
    }
    // On the 12-hour clock hour 0 and hour 12 are both written as 12, and only the suffix tells
    // them apart.
    EXPECT_EQ(fmt("hh a", chartTime(2010, 11, 1, 0, 30, 0)), "12 am");
    EXPECT_EQ(fmt("hh a", chartTime(2010, 11, 1, 12, 0, 0)), "12 pm");
    EXPECT_EQ(fmt("\x01" "yyyy", t), "2010") << "a neutral date format is still a date format";
}

TEST(FormatValue, DateNamesFromSettingsAndTheirParent)
{
    const double t = chartTime(2010, 11, 1, 13, 5, 9);
    const char* months[] = {"janv", "févr", "mars", "avr", "mai", "juin", "juil", "août", "sept", "oct", "nov", "déc"};
    // The week starts on Sunday, so index 1 is Monday, the first of November 2010. The Tuesday
    // checked below would need index 2, which this table lacks.
    const char* days[] = {"dim", "lun"};
    FormatSettings parent;
    parent.setMonthNames(months, 12);
    parent.setWeekDayNames(days, 2);
    parent.setAMPM("AM", nullptr);
    FormatSettings s;
    s.setParent(&parent);
    EXPECT_EQ(fmt("w d mmm yyyy", t, &s), "lun 1 nov 2010");
    EXPECT_EQ(fmt("a", t, &s), "") << "a null PM name is empty";
    EXPECT_EQ(fmt("a", chartTime(2010, 11, 1, 9, 0, 0), &s), "AM");
    EXPECT_EQ(fmt("w", chartTime(2010, 11, 2, 0, 0, 0), &s), "") << "names not given are empty";
    const char* one[] = {"Enero"};
    // A table is inherited or replaced as a whole. November is missing from this one-name table
    // and is not looked up in the parent's twelve.
    s.setMonthNames(one, 1);
    EXPECT_EQ(fmt("mmm", chartTime(2010, 1, 5, 0, 0, 0), &s), "Enero");
    EXPECT_EQ(fmt("mmm", t, &s), "") << "the child's own table hides the parent's";
}

TEST(FormatValue, DateTextStopsAt255Bytes)
{
    const double t = chartTime(2010, 11, 1, 13, 5, 9);
    const std::string manyYears(1 << 20, 'y');
    const std::string text = fmt(manyYears.c_str(), t);
    EXPECT_LE(text.size(), 255u);
    // The lower bound is loose so that the text may end after the last whole year, 63 times 4 or
    // 252 bytes, or in the middle of one.
    EXPECT_GE(text.size(), 245u);
    EXPECT_EQ(text.substr(0, 8), "20102010");
    const std::string quoted = "y'" + std::string(1 << 20, 'x') + "'";
    // The year takes 4 of the 255 bytes, which leaves room for 251 of the quoted characters.
    EXPECT_EQ(fmt(quoted.c_str(), t), "2010" + std::string(251, 'x'));
    FormatSettings s;
    const std::string longName(1000, 'N');
    const char* names[] = {longName.c_str()};
    s.setMonthNames(names, 1);
    // The limit also cuts within a single name, so a long name from the settings cannot push the
    // text past it.
    EXPECT_EQ(fmt("mmm", chartTime(2010, 1, 1, 0, 0, 0), &s).size(), 255u);
}

TEST(FormatValue, IsDateValueCoversEighteenHundredToTwentyTwoHundred)
{
    EXPECT_TRUE(isDateValue(chartTime(1800, 1, 1, 0, 0, 0)));
    // Both ends belong to the range: the first second of 2200 is still a date value and the next
    // one is not.
    EXPECT_TRUE(isDateValue(chartTime(2200, 1, 1, 0, 0, 0)));
    EXPECT_FALSE(isDateValue(chartTime(1799, 12, 31, 23, 59, 59)));
    EXPECT_FALSE(isDateValue(chartTime(2200, 1, 1, 0, 0, 1)));
    // NaN compares false with both limits, so the range test has to accept what lies inside rather
    // than reject what lies outside.
    EXPECT_FALSE(isDateValue(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
}  // namespace pv
