// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/frmStart.h"

#include <QLabel>
#include <QPushButton>

#include "knowledge/ListFile.h"
#include "knowledge/Messages.h"
#include "knowledge/TextHelpers.h"
#include "play/Play.h"
#include "play/StartLogic.h"
#include "toolkit/Boxes.h"
#include "toolkit/Controls.h"
#include "toolkit/Encoding.h"
#include "toolkit/Modality.h"
#include "toolkit/Settings.h"
#include "toolkit/Translation.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"

namespace play {

using toolkit::Buttons;
using toolkit::Icon;
using toolkit::Tr;

frmStart::frmStart(Module1& state) : state_(state) {
    setObjectName(QStringLiteral("frmStart"));
    toolkit::SetupFixedWindow(this, Tr("frmStart", kStartCaption), 5220, 3195,
                              {.minimizeButton = true, .placement = toolkit::Placement::Centred});

    const QRect box = toolkit::TwipsRect(0, 0, 5175, 2250);
    Label1 = toolkit::MakeLabel(this, "Label1", QString::fromLatin1(toolkit::kProgramTitle), box);
    Label1->setFont(toolkit::Font(QStringLiteral("Arial"), 48, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Sized to its text: the width stays, the height follows the wrapped text.
    Label1->setGeometry(box.x(), box.y(), box.width(), Label1->heightForWidth(box.width()));

    // The window's only control: Enter presses it.
    Command1 = toolkit::MakeButton(this, "Command1", Tr("frmStart", "START"),
                                   toolkit::TwipsRect(1440, 2340, 2265, 735),
                                   toolkit::ButtonRole::Default);
    Command1->setFont(toolkit::Font(QStringLiteral("MS Sans Serif"), 13.5, true));
    Command1->setFocus();
    toolkit::OnClick(Command1, [this] { Command1_Click(); });

    toolkit::PlaceWindow(this, toolkit::Placement::Centred);
}

void frmStart::Command1_Click() {
    const QString app = QString::fromLatin1(toolkit::kProgramTitle);
    const QString section = QString::fromLatin1(kSettingsSection);
    const QString key = QString::fromLatin1(kSettingsKey);

    const RunCount count =
        NextRunCount(toolkit::ToBytes(toolkit::GetSetting(app, section, key, QStringLiteral("0"))));
    if (count.welcome)
        toolkit::MsgBox(this, Tr("frmStart", kWelcomeText), Icon::Warning, Buttons::Ok,
                        Tr("frmStart", "Welcome"));
    // Stored once the board is drawn, or as this run ends before: the store's
    // writes and flushes need not keep the player from the board. A store
    // that cannot be written does not stop the game.
    toolkit::SaveSettingLater(app, section, key,
                              toolkit::FromBytes(knowledge::SignedNumberText(count.value)));

    const knowledge::LoadOutcome loaded = knowledge::LoadKnowledgeBase(state_.kb);
    if (!loaded.ok()) {
        // Only a list that is not there is "not found"; any other failure
        // says what the system said, in its own encoding.
        const QString text = loaded.error == knowledge::LoadError::Missing
                                 ? Tr("frmStart", kNotFoundText)
                                 : Tr(knowledge::RefusalText(loaded));
        toolkit::MsgBox(this, text, Icon::Error, Buttons::Ok, Tr("frmStart", "Critical stop"));
        toolkit::StorePendingSettings();
        close();
        return;
    }

    state_.listSeen = loaded.seen;

    toolkit::MsgBox(this, Tr("frmStart", kThinkText), Icon::Information, Buttons::Ok,
                    QString::fromLatin1(toolkit::kProgramTitle));
    toolkit::OnceDrawn(ShowBoard(state_), [] { toolkit::StorePendingSettings(); });
    close();
}

}  // namespace play
