#pragma once
// Placeholder records: each is completed by the code that owns it.

struct CPlayerContract {
    int mi_id = -1;
};

struct CHistoryRecord {
    int mi_id = -1;
};

struct CPlayer {
    int mi_id = -1;
};

