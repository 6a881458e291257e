// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/KnowledgeBase.h"

// Text helpers over Windows-1252 bytes, shared by every window.
namespace knowledge {

// Case mapping of Windows-1252 letters, one to one; bytes without a partner stay.
char UpperChar(char c);
char LowerChar(char c);
std::string UpperCase(const std::string& t);
std::string LowerCase(const std::string& t);

// Leading and trailing blanks (the space character) only.
std::string Trim(const std::string& t);

// The first letter a capital, every other letter small.
std::string SentenceCase(const std::string& t);
// A text as a window shows it in the player's language: in sentence case
// where the language folds case, else as stored but for a capital first
// letter (see LanguageRules::foldCase).
std::string ShownCase(const std::string& t);
// An object as a new list keeps it: in lower case where the language folds
// case, else as typed.
std::string StoredObjectCase(const std::string& t);
// A question as it is shown: in ShownCase, ending in "?".
std::string QuestionCaption(const std::string& q);

// A retired entry is marked by this text. The windows read the mark by rules
// of their own, which differ on purpose:
inline constexpr std::string_view kDeletedMarker = "DELETED";
// the lists leave out a question stored exactly so;
bool IsDeletedExactly(std::string_view text);
// they leave out an object that reads "Deleted" once in sentence case (text
// is already in sentence case);
bool IsDeletedInSentenceCase(std::string_view sentenceCased);
// the editor will not edit a text that is the mark in any mix of case.
bool IsDeletedInAnyCase(std::string_view text);

// The pattern with each %1 to %9 replaced by that part, in one pass (a part
// that holds "%2" stays as it is); a number without its part stays too.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> parts);
std::string Fill(std::string_view pattern, const std::vector<std::string>& parts);

// Lenient reading: blanks, tabs and line feeds are ignored anywhere; reads the
// longest decimal number at the start, 0 when there is none.
double NumberValue(std::string_view t);

// Strict reading for typed numbers: the whole text, blanks around it allowed,
// must be one decimal number. False when it is not.
bool ParseWholeNumber(const std::string& t, double& value);

// Ties to the even neighbour, then saturated to the 16-bit range so that a
// huge reference can never wrap round into a valid-looking position.
std::int16_t RoundToInt16(double v);

// The number an answer's text after its first character reads as, not
// rounded; 0 for an answer of one character or none.
double ReferencedNumber(const std::string& answer);
std::int16_t ReferencedPosition(const std::string& answer);
// The record a reference answer leads to, or 0 when the list holds none
// there: a number out of range (saturated first, so none wraps into range),
// or no number at all.
std::int16_t ReferencedRecord(const KnowledgeBase& kb, const std::string& answer);
std::string MakeReference(std::int16_t position);

std::string SignedNumberText(long long n);
// Plain decimal digits, "-" for negative numbers, no blank; fractions kept.
std::string PlainNumberText(double v);

}  // namespace knowledge
