// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <string>

#include "knowledge/KnowledgeBase.h"

// The record editor's decisions, on plain data: what each label reads, which
// buttons are enabled, where the back-in-thread search lands, how a typed
// position and an edited text are judged. frmView only wires controls to
// these and turns the outcomes into boxes. Its texts are in the context
// "frmView", and come in the player's language.
namespace upkeep {

inline constexpr const char* kViewCaption = QT_TRANSLATE_NOOP("frmView", "Edit the list");
inline constexpr const char* kReselectPrompt =
    QT_TRANSLATE_NOOP("frmView", "Enter the position number to go to.");
inline constexpr const char* kReselectTitle = QT_TRANSLATE_NOOP("frmView", "New position number");
inline constexpr const char* kOutOfRangeText = QT_TRANSLATE_NOOP("frmView", "Out of range.");

inline constexpr int kLargeStep = 3;
inline constexpr int kSmallStep = 1;

// "Position number: " and the digits.
std::string PositionCaption(long long position);

// An object in sentence case (the language's ShownCase); a reference as
// "Position no. " and the number it reads as, not rounded (so "*2.6" shows
// 2.6).
std::string AnswerCaption(const std::string& answer);

// The record whose yes or no answer reads exactly as p, searching from p
// down to 1; 0 when there is none. p must be showable.
std::int16_t FindParentPosition(const knowledge::KnowledgeBase& kb, std::int16_t p);

// One tick for every 14 positions, rounded down; 0 draws none.
int TickSpacing(std::int16_t positionCount);

// Everything a redraw of position p shows.
struct RecordView {
    std::string positionCaption;  // Label1
    std::string question;         // Label2
    std::string yesAnswer;        // Label3
    std::string noAnswer;         // Label4
    int sliderMaximum = 1;
    int sliderMinimum = 1;
    int tickSpacing = 0;
    bool goYes = false;  // Command2
    bool goNo = false;   // Command3
    bool editQuestion = false;
    bool editYes = false;
    bool editNo = false;
    bool up = false;    // Command7
    bool down = false;  // Command8
    bool back = false;  // Command12
    std::string backCaption;
};

// What a screen reader is told of a record after a move, in one utterance:
// the position, its question and both answers, a reference as the position
// it leads to ("Position number: 4. Do people wear it? Yes: position 5. No:
// A hat.").
// withPosition false leaves the position out, for when the screen reader is
// about to read it from the slider that takes the focus back.
std::string SpokenRecord(const RecordView& view, bool withPosition = true);

// The redraw of a showable position p. parentPosition is the window's
// ParentPosition: set by the search, and left as it was for position 1.
RecordView ViewOfPosition(const knowledge::KnowledgeBase& kb, std::int16_t p,
                          std::int16_t& parentPosition);

// Where a go-to button on this reference leads, or that it leads nowhere.
struct GoToTarget {
    bool found = false;
    std::int16_t position = 0;
};
GoToTarget GoToTargetOf(const knowledge::KnowledgeBase& kb, const std::string& reference);

// The Re-select entry.
enum class TypedPositionKind {
    Nothing,     // Cancel or an empty entry
    NotANumber,  // the entry as a whole does not read as a number
    OutOfRange,  // below 1 or above PositionCount
    Go,
};
struct TypedPosition {
    TypedPositionKind kind = TypedPositionKind::Nothing;
    std::int16_t position = 0;  // for Go: rounded, ties to even
};
TypedPosition ReadTypedPosition(const std::string& entry, std::int16_t positionCount);

// The three edits.
enum class Field { Question, YesAnswer, NoAnswer };

struct EditRule {
    std::string prompt;
    std::string title;
    std::string defaultText;
    std::size_t longest = 0;
    std::string tooLongText;
};
EditRule EditRuleFor(const knowledge::KnowledgeBase& kb, Field field, std::int16_t p);
std::string& FieldText(knowledge::KnowledgeBase& kb, Field field, std::int16_t p);

enum class EntryVerdict { TooLong, Empty, Store };
EntryVerdict JudgeEntry(const std::string& entry, const EditRule& rule);

}  // namespace upkeep
