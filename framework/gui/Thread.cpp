/*
 * Runs threads as coroutines on the GUI thread, each on a stack of its own switched with
 * swapcontext. Start queues a fiber; a zero-interval timer calls Step, which takes the front one,
 * runs it until it gives way or ends, then requeues or releases it. A run gives way through the
 * yield hook once its slice is over, or at once through GiveWayToTheLoop. The state is one shared
 * scheduler without locks, so all of it must be used from the GUI thread.
 */
#include "framework/gui/Thread.h"

#include <sys/mman.h>
#include <ucontext.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <deque>

#include "framework/core/Yield.h"
#include "framework/gui/Application.h"
#include "framework/gui/UnhandledException.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define PV_ASAN_FIBERS 1
#endif

namespace fw {

namespace {

using Clock = std::chrono::steady_clock;

// A run's own stack and context. The sanitizer must be told of every switch
// between stacks, or it takes the other stack's frames for overflows.
struct Fiber {
  ucontext_t context{};
  void* stack = nullptr;
  size_t size = 0;
  bool done = false;
  std::shared_ptr<Thread> keepAlive;
  Thread* thread = nullptr;
#ifdef PV_ASAN_FIBERS
  void* fakeStack = nullptr;
#endif
};

constexpr size_t kStackSize = size_t{1} << 20;  // 1 MiB, committed as used
constexpr size_t kGuard = 4096;

}  // namespace

struct ThreadScheduler {
  std::deque<Fiber*> ready;
  ucontext_t loopContext{};
  // The run whose stack is in use, null while the event loop's own stack runs.
  Fiber* current = nullptr;
  int32_t running = 0;
  Clock::time_point sliceEnd;
  std::chrono::milliseconds slice{8};
  QTimer* timer = nullptr;
#ifdef PV_ASAN_FIBERS
  const void* loopStackBottom = nullptr;
  size_t loopStackSize = 0;
#endif

  static ThreadScheduler& Get() {
    static ThreadScheduler scheduler;
    return scheduler;
  }

  void Start(Thread& thread) {
    EnsureApplication();
    auto* fiber = new Fiber;
    fiber->thread = &thread;
    // Empty for a thread that no shared_ptr holds; its owner must then keep it until the run ends.
    fiber->keepAlive = thread.weak_from_this().lock();
    void* memory = mmap(nullptr, kStackSize + kGuard, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
      delete fiber;
      throw std::bad_alloc();
    }
    mprotect(memory, kGuard, PROT_NONE);  // an overflow faults instead of corrupting
    // Counted only once the stack is there, so a failed mmap leaves scheduler and thread as they
    // were.
    ++running;
    fiber->stack = static_cast<char*>(memory) + kGuard;
    fiber->size = kStackSize;
    getcontext(&fiber->context);
    fiber->context.uc_stack.ss_sp = fiber->stack;
    fiber->context.uc_stack.ss_size = fiber->size;
    // With no context to continue in, Entry must never return: that would end the system thread.
    // It leaves through SwitchToLoop instead.
    fiber->context.uc_link = nullptr;
    const auto address = reinterpret_cast<uintptr_t>(fiber);
    // makecontext passes plain ints, so the pointer travels in two halves that Entry joins:
    // 0x7f12a0004010 goes as 0x7f12 and 0xa0004010.
    makecontext(&fiber->context, reinterpret_cast<void (*)()>(&Entry), 2, static_cast<unsigned>(address >> 32),
                static_cast<unsigned>(address & 0xffffffffu));
    thread.running_ = true;
    thread.fiber_ = fiber;
    ready.push_back(fiber);
    InstallYieldHook();
    Schedule();
  }

  void Schedule() {
    if (timer == nullptr) {
      timer = new QTimer;
      timer->setSingleShot(true);
      timer->setInterval(0);
      QObject::connect(timer, &QTimer::timeout, timer, [this] { Step(); });
    }
    if (!ready.empty() && !timer->isActive()) timer->start();
  }

  // One turn: the thread at the front runs one slice; the event loop goes on.
  void Step() {
    if (current != nullptr || ready.empty()) return;  // a run's own nested loop
    Fiber* fiber = ready.front();
    ready.pop_front();
    sliceEnd = Clock::now() + slice;
    current = fiber;
#ifdef PV_ASAN_FIBERS
    void* fake = nullptr;
    __sanitizer_start_switch_fiber(&fake, fiber->stack, fiber->size);
#endif
    swapcontext(&loopContext, &fiber->context);
#ifdef PV_ASAN_FIBERS
    __sanitizer_finish_switch_fiber(fake, nullptr, nullptr);
#endif
    current = nullptr;
    if (fiber->done) {
      Release(fiber);
    } else {
      // To the back of the queue, so ready runs take turns.
      ready.push_back(fiber);
    }
    Schedule();
  }

  // Called on the loop's stack, since a run cannot unmap the stack it stands on. The thread's
  // fields are reset while keepAlive still holds it.
  void Release(Fiber* fiber) {
    --running;
    munmap(static_cast<char*>(fiber->stack) - kGuard, fiber->size + kGuard);
    fiber->thread->running_ = false;
    fiber->thread->fiber_ = nullptr;
    std::shared_ptr<Thread> keep = std::move(fiber->keepAlive);
    delete fiber;
    // keep may end the thread object here, after its stack is gone.
  }

  // Back to the event loop from inside a run.
  void SwitchToLoop(Fiber* fiber, bool finishing) {
#ifdef PV_ASAN_FIBERS
    __sanitizer_start_switch_fiber(finishing ? nullptr : &fiber->fakeStack, loopStackBottom, loopStackSize);
#else
    (void)finishing;
#endif
    // A run that gave way continues from here at its next turn; a finished one never does, as Step
    // frees its stack.
    swapcontext(&fiber->context, &loopContext);
#ifdef PV_ASAN_FIBERS
    __sanitizer_finish_switch_fiber(fiber->fakeStack, &loopStackBottom, &loopStackSize);
#endif
  }

  static void Entry(unsigned high, unsigned low) {
    auto* fiber = reinterpret_cast<Fiber*>((static_cast<uintptr_t>(high) << 32) | low);
    ThreadScheduler& s = Get();
#ifdef PV_ASAN_FIBERS
    __sanitizer_finish_switch_fiber(nullptr, &s.loopStackBottom, &s.loopStackSize);
#endif
    Thread* thread = fiber->thread;
    // No caller's frame lies below Entry on this stack, so no exception may get past it.
    Guarded("Thread.Run", [thread] { thread->Event_Run(); });
    fiber->done = true;
    s.SwitchToLoop(fiber, true);
  }

  void InstallYieldHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    SetYieldHook([] {
      ThreadScheduler& s = Get();
      // On the loop's stack, or with slice left, a yield point costs no switch.
      if (s.current == nullptr || Clock::now() < s.sliceEnd) return;
      s.SwitchToLoop(s.current, false);
    });
  }
};

Thread::~Thread() = default;

void Thread::Run() {
  if (running_) return;
  ThreadScheduler::Get().Start(*this);
}

void Thread::Event_Run() {
  if (RunEvent) RunEvent();
}

bool detail::InsideThreadRun() { return ThreadScheduler::Get().current != nullptr; }

void detail::GiveWayToTheLoop() {
  ThreadScheduler& s = ThreadScheduler::Get();
  if (s.current != nullptr) s.SwitchToLoop(s.current, false);
}

int32_t Thread::RunningCount() { return ThreadScheduler::Get().running; }

bool Thread::LetRunsEnd(int32_t timeoutMs) {
  ThreadScheduler& s = ThreadScheduler::Get();
  if (s.current != nullptr) return false;
  // The deadline is checked between rounds of events only, so a run that does not yield can hold
  // this past it.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
  while (s.running > 0 && Clock::now() < deadline) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return s.running == 0;
}

void Thread::SetTimeSlice(int32_t milliseconds) {
  // Counts from the next turn; a slice under way keeps its end.
  ThreadScheduler::Get().slice = std::chrono::milliseconds(std::max(1, milliseconds));
}

}  // namespace fw
