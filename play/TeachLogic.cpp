// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/TeachLogic.h"

#include "knowledge/TextHelpers.h"

namespace play {

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

const char* Word(ReferenceWord word) {
    return word == ReferenceWord::It ? " it" : " them";
}

}  // namespace

std::string QuestionPrompt(const std::string& object, const std::string& guessed) {
    if (object.empty())
        return kQuestionPrompt;
    return "Please type in a question that would distinguish " + knowledge::Trim(object) +
           " from " + guessed + ".";
}

bool InAcceptedForm(const std::string& entry) {
    const std::string lower = knowledge::LowerCase(entry);
    return StartsWith(lower, "a ") || StartsWith(lower, "an ") || StartsWith(lower, "the ") ||
           EndsWith(lower, "s");
}

std::string RecommendedText(const std::string& entry) {
    const std::string lower = knowledge::LowerCase(entry);
    const bool vowel = !lower.empty() && std::string("aeiou").find(lower[0]) != std::string::npos;
    return (vowel ? "an " : "a ") + entry;
}

std::string ChangeEntryText(const std::string& entry, const std::string& recommended) {
    return "The object you entered does not appear to be in the correct form.\r\n"
           "You must enter things in the following form: \"a house\", \"an elephant\", "
           "\"a flower\".  Entering \"house\", \"elephant\", or \"flower\" is not acceptable."
           "\r\n\r\n"
           "However, some things are okay without the word 'a' or 'an' in front of them, for "
           "example words with s on the end, such as \"shoes\", or \"boxes\".  Also, words such "
           "as \"coffee\", \"water\", or \"grass\" are acceptable because they still make sense "
           "without the words 'a' or 'an' in front of them."
           "\r\n\r\n"
           "If the following recommendation makes sense, you should click yes.  Otherwise "
           "click no."
           "\r\n\r\n"
           "Recommendation: Change \"" +
           entry + "\" to \"" + recommended + "\".";
}

bool EndsWithQuestionMark(const std::string& question) {
    return !question.empty() && question.back() == '?';
}

std::string WithoutQuestionMark(const std::string& question) {
    if (!EndsWithQuestionMark(question))
        return question;
    return question.substr(0, question.size() - 1);
}

ReferenceWord FindReferenceWord(const std::string& question) {
    if (EndsWith(question, " it") || question.find(" it ") != std::string::npos)
        return ReferenceWord::It;
    if (EndsWith(question, " them") || question.find(" them ") != std::string::npos)
        return ReferenceWord::Them;
    return ReferenceWord::None;
}

std::string ShownQuestion(const std::string& question, const std::string& object) {
    const ReferenceWord kind = FindReferenceWord(question);
    if (kind == ReferenceWord::None)
        return knowledge::QuestionCaption(question);
    // The first occurrence, even inside a longer word such as " its".
    const std::string word = Word(kind);
    const size_t at = question.find(word);
    return knowledge::QuestionCaption(question.substr(0, at) + " " + object +
                                      question.substr(at + word.size()));
}

std::string Step2Text(const std::string& question, const std::string& object) {
    const std::string shown = ShownQuestion(question, object);
    if (FindReferenceWord(question) != ReferenceWord::None)
        return "Please answer the following question:\r\n\r\n" + shown;
    return shown + "\r\n\r\nPlease answer this question for " + object + ".";
}

bool TablesFull(const knowledge::KnowledgeBase& kb) {
    return kb.PositionCount >= knowledge::kMaxPositions;
}

bool ObjectRefused(const std::string& object) {
    return knowledge::IsReference(object);
}

bool Splice(knowledge::KnowledgeBase& kb, std::int16_t currentPosition, std::int16_t lastBranch,
            bool answeredYes, const std::string& question, const std::string& object) {
    if (TablesFull(kb))
        return false;
    const std::string y0 = kb.YesAnswers[currentPosition];
    const std::string n0 = kb.NoAnswers[currentPosition];
    const std::int16_t n = ++kb.PositionCount;
    const std::string guessed = lastBranch == 1 ? y0 : n0;
    (lastBranch == 1 ? kb.YesAnswers : kb.NoAnswers)[currentPosition] = knowledge::MakeReference(n);
    kb.Questions[n] = question;
    kb.YesAnswers[n] = answeredYes ? object : guessed;
    kb.NoAnswers[n] = answeredYes ? guessed : object;
    return true;
}

}  // namespace play
