// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>

// Small file readings shared by the benchmark, its baseline program and its
// probe hook, which are built apart.
namespace bench {

// A file's bytes, read in one go: the least a load can cost.
inline std::string ReadInOneGo(const char* path) {
    std::string bytes;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    bytes.resize(static_cast<size_t>(::lseek(fd, 0, SEEK_END)));
    const ssize_t got = ::pread(fd, bytes.data(), bytes.size(), 0);
    bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
    ::close(fd);
    return bytes;
}

// A figure of a process's status file ("/proc/self/status", say), in
// kilobytes; 0 when the process has gone.
inline long StatusKilobytes(const std::string& statusFile, const std::string& wanted) {
    std::ifstream status(statusFile);
    std::string key;
    while (status >> key) {
        if (key == wanted) {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

}  // namespace bench
