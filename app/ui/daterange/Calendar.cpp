/*
 * Draws one month as a grid of 42 day cells and turns a mouse press into a chosen date. Opening
 * the control fixes the cell size, language and colours that later drawing depends on. Showing a
 * month fills the Array members cell by cell; selecting, hit testing and repainting a single cell
 * then read those arrays instead of laying out the month again. ChoosenDate carries a time of day
 * as well as a day, and within this code only a successful selection replaces it.
 */
#include "app/ui/daterange/Calendar.h"

#include "framework/core/Numeric.h"
#include "framework/core/Text.h"

namespace marvist {

namespace {

const char* const kMonthsE[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
const char* const kMonthsN[] = {"JANUARI", "FEBRUARI", "MAART",     "APRIL",   "MEI",      "JUNI",
                                "JULI",    "AUGUSTUS", "SEPTEMBER", "OKTOBER", "NOVEMBER", "DECEMBER"};
const char* const kMonthsF[] = {"JANVIER", "FEVRIER", "MARS",      "AVRIL",   "MAI",      "JUIN",
                                "JUILLET", "AOUT",    "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DECEMBRE"};

const char* const kDaysE[] = {"M", "T", "W", "T", "F", "S", "S"};
const char* const kDaysN[] = {"M", "D", "W", "D", "V", "Z", "Z"};
const char* const kDaysF[] = {"L", "M", "M", "J", "V", "S", "D"};

// Cells run from 0 to 41, rows and columns from 1; rows 1 and 2 hold the titles. Cell 23 gives 23
// / 7 + 3 = row 6 and 23 % 7 + 1 = column 3.
int32_t RowOf(int32_t cell) { return cell / 7 + 3; }
int32_t ColumnOf(int32_t cell) { return cell % 7 + 1; }

}  // namespace

Calendar::Calendar() {
  SetTabStop(false);
  // The calendar's colours (black day numbers, light grey weekday row and
  // weekend columns) assume a light page: cleared cells show white, not a dark
  // desktop palette's window behind them.
  SetBackdrop(fw::RGB(255, 255, 255));
  Paint = [this](fw::Graphics&) { PaintHandler(); };
}

// Any language other than "N" or "F" falls back to English. The range check keeps month - 1 inside
// the twelve-entry tables.
std::string Calendar::f_MonthName(int32_t month, const std::string& language) const {
  if (month < 1 || month > 12) return "";
  const char* const* names = kMonthsE;
  if (fw::TextEquals(language, "N")) names = kMonthsN;
  if (fw::TextEquals(language, "F")) names = kMonthsF;
  return names[month - 1];
}

void Calendar::Event_Open() {
  // One pixel is held back for the closing border line: a width of 150 gives 149 / 7, floored to
  // 21, and the control shrinks to 7 * 21 + 1 = 148.
  UnitH = fw::ToInt32(fw::Floor((Width() - 1) / 7.0));
  UnitV = fw::ToInt32(fw::Floor((Height() - 1) / 8.0));
  SetSize(7 * UnitH + 1, 8 * UnitV + 1);
  // Opening overwrites the language, so SetLanguage has a lasting effect only when called
  // afterwards.
  Language.assign(1, 'N');  // (assign: GCC 12 warns falsely on a literal here)
  const fw::Date now;
  YearToShow = now.Year();
  MonthToShow = now.Month();
  BackTitlesTransparant = false;
  BackTransparant = true;
  BackWETransparant = false;
  LinesTransparant = true;
  ColorBack = fw::RGB(250, 250, 0);
  ColorBackSelected = fw::RGB(0, 191, 0);
  ColorBackTitles = fw::RGB(201, 201, 201);
  ColorBackWE = fw::RGB(239, 239, 214);
  ColorLine = fw::RGB(100, 100, 100);
  ColorTextOtherMonth = fw::RGB(180, 180, 180);
  ColorTextThisMonth = fw::RGB(0, 0, 0);
  ColorTextTitles = fw::RGB(0, 0, 255);
  ColorTextToday = fw::RGB(255, 0, 0);
  fw::Graphics& g = Graphics();
  g.TextSize = UnitV - 6;
  g.ForeColor = ColorLine;
  g.PenWidth = 1;
  g.PenHeight = 1;
}

void Calendar::SetLanguage(const std::string& language) {
  Language = language;
  sub_ShowBackTitles();
}

void Calendar::ShowMonth(int32_t year, int32_t month) {
  if (year == 0 || month == 0) return;
  MonthToShow = month;
  YearToShow = year;
  sub_ShowBackMonth(year, month);
  if (!ChoosenDate) return;
  // Compares by short date text, the form in which the cells are stored, so the time of day plays
  // no part here.
  const std::string shortDate = ChoosenDate->ShortDate();
  for (const std::string& cellDate : ArrayDates) {
    if (cellDate == shortDate) {
      sub_SelectDay(ChoosenDate);
      return;
    }
  }
}

void Calendar::ShowDate(const fw::Ref<fw::Date>& date, bool raise) {
  if (!date) {
    ShowMonth(YearToShow, MonthToShow);
    return;
  }
  // A full redraw is needed only when the month changes. Choosing a grey day of the month before
  // or after therefore switches the calendar to that month.
  if (date->Month() != MonthToShow || date->Year() != YearToShow) ShowMonth(date->Year(), date->Month());
  sub_SelectDay(date);
  if (raise && DateChoosen) DateChoosen();
}

void Calendar::PaintHandler() {
  ShowMonth(YearToShow, MonthToShow);
  // ShowMonth has already reselected a chosen date lying among its cells; this call also covers
  // one in another month, by switching to that month.
  if (ChoosenDate) ShowDate(ChoosenDate, false);
}

bool Calendar::Event_MouseDown(int32_t x, int32_t y) {
  if (UnitH <= 0 || UnitV <= 0) return false;
  const int32_t column = fw::ToInt32(fw::Floor(static_cast<double>(x) / UnitH)) + 1;
  const int32_t row = fw::ToInt32(fw::Floor(static_cast<double>(y) / UnitV)) + 1;
  if (row == 1 || row == 2) return false;
  // The outer border lines (x = 7 UnitH, y = 8 UnitV) and anything outside the
  // grid name no day of the shown month: ignored like the title rows. Without
  // a chosen date there is no time of day to give the pressed day.
  if (row < 3 || row > 8 || column < 1 || column > 7 || !ChoosenDate) return false;
  // Inverse of RowOf and ColumnOf. With 20-pixel cells, a press at x = 50, y = 105 is column 3,
  // row 6, hence cell 3 * 7 + 2 = 23.
  const int32_t cell = (row - 3) * 7 + column - 1;
  const fw::Ref<fw::Date> day = fw::ParseDate(ArrayDates[cell]);
  if (!day) return false;
  const fw::Ref<fw::Date> chosen = ChoosenDate;
  // The cell text holds only a day, so the time and GMT offset come from the previously chosen
  // date.
  auto pressed = fw::New<fw::Date>(day->Year(), day->Month(), day->Day(), chosen->Hour(), chosen->Minute(),
                                   chosen->Second(), chosen->GMTOffset());
  ShowDate(pressed, false);
  const bool handled = DateChoosen ? DateChoosen() : false;
  // The selection is already made when the owner is called. If the owner does not report it as
  // handled, the calendar shows whatever ChoosenDate holds by then.
  if (!handled) ShowDate(ChoosenDate, false);
  return true;
}

// Finds the cell first and repaints afterwards, so a date that matches no cell returns false with
// the old selection, the drawing and ChoosenDate unchanged.
bool Calendar::sub_SelectDay(const fw::Ref<fw::Date>& date) {
  if (!date) return false;
  int32_t found = -1;
  for (int32_t i = 0; i < kCells && found < 0; ++i) {
    const fw::Ref<fw::Date> parsed = fw::ParseDate(ArrayDates[i]);
    if (!parsed) continue;
    // Gives the cell's day the time of the wanted date, so that equal TotalSeconds means the same
    // day rather than failing on the hour.
    const fw::Date candidate(parsed->Year(), parsed->Month(), parsed->Day(), date->Hour(), date->Minute(),
                             date->Second(), parsed->GMTOffset());
    if (candidate.TotalSeconds() == date->TotalSeconds()) found = i;
  }
  if (found < 0) return false;
  fw::Graphics& g = Graphics();
  for (int32_t i = 0; i < kCells; ++i) {
    // Takes the old selection off before the new one is added. A selected weekend cell goes from
    // 12 back to 2 and regains its weekend colour; selecting the same cell twice also ends at one
    // kSelected, not two.
    if (ArrayBack[i] < kSelected) continue;
    ArrayBack[i] -= kSelected;
    if (ArrayBack[i] == kBack) {
      PaintInterior(g, i, ColorBack);
    } else if (ArrayBack[i] == kWeekend) {
      PaintInterior(g, i, ColorBackWE);
    } else {
      ClearInterior(g, i);
    }
    // Painting the background wiped out the number, so it has to be drawn again on top.
    DrawCellNumber(g, i);
  }
  PaintInterior(g, found, ColorBackSelected);
  ArrayBack[found] += kSelected;
  DrawCellNumber(g, found);
  ChoosenDate = date;
  return true;
}

// Redraws everything in layers: backgrounds, then lines, then day numbers. The cell codes are
// rewritten without kSelected, so the selection is lost and the caller must restore it.
void Calendar::sub_ShowBackMonth(int32_t year, int32_t month) {
  if (year == 0 || month == 0) return;
  fw::Graphics& g = Graphics();
  g.ClearRect(0, 0, g.Width(), g.Height());
  sub_ShowBackTitles();

  g.PenWidth = 0;
  g.PenHeight = 0;
  if (!BackTransparant) {
    g.ForeColor = ColorBack;
    g.FillRect(0, 2 * UnitV, 7 * UnitH, 6 * UnitV);
  }
  if (!BackWETransparant) {
    // Reaches past the bottom edge on purpose: the last pixel row under the
    // weekend columns is filled too.
    g.ForeColor = ColorBackWE;
    g.FillRect(5 * UnitH, 2 * UnitV, 2 * UnitH, 8 * UnitV);
  }
  g.ForeColor = ColorLine;
  g.PenWidth = 1;
  g.PenHeight = 1;
  if (!LinesTransparant) {
    g.DrawLine(0, 0, 0, 8 * UnitV);
    g.DrawLine(7 * UnitH, 0, 7 * UnitH, 8 * UnitV);
    for (int32_t i = 0; i <= 8; ++i) g.DrawLine(0, i * UnitV, 7 * UnitH, i * UnitV);
    for (int32_t i = 1; i <= 6; ++i) g.DrawLine(i * UnitH, UnitV, i * UnitH, 8 * UnitV);
  }

  // The Monday on or before the 1st. The day is set first, so that no other
  // field carries while the month and the year change.
  fw::Date first;
  first.SetDay(1);
  first.SetMonth(month);
  first.SetYear(year);
  // DayOfWeek counts Sunday as 1; k counts Monday as 1 and Sunday as 7. If the 1st is a Wednesday,
  // k is 3 and the day becomes 1 + 1 - 3 = -1, which carries back to the Monday two days earlier.
  int32_t k = first.DayOfWeek() - 1;
  if (first.DayOfWeek() == 1) k = 7;
  auto date = fw::New<fw::Date>(first);
  date->SetDay(date->Day() + 1 - k);

  const fw::Date today;
  const std::string todayText = today.ShortDate();
  for (int32_t i = 0; i < kCells; ++i) {
    ArrayDates[i] = date->ShortDate();
    ArrayNumbers[i] = date->Day();
    // Continues from the date as its stored text reads back, the same reading that selection and
    // mouse presses use later.
    if (fw::Ref<fw::Date> parsed = fw::ParseDate(ArrayDates[i])) date = parsed;
    ArrayTextColor[i] = date->Month() == month ? kThisMonth : kOtherMonth;
    // Comes after the month test, so today keeps its own colour even among the days of a
    // neighbouring month.
    if (todayText == date->ShortDate()) ArrayTextColor[i] = kToday;
    g.ForeColor = TextColorOf(ArrayTextColor[i]);
    sub_TextInSquareCenter(g, fw::Str(date->Day()), ColumnOf(i), RowOf(i));
    const int32_t weekday = date->DayOfWeek();
    if ((weekday == 1 || weekday == 7) && !BackWETransparant) {
      ArrayBack[i] = kWeekend;
    } else {
      // Records what lies under the number, so that deselecting knows whether to clear the cell or
      // fill it.
      ArrayBack[i] = BackTransparant ? kCleared : kBack;
    }
    date->SetDay(date->Day() + 1);
  }
}

void Calendar::sub_ShowBackTitles() {
  // Year and month are zero until the control opens, and nothing is drawn before then.
  if (YearToShow == 0 || MonthToShow == 0) return;
  fw::Graphics& g = Graphics();
  g.PenWidth = 0;
  g.PenHeight = 0;
  if (BackTransparant) {
    g.ClearRect(0, 0, 7 * UnitH, UnitV);
  } else {
    g.ForeColor = ColorBack;
    g.FillRect(0, 0, 7 * UnitH, UnitV);
  }
  if (BackTitlesTransparant) {
    g.ClearRect(0, UnitV, 7 * UnitH, UnitV);
  } else {
    g.ForeColor = ColorBackTitles;
    g.FillRect(0, UnitV, 7 * UnitH, UnitV);
  }
  g.ForeColor = ColorTextTitles;
  g.Bold = true;
  g.TextSize = UnitV - 5;
  sub_TextInSquareLeft(g, f_MonthName(MonthToShow, Language), 1);
  sub_TextInSquareRight(g, fw::Str(YearToShow), 1);
  g.Bold = false;
  // The day numbers rely on this smaller size too, since their own drawing sets only the colour.
  g.TextSize = UnitV - 6;
  g.ForeColor = ColorTextTitles;
  const char* const* letters = kDaysE;
  if (fw::TextEquals(Language, "N")) letters = kDaysN;
  if (fw::TextEquals(Language, "F")) letters = kDaysF;
  for (int32_t column = 1; column <= 7; ++column) sub_TextInSquareCenter(g, letters[column - 1], column, 2);
}

// Takes two thirds of the measured height as the height of the letters. With UnitV 20 and a
// measured 15, h is 10 and row 3 gives 40 + 10 + 5 = 55.
int32_t Calendar::Baseline(fw::Graphics& g, const std::string& text, int32_t row) const {
  const int32_t h = fw::ToInt32(2 * g.StringHeight(text, 100) / 3);
  return fw::ToInt32((row - 1) * UnitV + h + fw::Round((UnitV - h) / 2.0));
}

void Calendar::sub_TextInSquareCenter(fw::Graphics& g, const std::string& text, int32_t column, int32_t row) {
  const int32_t w = fw::ToInt32(g.StringWidth(text));
  // With UnitH 20, a text 8 wide in column 2 starts at 20 + 10 - 4 = 26.
  const int32_t x = fw::ToInt32((column - 1) * UnitH + fw::Round(UnitH / 2.0) - fw::Round(w / 2.0));
  g.DrawString(text, x, Baseline(g, text, row), 0);
}

void Calendar::sub_TextInSquareLeft(fw::Graphics& g, const std::string& text, int32_t row) {
  g.DrawString(text, 4, Baseline(g, text, row), 0);
}

void Calendar::sub_TextInSquareRight(fw::Graphics& g, const std::string& text, int32_t row) {
  const int32_t w = fw::ToInt32(g.StringWidth(text));
  g.DrawString(text, 7 * UnitH - w - 4, Baseline(g, text, row), 0);
}

// Leaves the grid lines intact: with 20-pixel cells, column 3 fills x from 41 to 59, between the
// lines at 40 and 60.
void Calendar::PaintInterior(fw::Graphics& g, int32_t cell, fw::Color color) {
  g.ForeColor = color;
  g.FillRect((ColumnOf(cell) - 1) * UnitH + 1, (RowOf(cell) - 1) * UnitV + 1, UnitH - 1, UnitV - 1);
}

void Calendar::ClearInterior(fw::Graphics& g, int32_t cell) {
  g.ClearRect((ColumnOf(cell) - 1) * UnitH + 1, (RowOf(cell) - 1) * UnitV + 1, UnitH - 1, UnitV - 1);
}

void Calendar::DrawCellNumber(fw::Graphics& g, int32_t cell) {
  g.ForeColor = TextColorOf(ArrayTextColor[cell]);
  sub_TextInSquareCenter(g, fw::Str(ArrayNumbers[cell]), ColumnOf(cell), RowOf(cell));
}

fw::Color Calendar::TextColorOf(int32_t code) const {
  if (code == kToday) return ColorTextToday;
  if (code == kOtherMonth) return ColorTextOtherMonth;
  return ColorTextThisMonth;
}

}  // namespace marvist
