#pragma once
// Placeholder records: each is completed by the code that owns it.

struct CStandingsRow {
    int mi_id = -1;
};

struct CCompetition {
    int mi_id = -1;
};

struct CTournament {
    int mi_id = -1;
};

struct CCompoEvent {
    int mi_id = -1;
};

