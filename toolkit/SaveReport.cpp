// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/SaveReport.h"

#include <QString>

#include "knowledge/TextHelpers.h"
#include "toolkit/Boxes.h"
#include "toolkit/Encoding.h"
#include "toolkit/Translation.h"
#include "toolkit/Window.h"

namespace toolkit {

std::string NotSavedLead() {
    return knowledge::Fill(TrBytes("SaveReport", "The list could not be saved to %1."),
                           {knowledge::kListFileName});
}

std::string ChangedOnDiskText() {
    return knowledge::Fill(
        TrBytes("SaveReport",
                "%1 was changed by another program since this game read or last saved it.\r\n"
                "\r\nReplace it with this game's list? What the other program changed would be "
                "lost.\r\n\r\nNo keeps %1 as it is, and this game goes on with its own list in "
                "memory."),
        {knowledge::kListFileName});
}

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
            MsgBox(
                parent,
                Tr("SaveReport", "The list was saved, but it may not have reached the disk.\r\n%1")
                    .arg(reason),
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
            MsgBox(parent, FromBytes(ChangedOnDiskText()), Icon::Warning, Buttons::YesNoDefaultNo,
                   QString::fromLatin1(kProgramTitle)) != Answer::Yes)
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
