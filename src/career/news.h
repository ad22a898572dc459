#pragma once
// Placeholder records: each is completed by the code that owns it.

struct CNewsItem {
    int mi_id = -1;
};

struct CNewsTemplate {
    int mi_id = -1;
};

