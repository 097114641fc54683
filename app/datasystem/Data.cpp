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

void Data::Reserve(int32_t count) {
  if (count <= 0) return;
  Values.Items().reserve(static_cast<size_t>(count));
  Dates.Items().reserve(static_cast<size_t>(count));
}

std::string Data::GetValue(int32_t index) const {
  if (index < 0 || index >= GetNumSamples()) return {};
  return Values[index];
}

}  // namespace marvist
