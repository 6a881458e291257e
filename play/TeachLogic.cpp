// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/TeachLogic.h"

#include "knowledge/Language.h"
#include "knowledge/TextHelpers.h"
#include "toolkit/Translation.h"

namespace play {

using knowledge::Fill;
using toolkit::TrBytes;

namespace {

// The first of the language's pronouns that the question holds as a word of
// its own (the last word, or one followed by a blank), with its blank in
// front; empty when it holds none.
std::string FoundPronoun(const std::string& question) {
    // The language's order of pronouns decides, not their place in the question. The blank in
    // front keeps a pronoun from matching at the end of a longer word. "eat it" matches but "eat
    // it?" does not, so the question mark must be taken off first.
    for (const std::string& pronoun : knowledge::Rules().pronouns) {
        const std::string word = " " + pronoun;
        if (question.ends_with(word) || question.find(word + " ") != std::string::npos)
            return word;
    }
    return {};
}

}  // namespace

// Runs at each change of the object box, before that text has been tidied, so the object is
// trimmed here for display only.
std::string QuestionPrompt(const std::string& object, const std::string& guessed) {
    if (object.empty())
        return TrBytes("frmAdd", kQuestionPrompt);
    return Fill(TrBytes("frmAdd", "Please type in a question that would distinguish %1 from %2."),
                {knowledge::Trim(object), guessed});
}

// Only the entry is put in lower case, so the language's articles and endings must be stored that
// way to match. The blank after the article matters: "anaconda" does not pass for "an".
bool InAcceptedForm(const std::string& entry) {
    const knowledge::LanguageRules& rules = knowledge::Rules();
    if (rules.articles.empty())
        return true;
    const std::string lower = knowledge::LowerCase(entry);
    for (const std::string& article : rules.articles)
        if (lower.starts_with(article + " "))
            return true;
    for (const std::string& ending : rules.endings)
        if (lower.ends_with(ending))
            return true;
    return false;
}

std::string RecommendedText(const std::string& entry) {
    const knowledge::LanguageRules& rules = knowledge::Rules();
    const std::string lower = knowledge::LowerCase(entry);
    // The vowel test uses the lower-case copy, so "Umbrella" is judged like "umbrella". An empty
    // entry counts as having no vowel.
    const bool vowel = !lower.empty() && rules.vowels.find(lower[0]) != std::string::npos;
    return (vowel ? rules.vowelArticle : rules.consonantArticle) + " " + entry;
}

// Fill replaces in one pass, so an entry that itself holds "%2" is shown as it was typed.
std::string ChangeEntryText(const std::string& entry, const std::string& recommended) {
    return Fill(
        TrBytes("frmAdd",
                "The object you entered does not appear to be in the correct form.\r\n"
                "You must enter things in the following form: \"a house\", \"an elephant\", "
                "\"a flower\".  Entering \"house\", \"elephant\", or \"flower\" is not "
                "acceptable.\r\n\r\n"
                "However, some things are okay without the word 'a' or 'an' in front of them, "
                "for example words with s on the end, such as \"shoes\", or \"boxes\".  Also, "
                "words such as \"coffee\", \"water\", or \"grass\" are acceptable because they "
                "still make sense without the words 'a' or 'an' in front of them.\r\n\r\n"
                "If the following recommendation makes sense, you should click yes.  Otherwise "
                "click no.\r\n\r\n"
                "Recommendation: Change \"%1\" to \"%2\"."),
        {entry, recommended});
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
    const std::string word = FoundPronoun(question);
    if (word.empty())
        return ReferenceWord::None;
    // FoundPronoun returns the word with its blank in front, so the first pronoun gets one for the
    // comparison. front() is valid here, as a word was found and the list cannot be empty.
    return word == " " + knowledge::Rules().pronouns.front() ? ReferenceWord::It
                                                             : ReferenceWord::Them;
}

// Puts the object where the pronoun stood: "does it fly" with "a bird" becomes "Does a bird fly?".
// Without a pronoun the question is shown unchanged but for its capital and mark.
std::string ShownQuestion(const std::string& question, const std::string& object) {
    const std::string word = FoundPronoun(question);
    if (word.empty())
        return knowledge::QuestionCaption(question);
    // The first occurrence, even inside a longer word such as " its".
    const size_t at = question.find(word);
    // The word found includes its leading blank, so one is put back before the object.
    return knowledge::QuestionCaption(question.substr(0, at) + " " + object +
                                      question.substr(at + word.size()));
}

std::string Step2Text(const std::string& question, const std::string& object) {
    const std::string shown = ShownQuestion(question, object);
    // ShownQuestion goes by the same pronoun search, so the two agree: with a pronoun the question
    // already names the object, and without one the text must add whom it is asked about.
    if (FindReferenceWord(question) != ReferenceWord::None)
        return Fill(TrBytes("frmAdd", "Please answer the following question:\r\n\r\n%1"), {shown});
    return Fill(TrBytes("frmAdd", "%1\r\n\r\nPlease answer this question for %2."),
                {shown, object});
}

// frmAdd asks this before its second step, so that nobody answers in vain, and Splice asks again
// before it writes.
bool TablesFull(const knowledge::KnowledgeBase& kb) {
    return kb.PositionCount >= knowledge::kMaxPositions;
}

// ShowNextQuestion would follow such an answer to a record instead of offering it as a guess.
bool ObjectRefused(const std::string& object) {
    return knowledge::IsReference(object);
}

// With 10 records, currentPosition 4, lastBranch 1 and yes answer "a dog", teaching "a cat" with
// answeredYes true makes record 4's yes answer "*11". Record 11 gets the question, "a cat" for yes
// and "a dog" for no.
bool Splice(knowledge::KnowledgeBase& kb, std::int16_t currentPosition, std::int16_t lastBranch,
            bool answeredYes, const std::string& question, const std::string& object) {
    if (TablesFull(kb))
        return false;
    // Copies, not references: the slot is overwritten with the new reference before the guessed
    // object is written into the new record.
    const std::string y0 = kb.YesAnswers[currentPosition];
    const std::string n0 = kb.NoAnswers[currentPosition];
    // Raises the count first, so n is the position just after the last record. TablesFull has made
    // sure that it is within the tables.
    const std::int16_t n = ++kb.PositionCount;
    // Must choose the same side as the next statement, or the guessed object would be lost and the
    // other answer stored twice.
    const std::string guessed = lastBranch == 1 ? y0 : n0;
    (lastBranch == 1 ? kb.YesAnswers : kb.NoAnswers)[currentPosition] = knowledge::MakeReference(n);
    kb.Questions[n] = question;
    kb.YesAnswers[n] = answeredYes ? object : guessed;
    kb.NoAnswers[n] = answeredYes ? guessed : object;
    return true;
}

}  // namespace play
