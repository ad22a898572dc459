#pragma once
// Placeholder records: each is completed by the code that owns it.

struct CTeam {
    int mi_id = -1;
};

