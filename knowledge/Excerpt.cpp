// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/Excerpt.h"

#include <cmath>

#include "knowledge/TextHelpers.h"

namespace knowledge {

std::string Excerpt(const std::string& text, std::size_t length) {
    if (text.size() <= length || length == 0)
        return text;
    std::string out = text.substr(0, length - 1);
    out += '\x85';  // "…" in Windows-1252
    return out;
}

std::string QuotedReferenceNumber(const std::string& reference) {
    const double number = ReferencedNumber(reference);
    if (std::isfinite(number))
        return PlainNumberText(number);
    // Only digits after the first character overflow.
    return Excerpt(Trim(reference.substr(1)));
}

}  // namespace knowledge
