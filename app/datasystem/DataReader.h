#pragma once

#include <cstdint>
#include <string>

#include "app/datasystem/Data.h"
#include "app/datasystem/RecordDescription.h"
#include "app/datasystem/SocketReader.h"
#include "framework/core/Array.h"
#include "framework/core/Date.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"

namespace marvist {

namespace RawDataParser {
class AsciiRecordReader;
}

// Fetches the raw records of one instrument for a date range and makes one
// fetched series per record variable: text records ("ascii" buffer style)
// are cut into values by the record pattern; every other record is asked for
// as hexadecimal text and kept whole in the first series.
class DataReader : public SocketReader {
 public:
  virtual fw::Ref<fw::Date> ConvertSQLDateStringToZtDate(const std::string& text);
  // A range longer than one day sets the reader's time-out to 10 seconds per
  // day for this and every later request of the reader. Shows "Waiting for
  // <server> up to <n> seconds ..." in the main window's progress label
  // before the request.
  virtual fw::Array<fw::Ref<Data>> GetDataByDeviceId(int32_t deviceId, const fw::Ref<RecordDescription>& description,
                                                     const fw::Ref<fw::Date>& startDate,
                                                     const fw::Ref<fw::Date>& endDate);

 private:
  fw::Array<fw::Ref<Data>> GetDataAscii(const std::string& url, int32_t deviceId, RecordDescription& description);
  fw::Array<fw::Ref<Data>> GetDataBin(const std::string& url, int32_t deviceId, RecordDescription& description);
  // The checks before the request, then the request with its progress text;
  // `reader`, when given, reads the text records while they arrive.
  std::string RequestRecords(const std::string& url, RecordDescription& description, bool hex,
                             RawDataParser::AsciiRecordReader* reader = nullptr);

  // Declared for the device's metadata; no query reads or fills it.
  fw::Array<fw::Ref<fw::Dictionary>> Device;
};

}  // namespace marvist
