// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the game speaks, the rules and texts a translation gives,
// and every translation file as a translator leaves it.
#include <gtest/gtest.h>

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "knowledge/Language.h"
#include "knowledge/Messages.h"
#include "knowledge/Phrase.h"
#include "tests/support/Languages.h"
#include "tests/support/Modal.h"
#include "toolkit/Boxes.h"
#include "toolkit/Encoding.h"
#include "toolkit/Translation.h"

namespace toolkit {
namespace {

using testing_support::ScopedLanguage;
using testing_support::WhenModalOpens;

TEST(ChooseLanguage, TheFirstWantedLanguageThatIsEnglishOrHasATranslation) {
    QTemporaryDir folder;
    for (const char* name : {"ponderix_de.qm", "ponderix_pt_BR.qm"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        QStringList wanted;
        const char* chosen;
    } cases[] = {
        {{"de-DE", "de-Latn-DE", "de"}, "de"},
        {{"de-AT", "de-Latn-AT"}, "de"},  // a region without a translation of its own
        {{"de"}, "de"},
        {{"en", "en-Latn-US", "en-US", "de"}, "en"},  // English first: no translation at all
        {{"en-GB"}, "en"},
        {{"fr", "fr-Latn-FR", "de-CH"}, "de"},  // French has none: the next wanted
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT", "pt"}, "en"},  // Brazil's is not Portugal's
        {{"C"}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(ChooseLanguage(c.wanted, folder.path()), QString::fromLatin1(c.chosen));
    }
    EXPECT_EQ(ChooseLanguage({"de"}, QString()), "en");  // no folder of translations found
}

TEST(UseLanguage, GermanBringsItsRulesAndEnglishTakesThemBack) {
    {
        const ScopedLanguage german(QStringLiteral("de"));
        const knowledge::LanguageRules& rules = knowledge::Rules();
        EXPECT_EQ(rules.guessBefore, "Ist es ");
        EXPECT_EQ(rules.guessAfter, "? ");
        EXPECT_EQ(rules.pronouns, std::vector<std::string>{"es"});
        EXPECT_TRUE(rules.articles.empty());
        EXPECT_TRUE(rules.endings.empty());
        EXPECT_FALSE(rules.foldCase);
        EXPECT_EQ(rules.yesKey, 'J');
        EXPECT_EQ(rules.noKey, 'N');
        EXPECT_EQ(Tr("frmMain2", "&Menu"), QString::fromUtf8("&Men\u00fc"));
    }
    EXPECT_EQ(knowledge::Rules(), knowledge::LanguageRules{});
    EXPECT_EQ(Tr("frmMain2", "&Menu"), "&Menu");
    EXPECT_FALSE(UseLanguage(QStringLiteral("xx"), testing_support::BuiltTranslations()));
    EXPECT_EQ(knowledge::Rules(), knowledge::LanguageRules{});
}

// A translation that gives only the rules listed.
class RulesTranslator : public QTranslator {
  public:
    explicit RulesTranslator(std::map<std::string, QString> rules) : rules_(std::move(rules)) {}
    QString translate(const char* context, const char* source, const char*, int) const override {
        const auto at = rules_.find(source);
        return qstrcmp(context, "LanguageRules") == 0 && at != rules_.end() ? at->second
                                                                            : QString();
    }
    bool isEmpty() const override { return false; }

  private:
    std::map<std::string, QString> rules_;
};

// A rule the game cannot use keeps English's: a guess row that no longer
// ends in a blank would be taken for a question, and a board whose Yes and
// No had one key could not be answered No.
TEST(TranslatedRules, ARuleInAFormTheGameCannotUseStaysEnglish) {
    UseTranslation(std::make_unique<RulesTranslator>(std::map<std::string, QString>{
        {"Is it %1? ", "Est-ce %1 ?"},
        {"it|them", "|"},
        {"an|a", "un"},
        {"Y", "O"},
        {"N", "O"},
        {"a|an|the", "le|la|les"},
    }));
    const knowledge::LanguageRules rules = knowledge::Rules();
    UseLanguage(QStringLiteral("en"));
    const knowledge::LanguageRules english;
    EXPECT_EQ(rules.guessBefore, english.guessBefore);
    EXPECT_EQ(rules.guessAfter, english.guessAfter);
    EXPECT_EQ(rules.pronouns, english.pronouns);
    EXPECT_EQ(rules.vowelArticle, english.vowelArticle);
    EXPECT_EQ(rules.yesKey, english.yesKey);
    EXPECT_EQ(rules.noKey, english.noKey);
    EXPECT_EQ(rules.articles, (std::vector<std::string>{"le", "la", "les"}));  // this one is usable
}

// The reasons of knowledge/ in German, with the system's reason as it came.
TEST(TranslatedPhrase, PatternAndTheProgramsPartsAreTranslated) {
    const knowledge::Phrase locked = knowledge::MayNotBeChangedText("objects.lst", EACCES);
    const knowledge::Phrase writing =
        knowledge::WriteFailedText(KNOWLEDGE_TEXT("ListFile", "list"), ENOSPC);
    EXPECT_EQ(locked.English(), "The file objects.lst may not be changed (Permission denied).");
    EXPECT_EQ(Tr(locked), locked.English().c_str());
    EXPECT_EQ(writing.English(), "Writing the list failed (No space left on device).");
    const ScopedLanguage german(QStringLiteral("de"));
    EXPECT_EQ(Tr(locked),
              QString::fromUtf8("Die Datei objects.lst darf nicht ge\u00e4ndert werden (Permission "
                                "denied)."));
    EXPECT_EQ(Tr(writing), "Das Schreiben der Liste ist fehlgeschlagen (No space left on device).");
}

// The boxes' own buttons in German, J answering Yes as Y does in English;
// the input box's from Qt's own translation.
TEST(GermanBoxes, ButtonsReadAndAnswerInGerman) {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        GTEST_SKIP() << "Qt's own German (qt6-translations-l10n) is not installed";
    const ScopedLanguage german(QStringLiteral("de"));
    QtBoxService boxes;
    QStringList captions;
    WhenModalOpens([&](QWidget* box) {
        for (auto* b : box->findChildren<QPushButton*>())
            captions << b->text();
        QTest::keyClick(box, Qt::Key_J);
    });
    EXPECT_EQ(boxes.Message(nullptr, "?", Icon::Question, Buttons::YesNoCancel, "Frage"),
              Answer::Yes);
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"&Ja", "&Nein", "Abbrechen"}));

    QStringList inputCaptions;
    WhenModalOpens([&](QWidget* box) {
        for (auto* b : box->findChildren<QPushButton*>())
            inputCaptions << b->text();
        box->close();
    });
    boxes.Input(nullptr, "Gib die neue Frage ein.", "Frage Nummer 1 \u00e4ndern", "Lebt es?");
    inputCaptions.sort();
    EXPECT_EQ(inputCaptions, (QStringList{"Abbrechen", "OK"}));
}

// The placeholders and access keys of a text, as a translation must keep them.
struct Marks {
    QSet<QString> placeholders;
    int accessKeys = 0;
};

Marks MarksOf(const QString& text) {
    Marks marks;
    const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        marks.placeholders.insert(m.captured());
    marks.accessKeys = static_cast<int>(text.count(QRegularExpression(QStringLiteral("&[^&]"))));
    return marks;
}

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// The messages of a .ts file; a CR is written as <byte value="xd"/>.
std::vector<Message> MessagesOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context, *into = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("message"))
                messages.push_back({context, {}, {}, true});
            else if (name == QLatin1String("source"))
                into = &messages.back().source;
            else if (name == QLatin1String("translation")) {
                into = &messages.back().translation;
                messages.back().finished = xml.attributes().value("type").isEmpty();
            } else if (name == QLatin1String("byte") && into)
                into->append(QChar(xml.attributes().value("value").mid(1).toUInt(nullptr, 16)));
        } else if (xml.isCharacters() && into) {
            into->append(xml.text());
        } else if (xml.isEndElement() && (xml.name() == QLatin1String("source") ||
                                          xml.name() == QLatin1String("translation"))) {
            into = nullptr;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// Every translation as a player meets it: whole (nothing left unfinished,
// which would show the English), with the places its source fills in and
// its access key, in characters the list file and its boxes can hold, and
// with line breaks as CR LF, as every other text.
TEST(TranslationFiles, EveryTextIsTranslatedKeepingItsPlaceholdersAndAccessKey) {
    const QDir folder(QStringLiteral(PONDERIX_SOURCE_DIR "/translations"));
    const QStringList files = folder.entryList({QStringLiteral("ponderix_*.ts")});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const std::vector<Message> messages = MessagesOf(folder.filePath(name));
        EXPECT_GT(messages.size(), 100u) << name.toStdString();
        for (const Message& m : messages) {
            const std::string where =
                name.toStdString() + " " + m.context.toStdString() + ": " + m.source.toStdString();
            EXPECT_TRUE(m.finished && !m.translation.isEmpty()) << where;
            const Marks source = MarksOf(m.source), translation = MarksOf(m.translation);
            EXPECT_EQ(translation.placeholders, source.placeholders) << where;
            EXPECT_EQ(translation.accessKeys, source.accessKeys) << where;
            EXPECT_TRUE(Representable(m.translation)) << where;
            EXPECT_EQ(m.translation.count(QLatin1Char('\r')),
                      m.translation.count(QStringLiteral("\r\n")))
                << where;
            EXPECT_EQ(m.translation.count(QLatin1Char('\n')),
                      m.translation.count(QStringLiteral("\r\n")))
                << where;
        }
    }
}

}  // namespace
}  // namespace toolkit
