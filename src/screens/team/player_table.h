#pragma once
// The player table of the club and country screens and their next-fixture
// box: the table's headings for a data view, its rows from the screen's
// list scroll position, and the box at the lower right.

#include <cstdint>
#include <vector>

class CDrawList;
struct CTeam;

// "Format:", "Sort By:", "Name" and the column captions of the view: the
// club views 201..209 and the data views 5001, 5005..5028, 5062..5065, 5095
// and 5096.
void drawPlayerTableHeader(int32_t view, CDrawList& list);
// A recent performance of a listed player: his batting or bowling line in
// an innings of an archived match.
struct CRecentRow {
    int32_t mi_player = 0;
    int32_t mi_match = 0;   // index in db_archivedMatches
    int32_t mi_slot = 0;    // record slot 0..10
    int32_t mi_innings = 0; // 0..3
};

// What a screen shows in its player table besides the list: mode 0 is the
// club screen, 1 the national side screen; the data view with the
// statistics block it reads (-1 none); the first list entry shown; on the
// club screen the club shown (null for none) and the recent performances
// of the listed players (views 208 and 209); on the national side screen the
// side shown (its db_countries index; one outside the table reads as the
// first), whether the pool or the team selection is the page shown, and the
// db_countries indices of the senior, 'A' and U19 sides of its family (-1
// none).
struct CPlayerTableView {
    int32_t mode = 0;
    int32_t view = 0;
    int32_t block = -1;
    int32_t firstEntry = 0;
    const CTeam* team = nullptr;
    const std::vector<CRecentRow>* recent = nullptr;
    int32_t countryIndex = 0;
    bool pool = false;
    bool teamSelection = false;
    int32_t family[3] = {-1, -1, -1};
};

// Brings the figures the table shows up to date: the derived figures of every
// statistics block of the players, batting average (-1 undefined), bowling
// average and strike rate and economy (9999.16 undefined). Indices outside
// the player table are skipped.
void refreshPlayerStatistics(const std::vector<int32_t>& players);

// Up to 13 rows of the list from the first entry shown (negative entries
// skipped): the band, fitness, icons, name and the view's columns. On the
// club screen the band marks the club's eleven; on the national side screen
// it marks the shown side's eleven on Team Selection or its squad in the
// pool, and the players named (blue) or confirmed (grey) in a squad of
// another side of the family.
void drawPlayerTableRows(CDrawList& list, const std::vector<int32_t>& rows, const CPlayerTableView& table);
// The players of a club's XI who do not qualify for the club's country, and
// the competition whose overseas limit they are weighed against.
struct CXiQualification {
    int32_t competition = 0;
    int32_t ineligible = 0;
};

// The next-fixture box (x 797..1018, y 507..665) for the side: the fixture
// of db_fixtures at fixtureIndex, or else the ground and opponent given
// (-1 none, -2 to be confirmed) with the season day of the match (-1 none).
// A club's fixture (side id 1000 or more) also shows its XI's count of
// players who do not qualify against the competition's limit.
void drawNextFixturePanel(int32_t groundId, CDrawList& list, int32_t sideId, int32_t fixtureIndex, int32_t opponentId,
                          int32_t day, const CXiQualification& qualification = {});
// The team sheet's hint for the user's coach: dragging while he has fewer
// than two matches behind him, the roles menu until his fourth, then none.
void drawTeamSheetHint(CDrawList& list);
