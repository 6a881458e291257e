// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <string>

#include "knowledge/KnowledgeBase.h"

// The reset dialog's decisions. Its texts are in the context "frmDel", and
// come in the player's language.
namespace upkeep {

inline constexpr const char* kResetCaption = QT_TRANSLATE_NOOP("frmDel", "Delete");
inline constexpr const char* kWarningText = QT_TRANSLATE_NOOP(
    "frmDel", "Warning!  This will delete every object in the list and will begin a new one!");
inline constexpr const char* kQuestionPrompt = QT_TRANSLATE_NOOP(
    "frmDel", "You must have one question in the new list.  Enter it below, or use the default.");
inline constexpr const char* kYesPrompt = QT_TRANSLATE_NOOP(
    "frmDel",
    "Type in an object that corresponds to answering YES to the above question, or use the "
    "default.");
inline constexpr const char* kNoPrompt = QT_TRANSLATE_NOOP(
    "frmDel",
    "Type in an object that corresponds to answering NO to the question, or use the default.");
//: Holds the phrase "I am sure" as it is translated on its own.
inline constexpr const char* kSurePrompt = QT_TRANSLATE_NOOP(
    "frmDel",
    "And finally, type 'I am sure' to say that you actually want to delete all the objects.");
inline constexpr const char* kThenPrompt =
    QT_TRANSLATE_NOOP("frmDel", "Then click OK, or click CANCEL to abort.");

inline constexpr const char* kDefaultQuestion = QT_TRANSLATE_NOOP("frmDel", "Is it alive?");
inline constexpr const char* kDefaultYes = QT_TRANSLATE_NOOP("frmDel", "A dog");
inline constexpr const char* kDefaultNo = QT_TRANSLATE_NOOP("frmDel", "A house");
inline constexpr const char* kDefaultSure =
    QT_TRANSLATE_NOOP("frmDel", "Are you sure you want to delete every object?");

// The phrase ("I am sure" in the player's language), whatever its case and
// with blanks around it ignored; inner blanks must be single and nothing may
// be added.
bool ConfirmationGiven(const std::string& typed);

// Which box of the reset dialog holds an entry that would make a list the
// game cannot play, and what the Try again box says of it.
enum class ResetBox { None, Question, YesObject, NoObject };
struct ResetRefusal {
    ResetBox box = ResetBox::None;
    std::string text;
};
// A question and two objects, none empty or blank once trimmed, and no
// object beginning with "*" (which the list would read as a reference).
ResetRefusal RefusedEntry(const std::string& question, const std::string& yesObject,
                          const std::string& noObject);

// The one-record list: the question trimmed and in sentence case (no "?"
// added), the two objects trimmed and in lower case; in a language that
// keeps the case as typed, only the question's first letter is raised.
knowledge::KnowledgeBase NewList(const std::string& question, const std::string& yesObject,
                                 const std::string& noObject);

}  // namespace upkeep
