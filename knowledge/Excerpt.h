// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace knowledge {

// A box that quotes a text from the list shows at most this many characters
// of it: a list can hold texts of megabytes, which a box would take seconds
// to lay out and nobody could read.
inline constexpr std::size_t kExcerptLength = 60;

// The text as it stands when it fits; else its start, cut to end in "…" (one
// Windows-1252 character) within the length. The list keeps the whole text.
std::string Excerpt(const std::string& text, std::size_t length = kExcerptLength);

// The number a reference names, as a box quotes it: its value in plain
// digits, or, when the digits overflow every number, their excerpt.
std::string QuotedReferenceNumber(const std::string& reference);

}  // namespace knowledge
