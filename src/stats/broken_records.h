#pragma once
// The record notices: one for each improvement of a records store after a
// match, appended by CRecordsBasin::updateFromMatch, turned into news and
// emptied by the day simulation, emptied by the database reset too.

#include <cstdint>
#include <vector>

struct CRecordNotice {
    int32_t mi_table = 0;     // table id (100 .. 123)
    int32_t mi_position = 0;  // 1-based rank reached; the wicket for table 100
    int32_t mi_kind = 0;      // the store's kind
    int32_t mi_match = -1;    // match id
    // By table: who (player or side), value, second value and opponent.
    int32_t mi_who = -1;
    int32_t mi_value = 0;
    int32_t mi_value2 = 0;
    int32_t mi_opponent = -1;
};

inline std::vector<CRecordNotice> g_recordNotices;

// True for a kind a records store holds, and so a notice carries: 0 (a
// side's stores, which never take one) or the kind of one of the nine
// global stores.
bool isRecordsKind(int32_t kind);

// Older names of the same list.
using CBrokenRecord = CRecordNotice;
inline std::vector<CRecordNotice>& g_brokenRecords = g_recordNotices;
