// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <vector>

#include "knowledge/TextHelpers.h"
#include "toolkit/Encoding.h"

namespace toolkit {

namespace {

// The game's translation and Qt's own, as installed in the application.
std::unique_ptr<QTranslator>& InstalledGame() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& InstalledQt() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void Replace(std::unique_ptr<QTranslator>& installed, std::unique_ptr<QTranslator> next) {
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed = std::move(next);
    if (installed)
        QCoreApplication::installTranslator(installed.get());
}

std::vector<std::string> Words(const std::string& list) {
    std::vector<std::string> words;
    size_t start = 0;
    for (;;) {
        const size_t bar = list.find('|', start);
        const std::string word = list.substr(start, bar - start);
        if (!word.empty())
            words.push_back(word);
        if (bar == std::string::npos)
            return words;
        start = bar + 1;
    }
}

// A list of words, "-" for none at all.
std::vector<std::string> WordsOrNone(const std::string& list) {
    return list == "-" ? std::vector<std::string>{} : Words(list);
}

}  // namespace

QString Tr(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

std::string TrBytes(const char* context, const char* source) {
    return ToBytes(Tr(context, source));
}

QString Tr(const knowledge::Phrase& phrase) {
    // Filled as UTF-8, which holds the translation and the locale's texts alike.
    std::vector<std::string> parts;
    for (const knowledge::Phrase::Part& part : phrase.parts) {
        if (const auto* text = std::get_if<knowledge::Text>(&part))
            parts.push_back(Tr(text->context, text->source).toStdString());
        else
            parts.push_back(QString::fromLocal8Bit(std::get<std::string>(part)).toStdString());
    }
    QString out = QString::fromStdString(
        knowledge::Fill(Tr(phrase.pattern.context, phrase.pattern.source).toStdString(), parts));
    if (!phrase.systemReason.empty())
        out += QStringLiteral(": ") + QString::fromLocal8Bit(phrase.systemReason);
    return out;
}

std::string TrBytes(const knowledge::Phrase& phrase) {
    std::vector<std::string> parts;
    for (const knowledge::Phrase::Part& part : phrase.parts) {
        if (const auto* text = std::get_if<knowledge::Text>(&part))
            parts.push_back(TrBytes(*text));
        else
            parts.push_back(std::get<std::string>(part));
    }
    std::string out = knowledge::Fill(TrBytes(phrase.pattern), parts);
    if (!phrase.systemReason.empty())
        out += ": " + phrase.systemReason;
    return out;
}

QString Tr(knowledge::Text text) {
    return Tr(text.context, text.source);
}

std::string TrBytes(knowledge::Text text) {
    return TrBytes(text.context, text.source);
}

QString TranslationsFolder() {
    const QString program = QCoreApplication::applicationDirPath();
    for (const char* up : {"/../share/ponderix/translations", "/../../share/ponderix/translations"})
        if (const QFileInfo folder(program + QLatin1String(up)); folder.isDir())
            return folder.canonicalFilePath();
    return QString();
}

QString ChooseLanguage(const QStringList& uiLanguages, const QString& folder) {
    const QDir translations(folder);
    for (const QString& wanted : uiLanguages) {
        QString name = wanted;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (name.section(QLatin1Char('_'), 0, 0) == QLatin1String("en"))
            return QStringLiteral("en");
        for (; !name.isEmpty(); name = name.section(QLatin1Char('_'), 0, -2)) {
            if (!folder.isEmpty() &&
                translations.exists(QStringLiteral("ponderix_%1.qm").arg(name)))
                return name;
            if (!name.contains(QLatin1Char('_')))
                break;
        }
    }
    return QStringLiteral("en");
}

knowledge::LanguageRules TranslatedRules() {
    knowledge::LanguageRules rules;
    //: The guess row: %1 is the object as the list holds it. What follows %1
    //: must end in a blank: that is how the game tells a guess from a
    //: question, whose row always ends in "?".
    const std::string guess = TrBytes("LanguageRules", "Is it %1? ");
    if (const size_t at = guess.find("%1");
        at != std::string::npos && guess.size() > at + 2 && guess.back() == ' ') {
        rules.guessBefore = guess.substr(0, at);
        rules.guessAfter = guess.substr(at + 2);
    }
    //: The words of a question that stand for the object, which Step 2
    //: replaces with the new object, separated by |, the first most often.
    if (std::vector<std::string> pronouns = Words(TrBytes("LanguageRules", "it|them"));
        !pronouns.empty())
        rules.pronouns = pronouns;
    //: The articles an object may begin with, separated by |; "-" when the
    //: game cannot tell the right article (as where it depends on a noun's
    //: gender): then every object is taken as typed and none is recommended.
    rules.articles = WordsOrNone(TrBytes("LanguageRules", "a|an|the"));
    //: The endings that let an object go without an article (plurals),
    //: separated by |; "-" for none.
    rules.endings = WordsOrNone(TrBytes("LanguageRules", "s"));
    //: The article recommended for an object without one: the first before
    //: a vowel, the second before any other letter, separated by |.
    if (const std::vector<std::string> recommended = Words(TrBytes("LanguageRules", "an|a"));
        recommended.size() == 2) {
        rules.vowelArticle = recommended[0];
        rules.consonantArticle = recommended[1];
    }
    //: The vowels, in lower case, before which the first recommended article goes.
    rules.vowels = TrBytes("LanguageRules", "aeiou");
    //: "sentence case": a question shows with only its first letter a capital
    //: and a new list keeps its objects in lower case. "as typed": every
    //: letter stays as the player typed it, but a question's first becomes a
    //: capital (for a language that capitalises its nouns).
    rules.foldCase = TrBytes("LanguageRules", "sentence case") != "as typed";
    //: The letter that answers Yes on the board (the first of Yes), a capital.
    const std::string yes = TrBytes("LanguageRules", "Y");
    //: The letter that answers No on the board (the first of No), a capital.
    const std::string no = TrBytes("LanguageRules", "N");
    if (yes.size() == 1 && no.size() == 1 && yes != no) {
        rules.yesKey = yes[0];
        rules.noKey = no[0];
    }
    return rules;
}

void UseTranslation(std::unique_ptr<QTranslator> translator, std::unique_ptr<QTranslator> qt) {
    Replace(InstalledGame(), std::move(translator));
    Replace(InstalledQt(), std::move(qt));
    knowledge::UseLanguageRules(TranslatedRules());
}

bool UseLanguage(const QString& language, const QString& folder) {
    if (language == QLatin1String("en")) {
        UseTranslation(nullptr);
        return true;
    }
    auto game = std::make_unique<QTranslator>();
    if (!game->load(QDir(folder).filePath(QStringLiteral("ponderix_%1.qm").arg(language)))) {
        UseTranslation(nullptr);
        return false;
    }
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QStringLiteral("qtbase_%1").arg(language),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt.reset();  // Qt's standard buttons stay in English
    UseTranslation(std::move(game), std::move(qt));
    return true;
}

QString UseDesktopLanguage() {
    const QString folder = TranslationsFolder();
    const QString language = ChooseLanguage(QLocale::system().uiLanguages(), folder);
    return UseLanguage(language, folder) ? language : QStringLiteral("en");
}

}  // namespace toolkit
