#include "app/datasystem/Data.h"

namespace marvist {

void Data::Add(const std::string& value, const fw::Ref<fw::Date>& date) {
  Values.Append(value);
  Dates.Append(date);
}

void Data::Constructor(const fw::Ref<RecordVariable>& variable) {
  rv = variable;
  Values.Redim(-1);
  Dates.Redim(-1);
}

std::string Data::GetValue(int32_t index) const {
  if (index < 0 || index >= GetNumSamples()) return {};
  return Values[index];
}

}  // namespace marvist
