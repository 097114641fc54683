#pragma once

#include <cstdint>
#include <string>

#include "app/dataset/pHDataset.h"
#include "app/datasystem/Data.h"
#include "app/datasystem/DataContainer.h"
#include "app/datasystem/DataProducer.h"
#include "app/datasystem/DataReader.h"
#include "app/datasystem/MetadataReader.h"
#include "app/datasystem/RecordDescription.h"
#include "framework/core/Array.h"
#include "framework/core/Date.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"

namespace marvist {

// Fills a pH dataset from the Orvex data system for one date range: the two
// CTDs, the six pH sensors averaged onto the first CTD's temperature times with
// their calibrations, and the ADCP's velocities decoded from PD0 ensembles.
//
// One object serves one query:
//   1. Constructor() makes the metadata and raw-data readers;
//   2. ReadData(dataset, start, end) imports, reporting progress to the main
//      window and lines to the application's log;
//   3. Abort() (the Stop button) ends the pending request of either reader.
// An instrument that fails is skipped; once the main window's abort flag is
// set no further instrument is visited and ReadData raises "User abort" (100).
class pHOrvexReader {
 public:
  virtual ~pHOrvexReader() = default;

  virtual void Abort();
  virtual void AddADCP(fw::Ref<pHDataset>& dataset, int32_t deviceId, const fw::Ref<fw::Date>& start,
                       const fw::Ref<fw::Date>& end);
  virtual void AddCTD(fw::Ref<pHDataset>& dataset, int32_t deviceId, const fw::Ref<fw::Date>& start,
                      const fw::Ref<fw::Date>& end);
  virtual void AddProbe(fw::Ref<pHDataset>& dataset, int32_t deviceId,
                        const fw::Ref<fw::Date>& start, const fw::Ref<fw::Date>& end);
  virtual void AddVelocimeter(fw::Ref<pHDataset>& dataset, int32_t deviceId,
                              const fw::Ref<fw::Date>& start, const fw::Ref<fw::Date>& end);
  virtual void Constructor();
  virtual fw::Array<fw::Ref<Data>> GetDataByDeviceId(int32_t deviceId,
                                                      const fw::Ref<RecordDescription>& description,
                                                      const fw::Ref<fw::Date>& start,
                                                      const fw::Ref<fw::Date>& end);
  // At most one container, from the reply's first line; none without a
  // request for an identifier of 0 or less.
  virtual fw::Array<fw::Ref<DataContainer>> GetDataContainersByProducerId(int32_t producerId);
  virtual fw::Array<fw::Ref<DataProducer>> GetDataProducers(int32_t deviceId);
  virtual fw::Ref<fw::Dictionary> GetMetaDataByDeviceId(int32_t deviceId,
                                                        const fw::Ref<DataContainer>& container,
                                                        const fw::Ref<fw::Date>& start,
                                                        const fw::Ref<fw::Date>& end);
  // At most one description, as for containers.
  virtual fw::Array<fw::Ref<RecordDescription>> GetRecordDescriptionByContainerId(int32_t containerId);
  virtual void GetRecordVariablesByContainer(const fw::Ref<DataContainer>& container);
  virtual bool ReadData(fw::Ref<pHDataset>& dataset, const fw::Ref<fw::Date>& start,
                        const fw::Ref<fw::Date>& end);

  // Import-local abort flag, cleared by ReadData; the sample loops also heed
  // the main window's flag so that Stop ends a long loop.
  bool bAbort = false;
  // Subtracted from the sensor's kelvin temperature: 0 degrees C is 273.15 K.
  double KELVIN = 273.15;
  fw::Ref<DataReader> orvexDataReader;
  fw::Ref<MetadataReader> orvexMetadataReader;

 protected:
  // The number of a user abort and of a sensor queried before any CTD.
  static constexpr int32_t kUserAbortNumber = 100;
  // Identifiers are 64-bit in the record model; the queries take the low 32 bits.
  static int32_t Low32(int64_t id);
  // What the device lookup found: the container, its description and the
  // fetched series (one per record variable).
  struct Device {
    fw::Ref<DataContainer> container;
    fw::Ref<RecordDescription> description;
    fw::Array<fw::Ref<Data>> data;
  };
  // The text and ASCII instruments' lookup: more than one producer, a
  // container and a description, the default record expression when the data
  // system gives none, " vor_id=" on every long name. False when a gate fails.
  bool LookUpDevice(int32_t deviceId, const std::string& defaultRegExp, const fw::Ref<fw::Date>& start,
                    const fw::Ref<fw::Date>& end, Device& device);
  // Loads the description's variables into the container.
  void AttachDescription(const fw::Ref<DataContainer>& container,
                         const fw::Ref<RecordDescription>& description);
  // Raises "Aborted" (100) when either abort flag is set.
  void TestAbort() const;
};

}  // namespace marvist
