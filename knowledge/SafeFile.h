// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "knowledge/FileStamp.h"
#include "knowledge/Phrase.h"

namespace knowledge {

enum class SaveStatus {
    Saved,
    SavedNotDurable,   // replaced, but the folder could not be flushed to disk
    Failed,            // the old file is untouched
    ChangedMeanwhile,  // the old file changed while the new one was written: left as it is
};

struct WriteOutcome {
    SaveStatus status = SaveStatus::Saved;
    std::string reason;  // said.English()
    Phrase said;
    // The new file's, from its descriptor once it was flushed, before the
    // rename: a change made by another program just after it stays seen.
    FileStamp stamp;
    bool saved() const {
        return status == SaveStatus::Saved || status == SaveStatus::SavedNotDurable;
    }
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

// Asked about the file to be replaced (a link followed) once the new one is
// whole on disk, right before the rename: false leaves it as it is.
using MayReplace = std::function<bool(const std::filesystem::path& target)>;

// Replaces the file with bytes so that it is always either the old contents or
// the new, whole: a temporary file in the same folder, every write checked,
// flushed, renamed over the target, and the folder flushed. A symbolic link
// stays one: the file it points to is replaced. A short write is carried on
// from where it stopped. The reasons name the file by what, e.g. "list".
WriteOutcome WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                 Text what = KNOWLEDGE_TEXT("SafeFile", "file"),
                                 const MayReplace& mayReplace = {});

// The prefix of the temporary files, so that stale ones can be recognised.
std::string TemporaryPrefix(const std::filesystem::path& file);

}  // namespace knowledge
