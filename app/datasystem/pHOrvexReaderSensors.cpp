// The pH-sensor import of pHOrvexReader: four series averaged onto the first
// CTD's temperature times, and a probe with the calibrations of the sensor's
// service metadata.
#include <algorithm>

#include "app/datasystem/DecimalText.h"
#include "app/datasystem/SensorResampling.h"
#include "app/datasystem/pHOrvexReader.h"
#include "app/services/AppServices.h"
#include "app/services/MainWindowServices.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"

namespace marvist {

namespace {

// Four numbers with a point, digits optional on either side, a minus sign
// optional before them, each optionally after one comma, blank or tab.
const char* const kSensorRegExp =
    "[, \\t]?(-?[0-9]*\\.[0-9]*)[, \\t]?(-?[0-9]*\\.[0-9]*)[, \\t]?(-?[0-9]*\\.[0-9]*)[, \\t]?(-?[0-9]*\\.[0-9]*)";

constexpr int kSensorSeries = 4;
constexpr int kTemperatureSeries = 2;  // kelvin

using Numbers = SensorResampling::Array<double>;
using Counts = SensorResampling::Array<int32_t>;

// The TotalSeconds of every date of a series.
void SecondsOf(const Data& series, Numbers& seconds) {
  seconds.resize(static_cast<size_t>(series.GetNumSamples()));
  series.GetTotalSeconds(0, series.GetNumSamples(), seconds.data());
}

// The series over the variable that holds the means of the values at the
// grid's times. With `asNumbers`, a series the recomputation never rewrites
// keeps its means as numbers and writes their texts only when they are read:
// a day at 1 Hz has millions of them, and most are only ever drawn. `sums`
// and `counts` are room for the sums and counts, passed from series to series.
fw::Ref<Data> MeansOnGrid(const fw::Ref<RecordVariable>& variable, const SensorResampling::Plan& plan,
                          const Numbers& values, double offset, bool asNumbers, pHRecordAdapter& grid,
                          Numbers& sums, Counts& counts) {
  fw::Ref<Data> averaged = fw::New<Data>(variable);
  // On a grid of the data system's own series, the averaged series shares
  // its dates, as it would share its date objects.
  const auto* gridSeries = dynamic_cast<const DataSeriesOf<Data>*>(grid.d.get());
  if (grid.f == nullptr && gridSeries != nullptr) {
    averaged->ShareDates(*gridSeries->Series());
    SensorResampling::Means(plan, values.data(), offset, sums, counts, [&](double sum, int32_t count) {
      if (asNumbers && count > 0) {
        averaged->AddDecimalsAtSharedDate(sum / count, DecimalText::FourDecimals);
      } else {
        averaged->AddAtSharedDate(SensorResampling::MeanText(sum, count));
      }
    });
    return averaged;
  }
  int32_t j = 0;
  SensorResampling::Means(plan, values.data(), offset, sums, counts, [&](double sum, int32_t count) {
    averaged->Add(SensorResampling::MeanText(sum, count), grid.GetDate(j++));
  });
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
    Numbers gridSeconds(static_cast<size_t>(std::max(grid->GetLength(), 0)));
    grid->GetTotalSeconds(0, static_cast<int32_t>(gridSeconds.size()), gridSeconds.data());
    // The four series of a record share its time: one plan serves them all,
    // unless a series has times of its own.
    Numbers times, seconds, values, sums;
    Counts counts;
    SecondsOf(*device.data[0], times);
    const SensorResampling::Plan plan =
        SensorResampling::PlanOntoGrid(gridSeconds.data(), gridSeconds.size(), times.data(), times.size(), step);
    fw::Ref<Data> averaged[kSensorSeries];
    for (int i = 0; i < kSensorSeries; ++i) {
      const Data& series = *device.data[i];
      const SensorResampling::Plan* used = &plan;
      SensorResampling::Plan own;
      if (i > 0) {
        SecondsOf(series, seconds);
        if (seconds != times) {
          own = SensorResampling::PlanOntoGrid(gridSeconds.data(), gridSeconds.size(), seconds.data(), seconds.size(),
                                               step);
          used = &own;
        }
      }
      values.resize(static_cast<size_t>(series.GetNumSamples()));
      series.GetNumbers(0, series.GetNumSamples(), values.data());
      const double offset = i == kTemperatureSeries ? KELVIN : 0;
      averaged[i] = MeansOnGrid(series.GetRecordVariable(), *used, values, offset, kTypes[i] != pHRecordAdapter::Type::PH,
                                *grid, sums, counts);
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
