#pragma once
// Placeholder records: each is completed by the code that owns it.

struct CContractOffer {
    int mi_id = -1;
};

struct CTransfer {
    int mi_id = -1;
};

struct CAuction {
    int mi_id = -1;
};

