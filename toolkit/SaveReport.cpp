// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/SaveReport.h"

#include <QString>

#include "knowledge/Messages.h"
#include "knowledge/TextHelpers.h"
#include "toolkit/Boxes.h"
#include "toolkit/Encoding.h"
#include "toolkit/Translation.h"
#include "toolkit/Window.h"

namespace toolkit {

bool ReportSave(QWidget* parent, const knowledge::SaveOutcome& outcome, const std::string& lead,
                const std::string& consequence) {
    const QString title = QString::fromLatin1(kProgramTitle);
    // The reason is the program's own, with the system's text in it (a path,
    // an error message) in the locale's encoding.
    const QString reason = Tr(outcome.said);
    switch (outcome.status) {
        case knowledge::SaveStatus::Saved:
            return true;
        case knowledge::SaveStatus::SavedNotDurable:
            MsgBox(parent, Tr(knowledge::kNotDurableLead) + QStringLiteral("\r\n") + reason,
                   Icon::Warning, Buttons::Ok, title);
            return true;
        case knowledge::SaveStatus::ChangedMeanwhile:  // SaveList asks about it instead
        case knowledge::SaveStatus::Failed: {
            QString text = FromBytes(lead) + QStringLiteral("\r\n") + reason;
            if (!consequence.empty())
                text += QStringLiteral("\r\n\r\n") + FromBytes(consequence);
            MsgBox(parent, text, Icon::Error, Buttons::Ok, title);
            return false;
        }
    }
    return false;
}

SaveResult SaveList(QWidget* parent, const knowledge::KnowledgeBase& kb, knowledge::ListSeen* seen,
                    const std::string& lead, const std::string& consequence) {
    const std::filesystem::path file = knowledge::kListFileName;
    // What the save may replace without asking: a copy of what the game saw,
    // so that after No the next save compares with that again; after Yes,
    // the file as it stood when the player was asked.
    knowledge::ListSeen expected = seen ? *seen : knowledge::ListSeen{};
    for (bool changed = !knowledge::StillAsSeen(expected, file);;) {
        if (changed &&
            MsgBox(parent, Tr(knowledge::ChangedOnDiskText()), Icon::Warning,
                   Buttons::YesNoDefaultNo, QString::fromLatin1(kProgramTitle)) != Answer::Yes)
            return SaveResult::Kept;
        const knowledge::SaveOutcome out = knowledge::SaveKnowledgeBase(kb, file, &expected);
        // Changed again while the new list was written: asked as before,
        // and the file is still as the other program left it.
        changed = out.status == knowledge::SaveStatus::ChangedMeanwhile;
        if (changed)
            continue;
        if (!ReportSave(parent, out, lead, consequence))
            return SaveResult::Failed;
        if (seen)
            *seen = out.written;
        return SaveResult::Saved;
    }
}

void ShowRestartAdvice(QWidget* parent) {
    MsgBox(parent, Tr("SaveReport", kRestartText), Icon::Information, Buttons::Ok,
           QString::fromLatin1(kProgramTitle));
}

}  // namespace toolkit
