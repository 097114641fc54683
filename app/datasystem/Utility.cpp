#include "app/datasystem/Utility.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "framework/core/Numeric.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Text.h"

namespace marvist::Utility {

namespace {

// The first N pieces of a text split at every `delimiter`, as the
// framework's Split would give them, found in one pass over the text: a
// raw-data reply has a date text on every one of its lines. Asking for a
// piece that is not there raises fw::OutOfBoundsException.
template <int N>
class Pieces {
 public:
  Pieces(std::string_view text, char delimiter) {
    size_t start = 0;
    for (size_t i = 0; i < text.size() && found_ < N - 1; ++i) {
      if (text[i] != delimiter) continue;
      pieces_[found_++] = text.substr(start, i - start);
      start = i + 1;
    }
    // The last piece found ends at the next delimiter, if any.
    std::string_view rest = text.substr(start);
    pieces_[found_++] = rest.substr(0, rest.find(delimiter));
  }

  std::string_view operator[](int index) const {
    if (index >= found_) {
      throw fw::OutOfBoundsException("Index " + std::to_string(index) + " outside 0.." + std::to_string(found_ - 1));
    }
    return pieces_[index];
  }

 private:
  std::string_view pieces_[N];
  int found_ = 0;
};

// A component read as a number by `read` and made a 32-bit integer. The
// usual component, one to nine plain digits, is read directly: a raw-data
// reply has a date on every line. Anything else goes through `read`.
int32_t Whole(std::string_view text, double (*read)(std::string_view)) {
  if (text.empty() || text.size() > 9) return fw::ToInt32(read(text));
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return fw::ToInt32(read(text));
    value = value * 10 + (c - '0');
  }
  return value;
}

int32_t Field(std::string_view text) { return Whole(text, fw::Val); }

constexpr std::string_view kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Three bytes as one number, each with its 0x20 bit set: that makes an ASCII
// capital small and leaves a small letter as it is, and no other byte gives
// a letter. Equal keys of three letters are the same word in any case.
constexpr uint32_t FoldedKey(std::string_view three) {
  uint32_t key = 0;
  for (char c : three) key = key << 8 | (static_cast<unsigned char>(c) | 0x20u);
  return key;
}

constexpr auto kMonthKeys = [] {
  std::array<uint32_t, 12> keys{};
  for (size_t i = 0; i < keys.size(); ++i) keys[i] = FoldedKey(kMonthNames[i]);
  return keys;
}();

// The month of three letters in any case, 0 for none.
int32_t MonthOfThree(std::string_view name) {
  const uint32_t key = FoldedKey(name);
  for (size_t i = 0; i < kMonthKeys.size(); ++i) {
    if (key == kMonthKeys[i]) return static_cast<int32_t>(i + 1);
  }
  return 0;
}

// The month of an English abbreviation in any case; others raise
// fw::KeyNotFoundException, as a look-up in the month table does. Three
// bytes, as on every line of a raw-data reply, are compared at once.
int32_t Month(std::string_view name) {
  if (name.size() == 3) {
    if (const int32_t month = MonthOfThree(name)) return month;
  }
  for (int32_t i = 0; i < 12; ++i) {
    if (fw::TextEquals(name, kMonthNames[i])) return i + 1;
  }
  throw fw::KeyNotFoundException("Key not found: " + std::string(name));
}

struct Fields {
  int32_t year, month, day, hour, minute, second;
};

// The `count` digits at text[at], or -1 when one is no digit.
int32_t Digits(std::string_view text, size_t at, size_t count) {
  int32_t value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Reads the form of every line of a raw-data reply, "d Mon yyyy hh:mm:ss"
// (the day of one or two digits), alone or followed by a blank and anything,
// in one pass with no splitting. False for any other text: the general
// reading takes it, with its exceptions, and reads this form alike.
bool UsualOrvexFields(std::string_view text, Fields& f) {
  const size_t d = text.size() > 2 && text[1] == ' ' ? 1 : (text.size() > 2 && text[2] == ' ' ? 2 : 0);
  if (d == 0 || text.size() < d + 18 || (text.size() > d + 18 && text[d + 18] != ' ')) return false;
  if (text[d + 4] != ' ' || text[d + 9] != ' ' || text[d + 12] != ':' || text[d + 15] != ':') return false;
  f = {Digits(text, d + 5, 4), MonthOfThree(text.substr(d + 1, 3)), Digits(text, 0, d),
       Digits(text, d + 10, 2), Digits(text, d + 13, 2), Digits(text, d + 16, 2)};
  return f.year >= 0 && f.month > 0 && f.day >= 0 && f.hour >= 0 && f.minute >= 0 && f.second >= 0;
}

// Makes dates on the heap, one by one.
struct HeapDates {
  template <class... Args>
  fw::Ref<fw::Date> New(Args&&... args) {
    return fw::New<fw::Date>(std::forward<Args>(args)...);
  }
};

// Gives the TotalSeconds of the date it would make. A reply's lines follow
// each other seconds apart, so the start of the last day read is kept: the
// moment is then that start plus the clock time, as the date would count it,
// for clock fields of two digits on a day far from the calendar's ends.
struct DateSeconds {
  struct Day {
    int32_t year = 0, month = -1, day = 0;  // no month read is -1
    double start = 0;
  };
  Day& last;

  double New(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second, double offset) {
    const bool clock = hour >= 0 && hour < 100 && minute >= 0 && minute < 100 && second >= 0 && second < 100;
    if (!clock || offset != 0) return fw::Date(year, month, day, hour, minute, second, offset).TotalSeconds();
    if (year != last.year || month != last.month || day != last.day) {
      const double start = fw::Date(year, month, day).TotalSeconds();
      if (!(std::fabs(start) < 1e15)) return fw::Date(year, month, day, hour, minute, second, offset).TotalSeconds();
      last = {year, month, day, start};
    }
    return last.start + (hour * 3600 + minute * 60 + second);
  }
};

// The last text of the usual form read from the start of its day, kept so
// that the next lines of a reply, which as a rule differ from it in their
// seconds only, are read by comparing them with it: a text equal to it but
// in its two digits of seconds is the same minute's start plus those seconds,
// as the whole reading would give.
class SameMinute {
 public:
  // The seconds of such a text; false for any other.
  bool Seconds(std::string_view text, double& seconds) const {
    if (text.size() != size_ || size_ == 0) return false;
    const char tens = text[secondsAt_], ones = text[secondsAt_ + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return false;
    if (std::memcmp(text.data(), text_, secondsAt_) != 0 ||
        std::memcmp(text.data() + secondsAt_ + 2, text_ + secondsAt_ + 2, size_ - secondsAt_ - 2) != 0) {
      return false;
    }
    seconds = dayStart_ + (minuteSeconds_ + (tens - '0') * 10 + (ones - '0'));
    return true;
  }
  // Keeps the text, read in the usual form as f, when its seconds were
  // counted from the start of its day, `last`.
  void Note(std::string_view text, const Fields& f, const DateSeconds::Day& last) {
    size_ = 0;
    if (text.size() > sizeof text_ || last.year != f.year || last.month != f.month || last.day != f.day) return;
    std::memcpy(text_, text.data(), text.size());
    size_ = text.size();
    secondsAt_ = (text[1] == ' ' ? 1 : 2) + 16;
    dayStart_ = last.start;
    minuteSeconds_ = f.hour * 3600 + f.minute * 60;
  }

 private:
  char text_[48] = {};
  size_t size_ = 0;  // 0: none kept
  size_t secondsAt_ = 0;
  double dayStart_ = 0;
  int32_t minuteSeconds_ = 0;
};

// The date of the given day and an "hours:minutes:seconds" piece, at GMT.
template <class Maker = HeapDates>
auto DateAt(int32_t year, int32_t month, int32_t day, std::string_view time, Maker&& maker = {}) {
  const Pieces<3> clock(time, ':');
  int32_t hour = Field(clock[0]), minute = Field(clock[1]), second = Field(clock[2]);
  return maker.New(year, month, day, hour, minute, second, 0.0);
}

template <class Maker>
auto OrvexDateTime(std::string_view text, Maker&& maker) {
  if (Fields f; UsualOrvexFields(text, f)) return maker.New(f.year, f.month, f.day, f.hour, f.minute, f.second, 0.0);
  const Pieces<4> pieces(text, ' ');
  int32_t year = Whole(pieces[2], fw::CDbl);
  int32_t day = Whole(pieces[0], fw::CDbl);
  int32_t month = Month(pieces[1]);
  return DateAt(year, month, day, pieces[3], maker);
}

// "year-month-day" and "hours:minutes:seconds".
fw::Ref<fw::Date> DateOfDateAndTime(std::string_view datePart, std::string_view timePart) {
  const Pieces<3> ymd(datePart, '-');
  int32_t year = Field(ymd[0]), month = Field(ymd[1]);
  int32_t day = Field(ymd[2]);
  return DateAt(year, month, day, timePart);
}

}  // namespace

fw::Ref<fw::Date> CreateDateFromGMT8601String(std::string_view text) {
  std::string commas = fw::ReplaceAll(fw::ReplaceAll(text, "T", ","), "Z", ",");
  const Pieces<2> pieces(commas, ',');
  return DateOfDateAndTime(pieces[0], pieces[1]);
}

fw::Ref<fw::Date> CreateDateFromOrvexDateTime(std::string_view text) { return OrvexDateTime(text, HeapDates()); }

double OrvexDateTimeSeconds(std::string_view text) {
  thread_local DateSeconds::Day last;
  thread_local SameMinute minute;
  double seconds = 0;
  if (minute.Seconds(text, seconds)) return seconds;
  if (Fields f; UsualOrvexFields(text, f)) {
    seconds = DateSeconds{last}.New(f.year, f.month, f.day, f.hour, f.minute, f.second, 0.0);
    minute.Note(text, f, last);
    return seconds;
  }
  return OrvexDateTime(text, DateSeconds{last});
}

fw::Ref<fw::Date> CreateDateFromSQLDateTime(std::string_view text) {
  std::string commas = fw::ReplaceAll(text, " ", ",");
  const Pieces<2> pieces(commas, ',');
  return DateOfDateAndTime(pieces[0], pieces[1]);
}

std::string CreateGMT8601StringFromDate(const fw::Date& date) {
  return fw::ReplaceAll(date.SQLDateTime(), " ", "T") + "Z";
}

}  // namespace marvist::Utility
