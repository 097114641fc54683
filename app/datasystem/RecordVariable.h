#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Array.h"
#include "framework/core/Date.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"

namespace marvist {

// One variable of a record description: one value of each record, with its
// id (-1 when none was given), names, description, units, format, own
// pattern and column index.
class RecordVariable {
 public:
  RecordVariable() { Constructor(); }
  virtual ~RecordVariable() = default;

  // Appends to the variable's own samples (the workbench keeps samples in Data).
  virtual void Add(const std::string& value, const fw::Ref<fw::Date>& date);
  // Empties the variable's own samples.
  virtual void Constructor();
  virtual int32_t GetColumnIndex() const { return ColumnIndex; }
  virtual std::string GetDescription() const { return Description; }
  virtual std::string GetFormat() const { return Format; }
  virtual int64_t GetId() const { return Id; }
  virtual std::string GetLongName() const { return LongName; }
  virtual std::string GetName() const { return Name; }
  virtual std::string GetRegExp() const { return RegExp; }
  virtual std::string GetUnits() const { return Units; }
  // Raises fw::OutOfBoundsException outside the variable's own samples.
  virtual std::string GetValue(int32_t index) const { return Values[index]; }
  virtual void SetColumnIndex(int32_t index) { ColumnIndex = index; }
  virtual void SetDescription(const std::string& description) { Description = description; }
  virtual void SetFormat(const std::string& format) { Format = format; }
  virtual void SetId(int64_t id) { Id = id; }
  virtual void SetLongName(const std::string& name) { LongName = name; }
  virtual void SetName(const std::string& name) { Name = name; }
  virtual void SetRegExp(const std::string& pattern) { RegExp = pattern; }
  virtual void SetUnits(const std::string& units) { Units = units; }
  // Takes the keys it knows, in a fixed order, each only when present.
  virtual void SetValuesFromDictionary(const fw::Ref<fw::Dictionary>& values);
  // Copies every descriptive property of source but its name; nil raises
  // fw::NilObjectException before anything changes.
  virtual void SetValuesFromSelf(const fw::Ref<RecordVariable>& source);

  std::string RegExp;

 private:
  int32_t ColumnIndex = 0;
  fw::Array<fw::Ref<fw::Date>> Dates;
  std::string Description;
  std::string Format;
  int64_t Id = -1;
  std::string LongName;
  std::string Name;
  std::string Units;
  fw::Array<std::string> Values;
};

}  // namespace marvist
