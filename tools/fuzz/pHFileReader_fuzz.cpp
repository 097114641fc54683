// libFuzzer harness for the logger-file import: any bytes as a logger file.
// The import may end with a framework run-time error (its documented way of
// refusing a file); anything else, a crash or a sanitizer report is a finding.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/dataset/pHFileReader.h"
#include "app/dataset/phDataSetDouble.h"
#include "framework/core/MsgBox.h"

namespace {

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
    return true;
  }();
  (void)quiet;
  const std::string& path = InputPath();
  const int fd = std::stoi(path.substr(path.rfind('/') + 1));
  if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) __builtin_trap();

  fw::Ref<pHDataset> ds = fw::New<pHDataset>();
  try {
    pHFileReader reader(fw::New<fw::FolderItem>(path), ds);
    phDataSetDouble arrays;
    arrays.initialize(ds);
    for (int32_t i = 0; i < ds->GetNumRecordAdapters(); ++i) {
      const fw::Ref<pHRecordAdapter> series = ds->GetRecordAdapter(i);
      for (int32_t j = 0; j < series->GetLength(); ++j) (void)series->GetDate(j)->SQLDateTime();
    }
    for (int32_t i = 0; i < ds->GetNumProbes(); ++i) (void)ds->GetProbe(i)->Spline1DCalc(0);
  } catch (const fw::RuntimeException&) {
    // A refused file: nil series past the header, short calibration lines.
  }
  return 0;
}
