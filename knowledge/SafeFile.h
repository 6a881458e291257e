#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "knowledge/ListFile.h"

namespace knowledge {

// The system calls the safe write makes, replaceable so that tests can fail
// each step in turn.
struct FileOps {
    int (*mkstemp)(char* pattern);
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*openDirectory)(const char* path);
};

const FileOps& SystemFileOps();
// Installs ops for the calling test; nullptr restores the system's.
void SetFileOpsForTesting(const FileOps* ops);

// Replaces the file with bytes so that it is always either the old contents or
// the new, whole: a temporary file in the same folder, every write checked,
// flushed, renamed over the target, and the folder flushed. A symbolic link
// stays one: the file it points to is replaced.
SaveOutcome WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The prefix of the temporary files, so that stale ones can be recognised.
std::string TemporaryPrefix(const std::filesystem::path& file);

}  // namespace knowledge
