// SPDX-License-Identifier: GPL-3.0-or-later
#include "upkeep/ResetLogic.h"

#include "knowledge/TextHelpers.h"

namespace upkeep {

bool ConfirmationGiven(const std::string& typed) {
    return knowledge::Trim(knowledge::UpperCase(typed)) == "I AM SURE";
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
