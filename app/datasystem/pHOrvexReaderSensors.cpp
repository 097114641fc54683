// The pH-sensor import of pHOrvexReader: four series averaged onto the first
// CTD's temperature times, and a probe with the calibrations of the sensor's
// service metadata.
#include <algorithm>

#include "app/datasystem/SensorResampling.h"
#include "app/datasystem/pHOrvexReader.h"
#include "app/services/AppServices.h"
#include "app/services/MainWindowServices.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"

namespace marvist {

namespace {

// Four numbers with a point, digits optional on either side, each optionally
// after one comma, blank or tab.
const char* const kSensorRegExp =
    "[, \\t]?([0-9]*\\.[0-9]*)[, \\t]?([0-9]*\\.[0-9]*)[, \\t]?([0-9]*\\.[0-9]*)[, \\t]?([0-9]*\\.[0-9]*)";

constexpr int kSensorSeries = 4;
constexpr int kTemperatureSeries = 2;  // kelvin

// The series averaged onto the grid's times, over the same record variable.
fw::Ref<Data> AverageOntoGrid(const Data& series, pHRecordAdapter& grid, double offset,
                              const std::function<void()>& step) {
  std::vector<double> gridSeconds(static_cast<size_t>(std::max(grid.GetLength(), 0)));
  grid.GetTotalSeconds(0, static_cast<int32_t>(gridSeconds.size()), gridSeconds.data());
  std::vector<SensorResampling::Sample> samples;
  for (int32_t k = 0; k < series.GetNumSamples(); ++k) {
    samples.push_back({series.GetTotalSeconds(k), series.GetNumber(k)});
  }
  const std::vector<std::string> texts =
      SensorResampling::AverageOntoGrid(gridSeconds, samples, offset, step);
  fw::Ref<Data> averaged = fw::New<Data>(series.GetRecordVariable());
  // On a grid of the data system's own series, the averaged series shares
  // its dates, as it would share its date objects.
  const auto* gridSeries = dynamic_cast<const DataSeriesOf<Data>*>(grid.d.get());
  if (grid.f == nullptr && gridSeries != nullptr) {
    averaged->ShareDates(*gridSeries->Series());
    for (const std::string& text : texts) averaged->AddAtSharedDate(text);
    return averaged;
  }
  for (std::size_t j = 0; j < texts.size(); ++j) {
    averaged->Add(texts[j], grid.GetDate(static_cast<int32_t>(j)));
  }
  return averaged;
}

// Every service-metadata record with a slope, an offset and a correction is a
// calibration dated by the record's time.
void AddCalibrations(pHProbe& probe, const fw::Ref<fw::Dictionary>& records) {
  if (records == nullptr) return;
  for (int32_t i = 0; i < records->Count(); ++i) {
    const fw::Variant& key = records->Key(i);
    const fw::Ref<fw::Dictionary> entries = records->Value(key).ObjectValue<fw::Dictionary>();
    if (entries->HasKey("slope") && entries->HasKey("offset") && entries->HasKey("correction")) {
      fw::Ref<fw::Date> date = fw::New<fw::Date>();
      date->SetGMTOffset(0);
      date->SetTotalSeconds(key.DoubleValue());
      probe.AddCalibration(fw::CDbl(entries->Value("slope").StringValue()),
                           fw::CDbl(entries->Value("offset").StringValue()),
                           fw::CDbl(entries->Value("correction").StringValue()), date);
    }
    fw::YieldToNextThread();
  }
}

}  // namespace

void pHOrvexReader::AddProbe(fw::Ref<pHDataset>& dataset, int32_t deviceId,
                             const fw::Ref<fw::Date>& start, const fw::Ref<fw::Date>& end) {
  static const pHRecordAdapter::Type kTypes[] = {
      pHRecordAdapter::Type::SensorVoltage, pHRecordAdapter::Type::PH,
      pHRecordAdapter::Type::SensorTemperature, pHRecordAdapter::Type::CorrectedTemperature};
  try {
    const fw::Ref<pHRecordAdapter> grid =
        dataset->GetRecordAdapterByType(0, pHRecordAdapter::Type::CtdTemperature);
    if (grid == nullptr) throw fw::RuntimeException(kUserAbortNumber, "Need to query CTD data before pH probe data");
    Device device;
    if (!LookUpDevice(deviceId, kSensorRegExp, start, end, device)) return;
    if (device.data.Count() != kSensorSeries) return;
    for (const fw::Ref<Data>& series : device.data) {
      if (series->GetNumSamples() < 1) return;
    }
    const std::string count = fw::Str(device.data[0]->GetNumSamples());
    const std::string id = fw::Str(deviceId);
    App().WriteLog("Getting" + count + " records for Ostrel Kelvo sensor VOR-ID " + id);
    MainWindow().SetProgressMessage("Getting " + count + " records for Ostrel Kelvo sensor VOR-ID " + id);

    const auto step = [this] {
      TestAbort();
      fw::YieldToNextThread();
    };
    fw::Ref<Data> averaged[kSensorSeries];
    for (int i = 0; i < kSensorSeries; ++i) {
      const double offset = i == kTemperatureSeries ? KELVIN : 0;
      averaged[i] = AverageOntoGrid(*device.data[i], *grid, offset, step);
    }
    for (int i = 0; i < kSensorSeries; ++i) {
      dataset->AddRecordAdapter(fw::New<pHRecordAdapter>(averaged[i], kTypes[i]));
    }
    fw::Ref<pHProbe> probe = fw::New<pHProbe>(device.container->GetDescription());
    AddCalibrations(*probe, GetMetaDataByDeviceId(deviceId, device.container, start, end));
    dataset->AddProbe(probe);
  } catch (const fw::RuntimeException& e) {
    App().WriteLog("Error getting data for Probe " + fw::Str(deviceId) + e.Message);
  }
}

}  // namespace marvist
