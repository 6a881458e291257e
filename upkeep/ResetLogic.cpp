// SPDX-License-Identifier: GPL-3.0-or-later
#include "upkeep/ResetLogic.h"

#include "knowledge/Messages.h"
#include "knowledge/TextHelpers.h"

namespace upkeep {

bool ConfirmationGiven(const std::string& typed) {
    return knowledge::Trim(knowledge::UpperCase(typed)) == "I AM SURE";
}

ResetRefusal RefusedEntry(const std::string& question, const std::string& yesObject,
                          const std::string& noObject) {
    if (knowledge::Trim(question).empty())
        return {ResetBox::Question, knowledge::NoQuestionText()};
    const struct {
        ResetBox box;
        const std::string& object;
        const char* answer;
    } objects[] = {{ResetBox::YesObject, yesObject, "YES"}, {ResetBox::NoObject, noObject, "NO"}};
    for (const auto& o : objects) {
        const std::string trimmed = knowledge::Trim(o.object);
        if (trimmed.empty())
            return {o.box, knowledge::NoObjectText(o.answer)};
        if (knowledge::IsReference(trimmed))
            return {o.box, knowledge::ObjectIsReferenceText(o.answer)};
    }
    return {};
}

knowledge::KnowledgeBase NewList(const std::string& question, const std::string& yesObject,
                                 const std::string& noObject) {
    knowledge::KnowledgeBase kb;
    kb.PositionCount = 1;
    kb.Questions[1] = knowledge::SentenceCase(knowledge::Trim(question));
    kb.YesAnswers[1] = knowledge::LowerCase(knowledge::Trim(yesObject));
    kb.NoAnswers[1] = knowledge::LowerCase(knowledge::Trim(noObject));
    return kb;
}

}  // namespace upkeep
