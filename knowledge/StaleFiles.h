// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <vector>

namespace knowledge {

// Removes the temporary files that an interrupted save of this list left
// beside it: regular files named as the safe save names its own. Call only
// while this game holds the list, so that no other game can be saving.
// list is the file the save replaces (a link already resolved). Returns what
// was removed.
std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& list);

}  // namespace knowledge
