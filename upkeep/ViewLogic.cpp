// SPDX-License-Identifier: GPL-3.0-or-later
#include "upkeep/ViewLogic.h"

#include <string_view>

#include "knowledge/TextHelpers.h"

namespace upkeep {

using knowledge::KnowledgeBase;

namespace {

std::string Digits(long long n) {
    return std::to_string(n);
}

}  // namespace

std::string PositionCaption(long long position) {
    return "Position number: " + Digits(position);
}

std::string AnswerCaption(const std::string& answer) {
    if (!knowledge::IsReference(answer))
        return knowledge::SentenceCase(answer);
    return "Position no. " + knowledge::PlainNumberText(knowledge::ReferencedNumber(answer));
}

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

int TickSpacing(std::int16_t positionCount) {
    return positionCount > 0 ? positionCount / 14 : 0;
}

bool IsDeletedMarker(const std::string& text) {
    return knowledge::UpperCase(text) == "DELETED";
}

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

    v.goYes = knowledge::IsReference(yes);
    v.goNo = knowledge::IsReference(no);
    v.editQuestion = !IsDeletedMarker(question);
    v.editYes = !IsDeletedMarker(yes);
    v.editNo = !IsDeletedMarker(no);
    v.up = p != kb.PositionCount;
    v.down = p != 1;

    if (p == 1) {
        v.back = false;
        v.backCaption = "Cannot go back";
        return v;
    }
    parentPosition = FindParentPosition(kb, p);
    if (parentPosition == 0) {
        v.back = false;
        v.backCaption = "Cannot go back - no position found";
    } else {
        v.back = true;
        v.backCaption = "&Back in thread (No. " + Digits(parentPosition) + ")";
    }
    return v;
}

GoToTarget GoToTargetOf(const KnowledgeBase& kb, const std::string& reference) {
    const std::int16_t position = knowledge::ReferencedRecord(kb, reference);
    if (position == 0)
        return {};
    return {true, position};
}

TypedPosition ReadTypedPosition(const std::string& entry, std::int16_t positionCount) {
    if (entry.empty())
        return {};
    double value = 0;
    if (!knowledge::ParseWholeNumber(entry, value))
        return {TypedPositionKind::NotANumber, 0};
    // Compared as typed, before rounding: PositionCount + 0.4 is out of range.
    if (!(value >= 1 && value <= positionCount))
        return {TypedPositionKind::OutOfRange, 0};
    return {TypedPositionKind::Go, knowledge::RoundToInt16(value)};
}

EditRule EditRuleFor(const KnowledgeBase& kb, Field field, std::int16_t p) {
    EditRule rule;
    const std::string number = Digits(p);
    switch (field) {
        case Field::Question:
            rule.prompt = "Enter in the new question.";
            rule.title = "Edit question number " + number;
            rule.defaultText = knowledge::QuestionCaption(kb.Questions[p]);
            rule.longest = knowledge::kLongestQuestion;
            rule.tooLongText = "That question is too long.";
            return rule;
        case Field::YesAnswer:
        case Field::NoAnswer: {
            const bool yes = field == Field::YesAnswer;
            const std::string& answer = yes ? kb.YesAnswers[p] : kb.NoAnswers[p];
            rule.prompt = std::string("Enter in the object for if the user chooses ") +
                          (yes ? "yes" : "no") +
                          ".\r\nIf you wish to type in a position number, type a *, then the "
                          "number, e.g. " +
                          (yes ? "*450 to go to position 450." : "*511 to go to position 511.");
            rule.title =
                std::string(yes ? "Edit YES answer, number " : "Edit NO answer, number ") + number;
            // A reference is offered as stored; an object as shown.
            rule.defaultText = knowledge::IsReference(answer) ? answer : AnswerCaption(answer);
            rule.longest = knowledge::kLongestObject;
            rule.tooLongText = "That object is too long.";
            return rule;
        }
    }
    return rule;
}

std::string& FieldText(KnowledgeBase& kb, Field field, std::int16_t p) {
    switch (field) {
        case Field::Question:
            return kb.Questions[p];
        case Field::YesAnswer:
            return kb.YesAnswers[p];
        case Field::NoAnswer:
            break;
    }
    return kb.NoAnswers[p];
}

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
    if (!text.empty() && (text.back() == '?' || text.back() == '.' || text.back() == '!'))
        return text;
    return text + ".";
}

std::string SpokenAnswer(const std::string& caption) {
    constexpr std::string_view kReference = "Position no. ";
    if (caption.starts_with(kReference))
        return "position " + caption.substr(kReference.size());
    return caption;
}

}  // namespace

std::string SpokenRecord(const RecordView& view) {
    return Sentence(view.positionCaption) + " " + Sentence(view.question) +
           " Yes: " + Sentence(SpokenAnswer(view.yesAnswer)) +
           " No: " + Sentence(SpokenAnswer(view.noAnswer));
}

}  // namespace upkeep
