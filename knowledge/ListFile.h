// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "knowledge/FileStamp.h"
#include "knowledge/KnowledgeBase.h"
#include "knowledge/Phrase.h"
#include "knowledge/SafeFile.h"

namespace knowledge {

// The largest list file that is read. A list the game writes stays near
// 200 kB (1000 records of the longest texts its windows take); the rest
// leaves room for hand-made lists with long lines, and anything larger is
// refused unread, at once, instead of filling memory and time.
inline constexpr std::int64_t kMaxListBytes = std::int64_t{16} << 20;

enum class LoadError {
    None,
    Missing,         // no file of that name (a link to nothing included)
    CannotOpen,      // there, but it could not be opened or read: reason says why
    NotRegularFile,  // a folder, a device, a pipe or a socket: never read
    TooLarge,        // more than kMaxListBytes: never read
    EmptyFile,       // not one byte
    NoRecord,        // empty lines only
    CutRecord,       // the last record lacks its answers
    TooManyRecords,  // more than 1000 records
};

struct LoadOutcome {
    LoadError error = LoadError::None;
    long line = 0;          // the 1-based line the refusal is about
    std::int64_t size = 0;  // the file's size, for TooLarge
    std::string reason;     // the system's reason it could not be opened, or what it is
    Phrase said;            // what it is, for NotRegularFile (reason is its English)
    // The file as it was read, when ok(): its stamp taken before its bytes
    // were read (a change while they are read is then taken for one), and
    // their digest.
    SeenFile seen;
    bool ok() const { return error == LoadError::None; }
};

// What a file that is not a regular one is, for the player: "a folder",
// "a named pipe (FIFO)", ...
const char* KindOf(mode_t mode);

// The one reader: bytes in, tables out, or a refusal that leaves kb untouched.
// CR LF, a lone LF and a lone CR each end a line; one or two empty lines
// after the last whole record are ignored; a file of empty lines only holds
// no record. Only the first 3000 lines are kept; the first line with text
// after them refuses the file at once.
LoadOutcome ParseKnowledgeBase(std::string_view bytes, KnowledgeBase& kb);

// Reads the list file, which must be a regular file (a symbolic link to one
// is followed) of at most kMaxListBytes, once: a list under 256 kB in one go,
// scanned where it lies, a larger one in pieces of 256 kB, each scanned as it
// comes. Tables stay as they were unless the outcome is ok().
LoadOutcome LoadKnowledgeBase(KnowledgeBase& kb, const std::filesystem::path& file = kListFileName);

// How the load reads the file: the size of the pieces, and the call that
// reads one (nullptr: pread). The fuzzer and the tests vary them, to reach a
// line end cut between two pieces or a file that grows while it is read.
struct ReadPieces {
    std::size_t piece = 256 * 1024;
    ssize_t (*pread)(int fd, void* into, std::size_t size, off_t offset) = nullptr;
};
LoadOutcome LoadKnowledgeBase(KnowledgeBase& kb, const std::filesystem::path& file,
                              const ReadPieces& how);

// The file as it stands: its stamp, taken before its bytes are read, and
// their digest, for a regular file of at most kMaxListBytes.
SeenFile LookAt(const std::filesystem::path& file);

// Whether a save may replace the file without asking: nothing is known of it
// yet, it is gone (so nobody's work is in it), or it holds the bytes this
// game last read or wrote, though another program may have touched it or
// written them again. The file is read only when its stamp moved; seen then
// becomes the file as it stands, whatever the answer.
bool StillAsSeen(ListSeen& seen, const std::filesystem::path& file);

// Every line followed by CR LF, records in position order.
std::string SerializeKnowledgeBase(const KnowledgeBase& kb);

enum class SaveRefusal {
    None,
    LineBreak,  // a text holds a CR or LF: the list would read back differently
};

// The file's outcome, and what the tables themselves may have been refused for.
struct SaveOutcome : WriteOutcome {
    SaveRefusal refusal = SaveRefusal::None;
    int position = 0;  // the record the refusal is about
    SeenFile written;  // the file as the save wrote it, when saved()
};

// Refuses, writing nothing, tables in which a text holds a line break.
// With expected, the file is looked at once more once the new list is whole
// on disk, right before it replaces the file: when it no longer holds what
// expected says (StillAsSeen), it is left as it is, the outcome is
// ChangedMeanwhile, and expected is the file as it stands then.
SaveOutcome SaveKnowledgeBase(const KnowledgeBase& kb,
                              const std::filesystem::path& file = kListFileName,
                              ListSeen* expected = nullptr);

}  // namespace knowledge
