// marvist_logger_dump: reads each logger file named on the command line as
// File › Open does (a new dataset, one reader) and writes all that came of
// it as one JSON object a line: the message boxes, the log lines, the
// dataset's version, start and flags, the probes, and every series with its
// kind, name, value texts, dates, numbers and chart times. Two builds that
// read a file alike write the same bytes; a test compares the values and
// messages with an independent reader's.
//
//   marvist_logger_dump FILE...
//
// The moment of every import is 2011-01-01 12:34:56 GMT, so that lines
// dated before a start-date line date alike in every run.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/dataset/pHDataset.h"
#include "app/dataset/pHFileReader.h"
#include "app/services/AppServices.h"
#include "framework/core/Array.h"
#include "framework/core/Clock.h"
#include "framework/core/FolderItem.h"
#include "framework/core/MsgBox.h"

namespace {

// The text as a JSON string: bytes from 0x80 on pass as they are (the
// reader's texts are UTF-8 or bytes the caller decodes leniently).
std::string Json(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return Json(text);
}

template <class T, class Write>
std::string List(const std::vector<T>& items, Write write) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i > 0 ? "," : "") + write(items[i]);
  return out + "]";
}

struct Log : marvist::AppServices {
  void WriteLog(const std::string& message) override { lines.push_back(message); }
  std::vector<std::string> lines;
};

std::string Series(marvist::pHRecordAdapter& series) {
  const int32_t n = series.GetLength();
  std::vector<std::string> values, dates;
  for (int32_t i = 0; i < n; ++i) {
    values.push_back(series.GetValue(i));
    dates.push_back(series.GetDate(i)->SQLDateTime());
  }
  fw::Array<double> numbers, chartTimes;
  series.GetDoubleValue(numbers);
  series.GetDoubleDate(chartTimes);
  return "{\"name\":" + Json(series.GetLongName()) + ",\"type\":" + std::to_string(static_cast<int>(series.GetType())) +
         ",\"values\":" + List(values, Json) + ",\"dates\":" + List(dates, Json) +
         ",\"numbers\":" + List(numbers.Items(), Number) + ",\"chartTimes\":" + List(chartTimes.Items(), Number) + "}";
}

std::string Probe(marvist::pHProbe& probe) {
  std::string out = "{\"name\":" + Json(probe.Name) + ",\"serial\":" + Json(probe.SerialNumber) + ",\"calibrations\":[";
  for (int32_t k = 0; k < probe.Calibrations.Count(); ++k) {
    const auto c = probe.GetCalibration(k);
    out += (k > 0 ? "," : "") + List(std::vector<std::string>{Number(c->Slope), Number(c->Offset),
                                                              Number(c->Correction),
                                                              Json(c->CalibrationDate->SQLDateTime())},
                                     [](const std::string& item) { return item; });
  }
  return out + "]}";
}

void Dump(const std::string& path) {
  std::vector<std::string> boxes;
  const fw::MsgBoxHandler previous = fw::SetMsgBoxHandler([&boxes](const std::string& text) { boxes.push_back(text); });
  const auto log = std::make_shared<Log>();
  marvist::SetApp(log);
  const fw::Ref<marvist::pHDataset> ds = fw::New<marvist::pHDataset>();
  std::string failure;
  try {
    marvist::pHFileReader reader(fw::New<fw::FolderItem>(path), ds);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  marvist::SetApp(nullptr);
  fw::SetMsgBoxHandler(previous);
  std::vector<std::string> series, probes;
  for (int32_t i = 0; i < ds->GetNumRecordAdapters(); ++i) series.push_back(Series(*ds->GetRecordAdapter(i)));
  for (int32_t i = 0; i < ds->GetNumProbes(); ++i) probes.push_back(Probe(*ds->GetProbe(i)));
  auto same = [](const std::string& item) { return item; };
  std::printf("{\"file\":%s,\"failure\":%s,\"boxes\":%s,\"log\":%s,\"version\":%s,\"start\":%s,\"flags\":[%d,%d,%d],"
              "\"probes\":%s,\"series\":%s}\n",
              Json(path).c_str(), Json(failure).c_str(), List(boxes, Json).c_str(), List(log->lines, Json).c_str(),
              Json(ds->Version).c_str(), Json(ds->StartDate ? ds->StartDate->SQLDateTime() : "").c_str(),
              ds->DateInitialized, ds->HeaderInitialized, ds->DatasetInitialized, List(probes, same).c_str(),
              List(series, same).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const fw::ScopedClock clock(1293885296.0);
  for (int i = 1; i < argc; ++i) Dump(argv[i]);
  return 0;
}
