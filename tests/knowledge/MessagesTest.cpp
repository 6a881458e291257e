// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <vector>

#include "knowledge/KnowledgeBase.h"
#include "knowledge/ListFile.h"
#include "knowledge/Messages.h"

namespace knowledge {
namespace {

// Builds the game's messages as finished English text and checks how they read. The two Refused
// functions make up the outcome of a refused load without any file, EveryMessage passes these and
// other sample arguments to the functions that word them, and the test goes through the results
// line by line. The list is kept by hand, so a new message is checked only once it has been added
// there.
LoadOutcome Refused(LoadError error, long line = 0, const std::string& reason = "") {
    LoadOutcome out;
    out.error = error;
    out.line = line;
    out.size = 20000000;
    out.reason = reason;
    return out;
}

// For refusals that name a kind of file: the kind goes in both as a Text, in said, and as its
// plain source, in reason.
LoadOutcome Refused(LoadError error, Text kind) {
    LoadOutcome out = Refused(error);
    out.said.pattern = kind;
    out.reason = kind.source;
    return out;
}

// Every message the game says of its own, with arguments of every kind it
// is given.
std::vector<std::string> EveryMessage() {
    KnowledgeBase kb;
    // Twelve positions make "*13", used below, the first reference past the end.
    kb.PositionCount = 12;
    const Text list = KNOWLEDGE_TEXT("ListFile", "list");
    // The sample paths, names and reasons hold no colon, because the test allows each message one
    // at most and would count theirs too.
    const std::vector<Phrase> phrases = {
        RefusalText(Refused(LoadError::NotRegularFile, KNOWLEDGE_TEXT("ListFile", "a folder"))),
        RefusalText(Refused(LoadError::NotRegularFile,
                            KNOWLEDGE_TEXT("ListFile", "a symbolic link to a socket"))),
        RefusalText(Refused(LoadError::TooLarge)),
        RefusalText(Refused(LoadError::EmptyFile)),
        RefusalText(Refused(LoadError::NoRecord, 1)),
        RefusalText(Refused(LoadError::CutRecord, 4)),
        RefusalText(Refused(LoadError::TooManyRecords, 3001)),
        RefusalText(Refused(LoadError::CannotOpen, 0, "Permission denied")),
        NotSavedLead(),
        ChangedOnDiskText(),
        MayNotBeChangedText("objects.lst", EACCES),
        NoNewFileText("/home/you/play", ENOSPC),
        WriteFailedText(list, EIO),
        WriteCutShortText(list),
        FlushFailedText(list, EIO),
        CloseFailedText(list, EIO),
        ChangedWhileWrittenText(list, "/home/you/play/objects.lst"),
        ReplaceFailedText("/home/you/play/objects.lst", EISDIR),
        FolderNotFlushedText(list, EIO),
        LineBreakText(TextField::YesAnswer, 3),
        TooManyQuestionsText(200),
        BadReferenceText("*1001"),
        FullAtGuessText(),
        TablesFullText(),
        ObjectRefusedText(),
        NoSuchPositionText(kb, "*13"),
        NotANumberText(12),
        NoQuestionText(),
        NoObjectText("YES"),
        ObjectIsReferenceText("NO"),
        LockHeldText(".objects.lst.lock", "/home/you/play"),
    };
    std::vector<std::string> texts;
    for (const Phrase& phrase : phrases)
        texts.push_back(phrase.English());
    // These constants take no arguments, so their source is already the whole message.
    for (const Text text : {kNotWrittenText, kNotDurableLead, kTeachNotSavedConsequence,
                            kViewNotSavedConsequence, kUnstorableText, kRefusedCharacterText})
        texts.emplace_back(text.source);
    return texts;
}

bool EndsSentence(char c) {
    return c == '.' || c == '?' || c == '!';
}

// Sentences: each line a capital at its start, a full stop at the end of
// the whole, a line break only after a sentence's end, one colon at most.
TEST(Messages, EveryOneReadsAsSentences) {
    for (const std::string& text : EveryMessage()) {
        SCOPED_TRACE(text);
        // This has to stop the test: back() on an empty string is undefined.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '.');
        EXPECT_LE(std::count(text.begin(), text.end(), ':'), 1);
        // Walks the text from one CR LF to the next. "A.\r\n\r\nB." gives "A.", an empty line and
        // "B."; the empty one only parts paragraphs and is passed over. After the last line end,
        // find gives npos, and substr then takes what is left.
        std::size_t from = 0;
        for (;;) {
            const std::size_t end = text.find("\r\n", from);
            const std::string line = text.substr(from, end - from);
            if (!line.empty()) {
                // The cast is needed because isupper is undefined for a negative char, which a
                // byte above 127 may be.
                EXPECT_TRUE(std::isupper(static_cast<unsigned char>(line.front()))) << line;
                EXPECT_TRUE(EndsSentence(line.back())) << line;
            }
            if (end == std::string::npos)
                break;
            from = end + 2;
        }
        // No line ends but CR LF.
        std::string rest = text;
        // With the pairs taken out, a CR or LF that is still there stood alone.
        for (std::size_t at; (at = rest.find("\r\n")) != std::string::npos;)
            rest.erase(at, 2);
        EXPECT_EQ(rest.find_first_of("\r\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace knowledge
