/*
 * Fills the dialog with a starting range; both dates must be non-null, and the dialog's fields and
 * calendars must already exist.
 */
#include "app/ui/daterange/QueryRangePreset.h"

namespace marvist {

void PresetQueryRange(winCalendar& dialog, const fw::Ref<fw::Date>& start, const fw::Ref<fw::Date>& end) {
  dialog.MyCalendarStart->SetLanguage("E");
  dialog.MyCalendarEnd->SetLanguage("E");
  dialog.DateChoosenStart = start;
  dialog.DateChoosenEnd = end;
  dialog.vtfStartDate->SetText(start->SQLDateTime());
  dialog.vtfEndDate->SetText(end->SQLDateTime());
  // Assigning the member directly draws no selection by itself.
  dialog.MyCalendarStart->ChoosenDate = start;
  dialog.MyCalendarEnd->ChoosenDate = end;
}

}  // namespace marvist
