// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace knowledge {

enum class SaveStatus {
    Saved,
    SavedNotDurable,  // replaced, but the folder could not be flushed to disk
    Failed,           // the old file is untouched
};

struct WriteOutcome {
    SaveStatus status = SaveStatus::Saved;
    std::string reason;
    bool saved() const { return status != SaveStatus::Failed; }
};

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
// stays one: the file it points to is replaced. A short write is carried on
// from where it stopped. The reasons name the file by what, e.g. "list".
WriteOutcome WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                 std::string_view what = "file");

// The prefix of the temporary files, so that stale ones can be recognised.
std::string TemporaryPrefix(const std::filesystem::path& file);

}  // namespace knowledge
