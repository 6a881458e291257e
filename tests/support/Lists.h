// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Standard library and knowledge/ only, so that every test folder may use it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "knowledge/KnowledgeBase.h"
#include "knowledge/Language.h"
#include "knowledge/ListFile.h"
#include "knowledge/SafeFile.h"

namespace testing_support {

// The list as the reset writes it: one record.
inline const std::string kOneRecordList = "Is it alive?\r\na dog\r\na house\r\n";
// The list after the first teach: "Is it alive?" yes *2 no "a house";
// "Does it bark" yes "a dog" no "a cat".
inline const std::string kTwoRecordList =
    "Is it alive?\r\n*2\r\na house\r\nDoes it bark\r\na dog\r\na cat\r\n";

// The advice after the editor or the reset has rewritten the list.
inline constexpr const char* kRestartText =
    "These changes will only take effect once you restart the program.  If you add another "
    "object before restarting the program, the original object list will stay in use.  Close "
    "the program now and restart it.";

// The tables of kTwoRecordList.
inline void FillTwoRecords(knowledge::KnowledgeBase& kb) {
    EXPECT_TRUE(knowledge::ParseKnowledgeBase(kTwoRecordList, kb).ok());
}

// A chain: position p asks "Q p", yes leads on to p + 1, no to "object p";
// the last yes answer is the object "the end".
inline void FillChain(knowledge::KnowledgeBase& kb, int length) {
    kb.PositionCount = static_cast<std::int16_t>(length);
    for (int p = 1; p <= length; ++p) {
        kb.Questions[p] = "Q " + std::to_string(p);
        kb.YesAnswers[p] = p < length ? "*" + std::to_string(p + 1) : "the end";
        kb.NoAnswers[p] = "object " + std::to_string(p);
    }
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline int EntriesIn(const std::filesystem::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

// File times move in the kernel's coarse ticks: waits until a change made
// now gets a later change time than the file has, so that a test of a
// change another program makes does not depend on where in a tick it runs.
inline void WaitForTheClockToPass(const std::filesystem::path& file) {
    auto changeTime = [](const std::filesystem::path& f) {
        struct stat info {};
        EXPECT_EQ(::stat(f.c_str(), &info), 0) << f;
        return static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec;
    };
    const std::filesystem::path probe = file.parent_path() / ".clock";
    const long long then = changeTime(file);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        WriteFile(probe, "tick");
        const bool passed = changeTime(probe) > then;
        std::filesystem::remove(probe);
        if (passed)
            return;
    }
    FAIL() << "the change time never moved";
}

// Other language rules for as long as the guard lives; English's after.
class ScopedLanguageRules {
  public:
    explicit ScopedLanguageRules(const knowledge::LanguageRules& rules) : old_(knowledge::Rules()) {
        knowledge::UseLanguageRules(rules);
    }
    ~ScopedLanguageRules() { knowledge::UseLanguageRules(old_); }
    ScopedLanguageRules(const ScopedLanguageRules&) = delete;
    ScopedLanguageRules& operator=(const ScopedLanguageRules&) = delete;

  private:
    knowledge::LanguageRules old_;
};

// Rules of a language like German: its own guess row and pronoun, no form
// test, and the case of every letter kept as typed.
inline knowledge::LanguageRules RulesWithoutArticles() {
    knowledge::LanguageRules rules;
    rules.guessBefore = "Ist es ";
    rules.guessAfter = "? ";
    rules.pronouns = {"es"};
    rules.articles = {};
    rules.endings = {};
    rules.foldCase = false;
    return rules;
}

// A fresh folder of the running test's own, removed with what it holds.
class TempFolder {
  public:
    TempFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("ponderix-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The safe save's system calls replaced for as long as the guard lives.
class ScopedFileOps {
  public:
    explicit ScopedFileOps(const knowledge::FileOps& ops) : ops_(ops) {
        knowledge::SetFileOpsForTesting(&ops_);
    }
    ~ScopedFileOps() { knowledge::SetFileOpsForTesting(nullptr); }
    ScopedFileOps(const ScopedFileOps&) = delete;
    ScopedFileOps& operator=(const ScopedFileOps&) = delete;

  private:
    knowledge::FileOps ops_;
};

}  // namespace testing_support
