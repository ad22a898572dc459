#pragma once
// The records broken by recent matches: appended when a finished match
// improves a records store, read by the day simulation, emptied by the
// database reset.

#include <cstdint>
#include <vector>

// Placeholder: completed with the records updates after a match.
struct CBrokenRecord {
    int32_t mi_id = -1;
};

inline std::vector<CBrokenRecord> g_brokenRecords;
