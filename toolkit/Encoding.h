// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <string>

// The list file and every stored text are Windows-1252 bytes; Qt works in
// Unicode. The conversion happens here and nowhere else.
namespace toolkit {

QString FromBytes(const std::string& bytes);
// Characters Windows-1252 cannot hold become '?'; text boxes refuse them
// before they get this far.
std::string ToBytes(const QString& text);
bool Representable(QChar c);
bool Representable(const QString& text);

// A stored text is one line of the list: CR LF, a lone CR, a lone LF, NEL
// (U+0085), the line separator (U+2028) and the paragraph separator
// (U+2029) each become one blank. position, a place in the text, keeps its
// place.
void FoldLineBreaks(QString& text, int& position);
// The control characters (C0, DEL and C1) a text holds; boxes refuse them
// coming in as they refuse what Windows-1252 cannot hold.
qsizetype ControlCount(const QString& text);

// A text as it is stored, however it came in (typed, pasted, or set through
// the accessibility tree, which no validator sees): composed (NFC, so that
// "e" and a combining acute is the "é" the list can hold) and with its line
// breaks folded. nullopt when it still holds a character that the list
// cannot hold, or more control characters than allowedControls.
std::optional<QString> StorableText(const QString& text, qsizetype allowedControls = 0);
// knowledge::kUnstorableText, the one refusal of such a text in every box
// that takes one, in the player's language.
QString UnstorableText();

// Message texts use CR LF between lines; Qt's labels want LF alone.
QString ForDisplay(const QString& text);

}  // namespace toolkit
