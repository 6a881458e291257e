// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "knowledge/Messages.h"

namespace knowledge {

namespace {

int OpenDirectory(const char* path) {
    return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

const FileOps kSystemOps = {
    &::mkstemp, &::write, &::fsync, &::close, &::rename, &OpenDirectory,
};

const FileOps* g_ops = &kSystemOps;

// The reason a write failed, as the player reads it.
void Say(WriteOutcome& out, Phrase said) {
    out.reason = said.English();
    out.said = std::move(said);
}
// The file an in-place write would have changed: a symbolic link is followed.
std::filesystem::path ResolveTarget(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec)))
        return file;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, ec);
    return ec ? file : resolved;
}

// The mode a new file gets, 0666 less the umask. The umask is read, never
// set: setting it, even for a moment, would change it for every thread of
// the process. Where it cannot be read, the file keeps the owner-only mode
// it was made with.
std::optional<mode_t> NewFileMode() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("Umask:"))
            continue;
        char* end = nullptr;
        const unsigned long mask = std::strtoul(line.c_str() + 6, &end, 8);
        if (end == line.c_str() + 6 || mask > 0777)
            return std::nullopt;
        return static_cast<mode_t>(0666 & ~mask);
    }
    return std::nullopt;
}

}  // namespace

const FileOps& SystemFileOps() {
    return kSystemOps;
}

void SetFileOpsForTesting(const FileOps* ops) {
    g_ops = ops ? ops : &kSystemOps;
}

std::string TemporaryPrefix(const std::filesystem::path& file) {
    std::string prefix = ".";
    prefix += file.filename().string();
    prefix += ".tmp-";
    return prefix;
}

WriteOutcome WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                 Text what, const MayReplace& mayReplace) {
    const FileOps& ops = *g_ops;
    const std::filesystem::path target = ResolveTarget(file);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

    WriteOutcome out;
    // The rename would get round the file's own protection, which writing it
    // in place would meet: a file the player may not write is left alone.
    if (::access(target.c_str(), W_OK) != 0 && errno != ENOENT) {
        out.status = SaveStatus::Failed;
        Say(out, MayNotBeChangedText(target.string(), errno));
        return out;
    }

    std::string pattern = (folder / (TemporaryPrefix(target) + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');

    const int fd = ops.mkstemp(name.data());
    if (fd < 0) {
        out.status = SaveStatus::Failed;
        Say(out, NoNewFileText(folder.string(), errno));
        return out;
    }
    const std::string temporary(name.data());

    auto fail = [&](Phrase reason, bool open) {
        if (open)
            ops.close(fd);
        ::unlink(temporary.c_str());
        out.status = SaveStatus::Failed;
        Say(out, std::move(reason));
        return out;
    };

    // Keep the old file's permissions and owner; a new file gets the usual ones.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only root may give a file away; the file then belongs to the saver.
        }
    } else if (const std::optional<mode_t> mode = NewFileMode()) {
        ::fchmod(fd, *mode);
    }

    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ops.write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return fail(WriteFailedText(what, errno), true);
        // A write that took nothing would take nothing again: the disk is full.
        if (written == 0)
            return fail(WriteCutShortText(what), true);
        data += written;
        left -= static_cast<size_t>(written);
    }
    if (ops.fsync(fd) != 0)
        return fail(FlushFailedText(what, errno), true);
    // Should fstat fail, the stamp says nothing and the next look compares
    // the bytes.
    if (struct stat written{}; ::fstat(fd, &written) == 0)
        out.stamp = StampOf(written);
    if (ops.close(fd) != 0)
        return fail(CloseFailedText(what, errno), false);
    if (mayReplace && !mayReplace(target)) {
        fail(ChangedWhileWrittenText(what, target.string()), false);
        out.status = SaveStatus::ChangedMeanwhile;
        return out;
    }
    if (ops.rename(temporary.c_str(), target.c_str()) != 0)
        return fail(ReplaceFailedText(target.string(), errno), false);

    const int dir = ops.openDirectory(folder.c_str());
    if (dir < 0 || ops.fsync(dir) != 0) {
        const int error = errno;
        if (dir >= 0)
            ops.close(dir);
        out.status = SaveStatus::SavedNotDurable;
        Say(out, FolderNotFlushedText(what, error));
        return out;
    }
    ops.close(dir);
    return out;
}

}  // namespace knowledge
