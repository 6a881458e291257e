// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/Messages.h"

#include <cstring>

#include "knowledge/Excerpt.h"
#include "knowledge/KnowledgeBase.h"
#include "knowledge/ListFile.h"

namespace knowledge {

namespace {

// A sentence that ends with the system's own words for what went wrong: the
// pattern's last part, in parentheses before its full stop.
Phrase WithReason(Text pattern, std::vector<Phrase::Part> parts, int error) {
    // The reason goes in last, so the pattern must give it the highest number: with one part
    // before it, the file is %1 and the reason %2. It is copied into a string because a later
    // strerror call may overwrite the buffer.
    parts.emplace_back(std::string(std::strerror(error)));
    // The third member, systemReason, stays empty because the reason already stands inside the
    // sentence; filled as well, English() would say it a second time after a colon.
    return {pattern, std::move(parts), {}};
}

// What follows the refusal of a list that was read: it is as it was.
constexpr Text kMendIt =
    KNOWLEDGE_TEXT("frmStart",
                   "The file has not been changed. Mend it, or replace it with a good list, and "
                   "start the program again.");

}  // namespace

// Picks a pattern by outcome.error and fills it from the outcome. Errors without a text of their
// own leave the switch and get the could-not-open text at the end, so call it only for a load that
// failed.
Phrase RefusalText(const LoadOutcome& outcome) {
    // Made up front for every error, though only CutRecord and TooManyRecords put it in.
    const std::string line = std::to_string(outcome.line);
    const Phrase::Part file = std::string(kListFileName);
    switch (outcome.error) {
        // Only the pattern of outcome.said is passed on as %2, so it has to read whole by itself.
        // The file name is one part, though the pattern uses %1 twice.
        case LoadError::NotRegularFile:
            // Never opened as a list: neither read nor touched.
            return {KNOWLEDGE_TEXT("frmStart",
                                   "The list file %1 cannot be used.\r\nIt is %2, not a regular "
                                   "file, and the game reads its list only from a regular "
                                   "file.\r\n\r\nNothing has been read from it or written to it. "
                                   "Move it out of the way, put a list file named %1 in its "
                                   "place, and start the program again."),
                    {file, outcome.said.pattern},
                    {}};
        // The shift by 20 divides by 1048576 and drops the remainder: 3145728 bytes give 3. The
        // MiB figure is therefore exact only while kMaxListBytes is a whole number of MiB. kMendIt
        // goes in as a Text, so it is translated too.
        case LoadError::TooLarge:
            return {KNOWLEDGE_TEXT("frmStart",
                                   "The list file %1 cannot be used.\r\nIt is %2 bytes long, more "
                                   "than the %3 bytes (%4 MiB) that a list may hold.\r\n\r\n%5"),
                    {file, std::to_string(outcome.size), std::to_string(kMaxListBytes),
                     std::to_string(kMaxListBytes >> 20), kMendIt},
                    {}};
        case LoadError::EmptyFile:
            return {KNOWLEDGE_TEXT("frmStart",
                                   "The list file %1 cannot be used.\r\nIt is empty. Each record "
                                   "is three lines: a question, its yes answer and its no "
                                   "answer.\r\n\r\n%2"),
                    {file, kMendIt},
                    {}};
        // Kept apart from EmptyFile because this file does have bytes; calling it empty would
        // puzzle a player who sees its size.
        case LoadError::NoRecord:
            return {KNOWLEDGE_TEXT("frmStart",
                                   "The list file %1 cannot be used.\r\nIt holds no record, only "
                                   "empty lines. Each record is three lines: a question, its yes "
                                   "answer and its no answer.\r\n\r\n%2"),
                    {file, kMendIt},
                    {}};
        case LoadError::CutRecord:
            return {KNOWLEDGE_TEXT("frmStart",
                                   "The list file %1 cannot be used.\r\nIt ends in the middle of "
                                   "a record. The record that starts on line %2 has fewer than "
                                   "three lines.\r\n\r\n%3"),
                    {file, line, kMendIt},
                    {}};
        // The record named is the first one past the limit, hence the + 1: were the limit 100, the
        // text would say more than 100 records and that the line starts record 101.
        case LoadError::TooManyRecords:
            return {KNOWLEDGE_TEXT("frmStart",
                                   "The list file %1 cannot be used.\r\nIt holds more than %2 "
                                   "records. Line %3 starts record %4.\r\n\r\n%5"),
                    {file, std::to_string(kMaxPositions), line, std::to_string(kMaxPositions + 1),
                     kMendIt},
                    {}};
        // The switch has no default, so a compiler that checks enumerations can point out a new
        // LoadError that has no case here.
        case LoadError::Missing:  // the start-up says so in its designed words
        case LoadError::CannotOpen:
        case LoadError::None:
            break;
    }
    // This text has its own ending instead of kMendIt, since a file that could not be opened gives
    // no ground to call its contents bad.
    return {KNOWLEDGE_TEXT("frmStart",
                           "The list file %1 cannot be used.\r\nIt could not be opened "
                           "(%2).\r\n\r\nNothing has been changed. Start the program again once "
                           "the file can be read."),
            {file, outcome.reason},
            {}};
}

// Carries no reason of its own; whoever shows the box has to add the one from the failed write.
Phrase NotSavedLead() {
    return {KNOWLEDGE_TEXT("SaveReport", "The list could not be saved to %1."),
            {std::string(kListFileName)},
            {}};
}

// The last sentence fixes what the No button does, so the box that asks must offer Yes and No, and
// No must leave the file alone.
Phrase ChangedOnDiskText() {
    return {KNOWLEDGE_TEXT("SaveReport",
                           "The list file %1 was changed by another program since this game read "
                           "or last saved it.\r\n\r\nReplace it with this game's list? What the "
                           "other program changed would be lost.\r\n\r\nNo keeps the file as it "
                           "is, and this game goes on with its own list in memory."),
            {std::string(kListFileName)},
            {}};
}

// WriteFileAtomically says this before it makes a temporary file, when access fails with anything
// but ENOENT. With EACCES in English it ends in "may not be changed (Permission denied)."
Phrase MayNotBeChangedText(const std::string& file, int error) {
    return WithReason(KNOWLEDGE_TEXT("SafeFile", "The file %1 may not be changed (%2)."), {file},
                      error);
}

Phrase NoNewFileText(const std::string& folder, int error) {
    return WithReason(
        KNOWLEDGE_TEXT("SafeFile", "A new file could not be created in the folder %1 (%2)."),
        {folder}, error);
}

// what is a Text and is translated along with the pattern, unlike a path, which goes in as a
// string. EINTR does not get here from the write loop, which tries again instead.
Phrase WriteFailedText(Text what, int error) {
    return WithReason(KNOWLEDGE_TEXT("SafeFile", "Writing the %1 failed (%2)."), {what}, error);
}

// Used when write returns 0. That sets no errno, so there is no system reason to quote and
// WithReason is not used.
Phrase WriteCutShortText(Text what) {
    return {KNOWLEDGE_TEXT("SafeFile", "Writing the %1 was cut short. The disk may be full."),
            {what},
            {}};
}

// The flush comes before the rename, so the old file is still in place when this is said.
Phrase FlushFailedText(Text what, int error) {
    return WithReason(KNOWLEDGE_TEXT("SafeFile", "Flushing the %1 to disk failed (%2)."), {what},
                      error);
}

Phrase CloseFailedText(Text what, int error) {
    return WithReason(KNOWLEDGE_TEXT("SafeFile", "Closing the new %1 failed (%2)."), {what}, error);
}

// Said when mayReplace answers false. The order of the parts matters: what is %1 and the path %2,
// as in "The list /home/list was changed".
Phrase ChangedWhileWrittenText(Text what, const std::string& file) {
    return {KNOWLEDGE_TEXT("SafeFile", "The %1 %2 was changed while the new one was written."),
            {what, file},
            {}};
}

// file is the path after a symbolic link was followed, so it can differ from the name the caller
// passed to the write.
Phrase ReplaceFailedText(const std::string& file, int error) {
    return WithReason(KNOWLEDGE_TEXT("SafeFile", "Replacing %1 failed (%2)."), {file}, error);
}

// Goes with SavedNotDurable, which saved() counts as a success: the new contents are already in
// place, so the sentence must not say that the save failed.
Phrase FolderNotFlushedText(Text what, int error) {
    return WithReason(KNOWLEDGE_TEXT("SafeFile",
                                     "The %1 was replaced, but its folder could not be flushed to "
                                     "disk (%2)."),
                      {what}, error);
}

// Each field has a whole sentence of its own, so a translation need not fit a field name into a
// shared one. The last branch takes every value other than Question and YesAnswer.
Phrase LineBreakText(TextField field, int position) {
    const Text pattern =
        field == TextField::Question
            ? KNOWLEDGE_TEXT("ListFile",
                             "The question of position %1 holds a line break, which a list "
                             "cannot hold. Nothing was written.")
        : field == TextField::YesAnswer
            ? KNOWLEDGE_TEXT("ListFile",
                             "The yes answer of position %1 holds a line break, which a list "
                             "cannot hold. Nothing was written.")
            : KNOWLEDGE_TEXT("ListFile",
                             "The no answer of position %1 holds a line break, which a list "
                             "cannot hold. Nothing was written.");
    return {pattern, {std::to_string(position)}, {}};
}

// The limit comes from the caller and counts the questions of one game; it is not kMaxPositions,
// which limits the records of the list.
Phrase TooManyQuestionsText(int most) {
    return {KNOWLEDGE_TEXT("frmMain2",
                           "A game holds at most %1 questions, and this one has reached that "
                           "limit.\r\nA new game starts now."),
            {std::to_string(most)},
            {}};
}

// Both parts come from the same reference: its number for the sentence, and an excerpt of the
// answer as it reads, so the player can find it in the editor.
Phrase BadReferenceText(const std::string& reference) {
    return {KNOWLEDGE_TEXT("frmMain2",
                           "The list refers to position %1, which it does not hold (the answer "
                           "reads \"%2\").\r\nThe list needs mending in the editor (Menu, Edit the "
                           "Objects / Questions).\r\n\r\nA new game starts now."),
            {QuotedReferenceNumber(reference), Excerpt(reference)},
            {}};
}

// Shares its first sentence and its limit with TablesFullText, but announces a new game, so it
// fits only where the caller then starts one.
Phrase FullAtGuessText() {
    return {KNOWLEDGE_TEXT("frmAdd",
                           "The list is full: it holds %1 records, the most it can hold.\r\n"
                           "Nothing more can be learned, so a new game starts."),
            {std::to_string(kMaxPositions)},
            {}};
}

Phrase TablesFullText() {
    return {KNOWLEDGE_TEXT("frmAdd",
                           "The list is full: it holds %1 records, the most it can hold.\r\n"
                           "Nothing was added."),
            {std::to_string(kMaxPositions)},
            {}};
}

Phrase ObjectRefusedText() {
    return {KNOWLEDGE_TEXT("frmAdd",
                           "An object cannot begin with \"*\": the list would take it for a "
                           "reference to a position.\r\nPlease change the object."),
            {},
            {}};
}

// The count is turned into text here, so the phrase keeps the range of this moment even if records
// are added before it is shown.
Phrase NoSuchPositionText(const KnowledgeBase& kb, const std::string& reference) {
    return {
        KNOWLEDGE_TEXT("frmView",
                       "The list holds no record at position %1 (the answer reads \"%2\").\r\n"
                       "Its records are numbered from 1 to %3."),
        {QuotedReferenceNumber(reference), Excerpt(reference), std::to_string(kb.PositionCount)},
        {}};
}

Phrase NotANumberText(std::int16_t positionCount) {
    return {KNOWLEDGE_TEXT("frmView", "A position number is needed, from 1 to %1."),
            {std::to_string(positionCount)},
            {}};
}

Phrase NoQuestionText() {
    return {
        KNOWLEDGE_TEXT("frmDel", "The new list needs a question.\r\nPlease type one in."), {}, {}};
}

// The comparison is exact: "YES" picks the first text, and anything else, even "yes", gets the one
// for NO.
Phrase NoObjectText(const std::string& answer) {
    return {answer == "YES" ? KNOWLEDGE_TEXT("frmDel",
                                             "The new list needs an object for the answer "
                                             "YES.\r\nPlease type one in.")
                            : KNOWLEDGE_TEXT("frmDel",
                                             "The new list needs an object for the answer "
                                             "NO.\r\nPlease type one in."),
            {},
            {}};
}

// Chooses by the same exact comparison as NoObjectText, so both must be given the same spelling of
// the answer.
Phrase ObjectIsReferenceText(const std::string& answer) {
    return {answer == "YES"
                ? KNOWLEDGE_TEXT("frmDel",
                                 "The object for the answer YES cannot begin with \"*\": the list "
                                 "would take it for a reference to a position.\r\nPlease change "
                                 "the object.")
                : KNOWLEDGE_TEXT("frmDel",
                                 "The object for the answer NO cannot begin with \"*\": the list "
                                 "would take it for a reference to a position.\r\nPlease change "
                                 "the object."),
            {},
            {}};
}

// The lock's name and its folder are separate parts, so lockFile should be the bare name; a full
// path would show the folder twice.
Phrase LockHeldText(const std::string& lockFile, const std::string& folder) {
    return {KNOWLEDGE_TEXT("ListClaim",
                           "Another Ponderix game seems to hold this list, but it does not "
                           "answer.\r\n\r\nThe lock file is %1 in %2.\r\n\r\nIf another game does "
                           "play on this list, each may write over what the other learns.\r\n\r\n"
                           "Play on this list anyway? No quits and leaves the list as it is."),
            {lockFile, folder},
            {}};
}

}  // namespace knowledge
