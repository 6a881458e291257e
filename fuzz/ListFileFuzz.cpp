// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "knowledge/ListFile.h"
#include "knowledge/TextHelpers.h"

namespace {

namespace fs = std::filesystem;

// A folder for one input, on a memory file system where there is one: every
// save flushes, and a flush to a disk would slow each input down. Made and
// removed per input, since the fuzzer may end the process without exit.
class Folder {
  public:
    Folder() {
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "ponderix-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    fs::path operator/(const char* name) const { return path_ / name; }

  private:
    fs::path path_;
};

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

// The input as a real list file: the loader must read it as the parser does.
void LoadFromFile(const Folder& folder, std::string_view bytes,
                  const knowledge::KnowledgeBase& parsed,
                  const knowledge::LoadOutcome& parsedOutcome) {
    const fs::path file = folder / "input.lst";
    WriteWhole(file, bytes);
    knowledge::KnowledgeBase loaded;
    const knowledge::LoadOutcome out = knowledge::LoadKnowledgeBase(loaded, file);
    if (static_cast<std::int64_t>(bytes.size()) > knowledge::kMaxListBytes) {
        if (out.error != knowledge::LoadError::TooLarge || !(loaded == knowledge::KnowledgeBase{}))
            std::abort();
        return;
    }
    if (out.error != parsedOutcome.error || out.line != parsedOutcome.line || !(loaded == parsed))
        std::abort();
}

// What loaded is saved through the real save and loaded back.
void SaveAndLoadBack(const Folder& folder, const knowledge::KnowledgeBase& kb) {
    const fs::path file = folder / knowledge::kListFileName;
    if (!knowledge::SaveKnowledgeBase(kb, file).saved())
        std::abort();
    if (ReadWhole(file) != knowledge::SerializeKnowledgeBase(kb))
        std::abort();
    knowledge::KnowledgeBase again;
    if (!knowledge::LoadKnowledgeBase(again, file).ok() || !(again == kb))
        std::abort();
}

// The input cut at NUL bytes into texts, which may hold line breaks: the
// save refuses those tables and leaves the file, or writes a list that loads
// back as the same tables.
void SaveAnyTables(const Folder& folder, std::string_view bytes) {
    knowledge::KnowledgeBase kb;
    int firstBreak = 0;
    int texts = 0;
    while (!bytes.empty() && texts < 3 * knowledge::kMaxPositions) {
        const size_t cut = bytes.find('\0');
        const std::string_view text = bytes.substr(0, cut);
        bytes = cut == std::string_view::npos ? std::string_view() : bytes.substr(cut + 1);
        const size_t p = static_cast<size_t>(texts / 3 + 1);
        std::vector<std::string>& table = texts % 3 == 0   ? kb.Questions
                                          : texts % 3 == 1 ? kb.YesAnswers
                                                           : kb.NoAnswers;
        table[p].assign(text);
        if (firstBreak == 0 && text.find_first_of("\r\n") != std::string_view::npos)
            firstBreak = static_cast<int>(p);
        ++texts;
    }
    kb.PositionCount = static_cast<std::int16_t>(texts / 3);
    // The texts of a record cut short are left out.
    const size_t past = static_cast<size_t>(kb.PositionCount + 1);
    if (past < static_cast<size_t>(knowledge::kTableSize)) {
        kb.Questions[past].clear();
        kb.YesAnswers[past].clear();
    }
    if (firstBreak > kb.PositionCount)
        firstBreak = 0;

    const fs::path file = folder / "tables.lst";
    const std::string before = "the list before the save\r\n";
    WriteWhole(file, before);
    const knowledge::SaveOutcome out = knowledge::SaveKnowledgeBase(kb, file);
    if (firstBreak != 0) {
        if (out.saved() || out.refusal != knowledge::SaveRefusal::LineBreak ||
            out.position != firstBreak || ReadWhole(file) != before)
            std::abort();
        return;
    }
    if (!out.saved())
        std::abort();
    knowledge::KnowledgeBase again;
    const knowledge::LoadOutcome loaded = knowledge::LoadKnowledgeBase(again, file);
    if (loaded.ok()) {
        if (!(again == kb))
            std::abort();
    } else if (loaded.error != (kb.PositionCount == 0 ? knowledge::LoadError::EmptyFile
                                                      : knowledge::LoadError::NoRecord)) {
        // Only no record, or records of empty texts only, write no list.
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Folder folder;
    SaveAnyTables(folder, bytes);

    knowledge::KnowledgeBase kb;
    const knowledge::LoadOutcome parsed = knowledge::ParseKnowledgeBase(bytes, kb);
    LoadFromFile(folder, bytes, kb, parsed);
    if (!parsed.ok()) {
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
    SaveAndLoadBack(folder, kb);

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
