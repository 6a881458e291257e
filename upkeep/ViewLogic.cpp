// SPDX-License-Identifier: GPL-3.0-or-later
#include "upkeep/ViewLogic.h"

#include <string_view>

#include "knowledge/TextHelpers.h"
#include "toolkit/Translation.h"

namespace upkeep {

using knowledge::Fill;
using knowledge::KnowledgeBase;
using toolkit::TrBytes;

namespace {

// How a reference answer reads: "Position no. " and its number.
std::string ReferenceCaption() {
    // Returned with its %1 unfilled, because SpokenAnswer needs the words in front of the number
    // as well as AnswerCaption needs the whole.
    return TrBytes("frmView", "Position no. %1");
}

}  // namespace

std::string PositionCaption(long long position) {
    return Fill(TrBytes("frmView", "Position number: %1"), {std::to_string(position)});
}

std::string AnswerCaption(const std::string& answer) {
    if (!knowledge::IsReference(answer))
        return knowledge::ShownCase(answer);
    // A stored "*450" is shown as "Position no. 450".
    return Fill(ReferenceCaption(),
                {knowledge::PlainNumberText(knowledge::ReferencedNumber(answer))});
}

// Walks down from p itself to 1 and returns the first position with an answer that points to p. If
// 3 and 5 both point to 7, the result for 7 is 5. A position above p is not looked at, and one
// that refers to itself is its own result. 0 means none was found.
std::int16_t FindParentPosition(const KnowledgeBase& kb, std::int16_t p) {
    if (!knowledge::HoldsPosition(kb, p))
        return 0;
    // Every answer is read, object or not: the test is the number alone.
    for (std::int16_t q = p; q >= 1; --q)
        if (knowledge::ReferencedNumber(kb.YesAnswers[q]) == p ||
            knowledge::ReferencedNumber(kb.NoAnswers[q]) == p)
            return q;
    return 0;
}

// Whole-number division: 100 positions give a spacing of 7, and fewer than 14 give 0.
int TickSpacing(std::int16_t positionCount) {
    return positionCount > 0 ? positionCount / 14 : 0;
}

// p indexes the tables directly, so the caller must pass a position the list holds. parentPosition
// is written only when p is not 1; for position 1 the caller's old value stays, and v.back is what
// tells whether it may be used.
RecordView ViewOfPosition(const KnowledgeBase& kb, std::int16_t p, std::int16_t& parentPosition) {
    RecordView v;
    v.positionCaption = PositionCaption(p);
    const std::string& question = kb.Questions[p];
    const std::string& yes = kb.YesAnswers[p];
    const std::string& no = kb.NoAnswers[p];
    v.question = knowledge::QuestionCaption(question);
    v.yesAnswer = AnswerCaption(yes);
    v.noAnswer = AnswerCaption(no);

    v.sliderMaximum = kb.PositionCount;
    v.sliderMinimum = 1;
    v.tickSpacing = TickSpacing(kb.PositionCount);

    // These say only that the answer is a reference. Whether its record can be reached is settled
    // by GoToTargetOf when the jump is asked for.
    v.goYes = knowledge::IsReference(yes);
    v.goNo = knowledge::IsReference(no);
    // An entry marked as deleted cannot be edited, whatever the case of the mark.
    v.editQuestion = !knowledge::IsDeletedInAnyCase(question);
    v.editYes = !knowledge::IsDeletedInAnyCase(yes);
    v.editNo = !knowledge::IsDeletedInAnyCase(no);
    // Up leads to higher numbers and down to lower ones, so a list of one record has both switched
    // off.
    v.up = p != kb.PositionCount;
    v.down = p != 1;

    // The first position returns early, before the search, with a caption of its own that differs
    // from the one for a parent that was not found.
    if (p == 1) {
        v.back = false;
        v.backCaption = TrBytes("frmView", "Cannot go back");
        return v;
    }
    parentPosition = FindParentPosition(kb, p);
    if (parentPosition == 0) {
        v.back = false;
        v.backCaption = TrBytes("frmView", "Cannot go back - no position found");
    } else {
        v.back = true;
        v.backCaption =
            Fill(TrBytes("frmView", "&Back in thread (No. %1)"), {std::to_string(parentPosition)});
    }
    return v;
}

// ReferencedRecord's 0 becomes a default GoToTarget, so callers test the flag instead of comparing
// the position with 0.
GoToTarget GoToTargetOf(const KnowledgeBase& kb, const std::string& reference) {
    const std::int16_t position = knowledge::ReferencedRecord(kb, reference);
    if (position == 0)
        return {};
    return {true, position};
}

// An empty entry gives the default result, kept apart from NotANumber so that the caller can tell
// nothing typed from something unreadable.
TypedPosition ReadTypedPosition(const std::string& entry, std::int16_t positionCount) {
    if (entry.empty())
        return {};
    double value = 0;
    if (!knowledge::ParseWholeNumber(entry, value))
        return {TypedPositionKind::NotANumber, 0};
    // Compared as typed, before rounding: PositionCount + 0.4 is out of range.
    if (!(value >= 1 && value <= positionCount))
        return {TypedPositionKind::OutOfRange, 0};
    // Rounding cannot leave the range, as both bounds are whole numbers that fit in 16 bits. A NaN
    // fails the negated test above and does not get this far.
    return {TypedPositionKind::Go, knowledge::RoundToInt16(value)};
}

// Collects what one edit prompt needs, with the limit and message that JudgeEntry and its caller
// apply to the reply. p must be a position of the list, since it indexes the tables unchecked.
EditRule EditRuleFor(const KnowledgeBase& kb, Field field, std::int16_t p) {
    EditRule rule;
    const std::string number = std::to_string(p);
    switch (field) {
        case Field::Question:
            rule.prompt = TrBytes("frmView", "Enter in the new question.");
            rule.title = Fill(TrBytes("frmView", "Edit question number %1"), {number});
            rule.defaultText = knowledge::QuestionCaption(kb.Questions[p]);
            rule.longest = knowledge::kLongestQuestion;
            rule.tooLongText = TrBytes("frmView", "That question is too long.");
            return rule;
        case Field::YesAnswer:
        case Field::NoAnswer: {
            // Both answers share one branch and differ only in their wording and in the table they
            // read.
            const bool yes = field == Field::YesAnswer;
            const std::string& answer = yes ? kb.YesAnswers[p] : kb.NoAnswers[p];
            rule.prompt =
                yes ? TrBytes("frmView",
                              "Enter in the object for if the user chooses yes.\r\nIf you wish to "
                              "type in a position number, type a *, then the number, e.g. *450 "
                              "to go to position 450.")
                    : TrBytes("frmView",
                              "Enter in the object for if the user chooses no.\r\nIf you wish to "
                              "type in a position number, type a *, then the number, e.g. *511 "
                              "to go to position 511.");
            rule.title = Fill(yes ? TrBytes("frmView", "Edit YES answer, number %1")
                                  : TrBytes("frmView", "Edit NO answer, number %1"),
                              {number});
            // A reference is offered as stored; an object as shown.
            rule.defaultText = knowledge::IsReference(answer) ? answer : AnswerCaption(answer);
            rule.longest = knowledge::kLongestObject;
            rule.tooLongText = TrBytes("frmView", "That object is too long.");
            return rule;
        }
    }
    // A field outside the enum gets the rule as constructed, with no texts set.
    return rule;
}

// Returns a reference into kb itself, so assigning to it changes the record; it must not be kept
// beyond the life of kb.
std::string& FieldText(KnowledgeBase& kb, Field field, std::int16_t p) {
    switch (field) {
        case Field::Question:
            return kb.Questions[p];
        case Field::YesAnswer:
            return kb.YesAnswers[p];
        case Field::NoAnswer:
            // Leaves the switch for the final return, which gives the function a result on every
            // path.
            break;
    }
    return kb.NoAnswers[p];
}

// The length counts bytes, not characters, and an entry of exactly rule.longest bytes is still
// stored.
EntryVerdict JudgeEntry(const std::string& entry, const EditRule& rule) {
    if (entry.size() > rule.longest)
        return EntryVerdict::TooLong;
    if (entry.empty())
        return EntryVerdict::Empty;
    return EntryVerdict::Store;
}

namespace {

// A sentence of its own: ended with a full stop unless it has its own mark.
std::string Sentence(const std::string& text) {
    // "Is it alive?" stays as it is and "A dog" becomes "A dog."; an empty text becomes a lone
    // full stop.
    if (!text.empty() && (text.back() == '?' || text.back() == '.' || text.back() == '!'))
        return text;
    return text + ".";
}

// Works from the finished caption, as RecordView does not hold the stored answer: "Position no.
// 12" loses its lead and is spoken as "position 12".
std::string SpokenAnswer(const std::string& caption) {
    const std::string pattern = ReferenceCaption();
    const std::string lead = pattern.substr(0, pattern.find("%1"));
    // A translation that begins with %1 has an empty lead, which every caption starts with;
    // without the first test, each object would be spoken as a position.
    if (!lead.empty() && caption.starts_with(lead))
        return Fill(TrBytes("frmView", "position %1"), {caption.substr(lead.size())});
    return caption;
}

}  // namespace

// With the position, a record reads "Position number: 1. Is it alive? Yes: A dog. No: A house."
// Each answer is reworded before Sentence ends it, so the full stop does not become part of the
// number.
std::string SpokenRecord(const RecordView& view, bool withPosition) {
    std::string spoken = Fill(
        TrBytes("frmView", "%1 %2 Yes: %3 No: %4"),
        {withPosition ? Sentence(view.positionCaption) : std::string(), Sentence(view.question),
         Sentence(SpokenAnswer(view.yesAnswer)), Sentence(SpokenAnswer(view.noAnswer))});
    // An empty %1 leaves the blank that followed it at the front. The blank is tested for, since a
    // translation may place %1 elsewhere.
    if (!withPosition && spoken.starts_with(' '))
        spoken.erase(0, 1);
    return spoken;
}

}  // namespace upkeep
