// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Every text the game says of its own, beside the texts it was designed
// with: its refusals, the start-up's reports on a list it cannot use, the
// question before a save over a list another program changed, the reports
// of a save that failed and the box of a lock that no game answers. They
// stand together so that they read alike. Each is one or more sentences: a
// capital at the start, a full stop at the end, at most one colon, and a
// line break only where a sentence ends. What the system says (its error
// text) is quoted in parentheses as the system words it.
//
// Plain Windows-1252 text with lines joined by CR LF, as every message box
// takes it; a file or folder name is put in as the system gives it.
namespace knowledge {

struct KnowledgeBase;
struct LoadOutcome;

// ---- Start-up -------------------------------------------------------------

// A list file that exists but cannot be played: what it is, and what to do.
std::string RefusalText(const LoadOutcome& outcome);

// ---- Saving the list ------------------------------------------------------

// The lead of the error box when a save of the list in use fails.
std::string NotSavedLead();
// The lead of the error box when the reset's new list cannot be written.
inline constexpr const char* kNotWrittenText = "The new list could not be written.";
// The lead of the warning box when the list was saved but maybe not kept.
inline constexpr const char* kNotDurableLead =
    "The list was saved, but it may not have reached the disk.";
// What a failed save after a teach means, below the lead and the reason.
inline constexpr const char* kTeachNotSavedConsequence =
    "What you taught stays in use until the program ends.";
// What a failed save on closing the record editor means.
inline constexpr const char* kViewNotSavedConsequence =
    "The file on disk is as it was before. Your changes stay in use until the program closes, "
    "and the next successful save writes them.";

// Asked before a save would replace a list that another program changed
// since this game read or last saved it.
std::string ChangedOnDiskText();

// The reasons a save gives, the system's error text quoted from error. what
// names the file for the player ("list", "file").
std::string MayNotBeChangedText(const std::string& file, int error);
std::string NoNewFileText(const std::string& folder, int error);
std::string WriteFailedText(const std::string& what, int error);
std::string WriteCutShortText(const std::string& what);
std::string FlushFailedText(const std::string& what, int error);
std::string CloseFailedText(const std::string& what, int error);
std::string ChangedWhileWrittenText(const std::string& what, const std::string& file);
std::string ReplaceFailedText(const std::string& file, int error);
std::string FolderNotFlushedText(const std::string& what, int error);
// A text of the tables that would split into lines of its own. field is
// "question", "yes answer" or "no answer".
std::string LineBreakText(const std::string& field, int position);

// ---- The board and the teaching dialog ------------------------------------

std::string TooManyQuestionsText();
// A reference on the path that names no record.
std::string BadReferenceText(const std::string& reference);
// Told at a wrong guess on a full list, before anything is typed that could
// not be kept.
std::string FullAtGuessText();
std::string TablesFullText();
// An object beginning with "*" would be taken for a position reference.
std::string ObjectRefusedText();

// ---- The record editor ----------------------------------------------------

std::string NoSuchPositionText(const KnowledgeBase& kb, const std::string& reference);
std::string NotANumberText(std::int16_t positionCount);

// ---- The reset dialog -----------------------------------------------------

std::string NoQuestionText();
// answer is "YES" or "NO".
std::string NoObjectText(const std::string& answer);
std::string ObjectIsReferenceText(const std::string& answer);

// ---- Characters the list cannot hold --------------------------------------

// The one refusal of a text that holds such a character, in every box that
// takes one, when it is used (Add, OK, an edit).
inline constexpr const char* kUnstorableText =
    "This text holds a character that the list cannot keep.\r\nPlease change it.";
// The one notice, in every text box, as such a character is typed, pasted or
// set into it and refused.
inline constexpr const char* kRefusedCharacterText =
    "The list cannot keep that character, so the box refused it.";

// ---- Two games on one list ------------------------------------------------

// Asked when another process holds the lock but no game answers.
std::string LockHeldText(const std::string& lockFile, const std::string& folder);

}  // namespace knowledge
