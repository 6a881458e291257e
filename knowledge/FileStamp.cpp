// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/FileStamp.h"

#include <sys/stat.h>

namespace knowledge {

FileStamp StampOf(const std::filesystem::path& file) {
    struct stat st {};
    FileStamp stamp;
    if (::stat(file.c_str(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modifiedNs =
        static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return stamp;
}

bool StillAsSeen(const ListSeen& seen, const std::filesystem::path& file) {
    if (!seen)
        return true;
    const FileStamp now = StampOf(file);
    return !now.exists || now == *seen;
}

}  // namespace knowledge
