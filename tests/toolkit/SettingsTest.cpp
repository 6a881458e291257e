// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <optional>

#include <QSettings>
#include <QtGlobal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestFiles.h"
#include "toolkit/Encoding.h"
#include "toolkit/Settings.h"

namespace toolkit {
namespace {

namespace fs = std::filesystem;

TEST(Settings, ReadsTheDefaultThenWhatWasWrittenWithItsLeadingBlank) {
    testing_support::TempWorkDir temp;
    EXPECT_EQ(GetSetting("Ponderix", "Settings", "Data", "0"), "0");
    ASSERT_TRUE(SaveSetting("Ponderix", "Settings", "Data", " 1"));
    EXPECT_EQ(GetSetting("Ponderix", "Settings", "Data", "0"), " 1");
    ASSERT_TRUE(SaveSetting("Ponderix", "Settings", "Data", "-4"));
    EXPECT_EQ(GetSetting("Ponderix", "Settings", "Data", "0"), "-4");
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "config" / "Ponderix" / "Ponderix.conf"));
}

// A value kept for later is what the game reads meanwhile, reaches the file
// only when stored, and gives way to a value written at once.
TEST(Settings, AValueKeptForLaterIsReadMeanwhileAndWrittenWhenStored) {
    testing_support::TempWorkDir temp;
    const auto onDisk = [&temp] {
        const QSettings file(
            QString::fromStdString((temp.path() / "config/Ponderix/Ponderix.conf").string()),
            QSettings::NativeFormat);
        return file.value("Settings/Data", "<missing>").toString();
    };
    ASSERT_TRUE(SaveSetting("Ponderix", "Settings", "Data", " 1"));
    SaveSettingLater("Ponderix", "Settings", "Data", " 2");
    EXPECT_EQ(GetSetting("Ponderix", "Settings", "Data", "0"), " 2");
    EXPECT_EQ(onDisk(), " 1");
    EXPECT_TRUE(StorePendingSettings());
    EXPECT_EQ(onDisk(), " 2");

    SaveSettingLater("Ponderix", "Settings", "Data", " 3");
    ASSERT_TRUE(SaveSetting("Ponderix", "Settings", "Data", " 4"));
    EXPECT_TRUE(StorePendingSettings());
    EXPECT_EQ(onDisk(), " 4");
    EXPECT_EQ(GetSetting("Ponderix", "Settings", "Data", "0"), " 4");
}

// The warnings the settings store writes for a person at a terminal.
class Warnings {
  public:
    Warnings() { previous_ = qInstallMessageHandler(&Warnings::Keep); }
    ~Warnings() { qInstallMessageHandler(previous_); }
    static inline std::vector<std::string> kept;

  private:
    static void Keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg && qstrcmp(context.category, "ponderix.settings") == 0)
            kept.push_back(text.toStdString());
    }
    QtMessageHandler previous_;
};

// A settings file that is not this game's to read: the game plays from a
// fresh count kept in memory, says so once, and leaves the file as it was.
TEST(Settings, AFileThatIsNotAFewKilobytesOfTextIsNeitherReadNorWritten) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* says;
    } cases[] = {
        {"a named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "it is a named pipe (FIFO)"},
        {"a 200 MB sparse file",
         [](const fs::path& f) {
             testing_support::WriteFile(f, "[Settings]\nData=\" 7\"\n");
             fs::resize_file(f, 200 << 20);
         },
         "it holds 209715200 bytes"},
        {"one byte over 64 kB",
         [](const fs::path& f) {
             const std::string text = "[Settings]\nData=\" 7\"\n";
             testing_support::WriteFile(f, text + std::string(65537 - text.size(), '\n'));
         },
         "it holds 65537 bytes"},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempWorkDir temp;
        const fs::path file = temp.path() / "config" / "Ponderix" / "Ponderix.conf";
        fs::create_directories(file.parent_path());
        ASSERT_NO_FATAL_FAILURE(c.make(file));
        // A writer holds the pipe open, so that a read of it would end
        // instead of waiting for ever: a fault fails the test, not hangs it.
        const int holder = ::open(file.c_str(), O_RDWR | O_NONBLOCK);
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);

        Warnings warnings;
        Warnings::kept.clear();
        EXPECT_EQ(GetSetting("Ponderix", "Settings", "Data", "0"), "0");
        EXPECT_FALSE(SaveSetting("Ponderix", "Settings", "Data", " 1"));
        EXPECT_EQ(GetSetting("Ponderix", "Settings", "Data", "0"), " 1");  // in memory
        EXPECT_FALSE(SaveSetting("Ponderix", "Settings", "Data", " 2"));
        EXPECT_EQ(GetSetting("Ponderix", "Settings", "Data", "0"), " 2");
        ASSERT_EQ(Warnings::kept.size(), 1u);
        EXPECT_NE(Warnings::kept[0].find(file.string()), std::string::npos) << Warnings::kept[0];
        EXPECT_NE(Warnings::kept[0].find(c.says), std::string::npos) << Warnings::kept[0];

        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        if (holder >= 0)
            ::close(holder);
    }
}

// At the limit it is still the game's.
TEST(Settings, AFileOf64KilobytesIsRead) {
    testing_support::TempWorkDir temp;
    const fs::path file = temp.path() / "config" / "Ponderix" / "Ponderix.conf";
    fs::create_directories(file.parent_path());
    const std::string text = "[Settings]\nData=\" 7\"\n";
    testing_support::WriteFile(file, text + std::string(65536 - text.size(), '\n'));
    ASSERT_EQ(fs::file_size(file), 65536u);
    EXPECT_EQ(GetSetting("Ponderix", "Settings", "Data", "0"), " 7");
    EXPECT_TRUE(SaveSetting("Ponderix", "Settings", "Data", " 8"));
    EXPECT_EQ(GetSetting("Ponderix", "Settings", "Data", "0"), " 8");
}

}  // namespace
}  // namespace toolkit
