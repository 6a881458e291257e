// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <filesystem>
#include <string>

// A test that needs a player whom the file's permissions stop: permission
// bits do not stop root, so a test run as root runs itself again, in a copy
// of its binary, as another user (setpriv), and that run does the checks.
namespace testing_support {

inline constexpr uid_t kPlayer = 65534;  // nobody
inline constexpr gid_t kPlayerGroup = 65534;

// Whether setpriv can run a program as the player here.
inline bool SetprivWorks() {
    QProcess probe;
    probe.start("setpriv",
                {"--reuid=" + QString::number(kPlayer), "--regid=" + QString::number(kPlayerGroup),
                 "--clear-groups", "--", "true"});
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

// Runs the one test that test names (Suite.Name) of this binary as the
// player, with variable set to value, from base (a folder the player may
// enter, where the copy of the binary and the player's temporary folder go).
// "" when it passed; else why not, with the player's output.
inline std::string RunTestAsPlayer(const std::filesystem::path& base, const QString& test,
                                   const QString& variable, const QString& value) {
    namespace fs = std::filesystem;
    // A copy of this binary that the player may run, wherever the build lies.
    const QString binary = QString::fromStdString((base / "tests").string());
    QFile::remove(binary);
    if (!QFile::copy(QCoreApplication::applicationFilePath(), binary))
        return "cannot copy the test binary";
    fs::permissions(binary.toStdString(), fs::perms::owner_all | fs::perms::group_read |
                                              fs::perms::group_exec | fs::perms::others_read |
                                              fs::perms::others_exec);
    const fs::path tmp = base / "tmp";
    fs::create_directory(tmp);
    if (::chown(tmp.c_str(), kPlayer, kPlayerGroup) != 0)
        return "cannot hand the temporary folder to the player";

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(variable, value);
    env.insert("TMPDIR", QString::fromStdString(tmp.string()));
    env.insert("HOME", QString::fromStdString(tmp.string()));
    env.remove("XDG_RUNTIME_DIR");
    // The leak suppressions of a sanitizer build, where the player can read them.
    QString lsan = env.value("LSAN_OPTIONS");
    const qsizetype at = lsan.indexOf("suppressions=");
    if (at >= 0) {
        const qsizetype from = at + 13;
        const qsizetype to = lsan.indexOf(':', from);
        const QString file = lsan.mid(from, to < 0 ? -1 : to - from);
        const QString copy = QString::fromStdString((base / "lsan.supp").string());
        QFile::copy(file, copy);
        lsan.replace(from, file.size(), copy);
        env.insert("LSAN_OPTIONS", lsan);
    }

    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start("setpriv",
                {"--reuid=" + QString::number(kPlayer), "--regid=" + QString::number(kPlayerGroup),
                 "--clear-groups", "--", binary, "--gtest_filter=" + test});
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished(10000);
        return "the player's run did not end: " + child.readAll().toStdString();
    }
    const std::string output = child.readAll().toStdString();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
        output.find("[  PASSED  ] 1 test") == std::string::npos)
        return "the player's run failed:\n" + output;
    return {};
}

}  // namespace testing_support
