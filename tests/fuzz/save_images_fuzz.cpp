// Fuzzes the readers of the records a saved game carries, each over the
// bytes of one image: the first byte picks the record.

#include "fuzz_folder.h"

#include <memory>

#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "people/country.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "people/transfers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    ByteReader in(data + 1, size - 1);
    switch (data[0] % 9) {
    case 0: {
        CCricket game;
        readCricket(in, game);
        break;
    }
    case 1: {
        auto team = std::make_unique<CTeam>();
        team->read(in);
        break;
    }
    case 2: {
        auto country = std::make_unique<CCountry>();
        country->read(in);
        break;
    }
    case 3: {
        auto player = std::make_unique<CPlayer>();
        readPlayer(in, *player);
        break;
    }
    case 4: {
        CStaff staff;
        staff.read(in);
        break;
    }
    case 5: {
        auto coach = std::make_unique<CCoach>();
        coach->read(in);
        break;
    }
    case 6: {
        CFixture fixture;
        readFixture(in, fixture);
        break;
    }
    case 7: {
        CTransfer transfer;
        readTransfer(in, transfer);
        break;
    }
    default: {
        CCompoEvent event;
        readCompoEvent(in, event);
        break;
    }
    }
    return 0;
}
