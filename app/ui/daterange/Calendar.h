#pragma once
// A month calendar drawn on a canvas: a grid of 7 columns by 8 rows of equal
// cells holding the month's name and year, the weekday letters and six week
// rows, Monday to Sunday, with the last days of the month before and the
// first days of the month after. The day in ChoosenDate is shown selected;
// pressing a day selects it and raises DateChoosen. Month names and weekday
// letters in English ("E"), Dutch ("N") and French ("F").
//
// Use: 1. the window creates it and its Open fixes the cell size from the
//      control's size (and trims the size to whole cells);
//      2. the owner sets ChoosenDate and SetLanguage, or calls ShowMonth or
//      ShowDate; every drawing lands at once on the canvas's surface.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/Date.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Color.h"

namespace marvist {

class Calendar : public fw::Canvas {
 public:
  Calendar();

  bool BackTitlesTransparant = false;
  bool BackTransparant = false;
  bool BackWETransparant = false;
  bool LinesTransparant = false;
  fw::Ref<fw::Date> ChoosenDate;
  fw::Color ColorBack, ColorBackSelected, ColorBackTitles, ColorBackWE, ColorLine;
  fw::Color ColorTextOtherMonth, ColorTextThisMonth, ColorTextTitles, ColorTextToday;

  // Sets the language and redraws the two title rows.
  void SetLanguage(const std::string& language);
  // Shows the date's month when another is shown, selects the date and, when
  // raise is true, raises DateChoosen.
  void ShowDate(const fw::Ref<fw::Date>& date, bool raise);
  // Shows the month and selects ChoosenDate when it is among its cells.
  void ShowMonth(int32_t year, int32_t month);

  // Raised after a press on a day and by ShowDate when asked; true tells the
  // calendar that the owner has dealt with the new choice.
  std::function<bool()> DateChoosen;

 protected:
  // Background codes of a cell; a selected cell carries its code + kSelected.
  enum : int32_t { kCleared = 0, kBack = 1, kWeekend = 2, kSelected = 10 };
  // Text-colour codes of a cell.
  enum : int32_t { kThisMonth = 0, kOtherMonth = 1, kToday = 2 };
  static constexpr int32_t kCells = 42;

  void Event_Open() override;
  bool Event_MouseDown(int32_t x, int32_t y) override;
  void PaintHandler();

  virtual std::string f_MonthName(int32_t month, const std::string& language) const;
  virtual bool sub_SelectDay(const fw::Ref<fw::Date>& date);
  virtual void sub_ShowBackMonth(int32_t year, int32_t month);
  virtual void sub_ShowBackTitles();
  virtual void sub_TextInSquareCenter(fw::Graphics& g, const std::string& text, int32_t column, int32_t row);
  virtual void sub_TextInSquareLeft(fw::Graphics& g, const std::string& text, int32_t row);
  virtual void sub_TextInSquareRight(fw::Graphics& g, const std::string& text, int32_t row);

  std::array<int32_t, kCells> ArrayBack{};
  std::array<std::string, kCells> ArrayDates{};
  std::array<int32_t, kCells> ArrayNumbers{};
  std::array<int32_t, kCells> ArrayTextColor{};
  std::string Language;
  int32_t MonthToShow = 0;
  int32_t UnitH = 0;
  int32_t UnitV = 0;
  int32_t YearToShow = 0;

 private:
  friend struct CalendarProbe;  // tests read the shown month and the cells

  // The baseline of a text centred in a row, as all three placements use it.
  int32_t Baseline(fw::Graphics& g, const std::string& text, int32_t row) const;
  void PaintInterior(fw::Graphics& g, int32_t cell, fw::Color color);
  void ClearInterior(fw::Graphics& g, int32_t cell);
  void DrawCellNumber(fw::Graphics& g, int32_t cell);
  fw::Color TextColorOf(int32_t code) const;
};

}  // namespace marvist
