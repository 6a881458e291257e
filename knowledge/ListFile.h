#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "knowledge/KnowledgeBase.h"

namespace knowledge {

enum class LoadError {
    None,
    CannotOpen,      // missing, unreadable, not a file
    NoRecord,        // empty, or empty lines only
    CutRecord,       // the last record lacks its answers
    TooManyRecords,  // more than 1000 records
};

struct LoadOutcome {
    LoadError error = LoadError::None;
    long line = 0;       // the 1-based line the refusal is about
    std::string reason;  // the system's reason when the file could not be opened
    bool ok() const { return error == LoadError::None; }
};

// The one reader: bytes in, tables out, or a refusal that leaves kb untouched.
// CR LF, a lone LF and a lone CR each end a line; empty lines after the last
// whole record are ignored; a file of empty lines only holds no record.
LoadOutcome ParseKnowledgeBase(std::string_view bytes, KnowledgeBase& kb);

// Reads the list file whole, then parses it. Tables stay as they were unless
// the outcome is ok().
LoadOutcome LoadKnowledgeBase(KnowledgeBase& kb, const std::filesystem::path& file = kListFileName);

// Every line followed by CR LF, records in position order.
std::string SerializeKnowledgeBase(const KnowledgeBase& kb);

enum class SaveStatus {
    Saved,
    SavedNotDurable,  // replaced, but the folder could not be flushed to disk
    Failed,           // the old file is untouched
};

struct SaveOutcome {
    SaveStatus status = SaveStatus::Saved;
    std::string reason;
    bool saved() const { return status != SaveStatus::Failed; }
};

SaveOutcome SaveKnowledgeBase(const KnowledgeBase& kb,
                              const std::filesystem::path& file = kListFileName);

}  // namespace knowledge
