// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Settings.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <utility>

#include "knowledge/ListFile.h"

namespace toolkit {

namespace {

Q_LOGGING_CATEGORY(lcSettings, "ponderix.settings")

// Far more than this game's one short value: a larger file is not its own,
// and reading it whole would cost the start of every game.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

QString Address(const QString& section, const QString& key) {
    return section + '/' + key;
}

// Only this file: QSettings addressed by application alone would read the
// folder-wide and system-wide files too.
QString SettingsFile(const QString& application) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
           application + '/' + application + QStringLiteral(".conf");
}

// Why the file may not be read; empty when it may, or when there is none yet.
// Looked at by stat alone: QSettings would open a named pipe and wait on it
// for ever, and read a file of any size whole.
QString WhyNotRead(const QString& file) {
    struct stat info {};
    if (::stat(QFile::encodeName(file).constData(), &info) != 0)
        return errno == ENOENT ? QString() : QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("it is %1").arg(QString::fromLatin1(knowledge::KindOf(info.st_mode)));
    if (info.st_size > kMaxSettingsBytes)
        return QStringLiteral("it holds %1 bytes, more than the %2 this game reads")
            .arg(info.st_size)
            .arg(kMaxSettingsBytes);
    return {};
}

// The values of a settings file that was not read, kept in memory for the
// rest of the run: the game plays from a fresh count and never writes over
// the file. nullptr while the file may be used.
QHash<QString, QString>* InMemory(const QString& file) {
    static QHash<QString, QHash<QString, QString>> unread;
    if (const auto found = unread.find(file); found != unread.end())
        return &*found;
    const QString why = WhyNotRead(file);
    if (why.isEmpty())
        return nullptr;
    qCWarning(lcSettings).noquote()
        << QStringLiteral(
               "The settings file %1 is not used: %2. This game "
               "counts its runs in memory and leaves the file as it is.")
               .arg(file, why);
    return &unread[file];
}

// The values SaveSettingLater keeps, in the order they came: a few at most.
struct Pending {
    QString section;
    QString key;
    QString value;
    QString file;  // where it goes, as it stood when it was kept
};

QList<Pending>& Kept() {
    static QList<Pending> kept;
    return kept;
}

// The kept value for file and address, or nullptr.
Pending* KeptFor(const QString& file, const QString& section, const QString& key) {
    for (Pending& p : Kept())
        if (p.file == file && p.section == section && p.key == key)
            return &p;
    return nullptr;
}

void Forget(const QString& file, const QString& section, const QString& key) {
    Kept().removeIf(
        [&](const Pending& p) { return p.file == file && p.section == section && p.key == key; });
}

bool Write(const QString& file, const QString& address, const QString& value) {
    if (QHash<QString, QString>* memory = InMemory(file)) {
        memory->insert(address, value);
        return false;
    }
    QSettings settings(file, QSettings::NativeFormat);
    settings.setValue(address, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace

QString GetSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultText) {
    const QString file = SettingsFile(application);
    if (const Pending* kept = KeptFor(file, section, key))
        return kept->value;
    if (const QHash<QString, QString>* memory = InMemory(file))
        return memory->value(Address(section, key), defaultText);
    QSettings settings(file, QSettings::NativeFormat);
    if (settings.status() != QSettings::NoError)
        return defaultText;
    const QVariant value = settings.value(Address(section, key));
    if (!value.isValid())
        return defaultText;
    return value.toString();
}

bool SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value) {
    const QString file = SettingsFile(application);
    // A value written now replaces one kept for later.
    Forget(file, section, key);
    return Write(file, Address(section, key), value);
}

void SaveSettingLater(const QString& application, const QString& section, const QString& key,
                      const QString& value) {
    static const bool atEnd = [] {
        qAddPostRoutine([] { StorePendingSettings(); });
        return true;
    }();
    (void)atEnd;
    const QString file = SettingsFile(application);
    if (Pending* kept = KeptFor(file, section, key))
        kept->value = value;
    else
        Kept().append({section, key, value, file});
}

bool StorePendingSettings() {
    bool all = true;
    // Taken off the list first: each value is written once, however often
    // this is called.
    const QList<Pending> kept = std::exchange(Kept(), {});
    for (const Pending& p : kept)
        all = Write(p.file, Address(p.section, p.key), p.value) && all;
    return all;
}

}  // namespace toolkit
