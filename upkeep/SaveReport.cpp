/*
 * Writes the knowledge base to the list file and tells the user how it went. SaveList first
 * compares the file with the caller's stamp and asks before replacing one that has changed, then
 * saves and hands the outcome to ReportSave. The bool that comes back decides whether the stamp is
 * renewed, so the next save compares against this program's own write. No state is kept here
 * between calls: the stamp belongs to the caller.
 */
#include "upkeep/SaveReport.h"

#include <QString>

#include "toolkit/Boxes.h"
#include "toolkit/Encoding.h"

namespace upkeep {

using toolkit::Buttons;
using toolkit::Icon;

bool ReportSave(QWidget* parent, const knowledge::SaveOutcome& outcome, const std::string& lead,
                const std::string& consequence) {
    const QString title = QString::fromLatin1(kProgramTitle);
    // The reason is the system's text (a path, an error message), in the
    // locale's encoding; the rest is the program's own.
    const QString reason = QString::fromLocal8Bit(outcome.reason);
    // Only Failed uses the lead and the consequence; a save that went through shows neither.
    switch (outcome.status) {
        case knowledge::SaveStatus::Saved:
            return true;
        case knowledge::SaveStatus::SavedNotDurable:
            toolkit::MsgBox(parent,
                            QStringLiteral("The list was saved, but it may not have reached the "
                                           "disk.\r\n") +
                                reason,
                            Icon::Warning, Buttons::Ok, title);
            // Still true, since the file was replaced: SaveList must renew its stamp, or the next
            // save would ask about the program's own change.
            return true;
        case knowledge::SaveStatus::Failed: {
            QString text = toolkit::FromBytes(lead) + QStringLiteral("\r\n") + reason;
            // Without a consequence the box ends at the reason, with no blank line trailing after
            // it.
            if (!consequence.empty())
                text += QStringLiteral("\r\n\r\n") + toolkit::FromBytes(consequence);
            toolkit::MsgBox(parent, text, Icon::Error, Buttons::Ok, title);
            return false;
        }
    }
    // Reached only by a status outside the three cases, which counts as not saved.
    return false;
}

// A null seen skips both the question about a changed file and the renewal of the stamp. Kept
// means the user declined and nothing was written.
SaveResult SaveList(QWidget* parent, const knowledge::KnowledgeBase& kb, knowledge::ListSeen* seen,
                    const std::string& lead, const std::string& consequence) {
    const std::filesystem::path file = knowledge::kListFileName;
    // The order of the tests matters: the null check guards the dereference, and the box opens
    // only when the file differs. An answer other than Yes leaves the file alone.
    if (seen && !knowledge::StillAsSeen(*seen, file) &&
        toolkit::MsgBox(parent, QString::fromLatin1(kChangedOnDiskText), Icon::Warning,
                        Buttons::YesNoDefaultNo,
                        QString::fromLatin1(kProgramTitle)) != toolkit::Answer::Yes)
        return SaveResult::Kept;
    if (!ReportSave(parent, knowledge::SaveKnowledgeBase(kb, file), lead, consequence))
        return SaveResult::Failed;
    // Stamped after the write, and only when it succeeded; a failed save leaves the old stamp in
    // place.
    if (seen)
        *seen = knowledge::StampOf(file);
    return SaveResult::Saved;
}

void ShowRestartAdvice(QWidget* parent) {
    toolkit::MsgBox(parent, QString::fromLatin1(kRestartText), Icon::Information, Buttons::Ok,
                    QString::fromLatin1(kProgramTitle));
}

}  // namespace upkeep
