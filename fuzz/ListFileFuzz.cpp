// SPDX-License-Identifier: GPL-3.0-or-later
// The list file's whole path: every input's list is loaded from a real file
// in pieces of the size its first byte chooses, and must load as it parses;
// the file may be something else than a regular one, lie past the limit or
// grow past it while it is read. What loads is saved and loaded back, and
// saved again with one step of the save failing, or with another list put in
// place while it writes. The list cut at NUL bytes into texts is saved too.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "FuzzInput.h"
#include "knowledge/ListFile.h"
#include "knowledge/SafeFile.h"

namespace {

namespace fs = std::filesystem;
using fuzzing::Require;

// A folder for one input, on a memory file system where there is one: every
// save flushes, and a flush to a disk would slow each input down. Made and
// removed per input, since the fuzzer may end the process without exit.
class Folder {
  public:
    Folder() {
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "ponderix-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    fs::path operator/(const char* name) const { return path_ / name; }

  private:
    fs::path path_;
};

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

int EntriesIn(const fs::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++n;
    return n;
}

// What the file the loader reads is, from the fate's two lowest bits; with
// the next two set too, a regular file grows past the limit on the first read.
enum class Kind { Regular, NamedPipe, Folder, PastTheLimit };

struct Growing {
    static inline fs::path file;
    static constexpr std::int64_t kTo = knowledge::kMaxListBytes + 4096;
    static ssize_t Read(int fd, void* into, size_t size, off_t offset) {
        if (offset == 0)
            fs::resize_file(file, static_cast<std::uintmax_t>(kTo));
        return ::pread(fd, into, size, offset);
    }
};

// The list as a real file: the loader must read it as the parser does.
void LoadFromFile(const Folder& folder, const fuzzing::Input& in,
                  const knowledge::KnowledgeBase& parsed,
                  const knowledge::LoadOutcome& parsedOutcome) {
    const fs::path file = folder / "input.lst";
    const auto kind = static_cast<Kind>(in.fate & 3);
    const bool grows = (in.fate & 0x0f) == 0x0c;
    knowledge::ReadPieces how;
    how.piece = fuzzing::PieceSize(in.piece, in.list.size());
    const std::int64_t pastTheLimit =
        knowledge::kMaxListBytes + 1 + static_cast<std::int64_t>(in.list.size());
    switch (kind) {
        case Kind::Regular:
            WriteWhole(file, in.list);
            if (grows) {
                Growing::file = file;
                how.pread = Growing::Read;
                // 16 MiB in pieces of a few bytes would take too long.
                how.piece = std::max<size_t>(how.piece, knowledge::ReadPieces{}.piece);
            }
            break;
        case Kind::NamedPipe:
            Require(::mkfifo(file.c_str(), 0600) == 0);
            break;
        case Kind::Folder:
            fs::create_directory(file);
            break;
        case Kind::PastTheLimit:
            WriteWhole(file, in.list);
            fs::resize_file(file, static_cast<std::uintmax_t>(pastTheLimit));  // sparse
            break;
    }
    knowledge::KnowledgeBase loaded;
    const knowledge::LoadOutcome out = knowledge::LoadKnowledgeBase(loaded, file, how);
    switch (kind) {
        case Kind::NamedPipe:
        case Kind::Folder:
            Require(out.error == knowledge::LoadError::NotRegularFile && !out.reason.empty());
            Require(loaded == knowledge::KnowledgeBase{});
            return;
        case Kind::PastTheLimit:
            Require(out.error == knowledge::LoadError::TooLarge && out.size == pastTheLimit);
            Require(loaded == knowledge::KnowledgeBase{});
            return;
        case Kind::Regular:
            break;
    }
    if (grows) {
        // Only too many records are refused before the read reaches the end.
        if (parsedOutcome.error == knowledge::LoadError::TooManyRecords)
            Require(out.error == parsedOutcome.error && out.line == parsedOutcome.line);
        else
            Require(out.error == knowledge::LoadError::TooLarge && out.size == Growing::kTo);
        Require(loaded == knowledge::KnowledgeBase{});
        return;
    }
    Require(out.error == parsedOutcome.error && out.line == parsedOutcome.line && loaded == parsed);
    if (out.ok()) {
        Require(out.seen == knowledge::LookAt(file));
        Require(out.seen.digest == knowledge::DigestOf(in.list));
    }
}

// What loaded is saved through the real save and loaded back.
void SaveAndLoadBack(const Folder& folder, const knowledge::KnowledgeBase& kb) {
    const fs::path file = folder / knowledge::kListFileName;
    Require(knowledge::SaveKnowledgeBase(kb, file).saved());
    Require(ReadWhole(file) == knowledge::SerializeKnowledgeBase(kb));
    knowledge::KnowledgeBase again;
    Require(knowledge::LoadKnowledgeBase(again, file).ok() && again == kb);
}

// One step of the save failing, or another list put in place while it
// writes: the fate's four highest bits choose.
enum class Fault {
    None,
    Mkstemp,
    Write,
    WriteNothing,
    ShortWrites,
    Fsync,
    Close,
    Rename,
    FolderFlush,
    RenamedIn,
    Count,
};

struct Faults {
    static inline fs::path target;
    static inline bool renamed = false;
    static int Mkstemp(char*) { return errno = EROFS, -1; }
    static ssize_t Write(int, const void*, size_t) { return errno = ENOSPC, -1; }
    static ssize_t WriteNothing(int, const void*, size_t) { return 0; }
    static ssize_t WriteHalf(int fd, const void* data, size_t size) {
        return ::write(fd, data, size > 1 ? size / 2 : size);
    }
    static int Fsync(int) { return errno = EIO, -1; }
    static int Close(int fd) { return ::close(fd), errno = EIO, -1; }
    static int Rename(const char*, const char*) { return errno = EXDEV, -1; }
    static int OpenDirectory(const char*) { return errno = EACCES, -1; }
    static int FsyncRenamingIn(int fd) {
        if (!renamed) {
            renamed = true;
            WriteWhole(target.string() + ".theirs", "another program's list\r\n");
            fs::rename(target.string() + ".theirs", target);
        }
        return ::fsync(fd);
    }
};

void SaveThroughAFault(const Folder& folder, const knowledge::KnowledgeBase& kb,
                       std::uint8_t fate) {
    const auto fault = static_cast<Fault>((fate >> 4) % static_cast<int>(Fault::Count));
    const fs::path dir = folder / "faults";
    fs::create_directory(dir);
    const fs::path file = dir / knowledge::kListFileName;
    const std::string before = "the list before the save\r\n";
    WriteWhole(file, before);
    knowledge::ListSeen expected = knowledge::LookAt(file);

    // The calls each fault replaces, in the order of Fault.
    using Change = void (*)(knowledge::FileOps&);
    static constexpr Change kChanges[] = {
        [](knowledge::FileOps&) {},
        [](knowledge::FileOps& o) { o.mkstemp = Faults::Mkstemp; },
        [](knowledge::FileOps& o) { o.write = Faults::Write; },
        [](knowledge::FileOps& o) { o.write = Faults::WriteNothing; },
        [](knowledge::FileOps& o) { o.write = Faults::WriteHalf; },
        [](knowledge::FileOps& o) { o.fsync = Faults::Fsync; },
        [](knowledge::FileOps& o) { o.close = Faults::Close; },
        [](knowledge::FileOps& o) { o.rename = Faults::Rename; },
        [](knowledge::FileOps& o) { o.openDirectory = Faults::OpenDirectory; },
        [](knowledge::FileOps& o) { o.fsync = Faults::FsyncRenamingIn; },
    };
    static_assert(std::size(kChanges) == static_cast<size_t>(Fault::Count));
    Faults::target = file;
    Faults::renamed = false;
    knowledge::FileOps ops = knowledge::SystemFileOps();
    kChanges[static_cast<int>(fault)](ops);
    knowledge::SetFileOpsForTesting(&ops);
    const knowledge::SaveOutcome out = knowledge::SaveKnowledgeBase(kb, file, &expected);
    knowledge::SetFileOpsForTesting(nullptr);

    Require(EntriesIn(dir) == 1);  // no temporary file is left
    const std::string bytes = knowledge::SerializeKnowledgeBase(kb);
    switch (fault) {
        case Fault::None:
        case Fault::ShortWrites:
            Require(out.status == knowledge::SaveStatus::Saved && ReadWhole(file) == bytes);
            Require(out.written.digest == knowledge::DigestOf(bytes));
            Require(knowledge::StillAsSeen(expected = out.written, file));
            return;
        case Fault::FolderFlush:
            Require(out.status == knowledge::SaveStatus::SavedNotDurable && !out.reason.empty());
            Require(ReadWhole(file) == bytes);
            return;
        case Fault::RenamedIn:
            Require(out.status == knowledge::SaveStatus::ChangedMeanwhile && !out.saved());
            Require(ReadWhole(file) == "another program's list\r\n");
            Require(expected == knowledge::LookAt(file));
            return;
        default:
            Require(out.status == knowledge::SaveStatus::Failed && !out.reason.empty());
            Require(ReadWhole(file) == before);
            return;
    }
}

// The list cut at NUL bytes into texts, which may hold line breaks: the
// save refuses those tables and leaves the file, or writes a list that loads
// back as the same tables.
void SaveAnyTables(const Folder& folder, std::string_view bytes) {
    knowledge::KnowledgeBase kb;
    int firstBreak = 0;
    int texts = 0;
    while (!bytes.empty() && texts < 3 * knowledge::kMaxPositions) {
        const size_t cut = bytes.find('\0');
        const std::string_view text = bytes.substr(0, cut);
        bytes = cut == std::string_view::npos ? std::string_view() : bytes.substr(cut + 1);
        const size_t p = static_cast<size_t>(texts / 3 + 1);
        std::vector<std::string>& table = texts % 3 == 0   ? kb.Questions
                                          : texts % 3 == 1 ? kb.YesAnswers
                                                           : kb.NoAnswers;
        table[p].assign(text);
        if (firstBreak == 0 && text.find_first_of("\r\n") != std::string_view::npos)
            firstBreak = static_cast<int>(p);
        ++texts;
    }
    kb.PositionCount = static_cast<std::int16_t>(texts / 3);
    // The texts of a record cut short are left out.
    const size_t past = static_cast<size_t>(kb.PositionCount + 1);
    if (past < static_cast<size_t>(knowledge::kTableSize)) {
        kb.Questions[past].clear();
        kb.YesAnswers[past].clear();
    }
    if (firstBreak > kb.PositionCount)
        firstBreak = 0;

    const fs::path file = folder / "tables.lst";
    const std::string before = "the list before the save\r\n";
    WriteWhole(file, before);
    const knowledge::SaveOutcome out = knowledge::SaveKnowledgeBase(kb, file);
    if (firstBreak != 0) {
        Require(!out.saved() && out.refusal == knowledge::SaveRefusal::LineBreak &&
                out.position == firstBreak && ReadWhole(file) == before);
        return;
    }
    Require(out.saved());
    knowledge::KnowledgeBase again;
    const knowledge::LoadOutcome loaded = knowledge::LoadKnowledgeBase(again, file);
    if (loaded.ok()) {
        Require(again == kb);
    } else {
        // Only no record, or records of empty texts only, write no list.
        Require(loaded.error == (kb.PositionCount == 0 ? knowledge::LoadError::EmptyFile
                                                       : knowledge::LoadError::NoRecord));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::Input in = fuzzing::Split(data, size);
    const Folder folder;
    SaveAnyTables(folder, in.list);

    knowledge::KnowledgeBase kb;
    const knowledge::LoadOutcome parsed = fuzzing::CheckParse(in.list, kb);
    LoadFromFile(folder, in, kb, parsed);
    if (!parsed.ok())
        return 0;
    SaveAndLoadBack(folder, kb);
    SaveThroughAFault(folder, kb, in.fate);
    return 0;
}
