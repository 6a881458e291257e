// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The rules of the game that belong to the player's language rather than to
// the game: how a guess reads, which word of a question stands for the
// object, what form an object is typed in, and the case of shown texts. The
// toolkit fills them from the loaded translation at start; until then, and
// for a language without a translation, they are English's.
namespace knowledge {

struct LanguageRules {
    // The guess row is guessBefore, the object, then guessAfter. guessAfter
    // ends in a blank, which no question's caption (always ending in "?")
    // does: that is how a guess row is told from a question.
    std::string guessBefore = "Is it ";
    std::string guessAfter = "? ";
    // The words that stand for the object in a question, which Step 2
    // replaces with the new object; searched for in this order.
    std::vector<std::string> pronouns = {"it", "them"};
    // An object passes the form test with one of these words and a blank in
    // front, or with one of the endings. No articles: every object passes and
    // no article is recommended, for a language whose article the game cannot
    // choose (German's depends on the noun's gender).
    std::vector<std::string> articles = {"a", "an", "the"};
    std::vector<std::string> endings = {"s"};
    // The recommended article: vowelArticle before a letter of vowels,
    // consonantArticle before any other.
    std::string vowels = "aeiou";
    std::string vowelArticle = "an";
    std::string consonantArticle = "a";
    // True: a question shows in sentence case (its first letter a capital,
    // every other letter small) and a new list's objects are kept in lower
    // case. False: every letter stays as typed but a question's first, which
    // becomes a capital, for a language that capitalises its nouns.
    bool foldCase = true;
    // The letters (capitals) that answer the board's question waiting.
    char yesKey = 'Y';
    char noKey = 'N';

    bool operator==(const LanguageRules&) const = default;
};

// The rules in force, English's until UseLanguageRules is called.
const LanguageRules& Rules();
void UseLanguageRules(const LanguageRules& rules);

}  // namespace knowledge
