#pragma once
// Placeholder records: each is completed by the code that owns it.

struct CTourEvent {
    int mi_id = -1;
};

struct CTour {
    int mi_id = -1;
};

struct CSeries {
    int mi_id = -1;
};

struct CTriSeries {
    int mi_id = -1;
};

