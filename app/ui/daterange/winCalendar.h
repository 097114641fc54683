#pragma once
// The modal dialog in which the user picks the start and the end of a
// data-system query. Each half has a month calendar, a year and a month
// pop-up that browse it, "<" and ">" that move the half's date by a month,
// and a date field that shows the date as SQL text and takes a typed one.
// The calendars' ChoosenDate are the dialog's result; OK and Cancel hide the
// dialog, and closing its window ends the application.
//
// Dates are shared, never copied: the half's date property, its calendar's
// ChoosenDate and the date the shell reads after OK are one object, which the
// month buttons change in place.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/daterange/Calendar.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "framework/core/Date.h"
#include "framework/gui/Label.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Separator.h"
#include "framework/gui/Window.h"

namespace marvist {

class winCalendar : public fw::Window {
 public:
  winCalendar();

  // The single instance, created on first use.
  static winCalendar& Instance();
  // Forgets the instance (tests start from a new one).
  static void ReleaseInstance();

  bool ControlsActive = false;
  fw::Ref<fw::Date> DateChoosenEnd;
  fw::Ref<fw::Date> DateChoosenStart;
  bool datesSelected = false;

  // The controls, in their creation order.
  Calendar* MyCalendarStart = nullptr;
  fw::PopupMenu* pomYearStart = nullptr;
  fw::PopupMenu* pomMonthStart = nullptr;
  fw::PushButton* pubPrevStart = nullptr;
  fw::PushButton* pubNextStart = nullptr;
  ValidatingTextField* vtfStartDate = nullptr;
  fw::Separator* Separator1 = nullptr;
  fw::Separator* Separator2 = nullptr;
  Calendar* MyCalendarEnd = nullptr;
  fw::PopupMenu* pomYearEnd = nullptr;
  fw::PopupMenu* pomMonthEnd = nullptr;
  fw::PushButton* pubPrevEnd = nullptr;
  fw::PushButton* pubNextEnd = nullptr;
  ValidatingTextField* vtfEndDate = nullptr;
  fw::Separator* Separator3 = nullptr;
  fw::Separator* Separator4 = nullptr;
  fw::PushButton* pbOk = nullptr;
  fw::PushButton* phCancel = nullptr;
  // The label array: 0 "Start Date", 1 "End Date", 2/5 "Year", 3/6 "Month", 4/7 "GMT".
  fw::Label* stt(int32_t index) const { return stt_.at(static_cast<size_t>(index)); }

 protected:
  void Layout();
  void CreateControls();
  void _CreateControls0();

  bool MyCalendarStart_DateChoosen() { return DateChoosen(start_); }
  void pomYearStart_Open() { YearPopupOpen(*pomYearStart); }
  void pomYearStart_Change() { PopupChange(start_); }
  void pomMonthStart_Change() { PopupChange(start_); }
  void pomMonthStart_Open() { MonthPopupOpen(*pomMonthStart); }
  void pubPrevStart_Action() { StepMonth(start_, -1); }
  void pubNextStart_Action() { StepMonth(start_, +1); }
  void vtfStartDate_Open() { DateFieldOpen(*vtfStartDate); }
  void vtfStartDate_GotFocus() { DateFieldGotFocus(*vtfStartDate); }
  bool vtfStartDate_KeyDown(const std::string& key) { return DateFieldKeyDown(start_, key); }
  void vtfStartDate_TextChange() { vtfStartDate->needsChecking = true; }
  bool MyCalendarEnd_DateChoosen() { return DateChoosen(end_); }
  void pomYearEnd_Open() { YearPopupOpen(*pomYearEnd); }
  void pomYearEnd_Change() { PopupChange(end_); }
  void pomMonthEnd_Change() { PopupChange(end_); }
  void pomMonthEnd_Open() { MonthPopupOpen(*pomMonthEnd); }
  void pubPrevEnd_Action() { StepMonth(end_, -1); }
  void pubNextEnd_Action() { StepMonth(end_, +1); }
  void vtfEndDate_Open() { DateFieldOpen(*vtfEndDate); }
  void vtfEndDate_GotFocus() { DateFieldGotFocus(*vtfEndDate); }
  bool vtfEndDate_KeyDown(const std::string& key) { return DateFieldKeyDown(end_, key); }
  void vtfEndDate_TextChange() { vtfEndDate->needsChecking = true; }
  void pbOk_Action();
  void phCancel_Action();
  void Event_Close() override;
  void Event_Open() override;

  std::vector<marvist::ValidatingControl*> ValidatingControl;

 private:
  // The controls and the date property of one half; the halves are twins.
  struct Half {
    Calendar** calendar;
    fw::PopupMenu** year;
    fw::PopupMenu** month;
    ValidatingTextField** field;
    fw::Ref<fw::Date>* date;
  };

  bool DateChoosen(const Half& half);
  void YearPopupOpen(fw::PopupMenu& popup);
  void MonthPopupOpen(fw::PopupMenu& popup);
  void PopupChange(const Half& half);
  void StepMonth(const Half& half, int32_t months);
  void DateFieldOpen(ValidatingTextField& field);
  void DateFieldGotFocus(ValidatingTextField& field);
  bool DateFieldKeyDown(const Half& half, const std::string& key);
  void BindHandlers();

  std::array<fw::Label*, 8> stt_{};
  Half start_{&MyCalendarStart, &pomYearStart, &pomMonthStart, &vtfStartDate, &DateChoosenStart};
  Half end_{&MyCalendarEnd, &pomYearEnd, &pomMonthEnd, &vtfEndDate, &DateChoosenEnd};
};

// The date that a date field's accepted text names, at GMT offset 0: the six
// numbers of the date-time that the date validator finds, built at once (a
// day the month lacks carries into the next month). Nil when the text holds
// no date-time.
fw::Ref<fw::Date> DateFromFieldText(const std::string& text);

}  // namespace marvist
