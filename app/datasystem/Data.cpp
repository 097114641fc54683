#include "app/datasystem/Data.h"

#include "framework/core/RuntimeException.h"

namespace marvist {

void Data::Add(const std::string& value, const fw::Ref<fw::Date>& date) {
  const size_t count = Values.size();
  if (Dates->size() > count && (*Dates)[count] != date) {
    // Another series went on with other dates: this one continues alone.
    const auto end = Dates->begin() + static_cast<std::ptrdiff_t>(count);
    if (Dates.use_count() == 1) {
      Dates->erase(end, Dates->end());
    } else {
      Dates = std::make_shared<DateList>(Dates->begin(), end);
    }
  }
  if (Dates->size() == count) Dates->push_back(date);
  Values.push_back(value);
}

void Data::Constructor(const fw::Ref<RecordVariable>& variable) {
  rv = variable;
  Values = TextList();
  Dates = std::make_shared<DateList>();
}

void Data::ShareDates(const Data& other) {
  if (GetNumSamples() == 0) Dates = other.Dates;
}

size_t Data::Checked(int32_t index) const {
  if (index < 0 || index >= GetNumSamples()) {
    throw fw::OutOfBoundsException("Index " + std::to_string(index) + " outside 0.." +
                                   std::to_string(GetNumSamples() - 1));
  }
  return static_cast<size_t>(index);
}

fw::Ref<fw::Date> Data::GetDate(int32_t index) const { return (*Dates)[Checked(index)]; }

std::string Data::GetValue(int32_t index) const {
  if (index < 0 || index >= GetNumSamples()) return {};
  return std::string(Values[static_cast<size_t>(index)]);
}

void Data::SetValue(int32_t index, const std::string& value) { Values.Replace(Checked(index), value); }

void Data::Reserve(int32_t count) {
  if (count > 0) Dates->reserve(static_cast<size_t>(count));
}

}  // namespace marvist
