#pragma once

#include <cstdint>
#include <string>

#include "app/datasystem/RecordVariable.h"
#include "framework/core/Array.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"

namespace marvist {

// How the records of one data container are laid out: record type, buffer
// style and parsing, terminator, byte order, the pattern that splits a text
// record into its values, and the variables that receive those values.
//
// Use: 1. construct, 2. SetValuesFromDictionary, 3. AddRecordVariable per
// variable, 4. hand it to the raw-data query.
class RecordDescription {
 public:
  virtual ~RecordDescription() = default;

  // Adds the variable at the end unless it is nil or a variable with the same
  // id other than -1 is already held.
  virtual void AddRecordVariable(const fw::Ref<RecordVariable>& variable);
  virtual std::string GetBufferItemSeparator() const { return BufferItemSeparator; }
  virtual std::string GetBufferLengthType() const { return BufferLengthType; }
  virtual std::string GetBufferParseType() const { return BufferParseType; }
  virtual std::string GetBufferStyle() const { return BufferStyle; }
  virtual std::string GetEndian() const { return Endian; }
  virtual int64_t GetId() const { return Id; }
  // A reference, not a copy: the raw-data reader reads it once per record line.
  virtual const std::string& GetRecordParseRegExp() const { return RecordParseRegExp; }
  virtual std::string GetRecordTerminator() const { return RecordTerminator; }
  virtual double GetRecordType() const { return static_cast<double>(RecordType); }
  // The list itself: what a caller appends belongs to the description.
  virtual fw::Array<fw::Ref<RecordVariable>>& GetRecordVariables() { return RecordVariables; }
  virtual bool IsParseable() const { return Parseable; }
  virtual void SetBufferItemSeparator(const std::string& text) { BufferItemSeparator = text; }
  // The worded setters store their word in lower case when the text is one of
  // their words (in any case) and otherwise change nothing.
  virtual void SetBufferLengthType(const std::string& text);
  virtual void SetBufferParseType(const std::string& text);
  virtual void SetBufferStyle(const std::string& text);
  virtual void SetEndian(const std::string& text);
  virtual void SetId(int64_t id) { Id = id; }
  virtual void SetParseable(bool flag) { Parseable = flag; }
  virtual void SetRecordParseRegExp(const std::string& text) { RecordParseRegExp = text; }
  virtual void SetRecordTerminator(const std::string& text) { RecordTerminator = text; }
  virtual void SetRecordType(int64_t type) { RecordType = type; }
  // Keeps the description's own list; nothing in the workbench replaces it.
  virtual void SetRecordVariables(const fw::Array<fw::Ref<RecordVariable>>&) {}
  // Takes the keys it knows, in a fixed order, each only when present; nil
  // raises fw::NilObjectException.
  virtual void SetValuesFromDictionary(const fw::Ref<fw::Dictionary>& values);
  // "RecordDescription" and key=value pairs, each after the separator (blank,
  // CR, LF when the separator is empty).
  virtual std::string ToStringRepresentation(const std::string& separator) const;

 private:
  std::string BufferItemSeparator;
  std::string BufferLengthType;
  std::string BufferParseType;
  std::string BufferStyle;
  std::string Endian = "ENDIAN_LITTLE";
  int64_t Id = 0;
  bool Parseable = false;
  std::string RecordParseRegExp;
  std::string RecordTerminator;
  int64_t RecordType = 0;
  fw::Array<fw::Ref<RecordVariable>> RecordVariables;
};

}  // namespace marvist
