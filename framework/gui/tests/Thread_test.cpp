// Cooperative threads: they run on the GUI thread between the event loop's
// turns, interleave at yield points, keep themselves alive, and an exception
// ends only the thread that raised it.

#include "framework/gui/Thread.h"

#include <gtest/gtest.h>

#include <QThread>
#include <chrono>
#include <string>
#include <vector>

#include "framework/core/Ref.h"
#include "framework/core/Yield.h"
#include "framework/gui/TestDriver.h"
#include "framework/gui/UnhandledException.h"

namespace fw {
namespace {

// Counts to n, yielding after each step and spinning ~0.2 ms per step so that
// time slices run out.
struct Counter : Thread {
  explicit Counter(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Event_Run() override {
    threadSeen = QThread::currentThread();
    for (int i = 0; i < 200; ++i) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
      while (std::chrono::steady_clock::now() < until) {
      }
      ++count;
      if (log_.empty() || log_.back() != name_) log_.push_back(name_);
      YieldToNextThread();
    }
  }
  std::vector<std::string>& log_;
  std::string name_;
  int count = 0;
  QThread* threadSeen = nullptr;
};

TEST(Thread, RunsOnTheGuiThreadAndInterleavesAtYieldPoints) {
  Thread::SetTimeSlice(2);
  std::vector<std::string> log;
  auto a = New<Counter>(log, "a");
  auto b = New<Counter>(log, "b");
  a->Run();
  b->Run();
  EXPECT_TRUE(a->IsRunning());
  EXPECT_EQ(a->count, 0);  // nothing runs before the event loop turns
  int turns = 0;
  ASSERT_TRUE(test::RunUntil([&] {
    ++turns;
    return !a->IsRunning() && !b->IsRunning();
  }, 10000));
  EXPECT_EQ(a->count, 200);
  EXPECT_EQ(b->count, 200);
  EXPECT_EQ(a->threadSeen, QThread::currentThread());
  EXPECT_GT(log.size(), 4u);  // a and b took turns more than once
  EXPECT_GT(turns, 4);        // and the event loop ran in between
  Thread::SetTimeSlice(8);
}

TEST(Thread, KeepsItselfAliveAndReportsWhatItThrows) {
  UnhandledExceptionRecorder errors;
  bool finished = false;
  {
    auto t = New<Thread>();
    t->RunEvent = [&] {
      YieldToNextThread();
      finished = true;
      throw OutOfBoundsException();
    };
    t->Run();
  }  // the last outside reference goes; the running thread keeps itself
  ASSERT_TRUE(test::RunUntil([&] { return finished && !errors.Messages.empty(); }, 5000));
  EXPECT_EQ(errors.Messages, std::vector<std::string>{"Thread.Run: RuntimeException 2: Index out of bounds"});
  // A thread that ends can run again.
  auto again = New<Thread>();
  int runs = 0;
  again->RunEvent = [&] { ++runs; };
  again->Run();
  ASSERT_TRUE(test::RunUntil([&] { return runs == 1; }));
  again->Run();
  ASSERT_TRUE(test::RunUntil([&] { return runs == 2; }));
}

// On the way out: the runs that end at their next yields are let end; one
// that goes on is waited for no longer than asked; a run cannot wait for
// itself.
TEST(Thread, LetRunsEndWaitsForTheRunsUnderWayWithinItsTimeOut) {
  EXPECT_TRUE(Thread::LetRunsEnd(0));  // none under way
  bool stop = false;
  int32_t yields = 0;
  bool fromInside = true;
  const auto looping = [&] {
    while (!stop) {
      ++yields;
      YieldToNextThread();
    }
  };
  auto a = New<Thread>();
  auto b = New<Thread>();
  a->RunEvent = looping;
  b->RunEvent = [&] {
    fromInside = Thread::LetRunsEnd(1000);
    looping();
  };
  a->Run();
  b->Run();
  EXPECT_FALSE(Thread::LetRunsEnd(300));
  EXPECT_GT(yields, 0);  // the runs had their turns meanwhile
  EXPECT_FALSE(fromInside);
  EXPECT_EQ(Thread::RunningCount(), 2);
  stop = true;
  EXPECT_TRUE(Thread::LetRunsEnd(5000));
  EXPECT_EQ(Thread::RunningCount(), 0);
  EXPECT_FALSE(a->IsRunning());
  EXPECT_FALSE(b->IsRunning());
}

// A single run under way is waited for as well: it ends before the way out.
TEST(Thread, LetRunsEndWaitsForASingleRunToo) {
  int32_t passes = 0;
  auto only = New<Thread>();
  only->RunEvent = [&] {
    for (; passes < 20; ++passes) YieldToNextThread();
  };
  only->Run();
  ASSERT_EQ(Thread::RunningCount(), 1);
  EXPECT_TRUE(Thread::LetRunsEnd(5000));
  EXPECT_EQ(passes, 20);
  EXPECT_EQ(Thread::RunningCount(), 0);
}

}  // namespace
}  // namespace fw
