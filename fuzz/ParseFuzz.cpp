// SPDX-License-Identifier: GPL-3.0-or-later
// The list parser alone, with no file: fast enough to try many inputs a
// second, on the same corpus as the file-path fuzzer.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    knowledge::KnowledgeBase kb;
    (void)fuzzing::CheckParse(fuzzing::Split(data, size).list, kb);
    return 0;
}
