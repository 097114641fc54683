// The ADCP import of pHOrvexReader: every record is a hex-encoded PD0
// ensemble, decoded into the first depth cell's velocities of beams 1 to 3.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "app/datasystem/DecimalText.h"
#include "app/datasystem/WorkhorsePacketParser.h"
#include "app/datasystem/pHOrvexReader.h"
#include "app/services/AppServices.h"
#include "app/services/MainWindowServices.h"
#include "framework/core/MsgBox.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"

namespace marvist {

namespace {

// The value of each hexadecimal digit; -1 for any other character.
constexpr auto kHexDigits = [] {
  std::array<int8_t, 256> digits{};
  digits.fill(-1);
  for (int c = '0'; c <= '9'; ++c) digits[static_cast<size_t>(c)] = static_cast<int8_t>(c - '0');
  for (int c = 'a'; c <= 'f'; ++c) digits[static_cast<size_t>(c)] = static_cast<int8_t>(c - 'a' + 10);
  for (int c = 'A'; c <= 'F'; ++c) digits[static_cast<size_t>(c)] = static_cast<int8_t>(c - 'A' + 10);
  return digits;
}();

int HexDigit(char c) { return kHexDigits[static_cast<unsigned char>(c)]; }

// Pairs of hexadecimal digits to bytes, into `bytes` (its room is kept from
// record to record). Other characters (the line feed that ends every stored
// record) are passed over; an odd last digit is dropped.
void DecodeHex(std::string_view text, ADCP::PD0DataStructure::Bytes& bytes) {
  bytes.resize(text.size() / 2);
  size_t count = 0, i = 0;
  // A record is pairs of digits up to its line feed: 32 digits at a time,
  // checked and converted without a branch per digit, so that the compiler
  // can take them in vector registers.
  const auto* digits = reinterpret_cast<const unsigned char*>(text.data());
  for (constexpr size_t kRun = 32; i + kRun <= text.size(); i += kRun, count += kRun / 2) {
    unsigned char others = 0;
    for (size_t k = 0; k < kRun; ++k) {
      const unsigned char c = digits[i + k];
      const unsigned char noDigit = static_cast<unsigned char>(c - '0') > 9;
      const unsigned char noLetter = static_cast<unsigned char>((c | 0x20) - 'a') > 5;
      others |= noDigit & noLetter;
    }
    if (others) break;
    // Into a run of its own first: bytes written straight to `bytes` might
    // overlap the text for all the compiler knows.
    std::uint8_t run[kRun / 2];
    for (size_t k = 0; k < kRun / 2; ++k) {
      // A digit's low four bits, plus 9 for a letter (bit 6).
      const unsigned char high = digits[i + 2 * k], low = digits[i + 2 * k + 1];
      run[k] = static_cast<std::uint8_t>((((high & 0xf) + 9 * (high >> 6)) << 4) + (low & 0xf) + 9 * (low >> 6));
    }
    std::memcpy(bytes.data() + count, run, sizeof run);
  }
  // Then two at a time while so.
  for (; i + 1 < text.size(); i += 2) {
    const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if ((high | low) < 0) break;
    bytes[count++] = static_cast<std::uint8_t>(high * 16 + low);
  }
  int high = -1;
  for (; i < text.size(); ++i) {
    const int digit = HexDigit(text[i]);
    if (digit < 0) continue;
    if (high < 0) {
      high = digit;
    } else {
      bytes[count++] = static_cast<std::uint8_t>(high * 16 + digit);
      high = -1;
    }
  }
  bytes.resize(count);
}

// A series of velocities dated as the records are: it shares their dates,
// as it would share their date objects.
fw::Ref<Data> VelocitySeries(const char* name, const Data& records) {
  fw::Ref<RecordVariable> variable = fw::New<RecordVariable>();
  variable->SetDescription(name);
  variable->SetLongName(name);
  fw::Ref<Data> series = fw::New<Data>(variable);
  series->ShareDates(records);
  return series;
}

}  // namespace

void pHOrvexReader::AddADCP(fw::Ref<pHDataset>& dataset, int32_t deviceId,
                            const fw::Ref<fw::Date>& start, const fw::Ref<fw::Date>& end) {
  try {
    const fw::Array<fw::Ref<DataProducer>> producers = GetDataProducers(deviceId);
    if (producers.Ubound() <= 0) return;
    // Unlike the other instruments, a missing container or description is an
    // error (index past the end) and is logged.
    const fw::Ref<DataContainer> container =
        GetDataContainersByProducerId(Low32(producers[0]->GetId()))[0];
    const fw::Ref<RecordDescription> description =
        GetRecordDescriptionByContainerId(Low32(container->GetId()))[0];
    AttachDescription(container, description);
    const fw::Array<fw::Ref<Data>> data = GetDataByDeviceId(deviceId, description, start, end);
    ADCP::WorkhorsePacketParser parser;
    if (data.Count() < 1) return;
    const fw::Ref<Data> records = data[0];

    const fw::Ref<Data> series[] = {VelocitySeries("ADCP Velocity X", *records),
                                    VelocitySeries("ADCP Velocity Y", *records),
                                    VelocitySeries("ADCP Velocity Z", *records)};
    const std::string count = fw::Str(records->GetNumSamples());
    const std::string id = fw::Str(deviceId);
    App().WriteLog("Getting" + count + " records" + " for ADCP VOR-ID" + id);
    MainWindow().SetProgressMessage("Getting" + count + " records for ADCP  VOR-ID" + id);
    TestAbort();
    std::string scratch;
    ADCP::PD0DataStructure::Bytes bytes;
    for (int32_t i = 0; i < records->GetNumSamples(); ++i) {
      TestAbort();
      DecodeHex(records->GetValueView(i, scratch), bytes);
      const ADCP::Data sample = parser.parseFields(bytes);
      // "-0.0###", kept as numbers: most of a day's velocities are only ever drawn.
      series[0]->AddDecimalsAtSharedDate(sample.x, DecimalText::UpToFourDecimals);
      series[1]->AddDecimalsAtSharedDate(sample.y, DecimalText::UpToFourDecimals);
      series[2]->AddDecimalsAtSharedDate(sample.z, DecimalText::UpToFourDecimals);
      fw::YieldToNextThread();
    }
    // Added only once every record is decoded: a failure part-way adds nothing.
    static const pHRecordAdapter::Type kTypes[] = {pHRecordAdapter::Type::AdcpVelocityX,
                                                   pHRecordAdapter::Type::AdcpVelocityY,
                                                   pHRecordAdapter::Type::AdcpVelocityZ};
    for (int i = 0; i < 3; ++i) {
      if (series[i]->GetNumSamples() > 0) {
        dataset->AddRecordAdapter(fw::New<pHRecordAdapter>(series[i], kTypes[i]));
      }
    }
  } catch (const fw::RuntimeException& e) {
    App().WriteLog("Error getting data for Probe " + fw::Str(deviceId) + e.Message);
    if (e.ErrorNumber == kUserAbortNumber) throw;
  }
}

void pHOrvexReader::AddVelocimeter(fw::Ref<pHDataset>& /*dataset*/, int32_t deviceId,
                                   const fw::Ref<fw::Date>& start, const fw::Ref<fw::Date>& end) {
  try {
    const fw::Array<fw::Ref<DataProducer>> producers = GetDataProducers(deviceId);
    if (producers.Ubound() <= 0) return;
    const fw::Array<fw::Ref<DataContainer>> containers =
        GetDataContainersByProducerId(Low32(producers[0]->GetId()));
    if (containers.Ubound() <= 0) return;
    const fw::Ref<RecordDescription> description =
        GetRecordDescriptionByContainerId(Low32(containers[0]->GetId()))[0];
    AttachDescription(containers[0], description);
    const fw::Array<fw::Ref<Data>> data = GetDataByDeviceId(deviceId, description, start, end);
    if (data.Ubound() > 0 && bAbort) throw fw::RuntimeException(kUserAbortNumber, "Aborted");
  } catch (const fw::RuntimeException& e) {
    fw::MsgBox(e.Message + " Error No.: " + fw::Str(e.ErrorNumber));
  }
}

}  // namespace marvist
