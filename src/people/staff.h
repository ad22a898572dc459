#pragma once
// Placeholder records: each is completed by the code that owns it.

struct CStaff {
    int mi_id = -1;
};

struct CCoachMessage {
    int mi_id = -1;
};

struct CCoach {
    int mi_id = -1;
};

