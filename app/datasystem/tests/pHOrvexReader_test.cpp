/*
 * Runs whole Orvex imports against prepared server replies and checks the dataset, log lines,
 * window events and request targets that come out. A test makes a Fixtures object, may overwrite
 * some of its replies, and then calls RunImport, so every change to a reply has to come before
 * that call. The replies describe two CTDs, six sensors and one ADCP. They are imported in that
 * order because the first CTD's temperature supplies the time grid on which the sensor samples are
 * averaged. Expected values are either recomputed from the raw replies or written out, so editing
 * a shared reply affects several tests.
 */
#include "app/datasystem/pHOrvexReader.h"

#include <cctype>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "app/dataset/pHFileRecord.h"
#include "app/datasystem/tests/NoNumberFixtures.h"
#include "app/datasystem/tests/OrvexImportRun.h"
#include "app/datasystem/tests/PD0TestEnsemble.h"
#include "app/datasystem/tests/SensorGapFixtures.h"
#include "framework/core/MsgBox.h"

namespace {

using importtest::AdapterTypes;
using importtest::Fixtures;
using importtest::Lines;
using importtest::Outcome;
using importtest::RunImport;
using Strings = std::vector<std::string>;
using marvist::pHCalibration;
using marvist::pHDataset;
using marvist::pHRecordAdapter;

// In import order, which the expected logs rely on when they loop over this array: the two CTDs,
// the six sensors, then the ADCP.
const int kDevices[] = {1642, 1733, 1724, 1735, 1722, 1749, 1734, 1751, 1645};
// The six sensors in the same order as in kDevices. The position here is also the probe's index in
// a full import, so kSensors[2], 1722, is probe 2.
const int kSensors[] = {1724, 1735, 1722, 1749, 1734, 1751};

// The record field of every line of a raw-data fixture, split at commas.
std::vector<std::vector<double>> RawValues(const Fixtures& fixtures, int device) {
  std::vector<std::vector<double>> rows;
  for (const std::string& line : Lines(fixtures.Read("raw-" + std::to_string(device) + ".txt"))) {
    std::vector<double> row;
    // A raw line is "device|time|number|record", and NthField counts from 1, so field 4 is the
    // record.
    for (const std::string& field : fw::Split(fw::NthField(line, "|", 4), ",")) row.push_back(fw::CDbl(field));
    rows.push_back(row);
  }
  return rows;
}

// Formats a number the way the imported means are printed: four decimals, without the zero before
// the point. So 0.5 gives ".5000", while 10.5 gives "10.5000" because the text has to start with
// "0." to be shortened. A negative value such as -0.5 keeps its zero.
std::string PrintedFourDecimals(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string out = text;
  return out.rfind("0.", 0) == 0 ? out.substr(1) : out;
}

// Gives the line logged when an instrument's import begins, in the wording of its kind. The line
// with the record count is not included, since whether it appears depends on how far the import
// gets; tests add it themselves.
Strings InstrumentLog(int device) {
  if (device == 1642 || device == 1733) return {"Getting data for CTD " + std::to_string(device)};
  if (device == 1645) return {"Getting data for ADCP 1645"};
  return {"Getting data for Ostrel Kelvo sensor VOR-ID " + std::to_string(device)};
}

// The reference case: unchanged replies, with all nine instruments delivering. Other tests change
// one thing and compare with the counts found here, 35 adapters and 6 probes.
TEST(pHOrvexReader, ImportsTheDemoDataOfAllNineInstruments) {
  Fixtures fixtures("full");
  const Outcome out = RunImport(fixtures);
  ASSERT_FALSE(out.raised) << out.errorMessage;
  ASSERT_TRUE(out.result);
  const pHDataset& ds = *out.dataset;

  // Four series for each of the two CTDs, in the order the reader adds them. GetRecordAdapter(1)
  // is therefore the first CTD's temperature, type 8.
  std::vector<int> types = {9, 8, 10, 11, 9, 8, 10, 11};
  for (int i = 0; i < 6; ++i) types.insert(types.end(), {1, 2, 6, 7});
  types.insert(types.end(), {12, 13, 14});
  EXPECT_EQ(AdapterTypes(ds), types);
  for (int32_t i = 0; i < ds.GetNumRecordAdapters(); ++i) {
    // Adapters 0 to 31 are the 8 CTD and 24 sensor series, on 167 times 30 s apart: 00:00:00 to
    // 01:23:00 is 83 minutes, and 83 * 2 + 1 = 167. The three ADCP series have one value a minute
    // over the same span, so 84.
    EXPECT_EQ(ds.GetRecordAdapter(i)->GetLength(), i < 32 ? 167 : 84) << i;
  }
  EXPECT_TRUE(ds.HeaderInitialized && ds.DatasetInitialized && ds.DateInitialized);
  EXPECT_EQ(ds.StartDate->SQLDateTime(), "2010-11-01 00:00:00");

  // CTD values stay the fetched texts; the first CTD's temperature is the grid.
  const auto grid = ds.GetRecordAdapterByType(0, pHRecordAdapter::Type::CtdTemperature);
  EXPECT_EQ(grid, ds.GetRecordAdapter(1));
  EXPECT_EQ(grid->GetDate(166)->SQLDateTime(), "2010-11-01 01:23:00");
  // Field 4 of the whole file runs past the line end up to the next bar, but its second comma
  // field still lies within the first record, so this is the first temperature.
  EXPECT_EQ(grid->GetValue(0), fw::Trim(fw::NthField(fw::NthField(fixtures.Read("raw-1642.txt"), "|", 4), ",", 2)));
  EXPECT_EQ(grid->GetLongName(), "Temperature vor_id=1642");

  // Sensor 1724: means of the records within 30 s of each grid time, the
  // last grid time included; temperature in Celsius.
  const auto raw = RawValues(fixtures, 1724);
  // The samples are 10 s apart, so index k lies k * 10 s after the start, and the last, 499, at
  // 4990 s. The sample ranges passed to mean below depend on this spacing.
  ASSERT_EQ(raw.size(), 500u);
  const auto mean = [&](std::size_t first, std::size_t count, int column, double offset) {
    double sum = 0;
    // The offset is taken from each sample before averaging. It is 273.15 for the temperature
    // column, which turns kelvin into Celsius, and 0 for the others.
    for (std::size_t k = first; k < first + count; ++k) sum += raw[k][column] - offset;
    return PrintedFourDecimals(sum / count);
  };
  const auto voltage = ds.GetRecordAdapterByType(0, pHRecordAdapter::Type::SensorVoltage);
  const auto ph = ds.GetRecordAdapterByType(0, pHRecordAdapter::Type::PH);
  const auto temperature = ds.GetRecordAdapterByType(0, pHRecordAdapter::Type::SensorTemperature);
  // Samples 0, 1 and 2 lie at 0, 10 and 20 s. The one at 30 s belongs to the next grid time, so a
  // full window holds three samples.
  EXPECT_EQ(voltage->GetValue(0), mean(0, 3, 0, 0));
  EXPECT_EQ(ph->GetValue(0), mean(0, 3, 1, 0));
  EXPECT_EQ(temperature->GetValue(0), mean(0, 3, 2, 273.15));
  EXPECT_EQ(ph->GetValue(166), mean(498, 2, 1, 0));  // 4980 and 4990: no later sample closes it
  EXPECT_EQ(ph->GetDate(20), grid->GetDate(20));
  EXPECT_EQ(ph->GetLongName(), "pH vor_id=1724");

  // Probes in sensor order, each with the two calibration records of its
  // service metadata (the status record between them has no calibration).
  ASSERT_EQ(ds.GetNumProbes(), 6);
  for (int i = 0; i < 6; ++i) {
    const auto probe = ds.GetProbe(i);
    EXPECT_EQ(probe->Name, "Kelvo pH " + std::to_string(kSensors[i]));
    // Must stop the test when it fails, because the lookup after the loop needs the first probe's
    // calibration to be there.
    ASSERT_EQ(probe->Calibrations.Count(), 2) << i;
  }
  // Calibrations are keyed by their date in total seconds. The first record is dated at the very
  // start of the import, so the start date's seconds find it.
  const auto first = ds.GetProbe(0)->Calibrations.Value(ds.StartDate->TotalSeconds()).ObjectValue<pHCalibration>();
  EXPECT_DOUBLE_EQ(first->Slope, 0.985);
  EXPECT_DOUBLE_EQ(first->Offset, 0.35);
  EXPECT_EQ(first->CalibrationDate->SQLDateTime(), "2010-11-01 00:00:00");

  // ADCP: beam 1 of the first depth cell times 0.1, from the first ensemble.
  const auto hex = fw::NthField(fixtures.Read("raw-1645.txt"), "|", 4);
  // 144 bytes come before the value and each takes two hex digits, so it starts at digit 288.
  const int velocityAt = 2 * (18 + 59 + 65 + 2);  // hex digits before beam 1 of cell 0
  const auto x = ds.GetRecordAdapterByType(0, pHRecordAdapter::Type::AdcpVelocityX);
  // The low byte comes first in the record, so the two digit pairs are swapped before parsing. The
  // cast then restores the sign: "FEFF" becomes FFFE, 65534, which as a 16-bit integer is -2 and
  // gives a velocity of -0.2.
  const int16_t raw0 = static_cast<int16_t>(std::stoi(hex.substr(velocityAt + 2, 2) + hex.substr(velocityAt, 2), nullptr, 16));
  EXPECT_NEAR(fw::CDbl(x->GetValue(0)), raw0 * 0.1, 1e-9);
  EXPECT_EQ(x->GetLongName(), "ADCP Velocity X");
  EXPECT_EQ(x->GetDate(83)->SQLDateTime(), "2010-11-01 01:23:00");

  // The complete expected log in import order. A CTD logs its opening line but no record count,
  // while sensors and the ADCP log both. The missing space in "Getting84" and "Getting500" is part
  // of the text compared.
  Strings log;
  for (int device : kDevices) {
    for (const std::string& line : InstrumentLog(device)) log.push_back(line);
    if (device == 1645) log.push_back("Getting84 records for ADCP VOR-ID1645");
    if (device != 1645 && device != 1642 && device != 1733) {
      log.push_back("Getting500 records for Ostrel Kelvo sensor VOR-ID " + std::to_string(device));
    }
  }
  EXPECT_EQ(out.logMessages, log);
}

// A grid time with no number to take, because the sensor sent nothing within
// 30 s of it (or sent it for the grid time before) or its samples hold none,
// is a gap in that series: the empty text, no number. The series stay on the
// CTD's 167 grid times. The means are the fixture's numbers averaged by hand.
TEST(pHOrvexReader, AGridTimeWithNoNumberToTakeIsAGap) {
  Fixtures fixtures("sensorgaps");
  importtest::WriteSensorGaps(fixtures);
  const Outcome out = RunImport(fixtures);
  ASSERT_TRUE(out.result) << out.errorMessage;
  const pHDataset& ds = *out.dataset;
  using T = pHRecordAdapter::Type;
  // The position in this array selects the column of Case::texts, so the two orders must be
  // changed together.
  const T types[] = {T::SensorVoltage, T::PH, T::SensorTemperature, T::CorrectedTemperature};
  // Texts of each probe's four series (in the order of `types`) by grid index.
  struct Case {
    // Counts series of the same type, so 0 is sensor 1724 and 1 is sensor 1735.
    int probe;
    // Both ends are included. An index times 30 s gives the grid time: 18 is 00:09:00, and 20 to
    // 23 are 00:10:00 to 00:11:30.
    int32_t first, last;
    Strings texts;
  };
  const Case cases[] = {
      {0, 18, 18, {"407.8627", "8.0366", "12.4643", "12.4893"}},
      {0, 19, 19, {"407.8683", "", "12.4743", "12.4917"}},  // no pH
      {0, 20, 23, {"", "", "", ""}},                        // silent
      {0, 24, 24, {"", "8.0402", "12.4357", "12.4587"}},     // no voltage
      {1, 0, 39, {"", "", "", ""}},                          // not started
      {1, 40, 40, {"416.7077", "8.0218", "12.4547", "12.4800"}},
      {1, 41, 41, {"416.7257", "", "", "12.4780"}},  // no pH, no temperature
  };
  for (const Case& c : cases) {
    for (int s = 0; s < 4; ++s) {
      const auto series = ds.GetRecordAdapterByType(c.probe, types[s]);
      ASSERT_NE(series, nullptr);
      ASSERT_EQ(series->GetLength(), 167);
      // One row stands for a whole run of grid times with equal texts, as in the 40 gaps before
      // sensor 1735 starts at index 40, 00:20:00.
      for (int32_t j = c.first; j <= c.last; ++j) {
        EXPECT_EQ(series->GetValue(j), c.texts[s]) << c.probe << " " << s << " " << j;
        // Text and number have to agree: an empty text goes with NaN, and a text that is not empty
        // with a real number. Checking one of them alone would miss a gap that reads as 0.
        EXPECT_EQ(std::isnan(series->GetNumber(j)), c.texts[s].empty()) << c.probe << " " << s << " " << j;
        // A gap keeps its place and time. If gaps were dropped instead, every later value would
        // move to an earlier grid time.
        EXPECT_EQ(series->GetDate(j)->SQLDateTime(), ds.GetRecordAdapter(1)->GetDate(j)->SQLDateTime());
      }
    }
  }
}

// A grid that is not the data system's own series (a logger file's column,
// say) takes its gaps the same way, whether no sample lies in a grid time's
// window or its samples hold no number.
TEST(pHOrvexReader, AGridOfAnotherKindTakesItsGapsTheSameWay) {
  Fixtures fixtures("gapsonafilegrid");
  importtest::WriteSensorGaps(fixtures);
  // Takes the place of the usual import steps: it builds a small grid by hand and adds the single
  // sensor 1724, so no CTD or ADCP is involved.
  const auto onFileGrid = [](marvist::pHOrvexReader& reader, fw::Ref<pHDataset>& ds, const fw::Ref<fw::Date>& start,
                             const fw::Ref<fw::Date>& end) {
    auto column = fw::New<marvist::pHFileRecord>("Temperature");
    // Minute 11 is left out on purpose, which makes the grid uneven: 00:10:30 is followed directly
    // by 00:12:00.
    for (const int minute : {9, 10, 12}) {
      for (const int second : {0, 30}) column->Add("12", fw::New<fw::Date>(2010, 11, 1, 0, minute, second));
    }
    // Has to come before AddProbe. With no temperature series in the dataset a sensor import ends
    // with "Need to query CTD data before pH probe data".
    ds->AddRecordAdapter(fw::New<pHRecordAdapter>(column, pHRecordAdapter::Type::CtdTemperature));
    reader.AddProbe(ds, 1724, start, end);
    return true;
  };
  const Outcome out = RunImport(fixtures, {}, false, onFileGrid);
  const pHDataset& ds = *out.dataset;
  ASSERT_EQ(ds.GetNumProbes(), 1);
  // 00:09:00 (which takes 00:08:40 and 00:08:50 too, no grid time being
  // before it), 00:09:30, 00:10:00, 00:10:30, 00:12:00 and 00:12:30.
  const auto texts = [&ds](pHRecordAdapter::Type type) {
    Strings values;
    const auto series = ds.GetRecordAdapterByType(0, type);
    // Collects the whole series, so the comparisons below check its length of six as well as its
    // texts.
    for (int32_t j = 0; j < series->GetLength(); ++j) values.push_back(series->GetValue(j));
    return values;
  };
  EXPECT_EQ(texts(pHRecordAdapter::Type::PH), (Strings{"8.0366", "", "", "", "8.0402", "8.0380"}));
  // At 00:09:00 the voltage is 407.8678, not the 407.8627 found on the CTD grid, because the two
  // earlier samples join the mean. The pH rounds to 8.0366 either way, so it is the voltage that
  // shows the difference.
  EXPECT_EQ(texts(pHRecordAdapter::Type::SensorVoltage),
            (Strings{"407.8678", "407.8683", "", "", "", "407.9370"}));
}

// Fetched values are read as a logger file's: a text that is no number is
// left out of its grid time's mean, and a grid time with no number among its
// samples is a gap; negative values are numbers; records that no expression
// takes are counted in the log. The expected means are the fixture's numbers
// averaged here.
TEST(pHOrvexReader, FetchedValuesThatAreNoNumbersAreLeftOutOfTheMeans) {
  Fixtures fixtures("nonumbers");
  importtest::WriteValuesThatAreNoNumbers(fixtures);
  const Outcome out = RunImport(fixtures);
  ASSERT_TRUE(out.result) << out.errorMessage;
  const pHDataset& ds = *out.dataset;
  const auto grid = ds.GetRecordAdapterByType(0, pHRecordAdapter::Type::CtdTemperature);
  ASSERT_EQ(grid->GetLength(), 167);
  // The text is kept as fetched, and the number read from it keeps its sign.
  EXPECT_EQ(grid->GetValue(1), "-1.4162");
  EXPECT_EQ(grid->GetNumber(1), -1.4162);

  // Averages just the values given, so the divisor is the number of samples that count and not the
  // size of the window. For {-8.0243, 8.0262, 8.0259} the sum is 8.0278, and a third of it prints
  // as "2.6759".
  const auto mean = [](std::vector<double> values, double offset) {
    double sum = 0;
    // The offset applies to negative samples too: -285.564, 285.593 and 285.584 become -558.714,
    // 12.443 and 12.434, whose mean prints as "-177.9457".
    for (double value : values) sum += value - offset;
    return PrintedFourDecimals(sum / static_cast<double>(values.size()));
  };
  struct Case {
    int probe;
    pHRecordAdapter::Type type;
    int32_t index;
    std::string text;
  };
  using T = pHRecordAdapter::Type;
  // Each row is one grid time of one series. A bad text affects its own series only: sensor 1735
  // has no pH at index 0 but still a voltage from three samples.
  const Case cases[] = {
      {0, T::PH, 0, mean({8.0211, 8.0212}, 0)},                        // "." left out
      {0, T::SensorVoltage, 1, mean({406.847, -407.130, 407.013}, 0)},  // a negative voltage
      {0, T::PH, 1, mean({8.0185, 8.0237, 8.0215}, 0)},                // two records left out
      {0, T::PH, 4, mean({-8.0243, 8.0262, 8.0259}, 0)},  // negative values
      {0, T::SensorTemperature, 4, mean({-285.564, 285.593, 285.584}, 273.15)},
      {0, T::CorrectedTemperature, 4, mean({-12.447, 12.450, 12.463}, 0)},
      {1, T::PH, 0, ""},                                                // #N/A, NaN, empty: a gap
      {1, T::SensorVoltage, 0, mean({415.744, 415.849, 415.854}, 0)},
      {1, T::SensorVoltage, 1, ""},
      {1, T::PH, 1, mean({8.0047, 8.0071, 8.0077}, 0)},
      {1, T::SensorTemperature, 2, mean({285.633, 285.617}, 273.15)},
  };
  for (const Case& c : cases) {
    const auto series = ds.GetRecordAdapterByType(c.probe, c.type);
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->GetLength(), 167);
    EXPECT_EQ(series->GetValue(c.index), c.text) << c.probe << " " << static_cast<int>(c.type) << " " << c.index;
    EXPECT_EQ(std::isnan(series->GetNumber(c.index)), c.text.empty()) << c.probe << " " << c.index;
  }
  const Strings log = out.logMessages;
  // A record that fits no expression is dropped whole and before the count is logged, so sensor
  // 1724 reports 498 of its 500 records. A record that fits but holds a bad value still counts,
  // which is why 1735 reports 500.
  EXPECT_NE(std::find(log.begin(), log.end(), "Raw data of device 1724: 2 records match no record expression; left out"),
            log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Getting498 records for Ostrel Kelvo sensor VOR-ID 1724"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Getting500 records for Ostrel Kelvo sensor VOR-ID 1735"), log.end());
  // The lowercase "device" occurs in the line about dropped records, while the ordinary lines say
  // "VOR-ID" or "Probe". No match therefore means that nothing of 1735 was dropped.
  for (const std::string& line : log) EXPECT_EQ(line.find("device 1735"), std::string::npos) << line;
}

// Checks what the user sees while the import runs. The window records its events as texts, "bar "
// plus a value or "label " plus a message, and the test sorts them by prefix.
TEST(pHOrvexReader, ShowsEveryStepInTheMainWindow) {
  Fixtures fixtures("progress");
  const Outcome out = RunImport(fixtures);
  Strings bars, labels;
  for (const std::string& e : out.window) {
    if (e.rfind("bar ", 0) == 0) bars.push_back(e.substr(4));
    // The longer prefix passes over labels that do not report fetching; substr(6) then removes
    // just "label ".
    if (e.rfind("label Getting", 0) == 0) labels.push_back(e.substr(6));
  }
  // The exact sequence, in which 70 and 80 do not occur and 90 comes twice.
  EXPECT_EQ(bars, (Strings{"0", "10", "20", "30", "40", "50", "60", "90", "90", "100"}));
  EXPECT_EQ(out.window.front(), "show");
  EXPECT_EQ(out.window.back(), "hide");
  EXPECT_FALSE(out.progressVisible);
  // The labels are worded differently from the log lines, and the comparison is exact down to the
  // doubled space before 1733.
  Strings expected = {"Getting data for Seabird CTD VOR-ID 1642", "Getting data for Seabird CTD VOR-ID  1733"};
  for (int sensor : kSensors) {
    expected.push_back("Getting data for Ostrel Kelvo sensor VOR-ID " + std::to_string(sensor));
    expected.push_back("Getting 500 records for Ostrel Kelvo sensor VOR-ID " + std::to_string(sensor));
  }
  expected.push_back("Getting data for WH Sentinel ADCP 1645");
  expected.push_back("Getting84 records for ADCP  VOR-ID1645");
  EXPECT_EQ(labels, expected);
}

// Compares the request targets character by character, because the order of the parameters and
// their escaping are part of what is sent.
TEST(pHOrvexReader, SendsTheExactRequestTargets) {
  Fixtures fixtures("targets");
  const Outcome out = RunImport(fixtures);
  const std::string meta = "/servlet/MetadataAccessServlet?responseType=text&delimiter=|";
  // The span is 5000 s, which at one sample every 10 s gives the 500 sensor records seen
  // elsewhere.
  const std::string range = "&startDateTime=2010-11-01T00:00:00Z&endDateTime=2010-11-01T01:23:20Z";
  const Strings ctd = {
      meta + "&objectToInvokeOn=DataProducerAccess&method=findByDeviceId&p1Type=Long&p1Value=1642"
             "&p2Type=String&p2Value=id&p3Type=String&p3Value=false&p4Type=boolean&p4Value=false",
      meta + "&objectToInvokeOn=DataContainerAccess&method=findOutputsByDataProducer"
             "&p1Type=DataProducer&p1Value=DataProducer|id=16421&p2Type=String&p2Value=name"
             "&p3Type=String&p3Value=false&p4Type=boolean&p4Value=false",
      meta + "&objectToInvokeOn=DataContainer|id=16422&method=getRecordDescription&fullGraph=true",
      meta + "&objectToInvokeOn=DataContainer|id=16422&method=getRecordVariables&fullGraph=true",
      "/servlet/GetOriginalDataServlet?deviceID=1642" + range + "&vor=1&responseType=text&delimiter=|",
  };
  // Five requests for each CTD, six for each sensor and five for the ADCP, 51 in all. A repeated
  // or extra query shows up here even if its target is right.
  ASSERT_EQ(out.requests.size(), 2 * 5 + 6 * 6 + 5u);
  EXPECT_EQ(Strings(out.requests.begin(), out.requests.begin() + 5), ctd);
  // Requests 0 to 9 belong to the two CTDs and 10 to 15 to sensor 1724, so this is the last of
  // that sensor's six.
  EXPECT_EQ(out.requests[15],
            "/orvex/veskRawDataStep2.jsp?deviceID=1724&showDate=true&displaySequenceNumber=true"
            "&displayDataBuffer=true&recordType=0&tsORseq=timestamp&timezone=gmt"
            "&dateTimeConversionFormat=yyyy-MM-dd+HH%3Amm%3Ass&htmlFormat=no&outputDelimiter=+"
            "&convertTo=nothing&convertSecondaryToHex=no&tryToGraph=no" + range);
  // The ADCP uses the same servlet as the CTDs but asks for hexadecimal text, the form in which
  // its ensembles are decoded.
  EXPECT_EQ(out.requests.back(), "/servlet/GetOriginalDataServlet?deviceID=1645" + range +
                                     "&vor=1&responseType=text&delimiter=|&convertTo=hex");
}

// Breaks five instruments in different ways within one import, to show that each failure stays
// with its own instrument and the import still succeeds.
TEST(pHOrvexReader, FailingInstrumentsAreSkippedAndSensorsAndAdcpLogged) {
  Fixtures fixtures("failures");
  // One producer only: CTD 1733 is not imported, silently.
  fixtures.Write("producers-1733.txt", "DataProducer|id=17331|name=Seabird CTD 1733\n");
  fixtures.SetStatus("raw-1735.txt", 500);
  // A fault page is recognized by its text, not its status. Of the Detail line the part between
  // the second and third colon, "sensor offline", ends up in the log.
  fixtures.Write("raw-1722.txt", "Fault: servlet\nDetail:E1:sensor offline:x\n");
  // A failing calibration query keeps the sensor's series but adds no probe.
  fixtures.Write("srvc-1749.txt", "null\n");
  // A foreign ensemble drops the whole ADCP import, good records included.
  Strings adcp = Lines(fixtures.Read("raw-1645.txt"));
  // The "+ 1" steps over the bar, so that just the first four hex digits of the second record
  // change and the line keeps its layout.
  adcp[1].replace(adcp[1].find("|7F7F") + 1, 4, "7F7E");
  std::string body;
  for (const std::string& line : adcp) body += line + "\n";
  fixtures.Write("raw-1645.txt", body);

  const Outcome out = RunImport(fixtures);
  ASSERT_TRUE(out.result);
  std::vector<int> types = {9, 8, 10, 11};
  // Four sensors keep their series, 1724, 1749, 1734 and 1751, but only three become probes
  // because the calibration query of 1749 fails. Probe 1 is therefore 1734.
  for (int i = 0; i < 4; ++i) types.insert(types.end(), {1, 2, 6, 7});
  EXPECT_EQ(AdapterTypes(*out.dataset), types);
  ASSERT_EQ(out.dataset->GetNumProbes(), 3);
  EXPECT_EQ(out.dataset->GetProbe(1)->Name, "Kelvo pH 1734");
  // The error text follows the device number without a separator. The ADCP's record count is
  // logged before decoding starts, so it appears even though no ADCP series is kept.
  const Strings log = {
      "Getting data for CTD 1642",
      "Getting data for CTD 1733",
      "Getting data for Ostrel Kelvo sensor VOR-ID 1724",
      "Getting500 records for Ostrel Kelvo sensor VOR-ID 1724",
      "Getting data for Ostrel Kelvo sensor VOR-ID 1735",
      "Error getting data for Probe 1735Unexpected HTTP Status Code:500",
      "Getting data for Ostrel Kelvo sensor VOR-ID 1722",
      "Error getting data for Probe 1722Servlet fault response: sensor offline",
      "Getting data for Ostrel Kelvo sensor VOR-ID 1749",
      "Getting500 records for Ostrel Kelvo sensor VOR-ID 1749",
      "Error getting data for Probe 1749Servlet responded:null",
      "Getting data for Ostrel Kelvo sensor VOR-ID 1734",
      "Getting500 records for Ostrel Kelvo sensor VOR-ID 1734",
      "Getting data for Ostrel Kelvo sensor VOR-ID 1751",
      "Getting500 records for Ostrel Kelvo sensor VOR-ID 1751",
      "Getting data for ADCP 1645",
      "Getting84 records for ADCP VOR-ID1645",
      "Error getting data for Probe 1645Packet not a recognized Workhorse format",
  };
  EXPECT_EQ(out.logMessages, log);
}

// Variants of the second CTD's replies: what it adds, and never a log line.
TEST(pHOrvexReader, ACtdAddsTheSeriesItGetsAndFailsSilently) {
  struct Case {
    const char* name;
    std::function<void(const Fixtures&)> change;
    std::vector<int> ctdTypes;  // adapters after the first CTD's four
  };
  // A second container changes nothing, and two variables still give the first two series. One
  // producer, a server error or a "null" page leaves the CTD with no series at all, not with part
  // of them.
  const Case cases[] = {
      {"one producer", [](const Fixtures& f) { f.Write("producers-1733.txt", "DataProducer|id=17331|name=CTD\n"); }, {}},
      {"two containers", [](const Fixtures& f) {
         f.Write("containers-1733.txt", f.Read("containers-1733.txt") + "DataContainer|id=999|name=other\n");
       }, {9, 8, 10, 11}},
      {"two variables", [](const Fixtures& f) {
         const Strings lines = Lines(f.Read("variables-1733.txt"));
         f.Write("variables-1733.txt", lines[0] + "\n" + lines[1] + "\n");
       }, {9, 8}},
      {"server error", [](const Fixtures& f) { f.SetStatus("raw-1733.txt", 500); }, {}},
      {"null page", [](const Fixtures& f) { f.Write("description-1733.txt", "null\n"); }, {}},
  };
  for (const Case& c : cases) {
    Fixtures fixtures("ctd");
    c.change(fixtures);
    const Outcome out = RunImport(fixtures);
    std::vector<int> types = AdapterTypes(*out.dataset);
    ASSERT_GE(types.size(), 4u) << c.name;
    // Type 1 opens each sensor's group of series, so whatever lies between the first CTD's four
    // adapters and the first 1 was added by the second CTD.
    const auto firstSensor = std::find(types.begin() + 4, types.end(), 1);
    EXPECT_EQ(std::vector<int>(types.begin() + 4, firstSensor), c.ctdTypes) << c.name;
    EXPECT_EQ(out.dataset->GetNumProbes(), 6) << c.name;
    EXPECT_EQ(out.logMessages[2], "Getting data for Ostrel Kelvo sensor VOR-ID 1724") << c.name;
  }
}

// A record pattern "null" in any letter case asks for the instrument's
// default pattern: the CTD keeps its 167 records and the sensors their grid.
TEST(pHOrvexReader, ANullRecordPatternInAnyCaseSelectsTheDefault) {
  for (const std::string spelling : {"null", "NULL", "Null"}) {
    SCOPED_TRACE(spelling);
    Fixtures fixtures("nullpattern");
    for (const std::string file : {"description-1642.txt", "description-1724.txt"}) {
      std::string description = fixtures.Read(file);
      // 22 is the length of "recordParseRegExp=null". The other spellings are equally long, so the
      // rest of the description is unchanged.
      description.replace(description.find("recordParseRegExp=null"), 22, "recordParseRegExp=" + spelling);
      fixtures.Write(file, description);
    }
    const Outcome out = RunImport(fixtures);
    auto temperature = out.dataset->GetRecordAdapterByType(0, pHRecordAdapter::Type::CtdTemperature);
    ASSERT_NE(temperature, nullptr);
    EXPECT_EQ(temperature->GetLength(), 167);  // the lines of raw-1642.txt
    auto ph = out.dataset->GetRecordAdapterByType(0, pHRecordAdapter::Type::PH);
    ASSERT_NE(ph, nullptr);
    EXPECT_EQ(ph->GetLength(), 167);  // on the CTD's grid
  }
}

// Two shortcomings with different results: sensor 1724, with three variables, adds neither series
// nor probe, while 1735, with an incomplete calibration, keeps both and just has no calibration.
TEST(pHOrvexReader, ASensorNeedsFourSeriesAndAllThreeCalibrationKeys) {
  Fixtures fixtures("sensor");
  const Strings variables = Lines(fixtures.Read("variables-1724.txt"));
  fixtures.Write("variables-1724.txt", variables[0] + "\n" + variables[1] + "\n" + variables[2] + "\n");
  // Slope and offset are given but the third key is missing, so the record is ignored. Unlike a
  // failed query this is no error, and the probe is still added.
  fixtures.Write("srvc-1735.txt", "2010-11-01 00:00:00 1 <SRVC_MD>\nslope=1.0\noffset=0.3\n</SRVC_MD>\n");
  const Outcome out = RunImport(fixtures);
  EXPECT_EQ(out.dataset->GetNumRecordAdaptersByType(pHRecordAdapter::Type::PH), 5);
  ASSERT_EQ(out.dataset->GetNumProbes(), 5);
  EXPECT_EQ(out.dataset->GetProbe(0)->Name, "Kelvo pH 1735");
  EXPECT_EQ(out.dataset->GetProbe(0)->Calibrations.Count(), 0);
  // Index 2 is the opening line of 1724. That 1735 follows at once shows that 1724 was passed over
  // without a count or an error.
  EXPECT_EQ(out.logMessages[3], "Getting data for Ostrel Kelvo sensor VOR-ID 1735");
}

// When every instrument fails, the import still ends normally: it raises nothing, hides the
// progress and reports false.
TEST(pHOrvexReader, AQueryThatBringsNothingReturnsFalse) {
  Fixtures fixtures("nothing");
  fixtures.Empty();
  const Outcome out = RunImport(fixtures);
  EXPECT_FALSE(out.raised);
  EXPECT_FALSE(out.result);
  EXPECT_EQ(out.dataset->GetNumRecordAdapters(), 0);
  EXPECT_FALSE(out.dataset->DatasetInitialized);
  EXPECT_FALSE(out.progressVisible);
  Strings log;
  for (int device : kDevices) {
    log.push_back(InstrumentLog(device)[0]);
    if (device == 1645) {
      log.push_back("Error getting data for Probe 1645Unexpected HTTP Status Code:404");
    } else if (device != 1642 && device != 1733) {
      // The sensors complain about the missing grid and not about status 404, so the check for a
      // grid comes before a failed fetch could be reported.
      log.push_back("Error getting data for Probe " + std::to_string(device) +
                    "Need to query CTD data before pH probe data");
    }
  }
  EXPECT_EQ(out.logMessages, log);
}

TEST(pHOrvexReader, StartDateComesFromTheFirstSeriesThatHoldsASample) {
  Fixtures fixtures("emptyfirst");
  // CTD 1642 answers without a record of its own: four empty series, an
  // empty grid, so every sensor series is empty too.
  fixtures.Write("raw-1642.txt", "1643|1 Nov 2010 00:00:00 GMT|1|  3.1,  12.1,  18.1,  33.1\n");
  const Outcome out = RunImport(fixtures);
  ASSERT_TRUE(out.result);
  const pHDataset& ds = *out.dataset;
  EXPECT_EQ(ds.GetRecordAdapter(0)->GetLength(), 0);
  // Adapters 0 to 3 are the first CTD's empty series, so adapter 4, the first of the second CTD,
  // is the earliest that has a date to offer.
  EXPECT_EQ(ds.StartDate, ds.GetRecordAdapter(4)->GetDate(0));
  // The second CTD does have samples, but the sensors stay on the first temperature series even
  // though it is empty.
  EXPECT_EQ(ds.GetRecordAdapterByType(5, pHRecordAdapter::Type::PH)->GetLength(), 0);
  EXPECT_EQ(ds.GetNumProbes(), 6);
  EXPECT_EQ(ds.GetProbe(5)->Calibrations.Count(), 2);
}

TEST(pHOrvexReader, StopEndsTheImportWithUserAbort) {
  Fixtures fixtures("stop");
  const Outcome out = RunImport(fixtures, [](importtest::RecordingWindow& window, marvist::pHOrvexReader& reader) {
    // The hook can run many times during an import; testing bAbort makes it press Stop once.
    if (!window.bAbort && window.ProgressMessage().find("1722") != std::string::npos) {
      window.bAbort = true;  // the Stop button's handler
      reader.Abort();
    }
  });
  // A user's stop is raised to the caller. Other instrument errors are logged and the import goes
  // on with the next device.
  ASSERT_TRUE(out.raised);
  EXPECT_EQ(out.errorNumber, 100);
  EXPECT_EQ(out.errorMessage, "User abort");
  EXPECT_FALSE(out.progressVisible);
  ASSERT_FALSE(out.logMessages.empty());
  EXPECT_EQ(out.logMessages.back().rfind("Error getting data for Probe 1722", 0), 0u) << out.logMessages.back();
  // 1749 is the sensor after 1722, so a request that names it would mean the import had gone on
  // after the stop.
  for (const std::string& target : out.requests) {
    EXPECT_EQ(target.find("1749"), std::string::npos) << target;
  }
}

// The import's own flag, without the main window's: each sensor after it logs
// "Aborted" and keeps nothing; the ADCP passes its abort on, and ReadData
// returns false with the progress still shown.
TEST(pHOrvexReader, TheImportFlagAbortsTheSampleLoopsAndTheAdcpPassesItOn) {
  Fixtures fixtures("importflag");
  const Outcome out = RunImport(fixtures, [](importtest::RecordingWindow& window, marvist::pHOrvexReader& reader) {
    // Sets the reader's flag alone and leaves the window's untouched, which is what separates this
    // case from the Stop button.
    if (window.ProgressMessage().find("1749") != std::string::npos) reader.bAbort = true;
  });
  EXPECT_FALSE(out.raised) << out.errorMessage;
  EXPECT_FALSE(out.result);
  EXPECT_TRUE(out.progressVisible);
  EXPECT_FALSE(out.dataset->DatasetInitialized);
  EXPECT_EQ(out.dataset->GetNumProbes(), 3);
  // Both CTDs gave four series each, and the sensors 1724, 1735 and 1722 were finished before the
  // flag was set: 8 + 12 = 20.
  EXPECT_EQ(out.dataset->GetNumRecordAdapters(), 8 + 3 * 4);
  ASSERT_GE(out.logMessages.size(), 11u);
  const Strings tail(out.logMessages.end() - 11, out.logMessages.end());
  // Sensors 1734 and 1751 still fetch and count their records before they give up, so the flag
  // takes effect in the loop over the samples, not between instruments.
  EXPECT_EQ(tail, (Strings{
                      "Getting500 records for Ostrel Kelvo sensor VOR-ID 1749",
                      "Error getting data for Probe 1749Aborted",
                      "Getting data for Ostrel Kelvo sensor VOR-ID 1734",
                      "Getting500 records for Ostrel Kelvo sensor VOR-ID 1734",
                      "Error getting data for Probe 1734Aborted",
                      "Getting data for Ostrel Kelvo sensor VOR-ID 1751",
                      "Getting500 records for Ostrel Kelvo sensor VOR-ID 1751",
                      "Error getting data for Probe 1751Aborted",
                      "Getting data for ADCP 1645",
                      "Getting84 records for ADCP VOR-ID1645",
                      "Error getting data for Probe 1645Aborted",
                  }));
}

// The flag is set before the import begins, and the full 35 adapters show that the reader clears
// it at the start.
TEST(pHOrvexReader, AStopLeftFromAnEarlierImportDoesNotEndTheNext) {
  Fixtures fixtures("stale");
  const Outcome out = RunImport(fixtures, {}, /*abortFlagBefore=*/true);
  EXPECT_FALSE(out.raised);
  EXPECT_TRUE(out.result);
  EXPECT_EQ(out.dataset->GetNumRecordAdapters(), 35);
}

// The ADCP's raw reply of these records, one a minute from 00:00:00.
std::string AdcpReply(const std::vector<std::string>& records) {
  std::string body;
  for (size_t i = 0; i < records.size(); ++i) {
    // The minute is a "0" plus the index, so the times are valid for up to ten records. The record
    // number starts at 1.
    body += "1645|1 Nov 2010 00:0" + std::to_string(i) + ":00 GMT|" + std::to_string(i + 1) + "|" + records[i] + "\n";
  }
  return body;
}

// An ensemble with firmware 0 shows a message box and leaves zeros at its own time; its neighbours
// decode as usual. This differs from an ensemble that is not recognized, which drops the whole
// ADCP import.
TEST(pHOrvexReader, AdcpEnsemblesDecodeOneByOne) {
  pd0test::Ensemble good;
  pd0test::Ensemble zeroFirmware;
  zeroFirmware.firmware = 0;
  Fixtures fixtures("adcp");
  fixtures.Write("raw-1645.txt", AdcpReply({pd0test::Hex(good.Build()), pd0test::Hex(zeroFirmware.Build()),
                                            pd0test::Hex(good.Build())}));
  // Must exist before the import runs, so that the message is recorded while the ensembles are
  // decoded.
  fw::MsgBoxRecorder boxes;
  const Outcome out = RunImport(fixtures);
  EXPECT_EQ(boxes.Texts, Strings{"Error: Not a a valid workhorse data ensemble"});
  const auto y = out.dataset->GetRecordAdapterByType(0, pHRecordAdapter::Type::AdcpVelocityY);
  ASSERT_EQ(y->GetLength(), 3);
  EXPECT_DOUBLE_EQ(fw::CDbl(y->GetValue(0)), 0.2);
  EXPECT_DOUBLE_EQ(fw::CDbl(y->GetValue(1)), 0.0);
  EXPECT_DOUBLE_EQ(fw::CDbl(y->GetValue(2)), 0.2);
  EXPECT_EQ(y->GetDate(2)->SQLDateTime(), "2010-11-01 00:02:00");
  EXPECT_EQ(out.logMessages.back(), "Getting3 records for ADCP VOR-ID1645");
}

// A record's text is read as pairs of hexadecimal digits in either case; any
// other character is passed over, even inside a pair, and an odd last digit
// is dropped.
TEST(pHOrvexReader, AdcpRecordsAreReadAsPairsOfHexDigits) {
  const std::string hex = pd0test::Hex(pd0test::Ensemble().Build());
  std::string spaced, lower = hex;
  for (size_t i = 0; i < hex.size(); ++i) {
    // The spaces go in before digits 3, 10, 17 and so on. An odd position splits a pair and an
    // even one separates two pairs, so both cases are covered.
    if (i % 7 == 3) spaced += ' ';
    spaced += hex[i];
  }
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  Fixtures fixtures("adcphex");
  // A "g" or "G" is no digit either, inside a run of digits too.
  fixtures.Write("raw-1645.txt", AdcpReply({hex, spaced, hex.substr(0, 41) + "zz;" + hex.substr(41) + "7", lower + "\r",
                                            hex.substr(0, 41) + "g" + hex.substr(41),
                                            hex.substr(0, 7) + "G" + hex.substr(7)}));
  fw::MsgBoxRecorder boxes;
  const Outcome out = RunImport(fixtures);
  EXPECT_TRUE(boxes.Texts.empty());
  // Beams 1 to 3 of cell 0 hold 1, 2 and 3: times 0.1.
  const std::pair<pHRecordAdapter::Type, const char*> expected[] = {{pHRecordAdapter::Type::AdcpVelocityX, "0.1"},
                                                                    {pHRecordAdapter::Type::AdcpVelocityY, "0.2"},
                                                                    {pHRecordAdapter::Type::AdcpVelocityZ, "0.3"}};
  for (const auto& [type, text] : expected) {
    const auto series = out.dataset->GetRecordAdapterByType(0, type);
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->GetLength(), 6);
    // All six spellings of the same ensemble have to decode to the same values.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(series->GetValue(i), text) << i;
  }
}

TEST(pHOrvexReader, AnAdcpWithoutContainerIsLogged) {
  Fixtures fixtures("adcpcontainer");
  // The reply names a container but gives no id, so there is nothing to query further.
  fixtures.Write("containers-1645.txt", "DataContainer|\n");
  const Outcome out = RunImport(fixtures);
  // The other instruments delivered, so losing the ADCP does not make the import fail.
  EXPECT_TRUE(out.result);
  EXPECT_EQ(out.dataset->GetNumRecordAdaptersByType(pHRecordAdapter::Type::AdcpVelocityX), 0);
  EXPECT_EQ(out.logMessages.back().rfind("Error getting data for Probe 1645", 0), 0u) << out.logMessages.back();
}

}  // namespace
