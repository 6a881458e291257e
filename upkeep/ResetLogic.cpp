// SPDX-License-Identifier: GPL-3.0-or-later
#include "upkeep/ResetLogic.h"

#include "knowledge/Messages.h"
#include "knowledge/TextHelpers.h"
#include "toolkit/Translation.h"

namespace upkeep {

using toolkit::TrBytes;

// The expected phrase comes from the same translation table as the dialog, so a player types it in
// the language shown.
bool ConfirmationGiven(const std::string& typed) {
    //: What the player types to confirm the reset, as the dialog's last
    //: prompt quotes it.
    const std::string phrase = TrBytes("frmDel", "I am sure");
    // Only the typed text is trimmed: a translated phrase with a blank at either end could not be
    // matched by anything typed. With the English phrase, " i AM sure " becomes "I AM SURE" and
    // passes.
    return knowledge::Trim(knowledge::UpperCase(typed)) == knowledge::UpperCase(phrase);
}

// The question is checked first, then the yes object, then the no object, and the first failure
// returns, so two bad entries are reported one at a time.
ResetRefusal RefusedEntry(const std::string& question, const std::string& yesObject,
                          const std::string& noObject) {
    if (knowledge::Trim(question).empty())
        return {ResetBox::Question, TrBytes(knowledge::NoQuestionText())};
    // The object members are references to the caller's strings, so this table must not outlive
    // the call.
    const struct {
        ResetBox box;
        const std::string& object;
        const char* answer;
    } objects[] = {{ResetBox::YesObject, yesObject, "YES"}, {ResetBox::NoObject, noObject, "NO"}};
    for (const auto& o : objects) {
        const std::string trimmed = knowledge::Trim(o.object);
        if (trimmed.empty())
            return {o.box, TrBytes(knowledge::NoObjectText(o.answer))};
        // The trimmed text is tested because NewList stores it trimmed: " *5" would go into the
        // list as "*5".
        if (knowledge::IsReference(trimmed))
            return {o.box, TrBytes(knowledge::ObjectIsReferenceText(o.answer))};
    }
    // A default ResetRefusal, with box None and no text, means that nothing was refused.
    return {};
}

// Nothing is checked here, so the entries must have passed RefusedEntry first. Records count from
// 1, which is why the single record goes to index 1.
knowledge::KnowledgeBase NewList(const std::string& question, const std::string& yesObject,
                                 const std::string& noObject) {
    knowledge::KnowledgeBase kb;
    kb.PositionCount = 1;
    kb.Questions[1] = knowledge::ShownCase(knowledge::Trim(question));
    kb.YesAnswers[1] = knowledge::StoredObjectCase(knowledge::Trim(yesObject));
    kb.NoAnswers[1] = knowledge::StoredObjectCase(knowledge::Trim(noObject));
    return kb;
}

}  // namespace upkeep
