// libFuzzer harness for the logger-file import: any bytes as a logger file.
// Damaged lines are reported and skipped, so the import should come to the
// end of every input with series of equal lengths; only a failed read may end
// it with a framework error. Any other exception, a crash, series of other
// lengths or a sanitizer report is a finding.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/dataset/pHFileReader.h"
#include "app/dataset/phDataSetDouble.h"
#include "app/services/AppServices.h"
#include "framework/core/MsgBox.h"
#include "framework/core/RuntimeException.h"

namespace {

// The import's messages go to the log: not to the user's log file here.
struct SilentApp : marvist::AppServices {
  void WriteLog(const std::string&) override {}
};

// The input goes to an in-memory file that the import opens by path.
const std::string& InputPath() {
  static const std::string path = [] {
    const int fd = memfd_create("logger", 0);
    if (fd < 0) __builtin_trap();
    return "/proc/self/fd/" + std::to_string(fd);
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    fw::SetMsgBoxHandler([](const std::string&) {});
    marvist::SetApp(std::make_shared<SilentApp>());
    return true;
  }();
  (void)quiet;
  const std::string& path = InputPath();
  const int fd = std::stoi(path.substr(path.rfind('/') + 1));
  if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) __builtin_trap();

  fw::Ref<marvist::pHDataset> ds = fw::New<marvist::pHDataset>();
  try {
    marvist::pHFileReader reader(fw::New<fw::FolderItem>(path), ds);
    marvist::phDataSetDouble arrays;
    arrays.initialize(ds);
    for (int32_t i = 0; i < ds->GetNumRecordAdapters(); ++i) {
      const fw::Ref<marvist::pHRecordAdapter> series = ds->GetRecordAdapter(i);
      // Every stored line gives each series its value: lengths that part are a finding.
      if (series->GetLength() != ds->GetRecordAdapter(0)->GetLength()) __builtin_trap();
      for (int32_t j = 0; j < series->GetLength(); ++j) (void)series->GetDate(j)->SQLDateTime();
    }
    for (int32_t i = 0; i < ds->GetNumProbes(); ++i) (void)ds->GetProbe(i)->Spline1DCalc(0);
  } catch (const fw::IOException&) {
    // A read that failed.
  }
  return 0;
}
