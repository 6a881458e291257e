#include "knowledge/ListFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "knowledge/SafeFile.h"

namespace knowledge {

namespace {

std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(bytes.substr(start, i - start));
            i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

}  // namespace

LoadOutcome ParseKnowledgeBase(std::string_view bytes, KnowledgeBase& kb) {
    const std::vector<std::string_view> lines = SplitLines(bytes);
    const size_t records = lines.size() / 3;
    const size_t rest = lines.size() % 3;

    LoadOutcome out;
    if (rest != 0) {
        bool onlyEmpty = true;
        for (size_t i = records * 3; i < lines.size(); ++i)
            onlyEmpty = onlyEmpty && lines[i].empty();
        if (!onlyEmpty) {
            out.error = LoadError::CutRecord;
            out.line = static_cast<long>(records * 3 + 1);
            return out;
        }
    }
    // A file of empty lines only is taken for an empty file, not for records
    // of empty texts.
    bool allEmpty = true;
    for (const std::string_view line : lines)
        allEmpty = allEmpty && line.empty();
    if (records == 0 || allEmpty) {
        out.error = LoadError::NoRecord;
        out.line = 1;
        return out;
    }
    if (records > static_cast<size_t>(kMaxPositions)) {
        out.error = LoadError::TooManyRecords;
        out.line = kMaxPositions * 3 + 1;
        return out;
    }
    for (size_t p = 1; p <= records; ++p) {
        kb.Questions[p] = std::string(lines[3 * p - 3]);
        kb.YesAnswers[p] = std::string(lines[3 * p - 2]);
        kb.NoAnswers[p] = std::string(lines[3 * p - 1]);
    }
    kb.PositionCount = static_cast<std::int16_t>(records);
    return out;
}

LoadOutcome LoadKnowledgeBase(KnowledgeBase& kb, const std::filesystem::path& file) {
    LoadOutcome out;
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        out.error = LoadError::CannotOpen;
        out.reason = "it is a folder";
        return out;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out.error = LoadError::CannotOpen;
        out.reason = std::strerror(errno);
        return out;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        out.error = LoadError::CannotOpen;
        out.reason = "it could not be read";
        return out;
    }
    return ParseKnowledgeBase(bytes, kb);
}

std::string SerializeKnowledgeBase(const KnowledgeBase& kb) {
    std::string out;
    const int count = kb.PositionCount < 0 ? 0 : std::min<int>(kb.PositionCount, kMaxPositions);
    for (int p = 1; p <= count; ++p) {
        for (const std::string* text : {&kb.Questions[p], &kb.YesAnswers[p], &kb.NoAnswers[p]}) {
            out += *text;
            out += "\r\n";
        }
    }
    return out;
}

SaveOutcome SaveKnowledgeBase(const KnowledgeBase& kb, const std::filesystem::path& file) {
    return WriteFileAtomically(file, SerializeKnowledgeBase(kb));
}

}  // namespace knowledge
