/*
 * Checks the boot log with local BootLog objects first, then through the engine's own log, which
 * the library's start-up has already written to. A line is a 21-byte stamp, the message and a
 * newline, so the tests reckon lengths as message + 22. The engine tests change process-wide
 * state, so they compare against what the log held before or leave settings empty.
 */
#include "chartlib/engine/BootLog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chartlib/engine/Engine.h"

namespace pv {
namespace {

// "YYYY-MM-DD hh:mm:ss> " at position at.
bool stampAt(const std::string& s, std::size_t at)
{
    // A d stands for a digit; other characters must match as they are.
    const char* pattern = "dddd-dd-dd dd:dd:dd> ";
    if (s.size() < at + 21) return false;
    for (std::size_t i = 0; i < 21; ++i) {
        char c = s[at + i];
        if (pattern[i] == 'd' ? (c < '0' || c > '9') : c != pattern[i]) return false;
    }
    return true;
}

std::string logText(BootLog& log)
{
    char buffer[BootLog::kSize];
    // The filler makes a missing end zero show up as junk instead of passing by luck.
    std::memset(buffer, 'x', sizeof buffer);
    log.get(buffer);
    return buffer;
}

TEST(BootLog, LinesCarryALocalTimeStamp)
{
    BootLog log;
    log.put("first");
    log.put("");
    log.put(nullptr);
    log.put("second");
    const std::string all = logText(log);
    // The first line takes 21 + 5 + 1 = 27 bytes, so the second stamp starts at 27 and its text at
    // 48. The empty and null messages between them must add nothing.
    EXPECT_TRUE(stampAt(all, 0) && stampAt(all, 27)) << all;
    EXPECT_EQ(all.substr(21, 6), "first\n");
    EXPECT_EQ(all.substr(48), "second\n");
    EXPECT_EQ(log.length(), 2 * 21 + 13);
}

TEST(BootLog, MessagesAreCutToKeep32BytesFree)
{
    BootLog log;
    const std::string filler(2000 - 22, 'f');  // one line of exactly 2000 bytes
    log.put(filler.c_str());
    ASSERT_EQ(log.length(), 2000);
    const std::string hundred(100, 'm');
    log.put(hundred.c_str());
    // The stamp ends at 2021, 16 of the 100 message bytes bring the log to 2037, and the newline
    // makes 2038.
    EXPECT_EQ(log.length(), 2000 + 21 + 16 + 1);
    std::string all = logText(log);
    EXPECT_EQ(all.size(), 2038u);
    EXPECT_EQ(all.substr(2021), std::string(16, 'm') + "\n");
    log.put("dropped");
    EXPECT_EQ(log.length(), 2038);
}

TEST(BootLog, NothingFitsPast2016Bytes)
{
    BootLog log;
    const std::string filler(2016 - 22, 'f');
    log.put(filler.c_str());
    ASSERT_EQ(log.length(), 2016);
    log.put("x");
    // The whole line is dropped, stamp included, so the length stays put.
    EXPECT_EQ(log.length(), 2016);
}

// The engine's own log starts with the start line of the module it is in.
TEST(BootLog, EngineStartLine)
{
    char buffer[BootLog::kSize];
    getBootLog(buffer);
    const std::string log = buffer;
    EXPECT_TRUE(stampAt(log, 0)) << log;
    // Offset 21 is just past the stamp, and the slash shows that the path is absolute.
    EXPECT_EQ(log.compare(21, 13, "Plotvane at /"), 0) << log;
    const std::size_t end = log.find('\n');
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(log.compare(end - 8, 8, " started"), 0) << log;
    EXPECT_EQ(getVersion(), 0x05000003);
    EXPECT_NE(libraryFontFolder().find("/fonts"), std::string::npos);
    EXPECT_EQ(libraryFontFolder().back(), 's');
    setFontSearchPath("/a;/b");
    EXPECT_EQ(fontSearchPath(), "/a;/b");
    setFontSearchPath(nullptr);
    EXPECT_EQ(fontSearchPath(), "");
    // From 0001-01-01 to 1800-01-01 there are 657071 days of 86400 seconds.
    EXPECT_EQ(dateLowerBound(), 56770934400.0);
    EXPECT_EQ(dateUpperBound(), 69393715200.0);
    EXPECT_DOUBLE_EQ(log10Of2() + log10Of5(), 1.0);
}

TEST(BootLog, ProcessAttachAgainAddsASecondLine)
{
    char before[BootLog::kSize], after[BootLog::kSize];
    getBootLog(before);
    EXPECT_EQ(DllMain(reinterpret_cast<const void*>(&getVersion), 2, nullptr), 1);  // not an attach: nothing
    EXPECT_EQ(DllMain(reinterpret_cast<const void*>(&getVersion), kProcessAttach, nullptr), 1);
    getBootLog(after);
    // New lines go at the end, so whatever follows the old length was added by the calls above.
    std::string added = std::string(after).substr(std::strlen(before));
    EXPECT_NE(added.find("> Plotvane at /"), std::string::npos) << added;
    // A stack variable lies in no loaded module, so dladdr fails, yet DllMain still returns 1.
    int dummy = 0;
    EXPECT_EQ(DllMain(&dummy, kProcessAttach, nullptr), 1);  // an address in no module
    getBootLog(after);
    // dladdr leaves no message behind: the line says what went wrong instead
    // of an error number nobody set.
    EXPECT_NE(std::string(after).find("> Error determining Plotvane DLL's own path name "
                                      "[no loaded module contains the address]\n"),
              std::string::npos)
        << after;
}

}  // namespace
}  // namespace pv
