/*
 * Converts a variant to the type asked for and puts variants of all kinds into one order.
 * Conversions go by the kind; the integer and Boolean ones build on DoubleValue, so an object
 * raises in them too. Compare backs both key order and equality.
 */
#include "framework/core/Variant.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "framework/core/Numeric.h"
#include "framework/core/Text.h"

namespace fw {

namespace {

char Folded(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int CompareFolded(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Compared as unsigned, since bytes above 127 would sort before the letters where char is
    // signed.
    const unsigned char fa = static_cast<unsigned char>(Folded(a[i]));
    const unsigned char fb = static_cast<unsigned char>(Folded(b[i]));
    if (fa != fb) return fa < fb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// NaN sorts after every number and equals itself, so that keys stay ordered.
int CompareNumbers(double a, double b) {
  const bool nanA = std::isnan(a);
  const bool nanB = std::isnan(b);
  if (nanA || nanB) return nanA == nanB ? 0 : (nanA ? 1 : -1);
  if (a < b) return -1;
  if (a > b) return 1;
  return 0;
}

}  // namespace

// A capacity of 30 gives 30 + 1 + 16 = 47 bytes, rounded up to 48.
size_t Variant::HeapBytes() const {
  const auto* inside = reinterpret_cast<const char*>(&text_);
  const bool inline_text = text_.data() >= inside && text_.data() < inside + sizeof(text_);
  // The heap block holds the characters and their terminator, rounded up
  // with the allocator's own header.
  return inline_text ? 0 : (text_.capacity() + 1 + 16 + 15) / 16 * 16;
}

std::string Variant::StringValue() const {
  switch (kind_) {
    case Kind::Nil: return std::string();
    case Kind::Boolean: return number_ != 0 ? "True" : "False";
    case Kind::Number: return Str(number_);
    case Kind::Text: return text_;
    case Kind::Object: break;
  }
  throw TypeMismatchException();
}

double Variant::DoubleValue() const {
  switch (kind_) {
    case Kind::Nil: return 0;
    case Kind::Boolean:
    case Kind::Number: return number_;
    case Kind::Text: return CDbl(text_);
    case Kind::Object: break;
  }
  throw TypeMismatchException();
}

int32_t Variant::IntegerValue() const { return ToInt32(DoubleValue()); }

// Only the word "true", in any case, makes a text true; "1" is false although its DoubleValue is
// 1.
bool Variant::BooleanValue() const {
  if (kind_ == Kind::Text) return TextEquals(text_, "true");
  return DoubleValue() != 0;
}

int Variant::Compare(const Variant& a, const Variant& b) {
  // Different kinds rank by their place in the enum and are never equal: True differs from 1, and
  // 5 from "5".
  if (a.kind_ != b.kind_) return a.kind_ < b.kind_ ? -1 : 1;
  switch (a.kind_) {
    case Kind::Nil: return 0;
    case Kind::Boolean:
    case Kind::Number: return CompareNumbers(a.number_, b.number_);
    case Kind::Text: return CompareFolded(a.text_, b.text_);
    case Kind::Object:
      if (a.object_.get() == b.object_.get()) return 0;
      // std::less orders unrelated pointers consistently, which the plain operator does not
      // promise.
      return std::less<const void*>()(a.object_.get(), b.object_.get()) ? -1 : 1;
  }
  return 0;
}

}  // namespace fw
