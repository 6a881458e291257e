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

// Lines end in CR LF, a lone LF or a lone CR. Each search for CR and for LF
// runs with memchr and is kept until the scan passes it, so a file with only
// one kind of line end is still read once.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    lines.reserve(3 * kMaxPositions + 1);
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    auto find = [end](const char* from, char c) {
        const void* hit = std::memchr(from, c, static_cast<size_t>(end - from));
        return hit ? static_cast<const char*>(hit) : end;
    };
    const char* start = begin;
    const char* cr = find(start, '\r');
    const char* lf = find(start, '\n');
    while (start < end) {
        if (cr < start)
            cr = find(start, '\r');
        if (lf < start)
            lf = find(start, '\n');
        const char* stop = cr < lf ? cr : lf;
        if (stop == end) {
            lines.emplace_back(start, static_cast<size_t>(end - start));
            break;
        }
        lines.emplace_back(start, static_cast<size_t>(stop - start));
        start = stop + ((*stop == '\r' && stop + 1 < end && stop[1] == '\n') ? 2 : 1);
    }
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
        kb.Questions[p].assign(lines[3 * p - 3]);
        kb.YesAnswers[p].assign(lines[3 * p - 2]);
        kb.NoAnswers[p].assign(lines[3 * p - 1]);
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
    // One read of the whole file: a list is at most a few hundred kilobytes.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out.error = LoadError::CannotOpen;
        out.reason = std::strerror(errno);
        return out;
    }
    std::string bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(bytes.data(), size);
        bytes.resize(static_cast<size_t>(in.gcount()));
    } else {
        // A file that gives no size (a pipe, say) is read to its end.
        in.clear();
        bytes.assign(std::istreambuf_iterator<char>(in.rdbuf()), std::istreambuf_iterator<char>());
    }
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
    size_t size = 0;
    for (int p = 1; p <= count; ++p)
        size += kb.Questions[p].size() + kb.YesAnswers[p].size() + kb.NoAnswers[p].size() + 6;
    out.reserve(size);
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
