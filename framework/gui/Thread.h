#pragma once
// A cooperative thread. Run schedules Event_Run (or the RunEvent handler); it
// then runs on the GUI thread, on a stack of its own, and gives way at the
// framework's yield points (YieldToNextThread) once its time slice is used
// up, so the event loop and the other threads go on between two of its
// yields. No widget is ever touched from another system thread and nothing
// needs a lock: between two yields a thread has everything to itself.
//
// Make threads with New<...>(): a running thread keeps itself alive until its
// run ends. An exception that escapes the run is reported
// (UnhandledException.h) and ends that thread only.

#include <cstdint>
#include <functional>
#include <memory>

namespace fw {

class Thread : public std::enable_shared_from_this<Thread> {
 public:
  Thread() = default;
  virtual ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Starts the run at the event loop's next turn; nothing while it runs.
  void Run();
  bool IsRunning() const { return running_; }

  // The run's work when the class does not replace Event_Run.
  std::function<void()> RunEvent;

  // How long a thread runs before a yield point lets others go (milliseconds).
  static void SetTimeSlice(int32_t milliseconds);
  // Runs started and not yet ended, on this process's one scheduler.
  static int32_t RunningCount();
  // Handles events until every run has ended, at most timeoutMs; true when
  // none is left. A program calls it on its way out, once what the runs work
  // on is gone (so each ends at its next yield): a run left waiting keeps
  // what it holds on its own stack, unseen and never freed. False at once
  // from inside a run, which cannot wait for itself.
  static bool LetRunsEnd(int32_t timeoutMs);

 protected:
  virtual void Event_Run();

 private:
  friend struct ThreadScheduler;
  bool running_ = false;
  void* fiber_ = nullptr;
};

namespace detail {
// True while the code that runs is a thread's run (on its own stack), false
// on the event loop's.
bool InsideThreadRun();
// Inside a thread's run: gives way to the event loop at once, whatever is
// left of the run's slice, and returns when the run's turn comes again.
void GiveWayToTheLoop();
}  // namespace detail

}  // namespace fw
