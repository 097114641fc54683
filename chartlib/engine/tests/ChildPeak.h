#pragma once
// How far the resident peak of a fresh child process rises while it does
// some work: what a chart holds, seen from outside and unmixed with what
// earlier tests of the program left allocated.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "chartlib/engine/tests/ProcessStatus.h"

namespace pv::test {

// The rise of the resident peak, in bytes, while work runs in a child
// process; -1 when the child could not report it.
inline long childPeakRise(const std::function<void()>& work)
{
    int fds[2];
    if (pipe(fds) != 0) return -1;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
        const long before = statusKiB("VmRSS");
        work();
        const long rise = (statusKiB("VmHWM") - before) * 1024;
        const ssize_t written = write(fds[1], &rise, sizeof rise);
        std::_Exit(written == sizeof rise ? 0 : 1);
    }
    close(fds[1]);
    long rise = -1;
    if (read(fds[0], &rise, sizeof rise) != sizeof rise) rise = -1;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? rise : -1;
}

}  // namespace pv::test
