#pragma once
// Placeholder records: each is completed by the code that owns it.

struct CRecordsBasin {
    int mi_id = -1;
};

