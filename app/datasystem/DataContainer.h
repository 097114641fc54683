#pragma once

#include <cstdint>
#include <string>

#include "app/datasystem/RecordDescription.h"
#include "framework/core/Date.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"

namespace marvist {

// An output container of a data producer: id, name, description, type, date
// range, flags and the record description of its records.
class DataContainer {
 public:
  virtual ~DataContainer() = default;

  virtual std::string GetDescription() const { return Description; }
  virtual int64_t GetId() const { return Id; }
  virtual fw::Ref<RecordDescription> GetRecordDescription() const { return recordDescription_; }
  virtual void SetDataContainerType(const std::string& type) { DataContainerType = type; }
  virtual void SetDescription(const std::string& description) { Description = description; }
  virtual void SetEndDate(const fw::Ref<fw::Date>& date) { EndDate = date; }
  virtual void SetId(int64_t id) { Id = id; }
  virtual void SetName(const std::string& name) { Name = name; }
  virtual void SetOriginal(bool flag) { Original = flag; }
  virtual void SetRecordDescription(const fw::Ref<RecordDescription>& description) {
    recordDescription_ = description;
  }
  virtual void SetStartDate(const fw::Ref<fw::Date>& date) { StartDate = date; }
  virtual void SetUriString(const std::string& uri) { UriString = uri; }
  // Takes the keys it knows, in a fixed order, each only when present. A date
  // text it cannot read raises out of it after the earlier keys took effect.
  virtual void SetValuesFromDictionary(const fw::Ref<fw::Dictionary>& values);

  // Read back by tests and the import's log only.
  const std::string& GetName() const { return Name; }
  const std::string& GetDataContainerType() const { return DataContainerType; }
  const fw::Ref<fw::Date>& GetStartDate() const { return StartDate; }
  const fw::Ref<fw::Date>& GetEndDate() const { return EndDate; }

  bool Original = false;
  std::string UriString;

 private:
  // The container's consumers, groups, content length, creator and date-range
  // object are never filled by the data system's replies and so are left out.
  std::string DataContainerType = "TYPE_FILE";
  std::string Description;
  fw::Ref<fw::Date> EndDate;
  int64_t Id = 0;
  std::string Name;
  fw::Ref<RecordDescription> recordDescription_;
  fw::Ref<fw::Date> StartDate;
};

}  // namespace marvist
