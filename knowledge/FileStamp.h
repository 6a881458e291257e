// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace knowledge {

// Enough of a file's state to tell that another program changed it: a
// rewrite in place moves the modification time, a replacement brings a new
// inode, and every write moves the change time, which no program can set
// back (touch -r puts back only the modification time). A link is followed:
// the stamp is the file it points to.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::filesystem::path& file);

// The list file as this game last read or wrote it; empty until it has.
using ListSeen = std::optional<FileStamp>;

// Whether a save may replace the file without asking: nothing is known of it
// yet, it is still what the game saw, or it is gone (so nobody's work is in it).
bool StillAsSeen(const ListSeen& seen, const std::filesystem::path& file);

}  // namespace knowledge
