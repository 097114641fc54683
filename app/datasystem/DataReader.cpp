/*
 * Builds the raw-data request for a device and date range, sends it through the inherited Request
 * and turns the reply into series. GetDataByDeviceId settles the time-out and picks the text or
 * hexadecimal route by buffer style; both routes pass through RequestRecords, which refuses a
 * description without variables. Text is parsed while it arrives, so its series exist before the
 * request, whereas hexadecimal text is parsed once it is complete.
 */
#include "app/datasystem/DataReader.h"

#include "app/datasystem/DataSystemFault.h"
#include "app/datasystem/RawDataParser.h"
#include "app/datasystem/ReplyBounds.h"
#include "app/datasystem/Utility.h"
#include "app/services/AppServices.h"
#include "app/services/MainWindowServices.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Numeric.h"
#include "framework/core/Text.h"

namespace marvist {

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kTimeoutSecondsPerDay = 10;

// A reply cut inside its last line loses that line; the log says so, since
// the request itself succeeded. A log that cannot be written loses the note,
// not the import.
void LogRawData(int32_t deviceId, const std::string& what) {
  try {
    App().WriteLog("Raw data of device " + std::to_string(deviceId) + ": " + what);
  } catch (const fw::NilObjectException&) {
  }
}

}  // namespace

fw::Ref<fw::Date> DataReader::ConvertSQLDateStringToZtDate(const std::string& text) {
  return Utility::CreateDateFromSQLDateTime(text);
}

// The description and both dates are dereferenced here, so none of them may be nil.
fw::Array<fw::Ref<Data>> DataReader::GetDataByDeviceId(int32_t deviceId, const fw::Ref<RecordDescription>& description,
                                                       const fw::Ref<fw::Date>& startDate,
                                                       const fw::Ref<fw::Date>& endDate) {
  std::string url = "http://" + Server + "/servlet/GetOriginalDataServlet?" + "deviceID=" + std::to_string(deviceId) +
                    "&startDateTime=" + Utility::CreateGMT8601StringFromDate(*startDate) +
                    "&endDateTime=" + Utility::CreateGMT8601StringFromDate(*endDate) + "&vor=1" +
                    "&responseType=text&delimiter=|";
  double span = endDate->TotalSeconds() - startDate->TotalSeconds();
  // Three days span 259200 seconds and give 30; a range of exactly one day, a shorter one or one
  // that ends before it starts leaves Timeout as it was.
  if (span > kSecondsPerDay) Timeout = fw::ToInt32(span * kTimeoutSecondsPerDay / kSecondsPerDay);
  if (fw::TextEquals(description->GetBufferStyle(), "ascii")) return GetDataAscii(url, deviceId, *description);
  return GetDataBin(url + "&convertTo=hex", deviceId, *description);
}

std::string DataReader::RequestRecords(const std::string& url, RecordDescription& description, bool hex,
                                       RawDataParser::AsciiRecordReader* reader) {
  // Tested before anything is sent, so a description with no variables costs no request.
  if (description.GetRecordVariables().Count() == 0) {
    DataSystemFault::Raise(DataSystemFault::PARSERFAULT, "No record variables to populate data into");
  }
  RequestOptions options;
  options.maxReplyBytes = ReplyBounds::RawReplyBytes();
  options.resetBeforeNetworkCheck = hex;
  // Server and Timeout are read through `this` when the callback runs, so the text shows the
  // time-out already set for this range.
  options.beforeGet = [this] {
    MainWindow().SetProgressMessage("Waiting for " + Server + " up to " + std::to_string(Timeout) + " seconds ...");
  };
  // A reply of millions of lines is read while the rest of it is still coming.
  if (reader != nullptr) {
    // The lambda keeps only the pointer: the reader has to outlive the Request call, as the local
    // one in GetDataAscii does.
    options.whileReceiving = [reader](std::string_view body, size_t announced) { reader->ReadArrived(body, announced); };
  }
  return Request(url, options);
}

fw::Array<fw::Ref<Data>> DataReader::GetDataAscii(const std::string& url, int32_t deviceId,
                                                  RecordDescription& description) {
  fw::Array<fw::Ref<Data>> series = RawDataParser::NewSeries(description);
  RawDataParser::AsciiRecordReader records(deviceId, description, series);
  std::string reply = RequestRecords(url, description, false, &records);
  // Finish takes over the whole reply, so `reply` must not be used after this; true means the text
  // stopped inside a line.
  if (records.Finish(std::move(reply))) {
    LogRawData(deviceId, "the reply ends inside a line; that last line was dropped");
  }
  // Records the pattern does not take would otherwise vanish without a word.
  if (records.Unmatched() > 0) {
    const int64_t count = records.Unmatched();
    LogRawData(deviceId, std::to_string(count) + (count == 1 ? " record matches" : " records match") +
                             " no record expression; left out");
  }
  NResults = 1;
  return series;
}

fw::Array<fw::Ref<Data>> DataReader::GetDataBin(const std::string& url, int32_t deviceId,
                                                RecordDescription& description) {
  std::string reply = RequestRecords(url, description, true);
  fw::Array<fw::Ref<Data>> series = RawDataParser::NewSeries(description);
  RawDataParser::ReadHexRecords(std::move(reply), deviceId, series);
  // Reached only when nothing was raised; it stays 1 whatever the number of series or records.
  NResults = 1;
  return series;
}

}  // namespace marvist
