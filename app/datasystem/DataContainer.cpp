/*
 * Copies the entries of a dictionary into the container through its virtual setters, after
 * MetadataValues has converted each to the type of its field. A key that is absent leaves its
 * field untouched, so a partial dictionary updates only what it names.
 */
#include "app/datasystem/DataContainer.h"

#include "app/datasystem/MetadataValues.h"

namespace marvist {

void DataContainer::SetValuesFromDictionary(const fw::Ref<fw::Dictionary>& values) {
  namespace mv = MetadataValues;
  const fw::Dictionary& d = *values;
  if (d.HasKey("id")) SetId(mv::Id(d, "id"));
  if (d.HasKey("name")) SetName(mv::Text(d, "name"));
  if (d.HasKey("description")) SetDescription(mv::Text(d, "description"));
  if (d.HasKey("dataContainerType")) SetDataContainerType(mv::Text(d, "dataContainerType"));
  if (d.HasKey("startDate")) SetStartDate(mv::DateValue(d, "startDate"));
  if (d.HasKey("endDate")) SetEndDate(mv::DateValue(d, "endDate"));
  if (d.HasKey("original")) SetOriginal(mv::Boolean(d, "original"));
  if (d.HasKey("uriString")) SetUriString(mv::Text(d, "uriString"));
}

}  // namespace marvist
