/*
 * Checks how templates with fields in braces, or between ampersands, turn into text. Most tests
 * run tables of template, mode and expected result through expandTemplateFields, with a
 * TableResolver giving values by name and FormatSettings giving number formats. Others step a
 * TemplateExpander by hand: setEscapeMode moves to the next field and returns its name, or null
 * when none is left, and getFormat then tells that field's format. The later tests cover escaping,
 * computed fields, and broken or very large input.
 */
#include "chartlib/text/TemplateExpander.h"

#include <gtest/gtest.h>

#include <string>

#include "chartlib/text/FormatSettings.h"
#include "chartlib/text/TemplateSubstitution.h"
#include "chartlib/text/TemplateFieldResolver.h"
#include "chartlib/text/tests/TemplateTestResolver.h"

namespace pv {
namespace {

using E = TemplateExpander;

// The mode is a set of flags that can be joined with "|". The strings are only pointed to, so one
// built at run time must outlive the table.
struct ExpandCase {
    const char* tmpl;
    int mode;
    const char* expected;
};

// The settings may be null, as the escaping and ampersand tests pass them.
std::string expand(const char* tmpl, int mode, TableResolver& r, const FormatSettings* s)
{
    return expandTemplateFields(tmpl, mode, r, s);
}

TEST(TemplateExpander, FieldsFormatsAndUnknownNames)
{
    TableResolver r;
    r.fields = {{"value", 1234.5}, {"three", 3.0}, {"percent", 25.0}, {"x", 1.0}, {"len", 3.0}, {"dir", 4.0},
                {"name", std::string("pH 7")}};
    FormatSettings s;
    // In a format, the digits come first, then the thousands separator, then the decimal sign:
    // "2.," turns 1234.5 into 1.234,50, while "2," keeps the point for decimals. An unknown name
    // leaves its whole field standing, format included.
    const ExpandCase cases[] = {
        {"{value|2}", E::kNoEscape, "1234.50"},
        {"{value|2,}", E::kNoEscape, "1,234.50"},
        {"{value|2.,}", E::kNoEscape, "1.234,50"},
        {"{value}", E::kNoEscape, "1234.5"},
        {"{three}", E::kNoEscape, "3"},
        {"{percent}%", E::kNoEscape, "25%"},
        {"({x},{three})->({len},{dir})", E::kNoEscape, "(1,3)->(3,4)"},
        {"{nope} {three} {nope|2}", E::kNoEscape, "{nope} 3 {nope|2}"},
        {"{name}: {value|0}", E::kNoEscape, "pH 7: 1235"},
        {"no fields", E::kNoEscape, "no fields"},
        {"", E::kNoEscape, ""},
    };
    for (const ExpandCase& c : cases) EXPECT_EQ(expand(c.tmpl, c.mode, r, &s), c.expected) << c.tmpl;
}

TEST(TemplateExpander, NameAndFormatOfEachField)
{
    E e("{a|x2}{b}{= {c|2}}&d&", E::kNoEscape);
    ASSERT_STREQ(e.setEscapeMode(), "a");
    EXPECT_EQ(e.getFormat(), "x2");
    ASSERT_STREQ(e.setEscapeMode(), "b");
    EXPECT_EQ(e.getFormat(), "");
    ASSERT_STREQ(e.setEscapeMode(), "c");
    // The byte 1 in front marks the neutral format. The literal is split because "\x012" would be
    // read as a single hex escape.
    EXPECT_EQ(e.getFormat(), "\x01" "2") << "inside a computed field the format is neutral";
    EXPECT_EQ(e.setEscapeMode(), nullptr) << "ampersand fields only when the mode allows them";
    EXPECT_EQ(e.expandTemplate(nullptr), "{a|x2}{b}{= {c|2}}&d&") << "no settings: computed fields stay";

    // Name and format are cut separately, each to 255 characters, so a long name takes no room
    // from its format.
    E cut(("{" + std::string(300, 'n') + "|" + std::string(300, 'f') + "}").c_str(), E::kNoEscape);
    ASSERT_NE(cut.setEscapeMode(), nullptr);
    EXPECT_EQ(cut.getName(), std::string(255, 'n'));
    EXPECT_EQ(cut.getFormat(), std::string(255, 'f'));
}

TEST(TemplateExpander, EscapingByMode)
{
    TableResolver r;
    r.fields = {{"v", std::string("a b&c")},
                {"all", std::string(" %?&+=#'\">")},
                {"gt", std::string("x>y")},
                {"lt", std::string("a<b&c")},
                {"markup", std::string("<*font=Arial*>Hi<*br*>there <<*x")},
                {"open", std::string("a<*b")}};
    // URL mode writes characters such as space, % and & as percent codes, but quotes and ">" as
    // entities, as HTML mode does. A template that begins with "javascript:", in any case, gets no
    // percent codes; the word further in changes nothing. HTML mode also drops mark-up tags,
    // turning a line break into a blank and "<<*" into "<*", unless escape_vxml keeps them. The
    // switches print nothing and act on the fields after them.
    const ExpandCase cases[] = {
        {"{v}", E::kEscapeURL, "a%20b%26c"},
        {"{all}", E::kEscapeURL, "%20%25%3F%26%2B%3D%23&#39;&#34;&#62;"},
        {"{all}", E::kEscapeHTML, " %?&+=#&#39;&#34;&#62;"},
        {"{gt}", E::kEscapeHTML, "x&#62;y"},
        {"{lt}", E::kEscapeHTML, "a<b&c"},  // only ' " > are escaped
        {"{all}", E::kNoEscape, " %?&+=#'\">"},
        {"?q={v}", E::kEscapeURL, "?q=a%20b%26c"},  // the template's own text is not escaped
        {"javascript:show('{v}')", E::kEscapeURL, "javascript:show('a b&c')"},
        {"JavaScript:show('{all}')", E::kEscapeURL, "JavaScript:show(' %?&+=#&#39;&#34;&#62;')"},
        {"x.php?javascript:{v}", E::kEscapeURL, "x.php?javascript:a%20b%26c"},
        {"{noescape_url}{v}", E::kEscapeURL, "a b&c"},
        {"[{escape_html}]{gt}", E::kNoEscape, "[]x&#62;y"},
        {"{gt}{escape_url}{v}{noescape_url}{noescape_html}{gt}", E::kNoEscape, "x>ya%20b%26cx>y"},
        {"{markup}", E::kEscapeHTML, "Hi there <*x"},
        {"{markup}", E::kNoEscape, "<*font=Arial*>Hi<*br*>there <<*x"},
        {"{escape_vxml}{markup}", E::kEscapeHTML, "<*font=Arial*&#62;Hi<*br*&#62;there <<*x"},
        {"{escape_vxml}{noescape_vxml}{open}", E::kEscapeHTML, "a"},
    };
    for (const ExpandCase& c : cases) EXPECT_EQ(expand(c.tmpl, c.mode, r, nullptr), c.expected) << c.tmpl;
}

TEST(TemplateExpander, SwitchesInsideComputedFieldsAreNames)
{
    // Inside a computed field the switch is handed back like any other name, and the mode stays as
    // it was.
    E e("{={escape_html}}", E::kNoEscape);
    ASSERT_STREQ(e.setEscapeMode(), "escape_html");
    EXPECT_EQ(e.escapeMode(), E::kNoEscape);
}

TEST(TemplateExpander, AmpersandFields)
{
    TableResolver r;
    r.fields = {{"v", std::string("X")}};
    // A pair of ampersands makes a field only when no "{" lies between them. In "&a{v}&" the first
    // one is therefore plain text, {v} becomes X, and the last has no partner.
    const ExpandCase cases[] = {
        {"&v& and {v}", E::kAmpersandFields, "X and X"},
        {"&v&", E::kNoEscape, "&v&"},
        {"&a{v}&", E::kAmpersandFields, "&aX&"},  // a "{" between the ampersands
        {"x=1&y=2", E::kAmpersandFields, "x=1&y=2"},
        {"&v|2&&v&", E::kAmpersandFields, "XX"},
    };
    for (const ExpandCase& c : cases) EXPECT_EQ(expand(c.tmpl, c.mode, r, nullptr), c.expected) << c.tmpl;
}

// A query parameter's "&" rides through the expansion as the byte 0x1E and
// comes out as "&" again; the same byte in a value is data: escaped in a
// link, kept elsewhere, never an ampersand that splits a link's parameters.
TEST(TemplateExpander, OnlyTheTemplatesOwnAmpersandsComeBack)
{
    TableResolver r;
    // The literals are split after the hex escape, since the "ad" of "admin" would otherwise be
    // read as more hex digits.
    r.fields = {{"value", std::string("x\x1E" "admin")}, {"ctl", std::string("a\nb\tc\x7F")}};
    // Put in as plain text, the parameter would bring "&n=2&" into the template, which ampersand
    // mode could take for a field.
    const std::string link = substituteQueryParam("u?{queryParam}&v={value}", "lbl=1&n=2");
    // The table points into link, which therefore has to stay alive and unchanged until the loop
    // is done.
    const ExpandCase cases[] = {
        {"u?lbl={value}&n=1", E::kEscapeURL, "u?lbl=x%1Eadmin&n=1"},
        {"u?lbl={value}&n=1", E::kEscapeURL | E::kAmpersandFields, "u?lbl=x%1Eadmin&n=1"},
        {link.c_str(), E::kEscapeURL | E::kAmpersandFields, "u?lbl=1&n=2&v=x%1Eadmin"},
        {"{value}", E::kEscapeHTML, "x\x1E" "admin"},
        {"{value}", E::kNoEscape, "x\x1E" "admin"},
        {"{ctl}", E::kEscapeURL, "a%0Ab%09c%7F"},
        {"t\x1E{value}", E::kNoEscape, "t&x\x1E" "admin"},
    };
    for (const ExpandCase& c : cases) EXPECT_EQ(expand(c.tmpl, c.mode, r, nullptr), c.expected) << c.tmpl;
}

TEST(TemplateExpander, ComputedFields)
{
    TableResolver r;
    r.fields = {{"value", 150.0}, {"share", 0.256}, {"big", 1234567.0}};
    FormatSettings s;
    s.setContext(1);
    s.setThousandSeparator(',');
    // Operators of equal rank group from the left, so 10-2-3 is 5, not 11, and "^" binds before
    // "*": 2^3*2 is 8*2 = 16. Dividing 5 by 0 gives a huge finite number, 0/0 gives 1. The text
    // between two computed fields, even a "|", is copied as it is.
    const ExpandCase cases[] = {
        // The inner field goes in as 1.500000000000000000E+2.
        {"{={value}-100|@}%", E::kNoEscape, "50.0%"},
        {"{={share}*100|1}%", E::kNoEscape, "25.6%"},
        {"{ \t= 1+1}", E::kNoEscape, "2"},
        {"{=1+2+3}", E::kNoEscape, "6"},
        {"{=10-2-3}", E::kNoEscape, "5"},
        {"{=2^3*2}", E::kNoEscape, "16"},
        {"{=2+3*2}", E::kNoEscape, "8"},
        {"{=5/0|E}", E::kNoEscape, "1.790E+308"},
        {"{=0/0}", E::kNoEscape, "1"},
        {"{={big}+1|0}", E::kNoEscape, "1,234,568"},  // no separators inside, the settings' outside
        {"{={value}+1}", E::kEscapeURL, "151"},        // the operand is not URL-escaped
        {"{={nope}+1}", E::kNoEscape, "0+1}"},         // "{nope" reads as 0; the rest stays
        {"a{=1+2", E::kNoEscape, "a{=1+2"},
        {"{=1}{=2}|{=3|2}", E::kNoEscape, "12|3.00"},
    };
    for (const ExpandCase& c : cases) EXPECT_EQ(expand(c.tmpl, c.mode, r, &s), c.expected) << c.tmpl;
}

TEST(TemplateExpander, BadInputEndsBoundedAndUnchanged)
{
    TableResolver r;
    r.fields = {{"v", 2.0}};
    FormatSettings s;
    // A field without its closing brace stays as plain text, but missing closing parentheses
    // inside a complete one are forgiven: "{=(((1+2}" gives 3.
    const ExpandCase cases[] = {
        {"{v", E::kNoEscape, "{v"},
        {"abc{", E::kNoEscape, "abc{"},
        {"{", E::kNoEscape, "{"},
        {"{v}{", E::kNoEscape, "2{"},
        {"}{v}}", E::kNoEscape, "}2}"},
        {"{=", E::kNoEscape, "{="},
        {"{=(((1+2", E::kNoEscape, "{=(((1+2"},
        {"{=(((1+2}", E::kNoEscape, "3"},
        {"{||}", E::kNoEscape, "{||}"},
        {"&&&", E::kAmpersandFields, "&&&"},
    };
    for (const ExpandCase& c : cases) EXPECT_EQ(expand(c.tmpl, c.mode, r, &s), c.expected) << c.tmpl;

    const std::string deep = std::string(10000, '{') + "v" + std::string(10000, '}');
    EXPECT_EQ(expand(deep.c_str(), E::kNoEscape, r, &s), deep) << "a name of braces nobody knows";
    // Only the innermost brace pair holds the "=", so that one field is evaluated and the other
    // 9999 braces on each side stay as text.
    const std::string deepComputed = std::string(10000, '{') + "=" + std::string(10000, '(') + "1" +
                                     std::string(10000, ')') + std::string(10000, '}');
    const std::string out = expand(deepComputed.c_str(), E::kNoEscape, r, &s);
    EXPECT_EQ(out, std::string(9999, '{') + "0" + std::string(9999, '}')) << "too deep evaluates to 0";

    std::string big;
    for (int i = 0; i < 100000; ++i) big += "{v|1} ";  // 600 KB
    // Each "{v|1} " becomes "2.0 ", four characters; the blank belongs to the template, so URL
    // mode leaves it alone.
    EXPECT_EQ(expand(big.c_str(), E::kEscapeURL, r, &s).size(), 100000u * 4);
    // A link with ampersand fields allowed: a stray "&" first, whose partner
    // is the last field's, with brace fields between.
    std::string links = "& ";
    for (int i = 0; i < 50000; ++i) links += "{v} ";
    links += "&v&";
    std::string expected = "& ";
    for (int i = 0; i < 50000; ++i) expected += "2 ";
    // The leading "&" stays as text because a "{" comes before the next ampersand, while the
    // closing "&v&" is a field and adds the last 2.
    EXPECT_EQ(expand(links.c_str(), E::kEscapeURL | E::kAmpersandFields, r, &s), expected + "2");
    std::string switches;
    while (switches.size() < (1u << 20)) switches += "{escape_html}{noescape_html}";
    // Over a megabyte of switches has to vanish without leaving a character behind.
    EXPECT_EQ(expand(switches.c_str(), E::kNoEscape, r, &s), "");
    // About a million nines lie far beyond the largest double, roughly 1.8E+308, and the two
    // decimals asked for do not alter the word printed.
    const std::string wide = "{=" + std::string(1 << 20, '9') + "|2}";
    EXPECT_EQ(expand(wide.c_str(), E::kNoEscape, r, &s), "inf") << "overflow reads as infinity";
}

}  // namespace
}  // namespace pv
