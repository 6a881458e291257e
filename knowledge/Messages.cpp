// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/Messages.h"

#include <cstring>

#include "knowledge/Excerpt.h"
#include "knowledge/KnowledgeBase.h"
#include "knowledge/ListFile.h"

namespace knowledge {

namespace {

// A sentence that ends with the system's own words for what went wrong.
std::string WithReason(const std::string& sentence, int error) {
    return sentence + " (" + std::strerror(error) + ").";
}

constexpr const char* kRecordShape =
    "Each record is three lines: a question, its yes answer and its no answer.";

std::string RangeText(std::int16_t positionCount) {
    return "from 1 to " + std::to_string(positionCount);
}

}  // namespace

std::string RefusalText(const LoadOutcome& outcome) {
    const std::string line = std::to_string(outcome.line);
    std::string why;
    // A list that was read and refused is as it was; one that was never
    // opened as a list is neither read nor touched.
    std::string then =
        "The file has not been changed. Mend it, or replace it with a good list, and start the "
        "program again.";
    switch (outcome.error) {
        case LoadError::NotRegularFile:
            why = "It is " + outcome.reason +
                  ", not a regular file, and the game reads its list only from a regular file.";
            then = std::string(
                       "Nothing has been read from it or written to it. Move it out of "
                       "the way, put a list file named ") +
                   kListFileName + " in its place, and start the program again.";
            break;
        case LoadError::TooLarge:
            why = "It is " + std::to_string(outcome.size) + " bytes long, more than the " +
                  std::to_string(kMaxListBytes) + " bytes (" + std::to_string(kMaxListBytes >> 20) +
                  " MiB) that a list may hold.";
            break;
        case LoadError::EmptyFile:
            why = std::string("It is empty. ") + kRecordShape;
            break;
        case LoadError::NoRecord:
            why = std::string("It holds no record, only empty lines. ") + kRecordShape;
            break;
        case LoadError::CutRecord:
            why = "It ends in the middle of a record. The record that starts on line " + line +
                  " has fewer than three lines.";
            break;
        case LoadError::TooManyRecords:
            why = "It holds more than 1000 records. Line " + line + " starts record 1001.";
            break;
        case LoadError::Missing:  // the start-up says so in its designed words
        case LoadError::CannotOpen:
            why = "It could not be opened (" + outcome.reason + ").";
            then = "Nothing has been changed. Start the program again once the file can be read.";
            break;
        case LoadError::None:
            break;
    }
    return std::string("The list file ") + kListFileName + " cannot be used.\r\n" + why +
           "\r\n\r\n" + then;
}

std::string NotSavedLead() {
    return std::string("The list could not be saved to ") + kListFileName + ".";
}

std::string ChangedOnDiskText() {
    return std::string("The list file ") + kListFileName +
           " was changed by another program since this game read or last saved it.\r\n\r\n"
           "Replace it with this game's list? What the other program changed would be "
           "lost.\r\n\r\n"
           "No keeps the file as it is, and this game goes on with its own list in memory.";
}

std::string MayNotBeChangedText(const std::string& file, int error) {
    return WithReason("The file " + file + " may not be changed", error);
}

std::string NoNewFileText(const std::string& folder, int error) {
    return WithReason("A new file could not be created in the folder " + folder, error);
}

std::string WriteFailedText(const std::string& what, int error) {
    return WithReason("Writing the " + what + " failed", error);
}

std::string WriteCutShortText(const std::string& what) {
    return "Writing the " + what + " was cut short. The disk may be full.";
}

std::string FlushFailedText(const std::string& what, int error) {
    return WithReason("Flushing the " + what + " to disk failed", error);
}

std::string CloseFailedText(const std::string& what, int error) {
    return WithReason("Closing the new " + what + " failed", error);
}

std::string ChangedWhileWrittenText(const std::string& what, const std::string& file) {
    return "The " + what + " " + file + " was changed while the new one was written.";
}

std::string ReplaceFailedText(const std::string& file, int error) {
    return WithReason("Replacing " + file + " failed", error);
}

std::string FolderNotFlushedText(const std::string& what, int error) {
    return WithReason("The " + what + " was replaced, but its folder could not be flushed to disk",
                      error);
}

std::string LineBreakText(const std::string& field, int position) {
    return "The " + field + " of position " + std::to_string(position) +
           " holds a line break, which a list cannot hold. Nothing was written.";
}

std::string TooManyQuestionsText() {
    return "A game holds at most 200 questions, and this one has reached that limit.\r\n"
           "A new game starts now.";
}

std::string BadReferenceText(const std::string& reference) {
    return "The list refers to position " + QuotedReferenceNumber(reference) +
           ", which it does not hold (the answer reads \"" + Excerpt(reference) +
           "\").\r\nThe list needs mending in the editor (Menu, Edit the Objects / "
           "Questions).\r\n\r\nA new game starts now.";
}

std::string FullAtGuessText() {
    return "The list is full: it holds " + std::to_string(kMaxPositions) +
           " records, the most it can hold.\r\nNothing more can be learned, so a new game "
           "starts.";
}

std::string TablesFullText() {
    return "The list is full: it holds " + std::to_string(kMaxPositions) +
           " records, the most it can hold.\r\nNothing was added.";
}

std::string ObjectRefusedText() {
    return "An object cannot begin with \"*\": the list would take it for a reference to a "
           "position.\r\nPlease change the object.";
}

std::string NoSuchPositionText(const KnowledgeBase& kb, const std::string& reference) {
    return "The list holds no record at position " + QuotedReferenceNumber(reference) +
           " (the answer reads \"" + Excerpt(reference) + "\").\r\nIts records are numbered " +
           RangeText(kb.PositionCount) + ".";
}

std::string NotANumberText(std::int16_t positionCount) {
    return "A position number is needed, " + RangeText(positionCount) + ".";
}

std::string NoQuestionText() {
    return "The new list needs a question.\r\nPlease type one in.";
}

std::string NoObjectText(const std::string& answer) {
    return "The new list needs an object for the answer " + answer + ".\r\nPlease type one in.";
}

std::string ObjectIsReferenceText(const std::string& answer) {
    return "The object for the answer " + answer +
           " cannot begin with \"*\": the list would take it for a reference to a "
           "position.\r\nPlease change the object.";
}

std::string LockHeldText(const std::string& lockFile, const std::string& folder) {
    return "Another Ponderix game seems to hold this list, but it does not answer.\r\n\r\n"
           "The lock file is " +
           lockFile + " in " + folder +
           ".\r\n\r\n"
           "If another game does play on this list, each may write over what the other "
           "learns.\r\n\r\n"
           "Play on this list anyway? No quits and leaves the list as it is.";
}

}  // namespace knowledge
