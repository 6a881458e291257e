#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "knowledge/ListFile.h"
#include "knowledge/TextHelpers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    knowledge::KnowledgeBase kb;
    if (!knowledge::ParseKnowledgeBase(bytes, kb).ok()) {
        // A refusal leaves the tables as they were.
        if (!(kb == knowledge::KnowledgeBase{}))
            std::abort();
        return 0;
    }
    if (kb.PositionCount < 1 || kb.PositionCount > knowledge::kMaxPositions)
        std::abort();

    // What the save writes must load as the same tables.
    const std::string saved = knowledge::SerializeKnowledgeBase(kb);
    knowledge::KnowledgeBase again;
    if (!knowledge::ParseKnowledgeBase(saved, again).ok() || !(again == kb))
        std::abort();
    if (knowledge::SerializeKnowledgeBase(again) != saved)
        std::abort();

    // The helpers every window applies to what a file holds.
    for (int p = 1; p <= kb.PositionCount; ++p) {
        (void)knowledge::QuestionCaption(kb.Questions[p]);
        for (const std::string* answer : {&kb.YesAnswers[p], &kb.NoAnswers[p]}) {
            (void)knowledge::SentenceCase(*answer);
            (void)knowledge::ReferencedPosition(*answer);
            (void)knowledge::PlainNumberText(
                knowledge::NumberValue(answer->substr(answer->empty() ? 0 : 1)));
            double typed = 0;
            (void)knowledge::ParseWholeNumber(*answer, typed);
        }
    }
    return 0;
}
