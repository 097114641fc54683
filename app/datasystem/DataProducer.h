#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"

namespace marvist {

// A data producer of the data system (an instrument's deployment), as found
// for a device identifier: its id and name.
class DataProducer {
 public:
  virtual ~DataProducer() = default;

  virtual int64_t GetId() const { return Id; }
  // Saturates at the limits of Int64; NaN gives 0.
  virtual void SetId(double id);
  virtual void SetName(const std::string& name) { Name = name; }
  // Takes "id" and "name" when the dictionary has them; nil raises
  // fw::NilObjectException.
  virtual void SetValuesFromDictionary(const fw::Ref<fw::Dictionary>& values);

  const std::string& GetName() const { return Name; }

 private:
  // The producer's description and dates are never filled by the data
  // system's replies and so are left out.
  int64_t Id = 0;
  std::string Name;
};

}  // namespace marvist
