// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <cstdint>
#include <string>

#include "knowledge/KnowledgeBase.h"

// The teaching dialog's decisions, on plain Windows-1252 text: the prompt,
// the article test and its recommendation, the shown question, the texts of
// its boxes and the splice of the new record. frmAdd only wires them up.
// Its texts are in the context "frmAdd", and come in the player's language.
namespace play {

inline constexpr const char* kTeachCaption = QT_TRANSLATE_NOOP("frmAdd", "Add item");
inline constexpr const char* kObjectLabel = QT_TRANSLATE_NOOP("frmAdd", "What was the object?");
inline constexpr const char* kObjectNote = QT_TRANSLATE_NOOP(
    "frmAdd",
    "Note: type the object in the form 'a ......' or 'an ........', or make it a plural.  "
    "E.G. 'a cow', 'an umbrella', or 'grass'.  Not: 'cow', or 'umbrella'.");
inline constexpr const char* kQuestionPrompt =
    QT_TRANSLATE_NOOP("frmAdd", "Please type in a question.");
inline constexpr const char* kAddCaption = QT_TRANSLATE_NOOP("frmAdd", "Add");
inline constexpr const char* kExitCaption = QT_TRANSLATE_NOOP("frmAdd", "Exit");

inline constexpr const char* kChangeEntryTitle = QT_TRANSLATE_NOOP("frmAdd", "Change entry");
inline constexpr const char* kStep2Title = QT_TRANSLATE_NOOP("frmAdd", "Add - Step 2");

// The prompt above the question box for what the object box holds now.
std::string QuestionPrompt(const std::string& object, const std::string& guessed);

// True when the stripped entry has an article in front or ends in "s" (the
// language's articles and endings: every entry, where it has no articles).
bool InAcceptedForm(const std::string& entry);
// "an " before a vowel, "a " otherwise (the language's articles); the entry
// keeps its case.
std::string RecommendedText(const std::string& entry);
std::string ChangeEntryText(const std::string& entry, const std::string& recommended);

// Add takes one trailing "?" off the question box.
bool EndsWithQuestionMark(const std::string& question);
std::string WithoutQuestionMark(const std::string& question);

// The word of the question that stands for the object: the language's first
// pronoun ("it") is It, any later one ("them") Them.
enum class ReferenceWord { It, Them, None };
ReferenceWord FindReferenceWord(const std::string& question);
// The question as the player is asked it about the new object.
std::string ShownQuestion(const std::string& question, const std::string& object);
std::string Step2Text(const std::string& question, const std::string& object);

bool TablesFull(const knowledge::KnowledgeBase& kb);

// A leading "*" would make the object a position reference.
bool ObjectRefused(const std::string& object);

// Puts the new question in place of the wrongly guessed answer of
// currentPosition (its yes answer for lastBranch 1, else its no answer):
// the new record's answers lead to the object and to the guessed one, the
// object on the side the player answered. False, with nothing changed, when
// the tables have no room.
[[nodiscard]] bool Splice(knowledge::KnowledgeBase& kb, std::int16_t currentPosition,
                          std::int16_t lastBranch, bool answeredYes, const std::string& question,
                          const std::string& object);

}  // namespace play
