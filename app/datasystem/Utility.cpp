#include "app/datasystem/Utility.h"

#include "framework/core/Array.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Numeric.h"
#include "framework/core/Text.h"

namespace marvist::Utility {

namespace {

int32_t Field(std::string_view text) { return fw::ToInt32(fw::Val(text)); }

const fw::Dictionary& MonthTable() {
  static const fw::Dictionary table = [] {
    fw::Dictionary t;
    const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i) t.SetValue(names[i], i + 1);
    return t;
  }();
  return table;
}

// The date of "year-month-day" and "hours:minutes:seconds" pieces, at GMT.
fw::Ref<fw::Date> DateOfPieces(int32_t year, int32_t month, int32_t day, const std::string& time) {
  fw::Array<std::string> hms = fw::Split(time, ":");
  return fw::New<fw::Date>(year, month, day, Field(hms[0]), Field(hms[1]), Field(hms[2]), 0.0);
}

fw::Ref<fw::Date> DateOfDateAndTime(const std::string& datePart, const std::string& timePart) {
  fw::Array<std::string> ymd = fw::Split(datePart, "-");
  int32_t year = Field(ymd[0]), month = Field(ymd[1]), day = Field(ymd[2]);
  return DateOfPieces(year, month, day, timePart);
}

}  // namespace

fw::Ref<fw::Date> CreateDateFromGMT8601String(std::string_view text) {
  std::string commas = fw::ReplaceAll(fw::ReplaceAll(text, "T", ","), "Z", ",");
  fw::Array<std::string> pieces = fw::Split(commas, ",");
  return DateOfDateAndTime(pieces[0], pieces[1]);
}

fw::Ref<fw::Date> CreateDateFromOrvexDateTime(std::string_view text) {
  fw::Array<std::string> pieces = fw::Split(text, " ");
  int32_t year = fw::ToInt32(fw::CDbl(pieces[2]));
  int32_t day = fw::ToInt32(fw::CDbl(pieces[0]));
  int32_t month = MonthTable().Value(pieces[1]).IntegerValue();
  return DateOfPieces(year, month, day, pieces[3]);
}

fw::Ref<fw::Date> CreateDateFromSQLDateTime(std::string_view text) {
  fw::Array<std::string> pieces = fw::Split(fw::ReplaceAll(text, " ", ","), ",");
  return DateOfDateAndTime(pieces[0], pieces[1]);
}

std::string CreateGMT8601StringFromDate(const fw::Date& date) {
  return fw::ReplaceAll(date.SQLDateTime(), " ", "T") + "Z";
}

}  // namespace marvist::Utility
