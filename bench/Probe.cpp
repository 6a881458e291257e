// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Probe.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Files.h"

extern char** environ;

namespace bench {

namespace {}  // namespace

std::string GameProgram() {
    return PONDERIX_GAME_PROGRAM;
}

std::string BaselineProgram() {
    return PONDERIX_BASELINE_PROGRAM;
}

// Blocks until the child has ended. ok is set only for a full report; otherwise either stopped is
// set or problem says what failed.
ChildReport RunChild(const ChildRun& run) {
    ChildReport out;
    int fds[2];
    // Both ends close in the child when the program starts; the copy made on kReportFd is the one
    // that stays open there.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        out.problem = "no pipe";
        return out;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kReportFd);
    if (!run.folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, run.folder.c_str());

    std::vector<std::string> env;
    const auto sets = [](std::string_view entry, std::string_view name) {
        // The equals sign must follow the name, so LD_PRELOAD_X=1 is not taken for LD_PRELOAD.
        return entry.starts_with(name) && entry.substr(name.size()).starts_with('=');
    };
    for (char** e = environ; *e; ++e)
        if (!sets(*e, "LD_PRELOAD") && !sets(*e, kScriptVariable))
            env.emplace_back(*e);
    env.push_back(std::string("LD_PRELOAD=") + PONDERIX_PROBE_HOOK);
    env.push_back(std::string(kScriptVariable) + "=" + run.script);
    // The pointers are taken once env is complete, since a growing vector moves its strings.
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = run.program;
    std::string argument = run.argument;
    std::vector<char*> args = {program.data()};
    if (!argument.empty())
        args.push_back(argument.data());
    args.push_back(nullptr);

    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), envp.data());
    // The write end is closed here too: while it was open, a child that died silently would never
    // bring an end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        out.problem = "cannot start " + program;
        return out;
    }
    // One byte is held back from the reads, so the text always ends in a zero for sscanf.
    char line[96] = {};
    size_t got = 0;
    auto now = begin;
    long peak = 0;
    // The report, or the guard: the child's peak is looked at every few
    // milliseconds, so a runaway read is stopped a few megabytes past it.
    while (got < sizeof line - 1) {
        pollfd wait{fds[0], POLLIN, 0};
        const int ready = ::poll(&wait, 1, 5);
        now = std::chrono::steady_clock::now();
        if (ready > 0) {
            const ssize_t n = ::read(fds[0], line + got, sizeof line - 1 - got);
            if (n <= 0)
                break;
            // The line may arrive in pieces; they are joined until a line feed comes.
            got += static_cast<size_t>(n);
            if (line[got - 1] == '\n')
                break;
            continue;
        }
        // A process already gone reads as 0, and max keeps the highest figure seen.
        peak =
            std::max(peak, StatusKilobytes("/proc/" + std::to_string(pid) + "/status", "VmHWM:"));
        if (peak > kGuardKilobytes ||
            std::chrono::duration<double>(now - begin).count() > kGuardSeconds) {
            ::kill(pid, SIGKILL);
            out.stopped = true;
            break;
        }
    }
    ::close(fds[0]);
    // The child is waited for in every case, so that none is left as a zombie. now was taken
    // before this, so the wait is not in the seconds.
    int status = 0;
    ::waitpid(pid, &status, 0);
    out.seconds = std::chrono::duration<double>(now - begin).count();
    if (out.stopped) {
        out.pressSeconds = out.seconds;
        out.peakKilobytes = peak;
        return out;
    }
    long long micros = 0;
    // All three numbers are required. "ok 9000 4000 1500000" gives a peak of 9000, an own figure
    // of 4000 and 1.5 press seconds.
    if (std::sscanf(line, "ok %ld %ld %lld", &out.peakKilobytes, &out.ownKilobytes, &micros) != 3) {
        out.problem = program + " " + argument + " (" + run.script +
                      ") ended without a report (status " + std::to_string(status) + ")";
        return out;
    }
    out.pressSeconds = static_cast<double>(micros) / 1e6;
    out.ok = true;
    return out;
}

}  // namespace bench
