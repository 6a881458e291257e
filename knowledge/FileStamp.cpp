// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/FileStamp.h"

#include <sys/stat.h>

namespace knowledge {

namespace {

long long Nanoseconds(const struct timespec& time) {
    return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

}  // namespace

FileStamp StampOf(const std::filesystem::path& file) {
    struct stat st {};
    FileStamp stamp;
    if (::stat(file.c_str(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modifiedNs = Nanoseconds(st.st_mtim);
    stamp.changedNs = Nanoseconds(st.st_ctim);
    return stamp;
}

bool StillAsSeen(const ListSeen& seen, const std::filesystem::path& file) {
    if (!seen)
        return true;
    const FileStamp now = StampOf(file);
    return !now.exists || now == *seen;
}

}  // namespace knowledge
