// SPDX-License-Identifier: GPL-3.0-or-later
// What the launcher asks the game before it starts it, answered from the
// desktop's language settings as the game itself reads them.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace app {
namespace {

struct Answer {
    int status = -1;
    QString out;
    QString err;
};

// The game asked once, with only these language settings and no display.
Answer Ask(const QString& question, const std::vector<std::pair<QString, QString>>& settings) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    for (const auto& [name, value] : settings)
        environment.insert(name, value);
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(PONDERIX_GAME), {question});
    EXPECT_TRUE(game.waitForFinished(10000));
    return {game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1,
            QString::fromUtf8(game.readAllStandardOutput()),
            QString::fromUtf8(game.readAllStandardError())};
}

// The launcher seeds a new play folder with the starter list of the language
// this names.
TEST(Launcher, TheGameNamesTheLanguageItSpeaksOnThisDesktop) {
    const struct {
        std::vector<std::pair<QString, QString>> settings;
        const char* language;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_AT.UTF-8"}}, "de"},
        {{{"LANGUAGE", "de"}, {"LANG", "C"}}, "de"},
        {{{"LC_ALL", "de_CH.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, "de"},
        {{{"LANGUAGE", "fr:de"}, {"LANG", "fr_FR.UTF-8"}}, "de"},  // no French: the next wanted
        {{{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}, "en"},  // English wanted first
        {{{"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"LANG", "C"}}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        QStringList shown;
        for (const auto& [name, value] : c.settings)
            shown << name + "=" + value;
        SCOPED_TRACE(shown.join(' ').toStdString());
        const Answer answer = Ask(QStringLiteral("--language"), c.settings);
        EXPECT_EQ(answer.status, 0);
        EXPECT_EQ(answer.out, QString::fromLatin1(c.language) + "\n");
    }
}

// One line, in the desktop's language, and a failure.
TEST(Launcher, WithoutADisplayTheGameSaysSoInOneLineAndFails) {
    const Answer english = Ask(QStringLiteral("--no-display"), {{"LANG", "en_US.UTF-8"}});
    EXPECT_EQ(english.status, 1);
    EXPECT_EQ(english.err,
              "Ponderix needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set.\n");
    const Answer german = Ask(QStringLiteral("--no-display"), {{"LANG", "de_DE.UTF-8"}});
    EXPECT_EQ(german.status, 1);
    EXPECT_EQ(german.err,
              QString::fromUtf8("Ponderix braucht eine grafische Oberfl\u00e4che: weder "
                                "DISPLAY noch WAYLAND_DISPLAY ist gesetzt.\n"));
    EXPECT_TRUE(german.out.isEmpty());
}

}  // namespace
}  // namespace app
