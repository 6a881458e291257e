// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>
#include <vector>

// Texts of knowledge/ that reach the player (the reasons a list is refused
// or a save fails), kept so that the toolkit can say them in the player's
// language: knowledge/ itself uses no Qt and speaks English.
namespace knowledge {

// An English text and the context a translation files it under.
struct Text {
    const char* context;
    const char* source;
};

// Marks a text for the translation tools, which read it as
// QT_TRANSLATE_NOOP(context, source) (see translations/CMakeLists.txt).
#define KNOWLEDGE_TEXT(context, source) (::knowledge::Text{context, source})

// A pattern with its parts: each %1, %2 … of the pattern is the part of that
// number, a text of the program (translated with the pattern) or one put in
// as it is (a path, a number); then, when there is one, ": " and the
// system's reason.
struct Phrase {
    using Part = std::variant<Text, std::string>;
    Text pattern{"", ""};
    std::vector<Part> parts;
    std::string systemReason;

    // The phrase as it reads in English.
    std::string English() const;
};

}  // namespace knowledge
