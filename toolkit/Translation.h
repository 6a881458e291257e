// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "knowledge/Language.h"
#include "knowledge/Phrase.h"

class QTranslator;

// The program's texts in the player's language, through Qt's translation
// system. Every text a player reads or hears is looked up by its English
// source text and its context (the window or file it belongs to, which is
// how translations/ponderix_<language>.ts groups them); a language without a
// translation, and English itself, reads the source text.
namespace toolkit {

QString Tr(const char* context, const char* source);
// The same as Windows-1252 bytes, for the decisions that work on the list's
// texts (knowledge::Fill puts their parts in).
std::string TrBytes(const char* context, const char* source);
// A phrase of knowledge/: its pattern and the program's parts translated,
// the other parts and the system's reason (in the locale's encoding) put in
// as they are.
QString Tr(const knowledge::Phrase& phrase);
// The same, its parts that are not the program's put in as the Windows-1252
// bytes they are (a list's texts), as Windows-1252 bytes.
std::string TrBytes(const knowledge::Phrase& phrase);
// A text of knowledge/ (KNOWLEDGE_TEXT).
QString Tr(knowledge::Text text);
std::string TrBytes(knowledge::Text text);

// Where the game's .qm files lie: share/ponderix/translations beside the
// program, as the package installs it (the program in libexec/ponderix) and
// as the build lays it out (the program in app/).
QString TranslationsFolder();

// The language the game speaks to a player whose desktop asks for these
// (QLocale::system().uiLanguages(), the first most wanted): the first that
// is English or has a translation in folder, tried whole and then without
// its region and script ("de-AT" as "de_AT", then "de"); English when none
// has one. A translation's name, as its file is named ("de" for
// ponderix_de.qm), or "en".
QString ChooseLanguage(const QStringList& uiLanguages, const QString& folder);

// The language rules the translation in use gives (the context
// "LanguageRules"); English's for a rule it does not give, or gives in a
// form the game cannot use.
knowledge::LanguageRules TranslatedRules();

// Puts translator in place of the game's translation in use, and qt in place
// of Qt's own (the texts of its standard buttons and menus); nullptr removes
// one. The language rules follow the game's translation.
void UseTranslation(std::unique_ptr<QTranslator> translator, std::unique_ptr<QTranslator> qt = {});

// The translation of language from folder, and Qt's own for it where Qt has
// one; "en" removes both. False, with English in use, when the game has no
// translation of language there.
bool UseLanguage(const QString& language, const QString& folder = TranslationsFolder());

// The desktop's language, chosen and put in use at start; its name.
QString UseDesktopLanguage();

}  // namespace toolkit
