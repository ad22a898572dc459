#pragma once
// Placeholder records: each is completed by the code that owns it.

struct CInjury {
    int mi_id = -1;
};

struct CPlayerExtra {
    int mi_id = -1;
};

