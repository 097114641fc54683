// marvist_import_demo: the workbench's start-up import without a window.
// Imports the default range (2010-11-01 00:00:00 GMT and 5000 seconds on)
// from the data system named by MARVIST_ORVEX_SERVER, shows the progress as
// the main window would, writes the log to the file given, and prints what
// the dataset holds.
#include <iostream>
#include <memory>
#include <string>

#include "app/dataset/pHDataset.h"
#include "app/datasystem/pHOrvexReader.h"
#include "app/services/AppServices.h"
#include "app/services/HeadlessMainWindow.h"
#include "framework/core/Date.h"
#include "framework/core/RuntimeException.h"

namespace {

// The main window's progress, printed as it changes.
class ConsoleMainWindow : public marvist::HeadlessMainWindow {
 public:
  // Calls the base version first, so the window's own handling of the text still takes place and
  // the console line is an addition to it.
  void SetProgressMessage(const std::string& text) override {
    HeadlessMainWindow::SetProgressMessage(text);
    std::cout << "  progress: " << text << "\n";
  }
  void SetProgressValue(int32_t value) override {
    HeadlessMainWindow::SetProgressValue(value);
    std::cout << "  progress bar: " << value << "\n";
  }
};

void PrintDataset(marvist::pHDataset& dataset) {
  std::cout << "Probes: " << dataset.GetNumProbes() << "\n";
  for (int32_t i = 0; i < dataset.GetNumProbes(); ++i) {
    // Probes and series are numbered from 0 up to the count minus one.
    auto probe = dataset.GetProbe(i);
    std::cout << "  " << probe->Name << ": " << probe->Calibrations.Count() << " calibration(s)\n";
  }
  std::cout << "Series: " << dataset.GetNumRecordAdapters() << "\n";
  for (int32_t i = 0; i < dataset.GetNumRecordAdapters(); ++i) {
    auto series = dataset.GetRecordAdapter(i);
    int32_t n = series->GetLength();
    std::cout << "  type " << static_cast<int>(series->GetType()) << "  " << n << " samples  "
              << series->GetLongName();
    // An empty series has no first or last sample to ask for, so only its heading is printed. With
    // a single sample n - 1 is 0, and both ends show that same sample.
    if (n > 0)
      std::cout << "  [" << series->GetDate(0)->SQLDateTime() << " " << series->GetValue(0) << " .. "
                << series->GetDate(n - 1)->SQLDateTime() << " " << series->GetValue(n - 1) << "]";
    std::cout << "\n";
  }
}

}  // namespace

// Exit status: 0 after an import that found data, 1 when nothing was found or the import raised a
// RuntimeException, 2 for a wrong number of arguments.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: marvist_import_demo LOGFILE   (server from MARVIST_ORVEX_SERVER)\n";
    return 2;
  }
  marvist::App().logFile = argv[1];
  // Set before MainWindow() is first used below, so that the progress goes to the console window.
  marvist::SetMainWindowFactory([] { return std::make_shared<ConsoleMainWindow>(); });

  auto start = fw::New<fw::Date>(2010, 11, 1, 0, 0, 0);
  // A date object of its own, because the next line changes it in place; sharing the object with
  // start would move both ends of the range. 00:00:00 plus 5000 seconds gives 01:23:20.
  auto end = fw::New<fw::Date>(2010, 11, 1, 0, 0, 0);
  end->SetTotalSeconds(start->TotalSeconds() + 5000);
  auto dataset = fw::New<marvist::pHDataset>();
  marvist::pHOrvexReader reader;
  // The reader is set up in two steps: the C++ object first, then Constructor(), which comes
  // before ReadData.
  reader.Constructor();
  try {
    marvist::MainWindow().resetProgress(true);
    bool found = reader.ReadData(dataset, start, end);
    marvist::MainWindow().resetProgress(false);
    // Finding no data is a normal return, not an exception, so it is reported on standard output,
    // while a failed import goes to standard error.
    if (!found) {
      std::cout << "No valid data found in Orvex for date range: " << start->SQLDateTime() << " to "
                << end->SQLDateTime() << "\n";
      return 1;
    }
  } catch (const fw::RuntimeException& e) {
    std::cerr << "import failed: " << e.Message << " (" << e.ErrorNumber << ")\n";
    return 1;
  }
  std::cout << "Orvex query " << start->SQLDateTime() << " to " << end->SQLDateTime() << "\n";
  PrintDataset(*dataset);
  return 0;
}
