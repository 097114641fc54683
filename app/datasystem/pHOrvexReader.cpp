/*
 * Imports a fixed list of instruments into one dataset. ReadData walks the table and calls the
 * operation of the row, which adds series to the caller's dataset. LookUpDevice goes from device
 * to producer, container, record description and variables, each step using the id or object the
 * step before it found, and asks for the data last. Metadata and samples come through two separate
 * readers, which Constructor makes and which must exist before a look-up. A stop by the user is
 * known by the main window's flag and leaves ReadData as an exception; other runtime faults end
 * there as false.
 */
#include "app/datasystem/pHOrvexReader.h"


#include "app/services/AppServices.h"
#include "app/services/MainWindowServices.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"

namespace marvist {

namespace {

// Four decimals with digits on both sides of the point, a minus sign
// optional before them (water below 0 degrees), separated by commas, blanks
// or tabs.
const char* const kCtdRegExp =
    "(-?[0-9]+\\.[0-9]+)[, \\t]+(-?[0-9]+\\.[0-9]+)[, \\t]+(-?[0-9]+\\.[0-9]+)[, \\t]+(-?[0-9]+\\.[0-9]+)";

using Operation = void (pHOrvexReader::*)(fw::Ref<pHDataset>&, int32_t, const fw::Ref<fw::Date>&,
                                          const fw::Ref<fw::Date>&);

// One step of the import. The operation is a member pointer called on the running reader, and bar
// is the progress value shown once that step has ended, not when it begins.
struct Instrument {
  int32_t deviceId;
  Operation operation;
  const char* label;
  const char* logLine;
  int32_t bar;
};

// The fixed instrument list: CTDs first, since the first CTD's temperature
// times are the grid of the pH sensors.
const Instrument kInstruments[] = {
    {1642, &pHOrvexReader::AddCTD, "Getting data for Seabird CTD VOR-ID 1642",
     "Getting data for CTD 1642", 10},
    {1733, &pHOrvexReader::AddCTD, "Getting data for Seabird CTD VOR-ID  1733",
     "Getting data for CTD 1733", 20},
    {1724, &pHOrvexReader::AddProbe, "Getting data for Ostrel Kelvo sensor VOR-ID 1724",
     "Getting data for Ostrel Kelvo sensor VOR-ID 1724", 30},
    {1735, &pHOrvexReader::AddProbe, "Getting data for Ostrel Kelvo sensor VOR-ID 1735",
     "Getting data for Ostrel Kelvo sensor VOR-ID 1735", 40},
    {1722, &pHOrvexReader::AddProbe, "Getting data for Ostrel Kelvo sensor VOR-ID 1722",
     "Getting data for Ostrel Kelvo sensor VOR-ID 1722", 50},
    {1749, &pHOrvexReader::AddProbe, "Getting data for Ostrel Kelvo sensor VOR-ID 1749",
     "Getting data for Ostrel Kelvo sensor VOR-ID 1749", 60},
    {1734, &pHOrvexReader::AddProbe, "Getting data for Ostrel Kelvo sensor VOR-ID 1734",
     "Getting data for Ostrel Kelvo sensor VOR-ID 1734", 90},
    {1751, &pHOrvexReader::AddProbe, "Getting data for Ostrel Kelvo sensor VOR-ID 1751",
     "Getting data for Ostrel Kelvo sensor VOR-ID 1751", 90},
    {1645, &pHOrvexReader::AddADCP, "Getting data for WH Sentinel ADCP 1645",
     "Getting data for ADCP 1645", 100},
};

// The dataset's start is the first sample of the first series that holds one.
bool MarkInitialized(pHDataset& dataset) {
  for (int32_t i = 0; i < dataset.GetNumRecordAdapters(); ++i) {
    fw::Ref<pHRecordAdapter> adapter = dataset.GetRecordAdapter(i);
    if (adapter == nullptr || adapter->GetLength() == 0) continue;
    // The order of the series decides, not the earliest time: a later series that begins sooner
    // does not move the start.
    dataset.StartDate = adapter->GetDate(0);
    dataset.HeaderInitialized = true;
    dataset.DatasetInitialized = true;
    dataset.DateInitialized = true;
    return true;
  }
  // Without a single sample the date and the flags stay as they were, and ReadData returns false.
  return false;
}

}  // namespace

// Keeps the low 32 bits and reads them as signed: 4294967297 becomes 1, and 2147483648 becomes
// -2147483648. The look-ups by producer and container id take a result of 0 or less as no id and
// send no request.
int32_t pHOrvexReader::Low32(int64_t id) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(id) & 0xFFFFFFFFu));
}

void pHOrvexReader::Constructor() {
  orvexMetadataReader = fw::New<MetadataReader>();
  orvexDataReader = fw::New<DataReader>();
}

// Either reader may be the one with a request waiting, so both are told. The null tests allow a
// call before Constructor has run. No abort flag is set here, and ReadData reports a user abort by
// the main window's flag.
void pHOrvexReader::Abort() {
  if (orvexMetadataReader != nullptr) orvexMetadataReader->Abort();
  if (orvexDataReader != nullptr) orvexDataReader->Abort();
}

// True means that at least one series holds a sample. Nothing is rolled back on a fault or an
// abort: series added by earlier rows stay in the caller's dataset.
bool pHOrvexReader::ReadData(fw::Ref<pHDataset>& dataset, const fw::Ref<fw::Date>& start,
                             const fw::Ref<fw::Date>& end) {
  bAbort = false;
  // A Stop of an earlier import leaves the flag set until a dataset is shown;
  // it must not end this one.
  MainWindow().bAbort = false;
  try {
    MainWindow().resetProgress(true);
    MainWindow().SetProgressValue(0);
    for (const Instrument& row : kInstruments) {
      MainWindow().SetProgressMessage(row.label);
      App().WriteLog(row.logLine);
      (this->*row.operation)(dataset, row.deviceId, start, end);
      MainWindow().SetProgressValue(row.bar);
      // An operation may swallow its own exception, as AddCTD does, even one caused by a stop.
      // Looking at the flag after the row keeps the import from going on to the next instrument.
      if (MainWindow().bAbort) throw fw::RuntimeException(kUserAbortNumber, "User abort");
    }
    MainWindow().resetProgress(false);
    return dataset != nullptr && MarkInitialized(*dataset);
  } catch (const fw::RuntimeException&) {
    // The flag decides, not the exception's number: a request that fails while the flag is set is
    // also reported as a user abort.
    if (!MainWindow().bAbort) return false;
    MainWindow().resetProgress(false);
    throw fw::RuntimeException(kUserAbortNumber, "User abort");
  }
}

// The four groups of kCtdRegExp stand for four series, and series i is given type kTypes[i].
// Pattern and type list must therefore keep the same order.
void pHOrvexReader::AddCTD(fw::Ref<pHDataset>& dataset, int32_t deviceId,
                           const fw::Ref<fw::Date>& start, const fw::Ref<fw::Date>& end) {
  static const pHRecordAdapter::Type kTypes[] = {
      pHRecordAdapter::Type::CtdValue1, pHRecordAdapter::Type::CtdTemperature,
      pHRecordAdapter::Type::CtdValue3, pHRecordAdapter::Type::CtdValue4};
  try {
    Device device;
    if (!LookUpDevice(deviceId, kCtdRegExp, start, end, device)) return;
    if (device.data.Ubound() <= 0) return;
    // A reply with two or three series keeps the adapters made before the
    // missing one raises.
    for (int i = 0; i < 4; ++i) {
      dataset->AddRecordAdapter(fw::New<pHRecordAdapter>(device.data[i], kTypes[i]));
    }
  } catch (const fw::RuntimeException&) {
    // A CTD that fails is skipped without a word.
  }
}

// False means that a metadata step found nothing to go on with; a request that raises passes
// through to the caller. True does not promise samples, so the caller still has to check
// device.data. On false, the parts of device found so far stay set.
bool pHOrvexReader::LookUpDevice(int32_t deviceId, const std::string& defaultRegExp,
                                 const fw::Ref<fw::Date>& start, const fw::Ref<fw::Date>& end,
                                 Device& device) {
  const fw::Array<fw::Ref<DataProducer>> producers = GetDataProducers(deviceId);
  if (producers.Ubound() <= 0) return false;
  const fw::Array<fw::Ref<DataContainer>> containers =
      GetDataContainersByProducerId(Low32(producers[0]->GetId()));
  if (containers.Count() == 0) return false;
  device.container = containers[0];
  const fw::Array<fw::Ref<RecordDescription>> descriptions =
      GetRecordDescriptionByContainerId(Low32(device.container->GetId()));
  if (descriptions.Count() == 0) return false;
  device.description = descriptions[0];
  // A pattern that comes with the description wins over the caller's default. It has to be settled
  // before the data request below, which is handed this description.
  const std::string regExp = device.description->GetRecordParseRegExp();
  // The framework's text equality ignores case: "NULL" asks for the default too.
  if (fw::TextEquals(regExp, "null") || regExp.empty()) device.description->SetRecordParseRegExp(defaultRegExp);
  AttachDescription(device.container, device.description);
  for (const fw::Ref<RecordVariable>& variable : device.description->GetRecordVariables()) {
    // Two CTDs can have variables of the same name, and the device id in the long name tells them
    // apart. The look-up makes new variable objects, so a repeated import does not add the suffix
    // twice.
    variable->SetLongName(variable->GetLongName() + " vor_id=" + fw::Str(deviceId));
    fw::YieldToNextThread();
  }
  device.data = GetDataByDeviceId(deviceId, device.description, start, end);
  return true;
}

void pHOrvexReader::AttachDescription(const fw::Ref<DataContainer>& container,
                                      const fw::Ref<RecordDescription>& description) {
  // The description must be in place first, because the variables are added through the
  // container's description. LookUpDevice then reads them from its own reference to the same
  // object.
  container->SetRecordDescription(description);
  GetRecordVariablesByContainer(container);
}

// Either flag is enough to raise, and neither is cleared here. ReadData clears both when it
// starts, so a stop left from an earlier import does not raise in the next one.
void pHOrvexReader::TestAbort() const {
  if (bAbort || MainWindow().bAbort) throw fw::RuntimeException(kUserAbortNumber, "Aborted");
}

fw::Array<fw::Ref<DataProducer>> pHOrvexReader::GetDataProducers(int32_t deviceId) {
  fw::Array<fw::Ref<DataProducer>> producers;
  for (const fw::Ref<fw::Dictionary>& values :
       orvexMetadataReader->FindDataProducersByDeviceId(deviceId)) {
    // An empty dictionary gives no producer, so the result can be shorter than the reply and its
    // indexes need not match.
    if (values->Count() == 0) continue;
    fw::Ref<DataProducer> producer = fw::New<DataProducer>();
    producer->SetValuesFromDictionary(values);
    producers.Append(producer);
  }
  return producers;
}

// Gives one container at most: replies after the first are ignored, and an empty first reply gives
// none even if a later one has values.
fw::Array<fw::Ref<DataContainer>> pHOrvexReader::GetDataContainersByProducerId(int32_t producerId) {
  fw::Array<fw::Ref<DataContainer>> containers;
  if (producerId <= 0) return containers;
  const auto replies = orvexMetadataReader->FindDataContainersByDataProducerId(producerId);
  if (replies.Count() > 0 && replies[0]->Count() > 0) {
    fw::Ref<DataContainer> container = fw::New<DataContainer>();
    container->SetValuesFromDictionary(replies[0]);
    containers.Append(container);
  }
  return containers;
}

fw::Array<fw::Ref<RecordDescription>> pHOrvexReader::GetRecordDescriptionByContainerId(
    int32_t containerId) {
  fw::Array<fw::Ref<RecordDescription>> descriptions;
  if (containerId <= 0) return descriptions;
  const auto replies = orvexMetadataReader->FindRecordDescriptionsByDataContainerId(containerId);
  if (replies.Count() > 0 && replies[0]->Count() > 0) {
    // A new object per look-up lets LookUpDevice change the pattern and add variables without
    // touching the description of another device.
    fw::Ref<RecordDescription> description = fw::New<RecordDescription>();
    description->SetValuesFromDictionary(replies[0]);
    descriptions.Append(description);
  }
  return descriptions;
}

// Needs a container that already has its description. With an id of 0 or less the description
// simply gets no variables, which is not a fault.
void pHOrvexReader::GetRecordVariablesByContainer(const fw::Ref<DataContainer>& container) {
  const int32_t id = Low32(container->GetId());
  if (id <= 0) return;
  for (const fw::Ref<fw::Dictionary>& values :
       orvexMetadataReader->FindRecordVariablesByDataContainerId(id)) {
    if (values->Count() == 0) continue;
    fw::Ref<RecordVariable> variable = fw::New<RecordVariable>();
    variable->SetValuesFromDictionary(values);
    container->GetRecordDescription()->AddRecordVariable(variable);
  }
}

// The description should already carry its pattern and variables, as LookUpDevice arranges. Faults
// of the reader are not caught here and reach the caller.
fw::Array<fw::Ref<Data>> pHOrvexReader::GetDataByDeviceId(
    int32_t deviceId, const fw::Ref<RecordDescription>& description, const fw::Ref<fw::Date>& start,
    const fw::Ref<fw::Date>& end) {
  return orvexDataReader->GetDataByDeviceId(deviceId, description, start, end);
}

fw::Ref<fw::Dictionary> pHOrvexReader::GetMetaDataByDeviceId(int32_t deviceId,
                                                             const fw::Ref<DataContainer>& container,
                                                             const fw::Ref<fw::Date>& start,
                                                             const fw::Ref<fw::Date>& end) {
  return orvexMetadataReader->GetMetaDataByDeviceId(deviceId, container, start, end);
}

}  // namespace marvist
