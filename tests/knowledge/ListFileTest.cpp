#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "knowledge/ListFile.h"

namespace knowledge {
namespace {

namespace fs = std::filesystem;

const std::string kResetFile = "Is it alive?\r\na dog\r\na house\r\n";
const std::string kTaughtFile =
    "Is it alive?\r\n*2\r\na house\r\nDoes it bark\r\na dog\r\na cat\r\n";

class ListFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            fs::temp_directory_path() /
            ("ponderix-list-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / kListFileName;
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Write(const std::string& bytes) { std::ofstream(file_, std::ios::binary) << bytes; }
    std::string Read() {
        std::ifstream in(file_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(ListFileTest, ResetFileLoadsAsOneRecord) {
    ASSERT_EQ(kResetFile.size(), 30u);
    Write(kResetFile);
    KnowledgeBase kb;
    ASSERT_TRUE(LoadKnowledgeBase(kb, file_).ok());
    EXPECT_EQ(kb.PositionCount, 1);
    EXPECT_EQ(kb.Questions[1], "Is it alive?");
    EXPECT_EQ(kb.YesAnswers[1], "a dog");
    EXPECT_EQ(kb.NoAnswers[1], "a house");
}

TEST_F(ListFileTest, TaughtFileLoadsAsTwoRecordsAndSavesBackByteForByte) {
    ASSERT_EQ(kTaughtFile.size(), 55u);
    Write(kTaughtFile);
    KnowledgeBase kb;
    ASSERT_TRUE(LoadKnowledgeBase(kb, file_).ok());
    EXPECT_EQ(kb.PositionCount, 2);
    EXPECT_EQ(kb.YesAnswers[1], "*2");
    EXPECT_EQ(kb.Questions[2], "Does it bark");
    EXPECT_EQ(kb.NoAnswers[2], "a cat");
    fs::remove(file_);
    ASSERT_TRUE(SaveKnowledgeBase(kb, file_).saved());
    EXPECT_EQ(Read(), kTaughtFile);
}

TEST_F(ListFileTest, RoundTripKeepsBlanksEmptyTextsAndUndefinedBytes) {
    const std::string bytes =
        "  Is it alive?  \r\n\r\n a house\r\n"          // an empty yes answer
        "\r\n\x81\x8d\x8f\x90\x9d\r\ncaf\xe9\x80\r\n";  // an empty question, odd bytes
    Write(bytes);
    KnowledgeBase kb;
    ASSERT_TRUE(LoadKnowledgeBase(kb, file_).ok());
    EXPECT_EQ(kb.Questions[1], "  Is it alive?  ");
    EXPECT_EQ(kb.YesAnswers[1], "");
    EXPECT_EQ(kb.Questions[2], "");
    ASSERT_TRUE(SaveKnowledgeBase(kb, file_).saved());
    EXPECT_EQ(Read(), bytes);
}

std::string Lines(int count, const std::string& end = "\r\n") {
    std::string out;
    for (int i = 1; i <= count; ++i)
        out += "line" + std::to_string(i) + end;
    return out;
}

TEST(ParseKnowledgeBase, MalformedFilesLoadOrAreRefusedAsDecided) {
    const std::string megabyte(1 << 20, 'x');
    const struct {
        const char* name;
        std::string bytes;
        LoadError error;
        long line;
        int records;
    } cases[] = {
        {"empty", "", LoadError::NoRecord, 1, 0},
        {"blank lines only", "\r\n\r\n\r\n\r\n", LoadError::NoRecord, 1, 0},
        {"cut after one line", kResetFile + "Q2\r\n", LoadError::CutRecord, 4, 0},
        {"cut after two lines", kResetFile + "Q2\r\nY2\r\n", LoadError::CutRecord, 4, 0},
        {"last line without line end", "Is it alive?\r\na dog\r\na house", LoadError::None, 0, 1},
        {"LF only", "Is it alive?\na dog\na house\n", LoadError::None, 0, 1},
        {"lone CR", "Is it alive?\ra dog\ra house\r", LoadError::None, 0, 1},
        {"empty lines after the last record", kResetFile + "\r\n\r\n", LoadError::None, 0, 1},
        {"3000 lines", Lines(3000), LoadError::None, 0, 1000},
        {"3001 lines", Lines(3001), LoadError::CutRecord, 3001, 0},
        {"3003 lines", Lines(3003), LoadError::TooManyRecords, 3001, 0},
        {"a 1 MB line", megabyte + "\r\na\r\nb\r\n", LoadError::None, 0, 1},
        {"NUL bytes", std::string("Is\0it\r\na\r\nb\r\n", 13), LoadError::None, 0, 1},
    };
    for (const auto& c : cases) {
        KnowledgeBase kb;
        kb.Questions[1] = "untouched";
        kb.PositionCount = 1;
        const LoadOutcome out = ParseKnowledgeBase(c.bytes, kb);
        EXPECT_EQ(out.error, c.error) << c.name;
        if (c.error == LoadError::None) {
            EXPECT_EQ(kb.PositionCount, c.records) << c.name;
        } else {
            EXPECT_EQ(out.line, c.line) << c.name;
            EXPECT_EQ(kb.PositionCount, 1) << c.name;
            EXPECT_EQ(kb.Questions[1], "untouched") << c.name;
        }
    }
}

TEST(ParseKnowledgeBase, LineEndsOfEveryKindSplitAlike) {
    KnowledgeBase a, b;
    ASSERT_TRUE(ParseKnowledgeBase("q\r\n\r\nn\r\n", a).ok());
    ASSERT_TRUE(ParseKnowledgeBase("q\n\rn", b).ok());  // LF, then a lone CR
    EXPECT_EQ(a.YesAnswers[1], "");
    EXPECT_EQ(b.YesAnswers[1], "");
    EXPECT_EQ(b.NoAnswers[1], "n");
    EXPECT_EQ(SerializeKnowledgeBase(a), SerializeKnowledgeBase(b));
}

// Each kind of line end after any other: the split keeps its place in the
// text however far apart the ends of one kind lie.
TEST(ParseKnowledgeBase, LineEndsMixedInAnyOrderSplitAlike) {
    const char* ends[] = {"\r\n", "\n", "\r"};
    const std::vector<std::vector<int>> patterns = {
        {0},
        {1},
        {2},
        {0, 1, 2},
        {1, 2, 0},
        {2, 0, 1},
        {2, 2, 2, 2, 2, 2, 2, 2, 1},
        {1, 1, 1, 1, 1, 2},
    };
    for (const std::vector<int>& pattern : patterns) {
        std::string text;
        for (int line = 0; line < 12; ++line)
            text += "line " + std::to_string(line) + ends[pattern[line % pattern.size()]];
        KnowledgeBase kb;
        ASSERT_TRUE(ParseKnowledgeBase(text, kb).ok()) << text;
        ASSERT_EQ(kb.PositionCount, 4) << text;
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(kb.Questions[p], "line " + std::to_string(3 * p - 3)) << text;
            EXPECT_EQ(kb.YesAnswers[p], "line " + std::to_string(3 * p - 2)) << text;
            EXPECT_EQ(kb.NoAnswers[p], "line " + std::to_string(3 * p - 1)) << text;
        }
    }
}

// A file that gives no size, such as a pipe, is still read to its end.
TEST_F(ListFileTest, FileWithoutASizeIsReadToItsEnd) {
    ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
    std::thread writer([this] { Write(kTaughtFile); });
    KnowledgeBase kb;
    const LoadOutcome out = LoadKnowledgeBase(kb, file_);
    writer.join();
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(kb.PositionCount, 2);
    EXPECT_EQ(SerializeKnowledgeBase(kb), kTaughtFile);
}

TEST_F(ListFileTest, MissingFileCannotBeOpenedAndLeavesTables) {
    KnowledgeBase kb;
    kb.PositionCount = 3;
    const LoadOutcome out = LoadKnowledgeBase(kb, file_);
    EXPECT_EQ(out.error, LoadError::CannotOpen);
    EXPECT_FALSE(out.reason.empty());
    EXPECT_EQ(kb.PositionCount, 3);
}

TEST_F(ListFileTest, FolderInPlaceOfTheFileCannotBeOpened) {
    fs::create_directory(file_);
    KnowledgeBase kb;
    EXPECT_EQ(LoadKnowledgeBase(kb, file_).error, LoadError::CannotOpen);
}

}  // namespace
}  // namespace knowledge
