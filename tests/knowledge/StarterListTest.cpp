#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "knowledge/ListFile.h"
#include "knowledge/TextHelpers.h"

namespace knowledge {
namespace {

// The list a new player starts with: it must load, save back unchanged, and
// be a real tree in which every question is reached and every leaf is an
// object.
TEST(StarterList, IsATreeOfAtLeastFortyObjectsThatSavesBackByteForByte) {
    std::ifstream in(PONDERIX_SOURCE_DIR "/data/objects.lst", std::ios::binary);
    ASSERT_TRUE(in) << "data/objects.lst is missing";
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
                EXPECT_EQ(*answer, LowerCase(*answer));
            }
        }
    }
    EXPECT_EQ(static_cast<int>(referenced.size()), kb.PositionCount - 1);
    EXPECT_EQ(referenced.count(1), 0u);
    EXPECT_GE(objects.size(), 40u);
}

}  // namespace
}  // namespace knowledge
