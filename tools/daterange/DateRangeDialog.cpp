// Shows the date-range dialog of Orvex › Query on its own, with the query
// command's presets (2010-10-14 00:00:00 to 00:16:40 GMT), and prints what the
// dialog hands back:
//   marvist_daterange                      the dialog, modal, until OK or Cancel
//   marvist_daterange --screenshot F.png   paints it, writes a picture, ends
//   --now SECONDS                          takes that moment (since 1970, GMT)
//                                          as now, for a picture that does not
//                                          change with the day it is taken
// Closing the dialog's window ends the program (exit code 0), as in the workbench.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/ui/daterange/QueryRangePreset.h"
#include "app/ui/daterange/winCalendar.h"
#include "framework/core/Clock.h"
#include "framework/core/Date.h"
#include "framework/gui/Application.h"
#include "framework/gui/Picture.h"
#include "framework/gui/TestDriver.h"

namespace {

// Seconds since 1970 of a moment from 1970 to 2100.
bool ReadMoment(const char* text, double& seconds) {
  char* end = nullptr;
  seconds = std::strtod(text, &end);
  return end != text && *end == '\0' && seconds >= 0 && seconds < 4102444800.0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenshot;
  std::unique_ptr<fw::ScopedClock> fixedNow;
  for (int i = 1; i < argc; ++i) {
    double now = 0;
    if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
      screenshot = argv[++i];
    } else if (std::strcmp(argv[i], "--now") == 0 && i + 1 < argc && ReadMoment(argv[i + 1], now)) {
      fixedNow = std::make_unique<fw::ScopedClock>(now);
      ++i;
    } else {
      std::fprintf(stderr, "usage: %s [--now seconds-since-1970] [--screenshot file.png]\n", argv[0]);
      return 2;
    }
  }
  fw::EnsureApplication();

  auto start = fw::New<fw::Date>();
  start->SetGMTOffset(0);
  start->SetHour(0);
  start->SetMinute(0);
  start->SetSecond(0);
  start->SetYear(2010);
  start->SetMonth(10);
  start->SetDay(14);
  auto end = fw::New<fw::Date>();
  end->SetGMTOffset(0);
  end->SetTotalSeconds(start->TotalSeconds() + 1000);

  marvist::winCalendar& dialog = marvist::winCalendar::Instance();
  marvist::PresetQueryRange(dialog, start, end);

  if (!screenshot.empty()) {
    fw::test::ShowAndActivate(dialog);
    fw::test::ProcessEvents(100);
    const bool saved = fw::test::Grab(dialog)->SavePNG(screenshot);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", screenshot.c_str());
    marvist::winCalendar::ReleaseInstance();
    return saved ? 0 : 1;
  }

  dialog.ShowModal();
  if (fw::QuitRequested()) {
    std::printf("closed\n");
    return fw::ExitCode();
  }
  if (dialog.datesSelected) {
    std::printf("OK %s to %s GMT\n", dialog.MyCalendarStart->ChoosenDate->SQLDateTime().c_str(),
                dialog.MyCalendarEnd->ChoosenDate->SQLDateTime().c_str());
  } else {
    std::printf("Cancel\n");
  }
  marvist::winCalendar::ReleaseInstance();
  return 0;
}
