/*
 * Exercises the engine's lock directly and then through a log shared by eight threads. The first
 * test enters one lock twice and watches its count go up and back to zero. The second lets the
 * threads fill the log, joins them, and only then reads the text back and cuts it into lines.
 */
#include "chartlib/engine/CriticalLock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "chartlib/engine/BootLog.h"

namespace pv {
namespace {

TEST(CriticalLock, NestsInOneThreadAndCountsHolders)
{
    CriticalLock lock;
    {
        LockGuard outer(&lock);
        LockGuard inner(&lock);  // the same thread may enter again
        EXPECT_EQ(lock.count(), 2);
    }
    EXPECT_EQ(lock.count(), 0);
}

// Lines written from several threads at once stay whole.
TEST(CriticalLock, BootLogLinesFromManyThreadsStayWhole)
{
    BootLog log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&log, t] {
            const std::string line(10, static_cast<char>('a' + t));
            // 8 threads x 20 lines x 32 bytes make 5120 bytes, so the log also fills up while the
            // threads compete.
            for (int i = 0; i < 20; ++i) log.put(line.c_str());
        });
    for (std::thread& t : threads) t.join();
    char buffer[BootLog::kSize];
    log.get(buffer);
    const std::string text = buffer;
    EXPECT_EQ(static_cast<int>(text.size()), log.length());
    std::size_t lines = 0;
    for (std::size_t at = 0; at < text.size(); ++lines) {
        std::size_t end = text.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        ASSERT_EQ(end - at, 31u) << text.substr(at, end - at);
        const std::string message = text.substr(at + 21, 10);
        // Each thread repeats a single letter, so two mixed lines would show different letters
        // here.
        EXPECT_EQ(message, std::string(10, message[0]));
        at = end + 1;
    }
    EXPECT_EQ(lines, 2016u / 32);  // 32-byte lines fill exactly 2016 bytes, then are dropped
}

}  // namespace
}  // namespace pv
