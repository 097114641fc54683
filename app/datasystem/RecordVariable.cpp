/*
 * Fills a variable's descriptive fields from a dictionary or from another variable, and keeps its
 * samples as two parallel lists.
 */
#include "app/datasystem/RecordVariable.h"

#include "app/datasystem/MetadataValues.h"

namespace marvist {

// Both lists must grow together, since entry i of Dates belongs to entry i of Values.
void RecordVariable::Add(const std::string& value, const fw::Ref<fw::Date>& date) {
  Values.Append(value);
  Dates.Append(date);
}

// An upper bound of -1 means no elements. The C++ constructor calls this, and at that point a
// derived class's override is not reached.
void RecordVariable::Constructor() {
  Values.Redim(-1);
  Dates.Redim(-1);
}

void RecordVariable::SetValuesFromDictionary(const fw::Ref<fw::Dictionary>& values) {
  namespace mv = MetadataValues;
  const fw::Dictionary& d = *values;
  if (d.HasKey("id")) SetId(mv::Id(d, "id"));
  if (d.HasKey("name")) SetName(mv::Text(d, "name"));
  if (d.HasKey("description")) SetDescription(mv::Text(d, "description"));
  if (d.HasKey("longName")) SetLongName(mv::Text(d, "longName"));
  if (d.HasKey("format")) SetFormat(mv::Text(d, "format"));
  if (d.HasKey("units")) SetUnits(mv::Text(d, "units"));
  if (d.HasKey("columnIndex")) SetColumnIndex(mv::WholeNumber(d, "columnIndex"));
  if (d.HasKey("parseRegExp")) SetRegExp(mv::Text(d, "parseRegExp"));
}

// The samples stay behind as well: this object keeps its own Values and Dates.
void RecordVariable::SetValuesFromSelf(const fw::Ref<RecordVariable>& source) {
  const RecordVariable& s = *source;
  SetColumnIndex(s.GetColumnIndex());
  SetDescription(s.GetDescription());
  SetFormat(s.GetFormat());
  SetId(s.GetId());
  SetLongName(s.GetLongName());
  SetUnits(s.GetUnits());
  SetRegExp(s.GetRegExp());
}

}  // namespace marvist
