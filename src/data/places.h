#pragma once
// Placeholder records: each is completed by the code that owns it.

struct CGround {
    int mi_id = -1;
};

struct CWeatherRegion {
    int mi_id = -1;
};

struct CFieldSetup {
    int mi_id = -1;
};

struct CFieldingPosition {
    int mi_id = -1;
};

