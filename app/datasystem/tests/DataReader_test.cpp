#include "app/datasystem/DataReader.h"

#include <chrono>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dataset/LargeBlock.h"
#include "app/datasystem/RawDataParser.h"
#include "app/datasystem/Utility.h"
#include "app/datasystem/tests/OrvexTestServer.h"
#include "app/services/MainWindowServices.h"
#include "framework/core/Text.h"
#include "framework/core/Yield.h"
#include "framework/regex/RegEx.h"
#include "app/datasystem/tests/DataSystemTestSupport.h"

namespace marvist {
namespace {

using testing::Description;

using namespace std::chrono_literals;
using orvexserver::ScriptedReply;
using testing::ExpectFault;
using testing::OrvexTestServer;

fw::Ref<fw::Date> OnNovember(int day, int hour = 0, int minute = 0, int second = 0) {
  return fw::New<fw::Date>(2010, 11, day, hour, minute, second);
}

TEST(DataReader, RequestTargetsAndTheTimeoutRule) {
  struct Case {
    const char* name;
    fw::Ref<fw::Date> start, end;
    const char* style;
    int32_t timeout;
    std::string target;
  };
  const std::string servlet = "/servlet/GetOriginalDataServlet?deviceID=1051";
  const Case cases[] = {
      {"one day keeps 60 s", OnNovember(1), OnNovember(2), "ascii", 60,
       servlet + "&startDateTime=2010-11-01T00:00:00Z&endDateTime=2010-11-02T00:00:00Z&vor=1"
                 "&responseType=text&delimiter=|"},
      {"one day and a second", OnNovember(1), OnNovember(2, 0, 0, 1), "ascii", 10,
       servlet + "&startDateTime=2010-11-01T00:00:00Z&endDateTime=2010-11-02T00:00:01Z&vor=1"
                 "&responseType=text&delimiter=|"},
      {"two days", OnNovember(1), OnNovember(3), "binary", 20,
       servlet + "&startDateTime=2010-11-01T00:00:00Z&endDateTime=2010-11-03T00:00:00Z&vor=1"
                 "&responseType=text&delimiter=|&convertTo=hex"},
      {"seven days, no style is binary", OnNovember(1), OnNovember(8), "", 70,
       servlet + "&startDateTime=2010-11-01T00:00:00Z&endDateTime=2010-11-08T00:00:00Z&vor=1"
                 "&responseType=text&delimiter=|&convertTo=hex"},
      {"end before start", OnNovember(8), OnNovember(1), "ascii", 60,
       servlet + "&startDateTime=2010-11-08T00:00:00Z&endDateTime=2010-11-01T00:00:00Z&vor=1"
                 "&responseType=text&delimiter=|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrvexTestServer orvex;
    DataReader reader;
    orvex.Serve(reader);
    orvex.server.Enqueue(ScriptedReply::Ok("1051|1 Nov 2010 00:00:00 GMT|1|00ff\n"));
    reader.GetDataByDeviceId(1051, Description(c.style, 1, "(.*)"), c.start, c.end);
    EXPECT_EQ(c.target, orvex.LastTarget());
    EXPECT_EQ(c.timeout, reader.GetTimeout());
    EXPECT_EQ("Waiting for " + reader.Server + " up to " + std::to_string(c.timeout) + " seconds ...",
              MainWindow().ProgressMessage());
    EXPECT_EQ(1, reader.NResults);
  }
}

TEST(DataReader, ALongerTimeoutStaysForLaterRequests) {
  OrvexTestServer orvex;
  DataReader reader;
  orvex.Serve(reader);
  orvex.server.Enqueue(ScriptedReply::Ok("1|1 Nov 2010 00:00:00 GMT|1|x\n"));
  orvex.server.Enqueue(ScriptedReply::Ok("1|1 Nov 2010 00:00:00 GMT|1|x\n"));
  reader.GetDataByDeviceId(1, Description("ascii", 1, "(x)"), OnNovember(1), OnNovember(11));
  EXPECT_EQ(100, reader.GetTimeout());
  reader.GetDataByDeviceId(1, Description("ascii", 1, "(x)"), OnNovember(1), OnNovember(1, 1));
  EXPECT_EQ(100, reader.GetTimeout());
  EXPECT_EQ("Waiting for " + reader.Server + " up to 100 seconds ...", MainWindow().ProgressMessage());
}

TEST(DataReader, TextRecordsAreSplitIntoOneSeriesPerVariable) {
  OrvexTestServer orvex;
  DataReader reader;
  orvex.Serve(reader);
  orvex.server.Enqueue(ScriptedReply::Ok(
      "105|1 Nov 2010 00:00:00 GMT|1|7.01,12.5\n"       // the device
      "1051|1 Nov 2010 00:00:01 GMT|2|9.99,9.9\n"      // a longer id with the same digits
      "105|1 Nov 2010 00:00:02 GMT|3\n"                 // three fields
      "105|1 Nov 2010 00:00:03 GMT|4|7.02,1|2\n"        // five fields
      "105|1 Nov 2010 00:00:04 GMT|5|no match\n"        // the pattern does not match
      "105|01 Nov 2010 00:00:05 GMT||7.03,\r\n"          // empty sequence; CR stays in the record
      "105|1 Nov 2010 00:00:06 GMT|7|7.04,13"));        // last line without LF: cut off, dropped
  auto description = Description("ascii", 2, "^([0-9.]+),([0-9.]*)");
  auto series = reader.GetDataByDeviceId(105, description, OnNovember(1), OnNovember(1, 1));
  ASSERT_EQ(2, series.Count());
  EXPECT_EQ(description->GetRecordVariables()[1].get(), series[1]->GetRecordVariable().get());
  ASSERT_EQ(2, series[0]->GetNumSamples());
  ASSERT_EQ(2, series[1]->GetNumSamples());
  EXPECT_EQ("7.01", series[0]->GetValue(0));
  EXPECT_EQ("12.5", series[1]->GetValue(0));
  EXPECT_EQ("7.03", series[0]->GetValue(1));
  EXPECT_EQ("", series[1]->GetValue(1));
  EXPECT_EQ(5, series[0]->GetDate(1)->Second());
  EXPECT_EQ(series[0]->GetDate(1).get(), series[1]->GetDate(1).get());  // one date object per record
}

TEST(DataReader, TextRecordEdgeCases) {
  struct Case {
    const char* name;
    std::string reply;
    int variables;
    std::string pattern;
    int32_t number;  // 0: no fault
    std::string message;
    int samples;
  };
  const Case cases[] = {
      {"no line of the device", "9|1 Nov 2010 00:00:00 GMT|1|1\n", 1, "(1)", 0, "", 0},
      {"fewer groups than series", "5|1 Nov 2010 00:00:00 GMT|1|1,2\n", 3, "(1),(2)", 0, "", 0},
      {"empty pattern with a record line", "5|1 Nov 2010 00:00:00 GMT|1|1\n", 1, "", -1,
       "Undefined Regex Search Pattern", 0},
      {"empty pattern without record lines", "5|1 Nov 2010 00:00:00 GMT|1\n", 1, "", 0, "", 0},
      {"unreadable time fails even without a match", "5|1 Foo 2010 00:00:00 GMT|1|zzz\n", 1, "(1)", 3, "", 0},
      {"no variables fails before any request", "", 0, "(1)", -5, "No record variables to populate data into", 0},
      {"empty reply", "", 1, "(1)", -5, "Results parser could not determine container type.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrvexTestServer orvex;
    DataReader reader;
    orvex.Serve(reader);
    orvex.server.Enqueue(ScriptedReply::Ok(c.reply));
    auto query = [&] { return reader.GetDataByDeviceId(5, Description("ascii", c.variables, c.pattern), OnNovember(1), OnNovember(2)); };
    if (c.number == 0) {
      auto series = query();
      ASSERT_EQ(c.variables, series.Count());
      for (auto& s : series) EXPECT_EQ(c.samples, s->GetNumSamples());
    } else {
      ExpectFault(query, c.number, c.message);
    }
    if (c.variables == 0) {
      EXPECT_TRUE(orvex.server.RequestTargets().empty());
    }
  }
}

// The usual pattern of comma cells is read without the expression engine:
// its values must be what the engine finds with the same pattern written
// another way (one that is not recognised), record by record.
TEST(DataReader, CommaCellRecordsReadAsTheExpressionMatchesThem) {
  const std::string records[] = {"1,2,3", "1,2,3,4,5", "1,2",     ",2,3",
                                 "1,,3",  "1,2,",      "a b,c\rd,e\r", ",,,",
                                 "1,2,3,,", "\xC3\xA9,\xFF\xFE,\x80", "x", ""};
  std::string reply;
  for (size_t i = 0; i < std::size(records); ++i) {
    reply += "5|1 Nov 2010 00:00:0" + std::to_string(i % 10) + " GMT|" + std::to_string(i) + "|" + records[i] + "\n";
  }
  auto read = [&](const std::string& pattern) {
    auto description = Description("ascii", 3, pattern);
    auto series = RawDataParser::NewSeries(*description);
    RawDataParser::ReadAsciiRecords(reply, 5, *description, series);
    std::vector<std::vector<std::string>> values(3);
    for (int32_t k = 0; k < 3; ++k) {
      for (int32_t i = 0; i < series[k]->GetNumSamples(); ++i) {
        values[static_cast<size_t>(k)].push_back(series[k]->GetValue(i));
      }
    }
    return values;
  };
  const auto usual = read("^([^,]+),([^,]+),([^,]+)");
  EXPECT_EQ(usual, read("^([^,]+)[,]([^,]+)[,]([^,]+)"));
  EXPECT_EQ(usual[2], (std::vector<std::string>{"3", "3", "e\r", "3", "\x80"}));
  // Fewer groups than series match nothing.
  EXPECT_EQ(read("^([^,]+),([^,]+)"), read("^([^,]+)[,]([^,]+)"));
  EXPECT_TRUE(read("^([^,]+),([^,]+)")[0].empty());
  // Records the pattern does not take are counted, on either path: seven of
  // the twelve, and all of them with fewer groups than series.
  auto unmatched = [&](const std::string& pattern) {
    auto description = Description("ascii", 3, pattern);
    auto series = RawDataParser::NewSeries(*description);
    RawDataParser::AsciiRecordReader records(5, *description, series);
    records.Finish(std::string(reply));
    return records.Unmatched();
  };
  EXPECT_EQ(unmatched("^([^,]+),([^,]+),([^,]+)"), 7);
  EXPECT_EQ(unmatched("^([^,]+)[,]([^,]+)[,]([^,]+)"), 7);
  EXPECT_EQ(unmatched("^([^,]+),([^,]+)"), 12);
  EXPECT_EQ(unmatched("^([^,]+)[,]([^,]+)"), 12);
}

// Lines longer than the reader looks at in one go, commas outside the record
// field, and more series than a record has room for on the stack: the values
// of the usual pattern are still what the engine finds with the pattern
// written another way.
TEST(DataReader, LongLinesAndManySeriesReadAsTheExpressionMatchesThem) {
  constexpr int kSeries = 12;
  std::string reply = "5|\n50|1 Nov 2010 00:00:00 GMT|0|" + std::string(100, ',') + "\n";
  for (int i = 0; i < 40; ++i) {
    std::string record;
    for (int k = 0; k < kSeries + i % 3 - 1; ++k) {
      // Cells from 1 to 70 bytes, so that lines cross every offset of a block.
      // Appended piece by piece: gcc 12 at -O3 takes "," + string for an overlapping copy.
      if (k > 0) record += ',';
      record.append(static_cast<size_t>(1 + (i * 7 + k * 13) % 70), static_cast<char>('a' + k));
    }
    const std::string sequence = i % 5 == 0 ? "1,2" : std::to_string(i);
    reply += "5|1 Nov 2010 00:00:" + std::to_string(10 + i) + " GMT|" + sequence + "|" + record +
             (i % 7 == 3 ? "|x" : "") + "\n";
  }
  auto read = [&](const std::string& cell, const std::string& separator) {
    std::string pattern = "^" + cell;
    for (int k = 1; k < kSeries; ++k) pattern += separator + cell;
    auto description = Description("ascii", kSeries, pattern);
    auto series = RawDataParser::NewSeries(*description);
    RawDataParser::ReadAsciiRecords(reply, 5, *description, series);
    std::vector<std::vector<std::string>> values(kSeries);
    for (int32_t k = 0; k < kSeries; ++k) {
      for (int32_t i = 0; i < series[k]->GetNumSamples(); ++i) {
        values[static_cast<size_t>(k)].push_back(series[k]->GetValue(i) + "@" +
                                                 std::to_string(series[k]->GetDate(i)->Second()));
      }
    }
    return values;
  };
  const auto usual = read("([^,]+)", ",");
  EXPECT_EQ(usual, read("([^,]+)", "[,]"));
  // Records of eleven cells and lines with a fourth bar add nothing.
  ASSERT_EQ(22u, usual[0].size());
  EXPECT_EQ(std::string(1 + (1 * 7 + 11 * 13) % 70, 'l') + "@11", usual[11][0]);
}

TEST(DataReader, HexRecordsGoWholeToTheFirstSeries) {
  OrvexTestServer orvex;
  DataReader reader;
  orvex.Serve(reader);
  orvex.server.Enqueue(ScriptedReply::Ok(
      "header line\n"
      "77|1 Nov 2010 00:00:00 GMT|1|7f7f0001\n"
      "77|1 Nov 2010 00:00:01 GMT||\n"               // empty record field: adds nothing
      "77|1 Nov 2010 00:00:02 GMT|3|7f7f0002\r\n"    // kept, not swallowed by the line before
      "770|1 Nov 2010 00:00:03 GMT|4|ffff\n"         // another device
      "77|1 Nov 2010 00:00:04 GMT|5|7f7f0003"));      // last line without LF is not read
  auto series = reader.GetDataByDeviceId(77, Description("binary", 3), OnNovember(1), OnNovember(2));
  ASSERT_EQ(3, series.Count());
  ASSERT_EQ(2, series[0]->GetNumSamples());
  EXPECT_EQ("7f7f0001\n", series[0]->GetValue(0));
  EXPECT_EQ("7f7f0002\r\n", series[0]->GetValue(1));
  EXPECT_EQ(2, series[0]->GetDate(1)->Second());
  EXPECT_EQ(0, series[1]->GetNumSamples());
  EXPECT_EQ(0, series[2]->GetNumSamples());

  orvex.server.Enqueue(ScriptedReply::Ok("77|1 Nov 2010 00:00:00 GMT|1|\n78|1 Nov 2010 00:00:00 GMT|1|00\n"));
  ExpectFault([&] { reader.GetDataByDeviceId(77, Description("binary", 1), OnNovember(1), OnNovember(2)); }, -5,
              "Results parser could not find raw metadata record.");
}

// What the record pattern itself finds in a reply: each match's fourth field
// and time, or only the message of what reading a time raised.
std::vector<std::string> HexRecordsByPattern(const std::string& reply, int32_t deviceId) {
  fw::RegEx pattern;
  pattern.SearchPattern = "^" + std::to_string(deviceId) +
                          "[|]\\d+ \\w\\w\\w \\d\\d\\d\\d \\d\\d:\\d\\d:\\d\\d GMT[|]\\d*[|][^\\n]+\\n";
  std::vector<std::string> found;
  try {
    for (auto match = pattern.Search(reply); match; match = pattern.Search()) {
      const fw::Array<std::string> fields = fw::Split(match->SubExpressionString(0), "|");
      found.push_back(fields[3] + "@" + std::to_string(Utility::OrvexDateTimeSeconds(fields[1])));
    }
  } catch (const fw::RuntimeException& e) {
    return {"raised " + e.Message};
  }
  return found;
}

std::vector<std::string> HexRecordsRead(const std::string& reply, int32_t deviceId) {
  fw::Array<fw::Ref<Data>> series;
  series.Append(fw::New<Data>(fw::New<RecordVariable>()));
  try {
    RawDataParser::ReadHexRecords(reply, deviceId, series);
  } catch (const fw::RuntimeException& e) {
    return {"raised " + e.Message};
  }
  std::vector<std::string> found;
  for (int32_t i = 0; i < series[0]->GetNumSamples(); ++i) {
    found.push_back(series[0]->GetValue(i) + "@" + std::to_string(series[0]->GetTotalSeconds(i)));
  }
  return found;
}

// The reader finds the record lines the record pattern finds, line by line,
// with the same fourth fields and times.
TEST(DataReader, HexRecordLinesAreThoseOfTheRecordPattern) {
  const std::string good = "77|1 Nov 2010 00:00:00 GMT|1|7f7f0001\n";
  const std::string lines[] = {
      "77|1 Nov 2010 00:00:02 GMT|3|7f7f0002\n",
      "77|30 Dec 2010 23:59:59 gmt|3|7F7F\n",            // the zone in any case
      "77|001 nOV 2010 00:00:02 Gmt|3|7f\n",             // day digits and month in any case
      "77|1 Nov 2010 00:00:02 GMT||7f7f\n",              // no sequence number
      "77|1 Nov 2010 00:00:02 GMT|3|ab|cd\n",            // a bar inside the record ends it
      "77|1 Nov 2010 00:00:02 GMT|3||\n",                // the record field holds a bar only
      "77|1 Nov 2010 00:00:02 GMT|3|ab\r\n",             // the CR stays
      std::string("77|1 Nov 2010 00:00:02 GMT|3|a") + '\0' + "b\n",
      "77|1 Nov 2010 00:00:02 GMT|3|\n",                 // empty record
      "77|1 Nov 2010 00:00:02 GMT|3a|7f\n",              // letters in the sequence
      "77|1 Nov 2010 0:00:02 GMT|3|7f\n",                // one-digit hour
      "77|1 Nov 2010 00:00:02 UTC|3|7f\n",
      "77|1 Nov 2010 00:00:02 GMTX|3|7f\n",
      "77|1 Nov 2010 00:00:02|3|7f\n",
      "77| 1 Nov 2010 00:00:02 GMT|3|7f\n",
      "77|1\tNov 2010 00:00:02 GMT|3|7f\n",
      "77|1 No 2010 00:00:02 GMT|3|7f\n",
      "77|1 Nov 10 00:00:02 GMT|3|7f\n",
      "770|1 Nov 2010 00:00:02 GMT|3|7f\n",              // another device
      "7|1 Nov 2010 00:00:02 GMT|3|7f\n",
      " 77|1 Nov 2010 00:00:02 GMT|3|7f\n",
      "77|\n",
      "\n",
      "77|1 Nov 2010 00:00:02 GMT|3|7f",                  // no line feed at the end
      "77|1 N_v 2010 00:00:02 GMT|3|7f\n",               // a word that is no month
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    for (const std::string& reply : {good + line, line + good, line}) {
      const std::vector<std::string> expected = HexRecordsByPattern(reply, 77);
      std::vector<std::string> read = HexRecordsRead(reply, 77);
      if (expected.empty()) {
        ASSERT_EQ(1u, read.size());
        EXPECT_EQ("raised Results parser could not find raw metadata record.", read[0]);
      } else {
        EXPECT_EQ(expected, read);
      }
    }
  }
}

// Record lines of device 5 ("<i>.5,<2i>" at 00:00:<i>) and, between them,
// lines of device 50.
std::string Records(int lines) {
  std::string text;
  char line[128];
  for (int i = 0; i < lines; ++i) {
    std::snprintf(line, sizeof line, "5|1 Nov 2010 00:00:%02d GMT|%d|%d.5,%d\n50|1 Nov 2010 00:00:00 GMT|0|0,0\n", i, i,
                  i, 2 * i);
    text += line;
  }
  return text;
}

// A reply read while it arrives, in pieces that cut its lines anywhere,
// gives what the whole reply gives.
TEST(DataReader, RecordsCutBetweenPiecesOfTheReplyAreReadWhole) {
  OrvexTestServer orvex;
  DataReader reader;
  orvex.Serve(reader);
  orvex.server.Enqueue(ScriptedReply::Trickle(Records(40) + "5|1 Nov 2010 00:00:59 GMT|9|9.5,", 37, 1ms));
  auto series = reader.GetDataByDeviceId(5, Description("ascii", 2, "^([^,]+),(.*)"), OnNovember(1), OnNovember(2));
  ASSERT_EQ(40, series[0]->GetNumSamples());
  ASSERT_EQ(40, series[1]->GetNumSamples());
  for (int i = 0; i < 40; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::to_string(i) + ".5", series[0]->GetValue(i));
    EXPECT_EQ(std::to_string(2 * i), series[1]->GetValue(i));
    EXPECT_EQ(i, series[0]->GetDate(i)->Second());
    EXPECT_EQ(series[0]->GetDate(i).get(), series[1]->GetDate(i).get());
  }
}

// The reply is checked once it is complete, and its checks come first: a
// fault of its records found while they arrive waits for them, and what an
// event handler raises meanwhile is not held with it.
TEST(DataReader, TheReplysChecksComeBeforeFaultsOfRecordsReadWhileTheyArrive) {
  const std::string unreadable = "5|1 Foo 2010 00:00:00 GMT|1|1,2\n";
  struct Case {
    const char* name;
    std::string reply;
    std::string pattern;
    int status;
    int32_t number;
    std::string message;
  };
  const Case cases[] = {
      {"servlet fault", unreadable + Records(30) + "Fault: busy\nDetail:x:server busy", "(.*)", 200, -2,
       "Servlet fault response: server busy"},
      {"null page", unreadable + Records(30) + "null\n", "(.*)", 200, -4, "Servlet responded:null"},
      {"HTTP status", unreadable + Records(30), "(.*)", 500, -6, "Unexpected HTTP Status Code:500"},
      {"empty pattern, then a servlet fault", Records(30) + "Fault: x\nDetail:x:later", "", 200, -2,
       "Servlet fault response: later"},
      {"the unreadable time itself", unreadable + Records(30), "(.*)", 200, 3, ""},
      {"the empty pattern itself", Records(30), "", 200, -1, "Undefined Regex Search Pattern"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrvexTestServer orvex;
    DataReader reader;
    orvex.Serve(reader);
    ScriptedReply reply = ScriptedReply::Trickle(c.reply, 64, 2ms);
    reply.status = c.status;
    orvex.server.Enqueue(reply);
    ExpectFault([&] { reader.GetDataByDeviceId(5, Description("ascii", 1, c.pattern), OnNovember(1), OnNovember(2)); }, c.number,
                c.message);
  }

  struct HandlerFailed {};
  OrvexTestServer orvex;
  DataReader reader;
  orvex.Serve(reader);
  orvex.server.Enqueue(ScriptedReply::Trickle(Records(30) + "Fault: x\nDetail:x:later", 64, 2ms));
  // The reader yields once per line and once per series: the tenth yield
  // comes while the first pieces are read, long before the servlet fault.
  int yields = 0;
  const fw::YieldHook previous = fw::SetYieldHook([&] {
    if (++yields == 10) throw HandlerFailed{};
  });
  EXPECT_THROW(reader.GetDataByDeviceId(5, Description("ascii", 1, "(.*)"), OnNovember(1), OnNovember(2)), HandlerFailed);
  fw::SetYieldHook(previous);
}

// Later queries receive into and store in the memory of results that were
// freed, never in that of a result still held: the held samples stay as
// they were, value for value and date for date.
TEST(DataReader, AHeldResultKeepsItsSamplesWhileLaterQueriesReuseFreedMemory) {
  static constexpr int kLines = 40000;
  // Values "<tag><i>" and "-<i>" at 1 Nov 2010 00:00:00 plus i seconds.
  auto reply = [](char tag) {
    std::string text;
    char line[96];
    for (int i = 0; i < kLines; ++i) {
      std::snprintf(line, sizeof line, "9|1 Nov 2010 %02d:%02d:%02d GMT|%d|%c%d,-%d\n", i / 3600, i / 60 % 60, i % 60, i,
                    tag, i, i);
      text += line;
    }
    return text;
  };
  auto expectSamples = [](const fw::Array<fw::Ref<Data>>& series, char tag) {
    ASSERT_EQ(kLines, series[0]->GetNumSamples());
    ASSERT_EQ(kLines, series[1]->GetNumSamples());
    int wrong = 0;
    char value[16], negative[16];
    for (int i = 0; i < kLines; ++i) {
      std::snprintf(value, sizeof value, "%c%d", tag, i);
      std::snprintf(negative, sizeof negative, "-%d", i);
      // 2010-11-01 00:00:00 is 3,371,414,400 s after 1904-01-01.
      wrong += series[0]->GetValue(i) != value || series[1]->GetValue(i) != negative ||
               series[0]->GetDate(i)->TotalSeconds() != 3371414400.0 + i ||
               series[1]->GetDate(i).get() != series[0]->GetDate(i).get();
    }
    EXPECT_EQ(0, wrong) << tag;
  };
  OrvexTestServer orvex;
  DataReader reader;
  orvex.Serve(reader);
  auto query = [&](char tag) {
    orvex.server.Enqueue(ScriptedReply::Ok(reply(tag)));
    return reader.GetDataByDeviceId(9, Description("ascii", 2, "^([^,]+),(.*)"), OnNovember(1), OnNovember(1, 12));
  };
  auto held = query('a');
  query('b');  // freed at once
  const size_t kept = KeptLargeBlockBytes();
  EXPECT_GT(kept, size_t{0});
  auto later = query('c');
  EXPECT_LT(KeptLargeBlockBytes(), kept);
  expectSamples(held, 'a');
  expectSamples(later, 'c');
}

}  // namespace
}  // namespace marvist
