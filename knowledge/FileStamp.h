// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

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
// Of what stat or fstat found.
FileStamp StampOf(const struct stat& info);

// A 64-bit digest (XXH64) of bytes that may come in pieces of any size: the
// same bytes give the same digest however they were cut. Two files of one
// size and one digest hold the same bytes, short of a chance of one in 2^64.
class Digest {
  public:
    Digest();
    void Add(std::string_view bytes);
    std::uint64_t Value() const;

  private:
    static constexpr std::size_t kStripe = 32;
    std::uint64_t lanes_[4];
    unsigned char pending_[kStripe] = {};
    std::size_t pendingSize_ = 0;
    std::uint64_t total_ = 0;
};

std::uint64_t DigestOf(std::string_view bytes);

// A file as this game last read or wrote it: where it stood, and what it
// held.
struct SeenFile {
    FileStamp stamp;
    // Of its bytes, whose count is the stamp's size; none when they could not
    // be read.
    std::optional<std::uint64_t> digest;

    bool operator==(const SeenFile&) const = default;
};

// The list file as this game last read or wrote it; empty until it has.
using ListSeen = std::optional<SeenFile>;

}  // namespace knowledge
