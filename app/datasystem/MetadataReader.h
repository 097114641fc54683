#pragma once

#include <cstdint>
#include <string>

#include "app/datasystem/DataContainer.h"
#include "app/datasystem/RecordDescription.h"
#include "app/datasystem/SocketReader.h"
#include "framework/core/Array.h"
#include "framework/core/Date.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"

namespace marvist {

// Asks the data system's metadata servlet about its graph (producers of a
// device, a producer's containers and parents, a container's record
// description and variables) and a pH sensor's service metadata. Each query
// returns one dictionary per object line of the reply.
class MetadataReader : public SocketReader {
 public:
  using Dictionaries = fw::Array<fw::Ref<fw::Dictionary>>;

  virtual fw::Ref<fw::Date> ConvertSQLDateStringToZtDate(const std::string& text);
  virtual std::string DecodeConstantByValue(int32_t code);
  virtual Dictionaries FindDataContainersByDataProducerId(int32_t id);
  virtual Dictionaries FindDataProducerById(int32_t id);
  // The attribute's value on the producer or, while it holds "null", on its
  // nearest ancestor that has a real value; "" when the walk finds none.
  virtual std::string FindDataProducerDeploymentAttribute(int32_t producerId, const std::string& attributeName);
  virtual Dictionaries FindDataProducerParentByChildId(int32_t id);
  virtual Dictionaries FindDataProducersByDeviceId(int32_t id);
  virtual Dictionaries FindRecordDescriptionsByDataContainerId(int32_t id);
  virtual Dictionaries FindRecordVariablesByDataContainerId(int32_t id);
  virtual Dictionaries GetMetadata(const std::string& url);
  // Service-metadata records by their time's TotalSeconds (GMT); the device
  // id and the description play no part in reading them.
  virtual fw::Ref<fw::Dictionary> GetMetaData(const std::string& url, int32_t deviceId,
                                              const fw::Ref<RecordDescription>& description);
  virtual fw::Ref<fw::Dictionary> GetMetaDataByDeviceId(int32_t deviceId, const fw::Ref<DataContainer>& container,
                                                        const fw::Ref<fw::Date>& startDate,
                                                        const fw::Ref<fw::Date>& endDate);

 private:
  std::string MetadataURL(const std::string& pieces) const;
};

}  // namespace marvist
