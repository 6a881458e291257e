// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/StaleFiles.h"

#include <cctype>
#include <string>
#include <system_error>

#include "knowledge/SafeFile.h"

namespace knowledge {

namespace {

// The prefix, then the six letters and digits that mkstemp puts in place of XXXXXX.
bool IsTemporaryName(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix))
        return false;
    for (size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

}  // namespace

std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& list) {
    std::vector<std::filesystem::path> removed;
    std::filesystem::path folder = list.parent_path();
    if (folder.empty())
        folder = ".";
    const std::string prefix = TemporaryPrefix(list);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!IsTemporaryName(entry.path().filename().string(), prefix))
            continue;
        // Never a link or a folder that only bears the name.
        if (!std::filesystem::is_regular_file(entry.symlink_status(ec)))
            continue;
        if (std::filesystem::remove(entry.path(), ec))
            removed.push_back(entry.path());
    }
    return removed;
}

}  // namespace knowledge
