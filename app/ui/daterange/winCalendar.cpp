/*
 * Builds the date-range dialog and runs both of its halves with one set of routines. The
 * constructor lays out the window, creates the controls and binds their events; the bound handlers
 * pass a Half, a pop-up or a field to the shared code. Choosing a day fills the half's date, field
 * and pop-ups, while the pop-ups, month buttons and typed text work the other way and move the
 * calendar. ControlsActive gates the pop-ups: it is false until Event_Open and again while
 * DateChoosen adjusts them, so changes made by code do not browse the calendar.
 */
#include "app/ui/daterange/winCalendar.h"

#include "app/ui/daterange/DateValidator.h"
#include "framework/core/Numeric.h"
#include "framework/core/Text.h"
#include "framework/gui/Application.h"
#include "framework/regex/RegEx.h"

namespace marvist {

namespace {

// Hands out the owning pointer by reference, so that Instance can fill it and ReleaseInstance can
// empty it. As a function-local static it starts out empty on the first call.
std::unique_ptr<winCalendar>& TheInstance() {
  static std::unique_ptr<winCalendar> instance;
  return instance;
}

constexpr fw::Color kFocusTint = fw::RGB(0xEBCBCB);
constexpr fw::Color kAccepted = fw::RGB(0xFFFFFF);
constexpr double kTextSize = 12;

// Sub-expressions of DateValidator::kPattern that hold the month, day, hour,
// minute and second; the year is the match's first four characters.
constexpr int32_t kMonthGroup = 2, kDayGroup = 6, kHourGroup = 11, kMinuteGroup = 14, kSecondGroup = 15;

}  // namespace

fw::Ref<fw::Date> DateFromFieldText(const std::string& text) {
  fw::RegEx re;
  re.SearchPattern = DateValidator::kPattern;
  fw::Ref<fw::RegExMatch> match;
  try {
    match = re.Search(text);
  } catch (const fw::RegExException&) {
    // A failed search counts as "no date", the same answer as text without a match, so callers
    // need just one null test.
    return nullptr;
  }
  if (!match) return nullptr;
  auto number = [&](int32_t group) { return fw::ToInt32(fw::Val(match->SubExpressionString(group))); };
  // The year is cut from the whole match, the rest comes from the groups. A match starting with
  // "2024" whose groups hold "03", "05", "06", "07" and "08" gives Date(2024, 3, 5, 6, 7, 8, 0.0).
  return fw::New<fw::Date>(fw::ToInt32(fw::Val(fw::Left(match->SubExpressionString(0), 4))), number(kMonthGroup),
                           number(kDayGroup), number(kHourGroup), number(kMinuteGroup), number(kSecondGroup), 0.0);
}

winCalendar& winCalendar::Instance() {
  if (!TheInstance()) TheInstance() = std::make_unique<winCalendar>();
  return *TheInstance();
}

// Destroys the window, so references from Instance and control pointers taken from it dangle
// afterwards. The next Instance call builds a fresh dialog with no dates chosen.
void winCalendar::ReleaseInstance() { TheInstance().reset(); }

winCalendar::winCalendar() {
  Layout();
  CreateControls();
  // Comes last, when the controls exist and CreateControls has already bound their handlers.
  FinishCreation();
}

void winCalendar::Layout() {
  SetTitle("Select date range for Orvex query");
  SetFrame(/*resizeable=*/false, /*closeButton=*/true, /*minimizeButton=*/false, /*maximizeButton=*/false);
  // The right half's separators end exactly at this width: 427 + 320 and 425 + 322 both give 747.
  SetSize(747, 287);
}

void winCalendar::CreateControls() { _CreateControls0(); }

void winCalendar::_CreateControls0() {
  auto calendar = [this](const std::string& name, int32_t left, int32_t tabIndex) {
    Calendar* c = Add<Calendar>(name, -1);
    c->SetBounds(left, 35, 106, 121);
    c->TabIndex = tabIndex;
    // Stored black and opaque; the calendar's own Open replaces all of them.
    c->ColorBack = c->ColorBackSelected = c->ColorBackTitles = c->ColorBackWE = c->ColorLine = fw::Color{};
    c->ColorTextOtherMonth = c->ColorTextThisMonth = c->ColorTextTitles = c->ColorTextToday = fw::Color{};
    return c;
  };
  auto label = [this](int32_t index, int32_t left, int32_t top, int32_t width, const std::string& text,
                      int32_t tabIndex) {
    fw::Label* l = Add<fw::Label>("stt", index);
    l->SetBounds(left, top, width, 20);
    l->SetText(text);
    l->TabIndex = tabIndex;
    l->SetTextStyle("System", kTextSize);
    // The index is both the control-array index and the slot in stt_. It must stay within 0 to 7,
    // because this subscript is unchecked, unlike the at() in the stt accessor.
    stt_[static_cast<size_t>(index)] = l;
    return l;
  };
  auto popup = [this](const std::string& name, int32_t left, int32_t top, int32_t tabIndex) {
    fw::PopupMenu* p = Add<fw::PopupMenu>(name, -1);
    p->SetBounds(left, top, 63, 20);
    p->TabIndex = tabIndex;
    p->SetTextStyle("System", kTextSize);
    return p;
  };
  auto button = [this](const std::string& name, int32_t left, int32_t top, int32_t width,
                        const std::string& caption, int32_t tabIndex, double textSize) {
    fw::PushButton* b = Add<fw::PushButton>(name, -1);
    b->SetBounds(left, top, width, 20);
    b->SetCaption(caption);
    b->TabIndex = tabIndex;
    b->SetTextStyle("System", textSize);
    return b;
  };
  auto field = [this](const std::string& name, int32_t left, int32_t tabIndex) {
    ValidatingTextField* f = Add<ValidatingTextField>(name, -1);
    f->SetBounds(left, 213, 189, 22);
    // Set before BindHandlers runs, so this placeholder does not reach the TextChange handler.
    f->SetText("00-00-0000");
    f->SetCueText("00-00-0000");
    f->SetBackColor(kAccepted);
    f->TabIndex = tabIndex;
    f->SetTextStyle("System", kTextSize);
    return f;
  };
  auto separator = [this](const std::string& name, int32_t left, int32_t top, int32_t width, int32_t height,
                          int32_t tabIndex) {
    fw::Separator* s = Add<fw::Separator>(name, -1);
    s->SetBounds(left, top, width, height);
    s->TabIndex = tabIndex;
    return s;
  };

  MyCalendarStart = calendar("MyCalendarStart", 60, 0);
  label(2, 184, 35, 46, "Year", 5);
  label(3, 184, 67, 46, "Month", 6);
  pomYearStart = popup("pomYearStart", 230, 35, 7);
  pomMonthStart = popup("pomMonthStart", 230, 67, 8);
  pubPrevStart = button("pubPrevStart", 60, 168, 29, "<", 29, kTextSize);
  pubNextStart = button("pubNextStart", 134, 168, 29, ">", 30, kTextSize);
  vtfStartDate = field("vtfStartDate", 83, 31);
  fw::Label* startLabel = label(0, 18, 213, 68, "Start Date", 32);
  startLabel->SetTextStyle("System", kTextSize, /*bold=*/true);
  startLabel->SetTransparent(true);
  Separator1 = separator("Separator1", 20, 200, 377, 1, 35);
  Separator2 = separator("Separator2", 18, 245, 379, 4, 36);
  label(4, 284, 214, 36, "GMT", 40);
  // The end half repeats the start half shifted right by 407: the calendar goes from 60 to 467,
  // the field from 83 to 490. Move a control in one half and its twin needs the same change. The
  // separators are the exception in width, 57 narrower here.
  MyCalendarEnd = calendar("MyCalendarEnd", 467, 41);
  label(5, 591, 35, 46, "Year", 42);
  label(6, 591, 67, 46, "Month", 43);
  pomYearEnd = popup("pomYearEnd", 637, 35, 44);
  pomMonthEnd = popup("pomMonthEnd", 637, 67, 45);
  pubPrevEnd = button("pubPrevEnd", 467, 168, 29, "<", 46, kTextSize);
  pubNextEnd = button("pubNextEnd", 541, 168, 29, ">", 47, kTextSize);
  vtfEndDate = field("vtfEndDate", 490, 48);
  fw::Label* endLabel = label(1, 425, 213, 68, "End Date", 49);
  endLabel->SetTextStyle("System", kTextSize, /*bold=*/true);
  endLabel->SetTransparent(true);
  Separator3 = separator("Separator3", 427, 200, 320, 1, 50);
  Separator4 = separator("Separator4", 425, 245, 322, 4, 51);
  label(7, 691, 214, 36, "GMT", 52);
  pbOk = button("pbOk", 647, 255, 80, "OK", 53, 0);
  phCancel = button("phCancel", 557, 255, 80, "Cancel", 54, 0);

  // Must follow the last assignment above, since binding dereferences the control pointers.
  BindHandlers();
}

void winCalendar::BindHandlers() {
  MyCalendarStart->DateChoosen = [this] { return MyCalendarStart_DateChoosen(); };
  pomYearStart->Open = [this] { pomYearStart_Open(); };
  pomYearStart->Change = [this] { pomYearStart_Change(); };
  pomMonthStart->Change = [this] { pomMonthStart_Change(); };
  pomMonthStart->Open = [this] { pomMonthStart_Open(); };
  pubPrevStart->Action = [this] { pubPrevStart_Action(); };
  pubNextStart->Action = [this] { pubNextStart_Action(); };
  vtfStartDate->Open = [this] { vtfStartDate_Open(); };
  vtfStartDate->GotFocus = [this] { vtfStartDate_GotFocus(); };
  vtfStartDate->KeyDown = [this](const std::string& key) { return vtfStartDate_KeyDown(key); };
  vtfStartDate->TextChange = [this] { vtfStartDate_TextChange(); };
  MyCalendarEnd->DateChoosen = [this] { return MyCalendarEnd_DateChoosen(); };
  pomYearEnd->Open = [this] { pomYearEnd_Open(); };
  pomYearEnd->Change = [this] { pomYearEnd_Change(); };
  pomMonthEnd->Change = [this] { pomMonthEnd_Change(); };
  pomMonthEnd->Open = [this] { pomMonthEnd_Open(); };
  pubPrevEnd->Action = [this] { pubPrevEnd_Action(); };
  pubNextEnd->Action = [this] { pubNextEnd_Action(); };
  vtfEndDate->Open = [this] { vtfEndDate_Open(); };
  vtfEndDate->GotFocus = [this] { vtfEndDate_GotFocus(); };
  vtfEndDate->KeyDown = [this](const std::string& key) { return vtfEndDate_KeyDown(key); };
  vtfEndDate->TextChange = [this] { vtfEndDate_TextChange(); };
  pbOk->Action = [this] { pbOk_Action(); };
  phCancel->Action = [this] { phCancel_Action(); };
}

// Takes over the day picked in the calendar. ChoosenDate must be set before the event is raised,
// because it is dereferenced without a test.
bool winCalendar::DateChoosen(const Half& half) {
  Calendar& calendar = **half.calendar;
  *half.date = calendar.ChoosenDate;
  // The year and month pop-ups are adjusted one after the other. With the gate open, a Change
  // raised in between would make PopupChange show the new year with the old month.
  ControlsActive = false;
  const fw::Ref<fw::Date>& chosen = calendar.ChoosenDate;
  (*half.field)->SetText(chosen->SQLDateTime());
  // Selects the row whose text equals the number; rows and search text both come from fw::Str, so
  // they compare equal. A row already selected is not set again, and a year outside the listed
  // range leaves the pop-up as it was.
  auto follow = [](fw::PopupMenu& popup, int32_t value) {
    const std::string text = fw::Str(value);
    for (int32_t i = 0; i < popup.ListCount(); ++i) {
      if (popup.List(i) == text && i != popup.ListIndex()) popup.SetListIndex(i);
    }
  };
  follow(**half.year, chosen->Year());
  follow(**half.month, chosen->Month());
  ControlsActive = true;
  return true;
}

// Appends 21 rows, ten years either side of the current one, and so expects an empty pop-up. In
// 2024 the rows run from 2014 to 2034, and index 10 is 2024.
void winCalendar::YearPopupOpen(fw::PopupMenu& popup) {
  const fw::Date now;
  for (int32_t year = now.Year() - 10; year <= now.Year() + 10; ++year) popup.AddRow(fw::Str(year));
  popup.SetListIndex(10);
}

void winCalendar::MonthPopupOpen(fw::PopupMenu& popup) {
  for (int32_t month = 1; month <= 12; ++month) popup.AddRow(fw::Str(month));
  // Rows count from 0 and months from 1, so March, month 3, is row 2.
  popup.SetListIndex(fw::Date().Month() - 1);
}

// Serves both pop-ups of a half: it reads the two texts afresh, so it need not know which one
// changed. It changes neither the half's date nor its field itself; browsing is not choosing.
void winCalendar::PopupChange(const Half& half) {
  if (!ControlsActive) return;
  fw::PopupMenu& year = **half.year;
  fw::PopupMenu& month = **half.month;
  // The other pop-up must have a text; the changed one's empty text gives 0,
  // which ShowMonth ignores.
  if (year.Text().empty() || month.Text().empty()) return;
  (*half.calendar)->ShowMonth(fw::ToInt32(fw::Val(year.Text())), fw::ToInt32(fw::Val(month.Text())));
}

// Does nothing while the half has no date, which DateChoosen supplies. The pop-ups are not
// adjusted here.
void winCalendar::StepMonth(const Half& half, int32_t months) {
  const fw::Ref<fw::Date> date = *half.date;
  if (!date) return;
  // Edits the shared date object, so the calendar's ChoosenDate moves too when it is the same
  // object. January with -1 passes 0 and December with +1 passes 13, so this relies on SetMonth
  // taking months outside 1 to 12.
  date->SetMonth(date->Month() + months);
  (*half.calendar)->ShowDate(date, true);
  (*half.field)->SetText(date->SQLDateTime());
}

// Meant to run once per field: a repeat would add a second validator and list the field twice. The
// list holds plain pointers and does not own the fields.
void winCalendar::DateFieldOpen(ValidatingTextField& field) {
  fw::Ref<TextValidator> validator = fw::New<DateValidator>();
  validator->SetErrorMessage("Invalid date/time field");
  field.AddValidator(validator);
  ValidatingControl.push_back(&field);
}

// The tint stays until DateFieldKeyDown accepts the text and puts kAccepted back.
void winCalendar::DateFieldGotFocus(ValidatingTextField& field) {
  field.SetBackColor(kFocusTint);
  field.needsChecking = true;
}

// Reacts to Enter and Tab. Invalid text keeps the tint and leaves the calendar alone. The result
// is false on every path, so it says nothing about whether the text was accepted.
bool winCalendar::DateFieldKeyDown(const Half& half, const std::string& key) {
  if (key != "\r" && key != "\t") return false;
  ValidatingTextField& field = **half.field;
  if (!field.IsValid()) return false;
  field.SetBackColor(kAccepted);
  // A null date, from text without a match, skips the calendar. The half's date is not assigned
  // here; DateChoosen does that.
  if (fw::Ref<fw::Date> typed = DateFromFieldText(field.Text())) (*half.calendar)->ShowDate(typed, false);
  return false;
}

void winCalendar::pbOk_Action() {
  // Set before Hide, so that code which continues once the dialog is hidden reads the right
  // answer.
  datesSelected = true;
  Hide();
}

void winCalendar::phCancel_Action() {
  // Clears just the flag. Dates already chosen stay in the properties, so a reader must test
  // datesSelected first.
  datesSelected = false;
  Hide();
}

// Since closing quits, OK and Cancel use Hide, which also keeps the instance and its dates
// readable.
void winCalendar::Event_Close() { fw::Quit(0); }

void winCalendar::Event_Open() { ControlsActive = true; }

}  // namespace marvist
