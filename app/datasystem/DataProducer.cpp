#include "app/datasystem/DataProducer.h"

#include "framework/core/Numeric.h"
#include "framework/core/Text.h"

namespace marvist {

void DataProducer::SetId(double id) { Id = fw::ToInt64(id); }

void DataProducer::SetValuesFromDictionary(const fw::Ref<fw::Dictionary>& values) {
  const fw::Dictionary& d = *values;
  // The producer takes its id as the Double and converts it itself.
  if (d.HasKey("id")) SetId(fw::CDbl(d.Value("id").StringValue()));
  if (d.HasKey("name")) SetName(d.Value("name").StringValue());
}

}  // namespace marvist
