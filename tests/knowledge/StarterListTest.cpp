// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "knowledge/ListFile.h"
#include "knowledge/TextHelpers.h"
#include "tests/support/Lists.h"

namespace knowledge {
namespace {

// A starter list: English's data/objects.lst, or another language's
// data/<language>/objects.lst.
// What each starter list is held to: the English list knows most of what
// players think of and still leaves half the list free; a newer language's
// list starts smaller.
struct Limits {
    int objects = 250;   // at least
    int records = 300;   // at most
    int questions = 12;  // before any guess, at most
    int median = 9;      // questions before a guess, at most on the median
};

struct Starter {
    std::string language;
    std::filesystem::path file;
    Limits limits;
};

std::vector<Starter> StarterLists() {
    const std::filesystem::path data = PONDERIX_SOURCE_DIR "/data";
    std::vector<Starter> lists = {{"en", data / "objects.lst", {450, kMaxPositions / 2, 13, 10}}};
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.is_directory() && std::filesystem::exists(entry.path() / "objects.lst"))
            lists.push_back({entry.path().filename().string(), entry.path() / "objects.lst", {}});
    std::sort(lists.begin() + 1, lists.end(),
              [](const Starter& a, const Starter& b) { return a.language < b.language; });
    return lists;
}

// Every starter list is held to the same standard; the tests below run once
// for each, named by its language.
class StarterList : public ::testing::TestWithParam<Starter> {
  protected:
    std::string StarterBytes() const {
        std::string bytes = testing_support::ReadFile(GetParam().file);
        EXPECT_FALSE(bytes.empty()) << GetParam().file << " is missing";
        return bytes;
    }
    KnowledgeBase StarterKnowledge() const {
        KnowledgeBase kb;
        EXPECT_TRUE(ParseKnowledgeBase(StarterBytes(), kb).ok());
        return kb;
    }
};

INSTANTIATE_TEST_SUITE_P(EveryLanguage, StarterList, ::testing::ValuesIn(StarterLists()),
                         [](const ::testing::TestParamInfo<Starter>& param) {
                             return param.param.language;
                         });

// An object as it reads after the guess row's "Is it" in its language: in
// English in lower case, with "a", "an" or none; in German with its article
// in lower case ("ein Hund", "eine Katze", "die Sonne" for what there is
// one of) or none, its noun then with a capital ("Gras", "Schuhe").
bool ReadsAsAnObjectOf(const std::string& language, const std::string& object) {
    if (language == "en")
        return object == LowerCase(object);
    if (language == "de") {
        const std::string first = object.substr(0, object.find(' '));
        static const std::set<std::string> kArticles = {"ein", "eine", "der", "die", "das"};
        if (kArticles.count(LowerCase(first)))
            return first == LowerCase(first) && first.size() < object.size();
        return !object.empty() && object[0] != LowerChar(object[0]);
    }
    return !object.empty();
}

TEST(StarterListObjects, ReadAsTheirLanguageWritesThemAfterTheGuessRow) {
    const struct {
        const char* language;
        const char* object;
        bool reads;
    } cases[] = {
        {"en", "a dog", true},     {"en", "shoes", true},      {"en", "A dog", false},
        {"de", "ein Hund", true},  {"de", "eine Katze", true}, {"de", "Gras", true},
        {"de", "die Sonne", true}, {"de", "Die Sonne", false}, {"de", "\xc4pfel", true},
        {"de", "Ein Hund", false}, {"de", "hund", false},      {"de", "einer Katze", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadsAsAnObjectOf(c.language, c.object), c.reads)
            << c.language << ": " << c.object;
}

// The list a new player starts with: it must load, save back unchanged, and
// be a real tree in which every question is reached and every leaf is an
// object.
TEST_P(StarterList, IsATreeOfAtLeastFortyObjectsThatSavesBackByteForByte) {
    const std::string bytes = StarterBytes();
    KnowledgeBase kb;
    ASSERT_TRUE(ParseKnowledgeBase(bytes, kb).ok());
    EXPECT_EQ(SerializeKnowledgeBase(kb), bytes);

    std::set<int> referenced;
    std::set<std::string> objects;
    for (int p = 1; p <= kb.PositionCount; ++p) {
        EXPECT_EQ(kb.Questions[p].back(), '?') << p;
        for (const std::string* answer : {&kb.YesAnswers[p], &kb.NoAnswers[p]}) {
            if (IsReference(*answer)) {
                const int child = ReferencedPosition(*answer);
                EXPECT_GT(child, p) << "a parent must come before its child: " << p;
                EXPECT_LE(child, kb.PositionCount) << p;
                EXPECT_TRUE(referenced.insert(child).second) << "referred to twice: " << child;
            } else {
                EXPECT_TRUE(objects.insert(*answer).second) << "twice: " << *answer;
                EXPECT_TRUE(ReadsAsAnObjectOf(GetParam().language, *answer)) << *answer;
            }
        }
    }
    EXPECT_EQ(static_cast<int>(referenced.size()), kb.PositionCount - 1);
    EXPECT_EQ(referenced.count(1), 0u);
    EXPECT_GE(objects.size(), 40u);
}

// Every byte shows as the character meant: no control characters inside a
// line and none of the five bytes that Windows-1252 leaves undefined.
TEST_P(StarterList, HoldsOnlyPrintableWindows1252Text) {
    const std::string bytes = StarterBytes();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
            continue;
        }
        const bool undefined = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
        EXPECT_TRUE(c >= 0x20 && c != 0x7F && !undefined) << "byte " << int(c) << " at " << i;
    }
}

// Enough objects that most of what a new player thinks of is known, and room
// left in the list for what players teach.
TEST_P(StarterList, KnowsEnoughObjectsAndLeavesRoomToTeach) {
    const KnowledgeBase kb = StarterKnowledge();
    const Limits& limits = GetParam().limits;
    int objects = 0;
    for (int p = 1; p <= kb.PositionCount; ++p)
        objects += !IsReference(kb.YesAnswers[p]) + !IsReference(kb.NoAnswers[p]);
    EXPECT_GE(objects, limits.objects);
    EXPECT_LE(kb.PositionCount, limits.records);
}

struct Leaf {
    std::string object;
    int questions;  // asked before the guess
};

// Walks every path from position 1, failing on a question that a path asks a
// second time: its answer is known already, so asking again wastes a row and
// can lead the player into a contradiction.
void CollectLeaves(const KnowledgeBase& kb, int position, std::vector<std::string>& path,
                   std::vector<Leaf>& leaves) {
    ASSERT_TRUE(HoldsPosition(kb, position)) << position;
    ASSERT_LE(path.size(), static_cast<std::size_t>(kb.PositionCount)) << "a loop at " << position;
    const std::string& question = kb.Questions[position];
    EXPECT_EQ(std::count(path.begin(), path.end(), question), 0)
        << "asked twice on one path: " << question;
    path.push_back(question);
    for (const std::string* answer : {&kb.YesAnswers[position], &kb.NoAnswers[position]}) {
        if (IsReference(*answer))
            CollectLeaves(kb, ReferencedPosition(*answer), path, leaves);
        else
            leaves.push_back({*answer, static_cast<int>(path.size())});
    }
    path.pop_back();
}

TEST_P(StarterList, GamesTakeFewQuestionsAtMostAndOnTheMedian) {
    const KnowledgeBase kb = StarterKnowledge();
    const Limits& limits = GetParam().limits;
    std::vector<std::string> path;
    std::vector<Leaf> leaves;
    CollectLeaves(kb, 1, path, leaves);
    ASSERT_FALSE(leaves.empty());

    std::vector<int> lengths;
    for (const Leaf& leaf : leaves) {
        EXPECT_LE(leaf.questions, limits.questions) << leaf.object;
        lengths.push_back(leaf.questions);
    }
    // The upper middle for an even count, so that an even list cannot pass on
    // an average of two lengths.
    std::nth_element(lengths.begin(), lengths.begin() + lengths.size() / 2, lengths.end());
    EXPECT_LE(lengths[lengths.size() / 2], limits.median);
}

// Whether a question asks two things at once by joining a second clause to
// the first: ", or ...", or "... or is it / or does it / or can people ...".
// A player must then check each half, and an honest answer to one half can
// be the wrong answer to the question. A list of kinds ("a bird, an insect
// or a worm") is one thing and passes.
bool JoinsTwoClauses(const std::string& question) {
    static const std::regex kSecondClause(
        R"(,\s*or\b|\bor\s+(is|are|was|were|does|do|did|can|could|has|have|will|would)\s+)"
        R"((it|they|you|people|there)\b)",
        std::regex::icase);
    return std::regex_search(question, kSecondClause);
}

TEST(EnglishStarterList, JoinedClauseRuleFindsASecondClauseNotAListOfKinds) {
    const struct {
        const char* question;
        bool joined;
    } cases[] = {
        {"Does it hop, or is it smaller than a rabbit?", true},
        {"Is it a farm animal, or does it have a hump?", true},
        {"Does it need electricity or batteries, or is it a garden or workshop tool?", true},
        {"Does it come from a cow, or is it made with milk?", true},
        {"Is it a farm animal or does it have a hump?", true},
        {"Does it fly OR CAN IT swim?", true},
        {"Is it sweet or do people salt it?", true},
        {"Is it a bird, an insect, a spider, a slug, a snail or a worm?", false},
        {"Is it milk or a drink made with milk?", false},
        {"Is it for play, sport or music?", false},
        {"Do people walk or drive along it or across it?", false},
        {"Is it a door or a window?", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinsTwoClauses(c.question), c.joined) << c.question;
}

KnowledgeBase EnglishStarter() {
    KnowledgeBase kb;
    EXPECT_TRUE(
        ParseKnowledgeBase(testing_support::ReadFile(PONDERIX_SOURCE_DIR "/data/objects.lst"), kb)
            .ok());
    return kb;
}

// One thing at a time: no question of the English starter list asks two.
TEST(EnglishStarterList, NoQuestionJoinsTwoClauses) {
    const KnowledgeBase kb = EnglishStarter();
    for (int p = 1; p <= kb.PositionCount; ++p)
        EXPECT_FALSE(JoinsTwoClauses(kb.Questions[p])) << p << ": " << kb.Questions[p];
}

// Whether a word is said with a vowel sound first, so that "an" goes before
// it. The letter decides, except for the beginnings listed here, which are
// said the other way round.
bool StartsWithVowelSound(const std::string& word) {
    static const std::array<const char*, 8> kSaidLikeConsonant = {"uni", "use", "usu", "uti",
                                                                  "eu",  "ewe", "one", "once"};
    static const std::array<const char*, 5> kSaidLikeVowel = {"hour", "honest", "honor", "honour",
                                                              "heir"};
    const auto startsWith = [&](const char* start) { return word.rfind(start, 0) == 0; };
    if (std::any_of(kSaidLikeConsonant.begin(), kSaidLikeConsonant.end(), startsWith))
        return false;
    if (std::any_of(kSaidLikeVowel.begin(), kSaidLikeVowel.end(), startsWith))
        return true;
    return !word.empty() && std::string("aeiou").find(LowerChar(word[0])) != std::string::npos;
}

TEST(EnglishStarterList, ArticleRuleHearsTheSoundNotTheLetter) {
    const struct {
        const char* word;
        bool vowelSound;
    } cases[] = {
        {"owl", true},      {"egg", true},     {"umbrella", true},  {"cow", false},
        {"unicorn", false}, {"useful", false}, {"european", false}, {"one-way", false},
        {"hour", true},     {"honest", true},  {"house", false},    {"xylophone", false},
        {"yo-yo", false},   {"Owl", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartsWithVowelSound(c.word), c.vowelSound) << c.word;
}

// Objects read as they follow "Is it": "an owl", "a unicorn", never "a owl".
TEST(EnglishStarterList, ObjectsTakeTheArticleThatFitsTheNextWord) {
    const KnowledgeBase kb = EnglishStarter();
    for (int p = 1; p <= kb.PositionCount; ++p) {
        for (const std::string* answer : {&kb.YesAnswers[p], &kb.NoAnswers[p]}) {
            if (IsReference(*answer))
                continue;
            const std::size_t blank = answer->find(' ');
            const std::string article = answer->substr(0, blank);
            if (blank == std::string::npos || (article != "a" && article != "an"))
                continue;
            const bool an = StartsWithVowelSound(answer->substr(blank + 1));
            EXPECT_EQ(article, an ? "an" : "a") << *answer;
        }
    }
}

}  // namespace
}  // namespace knowledge
