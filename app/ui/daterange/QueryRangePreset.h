#pragma once
// How the query command hands the date-range dialog its range before showing
// it: English month names on both calendars, then each half's date object as
// the half's date, its field's text and its calendar's chosen date. The same
// objects are shared, so no DateChoosen is raised and the pop-ups stay.

#include "app/ui/daterange/winCalendar.h"

namespace marvist {

void PresetQueryRange(winCalendar& dialog, const fw::Ref<fw::Date>& start, const fw::Ref<fw::Date>& end);

}  // namespace marvist
