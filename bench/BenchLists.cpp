// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchLists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "knowledge/ListFile.h"
#include "knowledge/TextHelpers.h"

namespace bench {

namespace {

// A fixed sequence, so that every run measures the same texts.
class Words {
  public:
    // Each call moves state_ on one step, so a text depends on every pick made before it: one pick
    // added, dropped or moved changes all the texts that follow.
    template <std::size_t N>
    const char* Pick(const std::array<const char*, N>& words) {
        // The multiplication wraps at 64 bits, which unsigned arithmetic defines.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of such a generator repeat after short periods, so the index comes from the
        // top 31 bits.
        return words[(state_ >> 33) % N];
    }

  private:
    // Each list builder makes its own Words and starts again from here, so its list doesn't depend
    // on which lists were built before.
    std::uint64_t state_ = 2026;
};

// The length and order of these tables are part of the sequence: a changed entry changes the texts
// measured.
constexpr std::array<const char*, 12> kVerbs = {
    "have",      "live near", "smell of", "belong to",  "fit inside",  "come with",
    "look like", "grow on",   "go with",  "sound like", "weigh about", "cost more than"};
constexpr std::array<const char*, 10> kAdjectives = {
    "red", "small", "wooden", "very old", "soft", "shiny", "frozen", "noisy", "round", "sweet"};
// Accented letters are single bytes, so a string's size() counts characters. The split literal
// keeps the last "e" from being read as one more digit of the hex escape before it.
constexpr std::array<const char*, 16> kNouns = {"cat",
                                                "teapot",
                                                "bicycle",
                                                "caf\xE9",
                                                "piano",
                                                "umbrella",
                                                "M\xFCsli",
                                                "lantern",
                                                "crocodile",
                                                "r\xF4ti",
                                                "mushroom",
                                                "submarine",
                                                "cr\xE8me br\xFBl\xE9"
                                                "e",
                                                "kettle",
                                                "pine cone",
                                                "na\xEFve painting"};
constexpr std::array<const char*, 3> kArticles = {"a", "the", "an old"};
constexpr std::array<const char*, 2> kShapes = {"short", "long"};

std::string Question(Words& w) {
    if (w.Pick(kShapes)[0] == 's')
        return std::string("Is it ") + w.Pick(kAdjectives) + "?";
    return std::string("Does it ") + w.Pick(kVerbs) + " a " + w.Pick(kNouns) + "?";
}

std::string Object(Words& w, int position) {
    // The number keeps objects apart, as a grown list's objects are.
    return std::string(w.Pick(kArticles)) + " " + w.Pick(kNouns) + " " + std::to_string(position);
}

// Words added to start until it is a few characters short of the limit,
// then cut there, ending with end.
std::string NearLimit(Words& w, std::string start, std::size_t limit, const std::string& end) {
    // Only the length of the picked entry counts: it takes 0 to 5 characters off the limit.
    static constexpr std::array<const char*, 6> kSlack = {"", "x", "xx", "xxx", "xxxx", "xxxxx"};
    const std::size_t size = limit - std::string(w.Pick(kSlack)).size();
    while (start.size() + end.size() < size)
        start += std::string(" ") + w.Pick(kAdjectives) + " " + w.Pick(kNouns);
    // With limit 75, slack "xxx" and end "?", size is 72: start is cut to 71 characters, perhaps
    // inside a word, and the end makes 72. The end must be shorter than size, or the subtraction
    // wraps.
    start.resize(size - end.size());
    if (start.back() == ' ')
        start.back() = 's';
    // A space left by the cut was replaced, not removed, so the length still holds.
    return start + end;
}

}  // namespace

knowledge::KnowledgeBase StarterList() {
    knowledge::KnowledgeBase kb;
    if (!knowledge::LoadKnowledgeBase(kb, PONDERIX_STARTER_LIST).ok())
        throw std::runtime_error("cannot read the starter list " PONDERIX_STARTER_LIST);
    return kb;
}

knowledge::KnowledgeBase MaximalList() {
    Words w;
    knowledge::KnowledgeBase kb;
    kb.PositionCount = knowledge::kMaxPositions;
    // Positions count from 1; entry 0 is left alone.
    for (int p = 1; p <= knowledge::kMaxPositions; ++p) {
        kb.Questions[p] = NearLimit(w, std::string("Does it ") + w.Pick(kVerbs) + " a",
                                    knowledge::kLongestQuestion, "?");
        // The pairs hold pointers, so the texts land in kb itself. Position 7 gets objects ending
        // in 7 and 1007, which keeps them distinct even where the cut words agree.
        for (auto [answer, number] :
             {std::pair{&kb.YesAnswers[p], p}, std::pair{&kb.NoAnswers[p], p + 1000}})
            // Appended, not "" + a temporary: GCC 12 warns of an overlap
            // there that cannot happen.
            *answer = NearLimit(w, w.Pick(kArticles), knowledge::kLongestObject,
                                std::string(" ").append(std::to_string(number)));
    }
    return kb;
}

// Works on its own copy. Only the last record goes; answers elsewhere that lead to it stay as they
// are.
knowledge::KnowledgeBase RoomToLearn(knowledge::KnowledgeBase kb) {
    const int last = kb.PositionCount;
    kb.Questions[last].clear();
    kb.YesAnswers[last].clear();
    kb.NoAnswers[last].clear();
    kb.PositionCount = static_cast<std::int16_t>(last - 1);
    return kb;
}

knowledge::KnowledgeBase FlatList() {
    Words w;
    knowledge::KnowledgeBase kb;
    kb.PositionCount = knowledge::kMaxPositions;
    for (int p = 1; p <= knowledge::kMaxPositions; ++p) {
        kb.Questions[p] = Question(w);
        kb.YesAnswers[p] = Object(w, p);
        // Position 3 gets objects numbered 3 and 1003, so no two objects are alike.
        kb.NoAnswers[p] = Object(w, p + knowledge::kMaxPositions);
    }
    return kb;
}

knowledge::KnowledgeBase ChainList() {
    knowledge::KnowledgeBase kb = FlatList();
    // The last position keeps its two objects, so every path ends there.
    for (int p = 1; p < knowledge::kMaxPositions; ++p) {
        kb.YesAnswers[p] = knowledge::MakeReference(p + 1);
        // Position 998 leads to 999 or 1000; for 999 the minimum turns 1001 into 1000, so both its
        // answers lead to the last record.
        kb.NoAnswers[p] = knowledge::MakeReference(std::min(p + 2, knowledge::kMaxPositions));
    }
    return kb;
}

knowledge::KnowledgeBase SearchList(knowledge::KnowledgeBase kb) {
    // In the default flat list this is the only reference, and it replaces an object.
    kb.YesAnswers[1] = knowledge::MakeReference(kb.PositionCount);
    return kb;
}

}  // namespace bench
