// Declaration texts read into name, parameters with types, byref and
// defaults (spacing as written), and result type.
#include "framework/plugin/Declaration.h"

#include <gtest/gtest.h>

namespace {

using fw::plugin::ParseDeclaration;
using fw::plugin::ValueType;

// Reads one long declaration with seven parameters and checks it piece by piece. The count is
// asserted before the indexed reads, since a shorter list would send those reads past its end.
TEST(Declaration, ReadsNameParametersDefaultsAndResult) {
  // The defaults are spaced in three ways, as in =\"\", " = 8" and "=false", and the spaces around
  // the sign must not reach the stored text.
  auto d = ParseDeclaration(
      "addText(x as integer, text as string, font as string =\"\", fontsize as double = 8, "
      "vertical as boolean=false, data() as double, c as VxAxisQb=nil) as VxTextBoxQb");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->name, "addText");
  ASSERT_EQ(d->parameters.size(), 7u);
  EXPECT_EQ(d->parameters[0].type.kind, ValueType::Integer);
  EXPECT_FALSE(d->parameters[0].defaultText);
  // The default keeps its quotes, so an empty string literal is a text of two characters and stays
  // distinct from a parameter with no default, as parameter 0 has.
  EXPECT_EQ(d->parameters[2].defaultText, "\"\"");
  EXPECT_EQ(d->parameters[3].defaultText, "8");
  EXPECT_EQ(d->parameters[4].defaultText, "false");
  // The parentheses after the name make the parameter an array, while kind holds the type of its
  // elements.
  EXPECT_TRUE(d->parameters[5].type.isArray);
  EXPECT_EQ(d->parameters[5].type.kind, ValueType::Double);
  EXPECT_EQ(d->parameters[6].type.kind, ValueType::Object);
  EXPECT_EQ(d->parameters[6].type.className, "VxAxisQb");
  EXPECT_EQ(d->parameters[6].defaultText, "nil");
  ASSERT_TRUE(d->result);
  EXPECT_EQ(d->result->className, "VxTextBoxQb");
}

TEST(Declaration, ReadsTheShortForms) {
  // Where hasResult is false, the result and resultArray columns are fillers that the loop does
  // not compare.
  struct Case {
    const char* text;
    const char* name;
    size_t parameters;
    bool hasResult;
    ValueType result;
    bool resultArray;
  } cases[] = {
      {"Constructor", "Constructor", 0, false, ValueType::Integer, false},
      {"makeChartPicture as picture", "makeChartPicture", 0, true, ValueType::Picture, false},
      {"goldGradient as integer()", "goldGradient", 0, true, ValueType::Integer, true},
      {"Values as double()", "Values", 0, true, ValueType::Double, true},
      {"setAntiAlias(shapeAntiAlias as Boolean, textAntiAlias as integer)", "setAntiAlias", 2, false,
       ValueType::Integer, false},
      {"ColorToInteger(c as color, alpha as integer=0) as integer", "ColorToInteger", 2, true, ValueType::Integer,
       false},
      {"layoutAxes()", "layoutAxes", 0, false, ValueType::Integer, false},
  };
  for (const Case& c : cases) {
    auto d = ParseDeclaration(c.text);
    ASSERT_TRUE(d) << c.text;
    EXPECT_EQ(d->name, c.name) << c.text;
    EXPECT_EQ(d->parameters.size(), c.parameters) << c.text;
    // Asserted rather than expected, because the lines below dereference the result when the row
    // says there is one.
    ASSERT_EQ(d->result.has_value(), c.hasResult) << c.text;
    if (c.hasResult) {
      EXPECT_EQ(d->result->kind, c.result) << c.text;
      EXPECT_EQ(d->result->isArray, c.resultArray) << c.text;
    }
  }
  auto byRef = ParseDeclaration(
      "testFont(font as string, fontIndex as integer, byref buffer as string) as boolean");
  ASSERT_TRUE(byRef);
  EXPECT_TRUE(byRef->parameters[2].byRef);
  EXPECT_FALSE(byRef->parameters[0].byRef);
  // The type word is matched whatever its case: "boolean" and "Boolean" give the same kind.
  EXPECT_EQ(ParseDeclaration("setBoolean(b as boolean)")->parameters[0].type.kind, ValueType::Boolean);
  EXPECT_EQ(ParseDeclaration("f(b as Boolean)")->parameters[0].type.kind, ValueType::Boolean);
  auto colour = ParseDeclaration("c(x as integer=&hff000000, y as double=-1.7E308, s as string=\"~\")");
  ASSERT_TRUE(colour);
  // The hexadecimal form stays as written, all ten characters of it; parsing the declaration does
  // not turn it into a number.
  EXPECT_EQ(colour->parameters[0].defaultText, "&hff000000");
  EXPECT_EQ(colour->parameters[1].defaultText, "-1.7E308");
  EXPECT_EQ(colour->parameters[2].defaultText, "\"~\"");
}

// "byref" and "as" are words of their own: a name that only begins with
// one is a name.
TEST(Declaration, NamesThatBeginWithAKeywordAreNames) {
  // In "f(byref byrefCount as integer)" the first word is the modifier and the second the name, so
  // both the name and the flag are compared.
  struct Case {
    const char* text;
    const char* name;
    bool byRef;
  } cases[] = {
      {"f(byrefCount as integer)", "byrefCount", false},
      {"f(byref_ as integer)", "byref_", false},
      {"f(byref2 as integer)", "byref2", false},
      {"f(byref byrefCount as integer)", "byrefCount", true},
      {"f(asText as string)", "asText", false},
      {"f(byref as_ as integer)", "as_", true},
  };
  for (const Case& c : cases) {
    auto d = ParseDeclaration(c.text);
    ASSERT_TRUE(d) << c.text;
    ASSERT_EQ(d->parameters.size(), 1u) << c.text;
    EXPECT_EQ(d->parameters[0].name, c.name) << c.text;
    EXPECT_EQ(d->parameters[0].byRef, c.byRef) << c.text;
  }
  // "as" must stand apart from the type that follows it.
  for (const char* text : {"f(x asinteger)", "f(byrefx asinteger)"}) EXPECT_FALSE(ParseDeclaration(text)) << text;
}

TEST(Declaration, RefusesWhatIsNoDeclaration) {
  // The texts break the form at different points: no name, a missing "as", an unclosed list, an
  // empty default, a trailing comma, words left over, and an array marked on both name and type.
  for (const char* text : {"", "(x as integer)", "f(x integer)", "f(x as integer", "f(x as integer=)",
                           "f as", "f as integer extra", "f(x as integer,)", "f(x as)", "f(x() as double())"}) {
    // A fresh string for each text, so that a message left by an earlier refusal cannot satisfy
    // the check below.
    std::string error;
    EXPECT_FALSE(ParseDeclaration(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
