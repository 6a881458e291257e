// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "knowledge/Phrase.h"

// Every text the game says of its own, beside the texts it was designed
// with: its refusals, the start-up's reports on a list it cannot use, the
// question before a save over a list another program changed, the reports
// of a save that failed and the box of a lock that no game answers. They
// stand together so that they read alike. Each is one or more sentences: a
// capital at the start, a full stop at the end, at most one colon, and a
// line break only where a sentence ends. What the system says (its error
// text) is quoted in parentheses as the system words it.
//
// Each is English with lines joined by CR LF, as every message box takes it,
// marked for the translation tools under the context of the window or file
// that says it: the toolkit says it in the player's language (toolkit::Tr,
// or toolkit::TrBytes where a part is a text of the list). A file or folder
// name, a number and the system's error text are parts put in as they are.
namespace knowledge {

struct KnowledgeBase;
struct LoadOutcome;

// ---- Start-up -------------------------------------------------------------

// A list file that exists but cannot be played: what it is, and what to do.
Phrase RefusalText(const LoadOutcome& outcome);

// ---- Saving the list ------------------------------------------------------

// The lead of the error box when a save of the list in use fails.
Phrase NotSavedLead();
// The lead of the error box when the reset's new list cannot be written.
inline constexpr Text kNotWrittenText =
    KNOWLEDGE_TEXT("frmDel", "The new list could not be written.");
// The lead of the warning box when the list was saved but maybe not kept.
inline constexpr Text kNotDurableLead =
    KNOWLEDGE_TEXT("SaveReport", "The list was saved, but it may not have reached the disk.");
// What a failed save after a teach means, below the lead and the reason.
inline constexpr Text kTeachNotSavedConsequence =
    KNOWLEDGE_TEXT("frmAdd", "What you taught stays in use until the program ends.");
// What a failed save on closing the record editor means.
inline constexpr Text kViewNotSavedConsequence = KNOWLEDGE_TEXT(
    "frmView",
    "The file on disk is as it was before. Your changes stay in use until the program closes, "
    "and the next successful save writes them.");

// Asked before a save would replace a list that another program changed
// since this game read or last saved it.
Phrase ChangedOnDiskText();

// The reasons a save gives, the system's error text quoted from error. what
// names the file for the player ("list", "file").
Phrase MayNotBeChangedText(const std::string& file, int error);
Phrase NoNewFileText(const std::string& folder, int error);
Phrase WriteFailedText(Text what, int error);
Phrase WriteCutShortText(Text what);
Phrase FlushFailedText(Text what, int error);
Phrase CloseFailedText(Text what, int error);
Phrase ChangedWhileWrittenText(Text what, const std::string& file);
Phrase ReplaceFailedText(const std::string& file, int error);
Phrase FolderNotFlushedText(Text what, int error);
// A text of the tables that would split into lines of its own.
enum class TextField { Question, YesAnswer, NoAnswer };
Phrase LineBreakText(TextField field, int position);

// ---- The board and the teaching dialog ------------------------------------

Phrase TooManyQuestionsText(int most);
// A reference on the path that names no record.
Phrase BadReferenceText(const std::string& reference);
// Told at a wrong guess on a full list, before anything is typed that could
// not be kept.
Phrase FullAtGuessText();
Phrase TablesFullText();
// An object beginning with "*" would be taken for a position reference.
Phrase ObjectRefusedText();

// ---- The record editor ----------------------------------------------------

Phrase NoSuchPositionText(const KnowledgeBase& kb, const std::string& reference);
Phrase NotANumberText(std::int16_t positionCount);

// ---- The reset dialog -----------------------------------------------------

Phrase NoQuestionText();
// answer is "YES" or "NO".
Phrase NoObjectText(const std::string& answer);
Phrase ObjectIsReferenceText(const std::string& answer);

// ---- Characters the list cannot hold --------------------------------------

// The one refusal of a text that holds such a character, in every box that
// takes one, when it is used (Add, OK, an edit).
inline constexpr Text kUnstorableText = KNOWLEDGE_TEXT(
    "toolkit", "This text holds a character that the list cannot keep.\r\nPlease change it.");
// The one notice, in every text box, as such a character is typed, pasted or
// set into it and refused.
inline constexpr Text kRefusedCharacterText =
    KNOWLEDGE_TEXT("toolkit", "The list cannot keep that character, so the box refused it.");

// ---- Two games on one list ------------------------------------------------

// Asked when another process holds the lock but no game answers.
Phrase LockHeldText(const std::string& lockFile, const std::string& folder);

}  // namespace knowledge
