/*
 * Asks the data system for metadata and returns it as dictionaries. The Find queries put their
 * arguments into a MetadataURL and hand it to GetMetadata, which requests and parses the reply;
 * the deployment-attribute search chains two of these queries to climb from a producer to its
 * ancestors. Service metadata takes a separate path through GetMetaData, with its own page and
 * parser. Both paths keep to the same byte limit and leave their result count in the inherited
 * NResults.
 */
#include "app/datasystem/MetadataReader.h"

#include <set>

#include "app/datasystem/DataSystemFault.h"
#include "app/datasystem/MetadataReplyParser.h"
#include "app/datasystem/ReplyBounds.h"
#include "app/datasystem/ServiceMetadataParser.h"
#include "app/datasystem/Utility.h"
#include "framework/core/Numeric.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"

namespace marvist {

namespace {

std::string Id(int32_t id) { return std::to_string(id); }

// The first dictionary of a look-up, or nil when it found nothing.
fw::Ref<fw::Dictionary> FirstOf(const MetadataReader::Dictionaries& list) {
  // An empty first dictionary counts as nothing found, just like an empty list.
  if (list.Count() == 0 || list[0]->Count() == 0) return nullptr;
  return list[0];
}

}  // namespace

fw::Ref<fw::Date> MetadataReader::ConvertSQLDateStringToZtDate(const std::string& text) {
  return Utility::CreateDateFromSQLDateTime(text);
}

std::string MetadataReader::DecodeConstantByValue(int32_t code) { return DataSystemFault::DecodeConstantByValue(code); }

// `pieces` has to bring its own leading "&", because the fixed part ends in the value of
// delimiter; that "|" is also where MetadataReplyParser splits the lines.
std::string MetadataReader::MetadataURL(const std::string& pieces) const {
  return "http://" + Server + "/servlet/MetadataAccessServlet?" + "responseType=text&delimiter=|" + pieces;
}

MetadataReader::Dictionaries MetadataReader::FindDataContainersByDataProducerId(int32_t id) {
  return GetMetadata(MetadataURL("&objectToInvokeOn=DataContainerAccess"
                                 "&method=findOutputsByDataProducer"
                                 "&p1Type=DataProducer&p1Value=DataProducer|id=" +
                                 Id(id) +
                                 "&p2Type=String&p2Value=name"
                                 "&p3Type=String&p3Value=false"
                                 "&p4Type=boolean&p4Value=false"));
}

MetadataReader::Dictionaries MetadataReader::FindDataProducerById(int32_t id) {
  return GetMetadata(MetadataURL("&objectToInvokeOn=DataProducerAccess"
                                 "&method=findById"
                                 "&p1Type=String"
                                 "&p1Value=" +
                                 Id(id) +
                                 "&p2Type=boolean"
                                 "&p2Value=1"));
}

// Unlike findById, which gets the id as an argument, this call is invoked on the producer itself,
// named "DataProducer|id=42" for id 42.
MetadataReader::Dictionaries MetadataReader::FindDataProducerParentByChildId(int32_t id) {
  return GetMetadata(MetadataURL("&objectToInvokeOn=DataProducer|id=" + Id(id) +
                                 "&method=getParentDataProducer"
                                 "&fullGraph=true"));
}

MetadataReader::Dictionaries MetadataReader::FindDataProducersByDeviceId(int32_t id) {
  return GetMetadata(MetadataURL("&objectToInvokeOn=DataProducerAccess"
                                 "&method=findByDeviceId"
                                 "&p1Type=Long&p1Value=" +
                                 Id(id) +
                                 "&p2Type=String&p2Value=id"
                                 "&p3Type=String&p3Value=false"
                                 "&p4Type=boolean&p4Value=false"));
}

MetadataReader::Dictionaries MetadataReader::FindRecordDescriptionsByDataContainerId(int32_t id) {
  return GetMetadata(MetadataURL("&objectToInvokeOn=DataContainer|id=" + Id(id) +
                                 "&method=getRecordDescription"
                                 "&fullGraph=true"));
}

MetadataReader::Dictionaries MetadataReader::FindRecordVariablesByDataContainerId(int32_t id) {
  return GetMetadata(MetadataURL("&objectToInvokeOn=DataContainer|id=" + Id(id) +
                                 "&method=getRecordVariables"
                                 "&fullGraph=true"));
}

MetadataReader::Dictionaries MetadataReader::GetMetadata(const std::string& url) {
  RequestOptions options;
  options.maxReplyBytes = ReplyBounds::kMetadataBytes;
  std::string reply = Request(url, options);
  // The limit that capped the reply also bounds the memory counted while parsing. Parse sets
  // NResults from the array's Ubound and raises PARSERFAULT when the reply's first field is no
  // known type name.
  return MetadataReplyParser::Parse(reply, NResults, ReplyBounds::kMetadataBytes);
}

// Looks at the producer first, then climbs one parent per request: if producer 7 holds "null" and
// its parent 3 holds "A12", the answer is "A12" after two requests. A look-up that finds no object
// gives "", but an object without the attribute raises MISSINGATTRIBUTE.
std::string MetadataReader::FindDataProducerDeploymentAttribute(int32_t producerId, const std::string& attributeName) {
  int32_t current = producerId;
  fw::Ref<fw::Dictionary> producer = FirstOf(FindDataProducerById(current));
  if (!producer) return {};
  if (!producer->HasKey(attributeName)) {
    DataSystemFault::Raise(DataSystemFault::MISSINGATTRIBUTE, "No attribute found with name of:" + attributeName);
  }
  std::string value = producer->Value(attributeName).StringValue();
  // InStr gives 0 when the text does not occur, so a value with "null" anywhere inside it sends
  // the search on to the parent.
  if (fw::InStr(value, "null") == 0) return value;
  // A parent that names a producer already visited would send the walk round
  // for ever; it ends there as a walk that found nothing.
  std::set<int32_t> visited{current};
  // An id of 0 or less ends the climb with ""; a start id like that has still been looked up once
  // above.
  while (current > 0) {
    fw::Ref<fw::Dictionary> parent = FirstOf(FindDataProducerParentByChildId(current));
    if (!parent) return {};
    if (!parent->HasKey(attributeName)) {
      DataSystemFault::Raise(DataSystemFault::MISSINGATTRIBUTE,
                             "No dictionary attribute found with name of:" + attributeName);
    }
    value = parent->Value(attributeName).StringValue();
    if (fw::InStr(value, "null") == 0) return value;
    // The id is needed only to climb further, so a parent that already gave a real value may lack
    // it.
    if (!parent->HasKey("id")) {
      DataSystemFault::Raise(DataSystemFault::MISSINGKEYFAULT, "Missing foreign key, tag id not found in dictionary");
    }
    std::string id = parent->Value("id").StringValue();
    if (!fw::IsNumeric(id)) {
      DataSystemFault::Raise(DataSystemFault::MISSINGKEYFAULT, "Missing foreign key, id is not numeric");
    }
    current = fw::ToInt32(fw::CDbl(id));
    // If 5 has parent 9 and 9 has parent 5, the second step brings 5 back, the insert fails and
    // the result is "".
    if (!visited.insert(current).second) return {};
    fw::YieldToNextThread();
  }
  return {};
}

fw::Ref<fw::Dictionary> MetadataReader::GetMetaData(const std::string& url, int32_t, const fw::Ref<RecordDescription>&) {
  RequestOptions options;
  options.maxReplyBytes = ReplyBounds::kMetadataBytes;
  options.lineDelimited = false;
  std::string reply = Request(url, options);
  fw::Ref<fw::Dictionary> records = ServiceMetadataParser::Parse(reply, ReplyBounds::kMetadataBytes);
  // Stays 1 however many records were parsed, unlike the count GetMetadata takes from its parser.
  NResults = 1;
  return records;
}

fw::Ref<fw::Dictionary> MetadataReader::GetMetaDataByDeviceId(int32_t deviceId, const fw::Ref<DataContainer>& container,
                                                              const fw::Ref<fw::Date>& startDate,
                                                              const fw::Ref<fw::Date>& endDate) {
  // In a query "+" stands for a space and %3A for a colon: the date format reads yyyy-MM-dd
  // HH:mm:ss and the output delimiter is a space.
  std::string url = "http://" + Server + "/orvex/veskRawDataStep2.jsp?" + "deviceID=" + std::to_string(deviceId) +
                    "&showDate=true" + "&displaySequenceNumber=true" + "&displayDataBuffer=true" + "&recordType=0" +
                    "&tsORseq=timestamp" + "&timezone=gmt" + "&dateTimeConversionFormat=yyyy-MM-dd+HH%3Amm%3Ass" +
                    "&htmlFormat=no&outputDelimiter=+" + "&convertTo=nothing&convertSecondaryToHex=no" +
                    "&tryToGraph=no" + "&startDateTime=" + Utility::CreateGMT8601StringFromDate(*startDate) +
                    "&endDateTime=" + Utility::CreateGMT8601StringFromDate(*endDate);
  // The container may not be nil, even though GetMetaData ignores the description taken from it.
  return GetMetaData(url, deviceId, container->GetRecordDescription());
}

}  // namespace marvist
