// The set-up of a match from a fixture: type and length by competition, the
// ground's pitch and the region's weather, dates and clock, both team sheets
// (the user's eleven or an automatic one, with generated fillers for a side
// that cannot field eleven), the user sides, the toss, the playing conditions,
// the sessions and the first events; and the line-up of the four innings
// after the toss.

#include <algorithm>

#include "world/cricket.h"
#include "match/match_types.h"
#include "competitions/conditions.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "match/delivery/delivery_state.h"
#include "match/duckworth_lewis.h"
#include "match/fatigue.h"
#include "match/match.h"
#include "people/generation.h"
#include "people/player.h"
#include "people/playing_xi.h"
#include "people/staff.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// The row of mi_xi and mi_roleSlots that holds the user's eleven for every format.
// pickPlayingEleven reads this row and selectEleven writes its choice back into it.
constexpr int32_t kTwentyOverRow = 2;

// The format code (0, 1, 2) of a match type, which is also the coach's duty
// group of its matches.
int32_t formatOfType(int32_t type)
{
    // Multi-day types give 0, one-day types give 1, and everything else counts as twenty-over (2).
    if (isMultiDayType(type))
        return 0;
    if (isOneDayType(type))
        return 1;
    return 2;
}

// A competition record by id; null when the table has none with the id.
const CCompetition* findCompetition(int32_t id)
{
    // Existence is checked first, so the index is only used for an id the table holds.
    if (!competitionExists(id))
        return nullptr;
    return &db_competitions[static_cast<size_t>(getCompetitionIndex(id))];
}

// The first entry of a competition's playing conditions; null when the
// competition is missing or has none.
const CPlayingConditions* firstConditionsOf(int32_t id)
{
    const CCompetition* competition = findCompetition(id);
    if (!competition || competition->mvo_conditions.empty())
        return nullptr;
    return &competition->mvo_conditions.front();
}

// The conditions a twenty-over match is played under when the database has
// none to give: an evening start, the innings break as the first interval,
// four overs a bowler.
CPlayingConditions builtInTwentyOverConditions()
{
    // The built-in day runs as follows. Play starts at 17:00, the lunch slot (the innings break)
    // runs from 18:25 to 18:40, tea starts and ends at 20:05 and so takes no time, and close is at
    // 20:30.
    CPlayingConditions c;
    c.clear();
    const int32_t times[6][2] = {{17, 0}, {18, 25}, {18, 40}, {20, 5}, {20, 5}, {20, 30}};
    CDate* members[6] = {&c.mc_startOfPlay, &c.mc_lunch, &c.mc_endOfLunch, &c.mc_tea, &c.mc_endOfTea,
                         &c.mc_closeOfPlay};
    for (int k = 0; k < 6; ++k) {
        members[k]->mi_hour = times[k][0];
        members[k]->mi_minute = times[k][1];
    }
    c.mi_maxBowlerOvers = 4;
    c.mi_oversInDay = 40;
    c.mi_oversDeductedAtChange = 0;
    c.mi_newBallOvers = 0;
    return c;
}

// The first conditions of competition 500 or 501, or the built-in ones with
// a log line when the database lacks them.
CPlayingConditions rankingConditions(int32_t id, const char* missingLine)
{
    // A copy of the database entry is returned, so callers can change the overs limit without
    // touching the table.
    if (const CPlayingConditions* found = firstConditionsOf(id))
        return *found;
    if (missingLine)
        logMessage("%s", missingLine);
    else
        logMessage("Error no playing conditions in competition %d, using the built-in twenty-over conditions", id);
    return builtInTwentyOverConditions();
}

// An international side with a one-day standing above 4 (not a one-day
// international side); clubs and unknown sides have none.
bool hasLowOneDayStanding(int32_t sideId)
{
    // Ids of 1000 and up are clubs, so they never count as low-standing.
    if (sideId >= 1000 || !countryExists(sideId))
        return false;
    return db_countries[static_cast<size_t>(getCountryIndex(sideId))].mi_odiStatus > 4;
}

bool hasTestStatus(int32_t sideId)
{
    if (sideId >= 1000 || !countryExists(sideId))
        return false;
    return db_countries[static_cast<size_t>(getCountryIndex(sideId))].mi_testStatus == 1;
}

// The competition's own match type and length; 0 and 0 with a log line when
// it is missing.
void competitionTypeAndLength(int32_t c, int32_t& type, int32_t& length, bool takeType)
{
    // With takeType false, the caller's type is kept and only the length comes from the
    // competition. On a missing competition, type is zeroed only when takeType is set.
    const CCompetition* competition = findCompetition(c);
    if (!competition) {
        logMessage("Error no competition %d for the match", c);
        if (takeType)
            type = 0;
        length = 0;
        return;
    }
    if (takeType)
        type = competition->mi_format;
    length = competition->mi_matchLength;
}

// Type and length of a match of an international series, by the series'
// format and the ids of its two sides.
void seriesTypeAndLength(int32_t c, int32_t home, int32_t away, int32_t& type, int32_t& length)
{
    type = 0;
    length = 0;
    // The id at the looked-up index is compared with c, so a lookup that lands on another series
    // is logged and leaves type and length at 0.
    if (db_series.empty() || getSeries(getSeriesIndex(c)).mi_id != c) {
        logMessage("Error no series %d for the match", c);
        return;
    }
    const CSeries& series = getSeries(getSeriesIndex(c));
    // The youth test comes first, so a series side of 200 or more counts as youth even though it
    // also meets the reserve bound of 100. These bounds read the series' own sides, while standing
    // reads home and away.
    const bool youth = series.mi_side1 >= 200 || series.mi_side2 >= 200;
    const bool reserve = series.mi_side1 >= 100 || series.mi_side2 >= 100;
    const bool lowStanding = hasLowOneDayStanding(home) || hasLowOneDayStanding(away);
    // An unknown series format leaves type and length at 0.
    switch (series.mi_format) {
    case 0:
        if (youth) {
            type = kMatchYouthMultiDay;
            length = 4;
        } else if (reserve) {
            type = kMatchFirstClass;
            length = 4;
        } else if (hasTestStatus(home) && hasTestStatus(away)) {
            type = kMatchTest;
            length = 5;
        } else {
            type = kMatchFirstClass;
            length = 4;
        }
        break;
    case 1:
        length = 50;
        if (youth)
            type = kMatchYouthOneDay;
        else if (reserve || lowStanding)
            type = kMatchOneDay;
        else
            type = kMatchOdi;
        break;
    case 2:
        length = 20;
        if (youth)
            type = kMatchYouthTwenty;
        else if (reserve || lowStanding)
            type = kMatchTwenty;
        else
            type = kMatchT20i;
        break;
    default:
        break;
    }
}

// Match type and length by competition id and the two sides.
void matchTypeAndLength(int32_t c, int32_t home, int32_t away, int32_t& type, int32_t& length)
{
    const bool lowStanding = hasLowOneDayStanding(home) || hasLowOneDayStanding(away);
    // Ids under 490 are competitions with their own format and length. The ids from 490 up are
    // fixed by the branches below, and any id left over is treated as a series.
    if (c < 490) {
        competitionTypeAndLength(c, type, length, true);
    } else if (c >= 494 && c <= 497) {
        type = kMatchYouthMultiDay;
        // The youth multi-day length counts down with the id: 494 gives 5 days and 497 gives 2.
        length = 499 - c;
    } else if (c == 498) {
        type = kMatchYouthOneDay;
        length = 50;
    } else if (c == 499) {
        type = kMatchYouthTwenty;
        length = 20;
    } else if (c == 502) {
        type = kMatchFirstClass;
        length = 3;
    } else if (c == 503) {
        type = kMatchOneDay;
        length = 50;
    } else if (c == 504) {
        type = kMatchFirstClass;
        length = 4;
    } else if (c >= 505 && c <= 507) {
        // Type is fixed as an ODI here, and the competition supplies only the length.
        type = kMatchOdi;
        competitionTypeAndLength(c, type, length, false);
    } else if (c == 508) {
        type = kMatchT20i;
        competitionTypeAndLength(c, type, length, false);
    } else if (c == 509) {
        // Two sides under 100 play a T20I unless one has low standing. Otherwise a side from 200
        // to 299 makes it youth, and any other pairing is a domestic twenty-over match.
        if (home < 100 && away < 100)
            type = lowStanding ? kMatchTwenty : kMatchT20i;
        else if ((home >= 200 && home <= 299) || (away >= 200 && away <= 299))
            type = kMatchYouthTwenty;
        else
            type = kMatchTwenty;
        length = 20;
    } else if (c == 520 || c == 527) {
        type = kMatchFirstClass;
        length = 4;
    } else if (c >= 521 && c <= 526) {
        type = lowStanding ? kMatchOneDay : kMatchOdi;
        length = 50;
    } else if (c >= 530 && c <= 539) {
        type = lowStanding ? kMatchTwenty : kMatchT20i;
        length = 20;
    } else if ((c >= 510 && c <= 519) || c == 528 || c == 529 || (c >= 540 && c <= 550)) {
        competitionTypeAndLength(c, type, length, true);
    } else {
        seriesTypeAndLength(c, home, away, type, length);
    }

    // In custom-series mode everything above is overridden: id 600 gives a five-day Test, 505
    // gives a 50-over ODI, and every other id gives a 20-over T20I.
    if (g_cricket && g_cricket->mi_gameMode == kGameModeCustomSeries) {
        if (c == 600) {
            type = kMatchTest;
            length = 5;
        } else if (c == 505) {
            type = kMatchOdi;
            length = 50;
        } else {
            type = kMatchT20i;
            length = 20;
        }
    }
}

// A user's eleven is complete when every place names a player.
bool isCompleteEleven(const int32_t (&eleven)[kXiSlots])
{
    for (int32_t player : eleven) {
        if (!isValidPlayer(player))
            return false;
    }
    return true;
}

// Chooses an eleven for a side that cannot field one: generated players make
// up the missing places (joining the club's squad where it has room, or the
// international side's squad list of the format), then the choice is made
// from the available players and them.
void selectWithFillers(int32_t* result, int32_t sideId, int32_t format, int32_t groundId, int32_t limit)
{
    CXiPool pool;
    gatherPlayingXiPool(pool, sideId, format, limit);
    // The number of places the available players cannot fill.
    const int32_t missing = 11 - static_cast<int32_t>(pool.mvi_players.size());
    logMessage("Side %d has %d players available: %d fillers made", sideId,
               static_cast<int32_t>(pool.mvi_players.size()), missing);
    const size_t before = db_players.size();
    generatePlayers(missing, sideId, 1);
    // The generated players are exactly the entries appended to db_players after the count taken
    // above.
    for (size_t index = before; index < db_players.size(); ++index) {
        const int32_t filler = static_cast<int32_t>(index);
        pool.mvi_players.push_back(filler);
        // Only a known international side within the format range also gets the filler in its
        // squad for that format.
        if (sideId < 1000 && countryExists(sideId) && format >= 0 && format < kFormats)
            db_countries[static_cast<size_t>(getCountryIndex(sideId))].mi_squads[format].push_back(filler);
    }
    choosePlayingXi(result, pool, format, groundId);
    // A negative first entry in result signals that no eleven was chosen, the same convention
    // selectPlayingXi follows.
    if (result[0] < 0)
        logMessage("Error: side %d cannot field eleven players", sideId);
}

} // namespace

// ---------------------------------------------------------------------------
// From the fixture

void CMatch::setUpFromFixture(int32_t matchId, int32_t competition, int32_t ground, int32_t home, int32_t away,
                              int32_t day, int32_t month, int32_t year, int32_t startKey)
{
    mi_id = matchId;
    // Each innings points back to this match.
    for (CInnings& innings : mc_innings)
        innings.mp_match = this;
    mi_team1 = home;
    mi_team2 = away;

    matchTypeAndLength(competition, home, away, mi_type, mi_length);
    // Keeps the type as it was set up from the fixture.
    mi_setUpType = mi_type;

    mi_ground = ground;
    mf_ballCondition = 100.0f;
    mi_ballAge = 0;

    // Pitch and weather of the ground.
    const CGround* groundRecord = nullptr;
    // The ground index is used only when the table has entries. Without a ground, pitch values and
    // climate all start at 0.
    if (!db_grounds.empty())
        groundRecord = &db_grounds[static_cast<size_t>(getGroundIndex(ground))];
    else
        logMessage("Error no ground %d for match %d", ground, matchId);
    const CWeatherRegion* region = nullptr;
    if (groundRecord && !db_weatherRegions.empty())
        region = &db_weatherRegions[static_cast<size_t>(getWeatherRegionIndex(groundRecord->mi_weatherRegion))];
    mc_conditions.mf_climate = region ? region->currentClimate() : 0.0f;
    mc_conditions.mf_turn = groundRecord ? groundRecord->mf_turn : 0.0f;
    mc_conditions.mf_bounce = groundRecord ? groundRecord->mf_bounce : 0.0f;
    // The start values are copied here, before the clamp to 0 to 10 below.
    mc_conditions.mf_startTurn = mc_conditions.mf_turn;
    mc_conditions.mf_startBounce = mc_conditions.mf_bounce;

    // Limited-overs matches give the first two innings their full overs and the resource for their
    // ball count. For example, 50 overs gives 300 balls.
    if (!isMultiDayType(mi_type)) {
        for (int slot = 0; slot < 2; ++slot) {
            mc_innings[slot].mi_overs = mi_length;
            mc_innings[slot].mf_resourceAtStart = getDlResource(6 * mi_length, 0);
        }
    }

    mc_conditions.mf_turn = std::clamp(mc_conditions.mf_turn, 0.0f, 10.0f);
    mc_conditions.mf_bounce = std::clamp(mc_conditions.mf_bounce, 0.0f, 10.0f);
    mc_conditions.mf_pace = groundRecord ? groundRecord->mf_pace : 0.0f;
    mi_weather = 5001;
    mc_conditions.mf_rain = 0.0f;
    mc_conditions.mf_regionValue = region ? region->mf_variation : 0.0f;

    // Dates: the season id comes with the fixture's date (or today's when
    // there is no fixture), which the records read back.
    CDate start;
    start.mi_day = day;
    start.mi_month = month;
    start.mi_year = year;
    // mi_fixture is not set in this function. The value already held is used only when it indexes
    // db_fixtures.
    if (mi_fixture >= 0 && static_cast<size_t>(mi_fixture) < db_fixtures.size()) {
        start.mi_seasonDay = db_fixtures[static_cast<size_t>(mi_fixture)].mo_date.mi_seasonDay;
        start.mi_season = db_fixtures[static_cast<size_t>(mi_fixture)].mo_date.mi_season;
    } else if (g_cricket) {
        start.mi_season = g_cricket->mo_date.mi_season;
        start.mi_seasonDay = g_cricket->mo_date.mi_seasonDay;
    }
    mc_startDate = start;
    mc_clock = start;
    mc_clock.mi_lostSeconds = 0;
    mc_endDate = start;
    mb_dayStarted = 0;
    // A multi-day match ends length − 1 days after the start, so a five-day match advances four
    // times. Other types end on the start day.
    if (isMultiDayType(mi_type)) {
        for (int32_t d = 1; d < mi_length; ++d)
            mc_endDate.advanceDay();
    }

    // Multi-day types leave mi_minOvers as it already was.
    if (mi_type == kMatchOdi || mi_type == kMatchOneDay || mi_type == kMatchYouthOneDay)
        mi_minOvers = 20;
    else if (mi_type == kMatchTwenty || mi_type == kMatchT20i || mi_type == kMatchYouthTwenty)
        mi_minOvers = 5;

    mi_startKey = startKey;
    // The follow-on margin is 200 for a Test and 150 for every other type.
    mi_followOnMargin = mi_type == kMatchTest ? 200 : 150;

    // The first session record is seeded from the clamped pitch values. Its weather type is taken
    // from whatever mc_conditions already holds.
    CSessionRecord& first = mc_sessions[0];
    first.mf_turn = mc_conditions.mf_turn;
    first.mf_bounce = mc_conditions.mf_bounce;
    first.mf_pace = mc_conditions.mf_pace;
    first.mi_weatherType = mc_conditions.mi_weatherType;
    first.mf_rain = mc_conditions.mf_rain;

    mi_competition = competition;
    mb_stepped = 1;
    mb_userSide1 = 0;
    mb_userSide2 = 0;
    mb_intervalDue = 0;
    mi_playState = kStatePlay;
    mb_followOnDecision = 0;
    mb_newBallAvailable = 0;
    mb_newBallTaken = 0;
    mb_fieldNotCompliant = 0;
    mb_wicketFell = 0;
    mb_declared = 0;
    mb_followOnEnforced = 0;
    mi_weatherMessage = 0;
    mb_lunchTaken = 0;
    mb_teaTaken = 0;
    mb_closeOfPlay = 0;
    // Set from a draw of randomDraw(100) above 49.
    mb_end = randomDraw(100) > 49 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// The two elevens

void CMatch::pickPlayingEleven(int32_t sideId, uint8_t international)
{
    // 1 means the home side and 2 the away side. A side matching neither stays 0, and
    // fillTeamSheet then does nothing.
    int32_t side = 0;
    if (sideId == mi_team1)
        side = 1;
    if (sideId == mi_team2)
        side = 2;
    int32_t captain = 0;
    int32_t keeper = 0;
    // Opening bowlers default to the last two places, positions 9 and 10.
    int32_t opener1 = 9;
    int32_t opener2 = 10;

    // The user's eleven and roles are the twenty-over row of the side; an
    // eleven with an empty place is chosen automatically instead.
    const int32_t(*eleven)[kXiSlots] = nullptr;
    const int32_t(*roles)[kRoleSlots] = nullptr;
    if (sideId < 1000) {
        if (!countryExists(sideId)) {
            logMessage("Error no international side %d for match %d", sideId, mi_id);
            selectEleven(sideId, 0, international);
            return;
        }
        const CCountry& country = db_countries[static_cast<size_t>(getCountryIndex(sideId))];
        if (!isCompleteEleven(country.mi_xi[kTwentyOverRow])) {
            // A country with squad type 1 is chosen with format 1; every other country uses format
            // 0.
            selectEleven(sideId, country.mi_squadType == 1 ? 1 : 0, international);
            return;
        }
        eleven = &country.mi_xi[kTwentyOverRow];
        roles = &country.mi_roleSlots[kTwentyOverRow];
    } else {
        if (!teamExists(sideId)) {
            logMessage("Error no club %d for match %d", sideId, mi_id);
            selectEleven(sideId, 0, international);
            return;
        }
        // The user's XI is the twenty-over row, so that is the row that must
        // be complete; an empty place there gets an automatic eleven.
        const CTeam& club = db_teams[static_cast<size_t>(getTeamIndex(sideId))];
        if (!isCompleteEleven(club.mi_xi[kTwentyOverRow])) {
            selectEleven(sideId, 0, international);
            return;
        }
        eleven = &club.mi_xi[kTwentyOverRow];
        roles = &club.mi_roleSlots[kTwentyOverRow];
    }

    int32_t players[kXiSlots];
    for (int k = 0; k < kXiSlots; ++k) {
        players[k] = (*eleven)[k];
        // Role slots hold player ids, which are turned into positions here. The order is keeper,
        // captain, then the two opening bowlers. A role whose player is not in the eleven keeps
        // its default.
        if (players[k] == (*roles)[1])
            captain = k;
        if (players[k] == (*roles)[0])
            keeper = k;
        if (players[k] == (*roles)[2])
            opener1 = k;
        if (players[k] == (*roles)[3])
            opener2 = k;
    }
    // If both openers resolve to the same place, the first moves to 10 when the second is 9, and
    // to 9 otherwise. For example, both at 4 gives 9 and 4.
    if (opener1 == opener2)
        opener1 = opener2 == 9 ? 10 : 9;
    fillTeamSheet(side, players, captain, keeper, opener1, opener2);
}

void CMatch::selectEleven(int32_t sideId, int32_t format, uint8_t /*international*/)
{
    // -1 means no overseas limit. A limit is applied only to a club in a competition below 500
    // whose own limit is set.
    int32_t limit = -1;
    if (sideId >= 1000 && mi_competition < 500) {
        if (const CCompetition* competition = findCompetition(mi_competition)) {
            if (competition->mi_overseasLimit != -1)
                limit = competition->mi_overseasLimit;
        }
    }

    // The layout is positions 0 to 10 for the eleven, then 11 captain, 12 keeper, and 13 and 14
    // the opening bowlers, all given as positions.
    int32_t result[15];
    selectPlayingXi(result, sideId, format, mi_ground, limit);
    if (result[0] < 0)
        selectWithFillers(result, sideId, format, mi_ground, limit);

    // Side 2 only when the id is team2 and not team1; otherwise side 1.
    const int32_t side = sideId != mi_team1 && sideId == mi_team2 ? 2 : 1;

    // Turns a position into a player id, or -1 when it is outside 0 to 10.
    auto playerAt = [&result](int32_t position) {
        return position >= 0 && position < kXiSlots ? result[position] : -1;
    };
    int32_t* row = nullptr;
    int32_t* roles = nullptr;
    if (sideId >= 1000 && teamExists(sideId)) {
        CTeam& club = db_teams[static_cast<size_t>(getTeamIndex(sideId))];
        row = club.mi_xi[kTwentyOverRow];
        roles = club.mi_roleSlots[kTwentyOverRow];
    } else if (sideId < 1000 && countryExists(sideId)) {
        CCountry& country = db_countries[static_cast<size_t>(getCountryIndex(sideId))];
        row = country.mi_xi[kTwentyOverRow];
        roles = country.mi_roleSlots[kTwentyOverRow];
    }
    if (row) {
        for (int k = 0; k < kXiSlots; ++k)
            row[k] = result[k];
        // The roles are written back as player ids in the order pickPlayingEleven reads them:
        // keeper, captain, then the opening bowlers.
        roles[0] = playerAt(result[12]);
        roles[1] = playerAt(result[11]);
        roles[2] = playerAt(result[13]);
        roles[3] = playerAt(result[14]);
    }

    // Squad players kept out by injury or duty elsewhere have missed a match.
    if (sideId >= 1000 && teamExists(sideId)) {
        const CTeam& club = db_teams[static_cast<size_t>(getTeamIndex(sideId))];
        for (int32_t player : club.mi_squad) {
            if (player == -1 || !isValidPlayer(player))
                continue;
            if (std::find(result, result + kXiSlots, player) != result + kXiSlots)
                continue;
            CPlayer& p = db_players[static_cast<size_t>(player)];
            // Only members who are injured or away with kind 1, 500 or 501 are counted.
            if (p.mb_injured || p.mi_awayKind == 1 || p.mi_awayKind == 500 || p.mi_awayKind == 501)
                p.mi_missedMatches[2] += 1;
        }
    }

    fillTeamSheet(side, result, result[11], result[12], result[13], result[14]);
}

void CMatch::fillTeamSheet(int32_t side, int32_t* eleven, int32_t captain, int32_t keeper, int32_t opener1,
                           int32_t opener2)
{
    if (side != 1 && side != 2)
        return;
    CMatchSide& sheet = side == 1 ? mc_side1 : mc_side2;
    selectFormatTables(mi_type);
    for (int i = 0; i < kXiSlots; ++i) {
        // Writes back into the caller's array: -1 becomes 0, and so does any id isValidPlayer
        // rejects.
        if (eleven[i] == -1)
            eleven[i] = 0;
        CMatchPlayer& slot = sheet.mc_players[i];
        slot.mi_player = isValidPlayer(eleven[i]) ? eleven[i] : 0;
        // An invalid place keeps whatever its earlier slot values were.
        if (!isValidPlayer(slot.mi_player))
            continue;
        CPlayer& p = db_players[static_cast<size_t>(slot.mi_player)];
        p.mi_currentMatch = mi_id;
        p.recalcCareerAverages();

        slot.mi_bowlerClass = bowlerClassOfType(p.mi_bowlingType);

        slot.mi_deliveryValue1 = 0;
        slot.mi_deliveryValue2 = 0;
        // Starting stamina is the player's fitness held between the two start bounds. The
        // unclamped fitness is kept alongside it.
        slot.mf_stamina = std::clamp(p.mf_fitness, kStartStaminaLowest, kStartStaminaHighest);
        slot.mf_startFitness = p.mf_fitness;
        slot.mf_morale = p.mf_morale;
        slot.mf_fatigue = 0.0f;

        slot.resetBowlPlans();

        // Settledness comes from batting form. A form of 5 gives 1.0, and -15 or lower gives 0.
        const float settled = std::max(0.0f, (p.mf_battingForm + 15.0f) / 20.0f);
        for (int j = 0; j < kXiSlots; ++j) {
            // Every opponent entry starts at 40 with no meetings counted.
            slot.mf_opponentValue[j] = 40.0f;
            slot.mi_opponentValue[j] = 40;
            slot.mf_settled[j] = settled;
            slot.mi_opponentCount[j] = 0;
        }
    }
    // A position outside 0 to 10 becomes 0.
    auto position = [](int32_t value) { return value >= 0 && value <= 10 ? value : 0; };
    for (int k = 0; k < 4; ++k) {
        // The same captain and keeper apply to all four innings. A nightwatchman can later move
        // them for a single innings.
        sheet.mi_captainSlot[k] = position(captain);
        sheet.mi_keeperSlot[k] = position(keeper);
    }
    sheet.mi_openingBowler1 = position(opener1);
    sheet.mi_openingBowler2 = position(opener2);
}

// ---------------------------------------------------------------------------
// The start

void CMatch::prepareMatchStart()
{
    // The ball records name the match's most recent catcher: none yet.
    g_catcherPlayer = 0;
    mi_curInnings = 0;
    // The first two positions open, with A (position 0) on strike and both marked not out.
    mi_batsmanB = 1;
    mi_batsmanA = 0;
    mi_striker = 0;
    mc_innings[0].mc_batting[0].mi_dismissal = kHowOutNotOut;
    mc_innings[0].mc_batting[1].mi_dismissal = kHowOutNotOut;

    mb_dlApplied = 0;
    // These are provisional bowlers. lineUpInnings replaces them with the fielding side's openers.
    mi_endBowler1 = 0;
    mi_endBowler2 = 1;
    mi_bowler = 0;

    const int32_t duty = formatOfType(mi_type);
    // If the coach handles the duty for both teams, team1 takes precedence and only side 1 counts
    // as the user's.
    mb_userSide2 = isDutyHandledByCoach(mi_team2, duty) ? 1 : 0;
    if (isDutyHandledByCoach(mi_team1, duty)) {
        mb_userSide1 = 1;
        mb_userSide2 = 0;
    }
    const bool userMatch = mb_userSide1 || mb_userSide2;

    // With no user side, commentary is on only in custom-series mode. The toss and innings line-up
    // are done at once, while a user match waits for doToss.
    if (!userMatch) {
        mb_commentary = g_cricket && g_cricket->mi_gameMode == kGameModeCustomSeries ? 1 : 0;
        mb_aiOnly = 1;
        // The bowler's values are read once an over in a match no user watches.
        mi_bowlerRefresh = 1;
        autoToss();
        const int32_t other = mi_tossWinner == mi_team1 ? mi_team2 : mi_team1;
        // Decision 1 means the winner bats first; any other value means he fields.
        mi_battingTeam = mi_tossDecision == 1 ? mi_tossWinner : other;
        mi_fieldingTeam = mi_tossDecision == 1 ? other : mi_tossWinner;
        lineUpInnings();
    } else {
        mb_commentary = 1;
        mb_aiOnly = 0;
        mi_bowlerRefresh = 0;
    }

    for (int32_t& points : mi_bonusPoints)
        points = 0;
    mi_fieldSetup = 0;
    mc_innings[0].mb_started = 1;
    mb_followOnOrder = 0;

    // Playing conditions.
    const int32_t c = mi_competition;
    // Tests and competitions 502 and 504 take competition 500's conditions. ODIs, T20Is and the
    // listed ids take 501's, with the bowler limit cut to 4 overs for 508 and 509.
    if (mi_type == kMatchTest || c == 502 || c == 504) {
        mc_playingConditions = rankingConditions(500, "Error no playing conditions for tests");
    } else if (mi_type == kMatchOdi || mi_type == kMatchT20i || c == 503 || c == 509 || c == 508 || c == 13) {
        mc_playingConditions = rankingConditions(501, nullptr);
        if (c == 508 || c == 509)
            mc_playingConditions.mi_maxBowlerOvers = 4;
    } else if (c < 490 && firstConditionsOf(c)) {
        mc_playingConditions = *firstConditionsOf(c);
        if (mi_length == 40)
            mc_playingConditions.mi_maxBowlerOvers = 8;
    } else {
        bool taken = true;
        if (mi_type == kMatchFirstClass || mi_type == kMatchYouthMultiDay)
            mc_playingConditions = rankingConditions(500, nullptr);
        else if (mi_type == kMatchOneDay || mi_type == kMatchYouthOneDay || mi_type == kMatchTwenty ||
                 mi_type == kMatchYouthTwenty)
            mc_playingConditions = rankingConditions(501, nullptr);
        else
            taken = false;
        if (taken && mi_length == 40)
            mc_playingConditions.mi_maxBowlerOvers = 8;
        // A 60-over length allows 12 overs a bowler.
        if (taken && mi_length == 60)
            mc_playingConditions.mi_maxBowlerOvers = 12;
    }
    // Applied after every branch above, so any twenty-over type ends with a 4-over limit.
    if (mi_type == kMatchTwenty || mi_type == kMatchT20i || mi_type == kMatchYouthTwenty)
        mc_playingConditions.mi_maxBowlerOvers = 4;

    // Youth multi-day matches get 110 overs in a day; every other type takes the conditions'
    // value.
    mi_oversLeftToday = mi_type == kMatchYouthMultiDay ? 110 : mc_playingConditions.mi_oversInDay;

    mc_clock.mi_minute = mc_playingConditions.mc_startOfPlay.mi_minute;
    mc_clock.mi_hour = mc_playingConditions.mc_startOfPlay.mi_hour;
    mc_clock.mi_second = 0;
    mi_matchDay = 0;
    mi_session = 0;
    mi_sessionNo = 0;

    // Fifteen sessions, three a day: records 0 to 2 are day 1 and record 14 is day 5. They are
    // numbered 1 to 15.
    for (int32_t r = 0; r < 15; ++r) {
        mc_sessions[r].mi_day = r / 3 + 1;
        mc_sessions[r].mi_sessionNumber = r + 1;
    }

    if (isMultiDayType(mi_type)) {
        recordEvent(kEventDayStart, 1);
        // The innings start is recorded only when the toss is already settled. A multi-day match
        // passes 0 and other types pass -1.
        if (!userMatch)
            recordEvent(kEventInningsStart, 0, mi_battingTeam);
    }
    mi_state = kStatePlay;
    if (!isMultiDayType(mi_type) && !userMatch)
        recordEvent(kEventInningsStart, -1, mi_battingTeam);
    // Powerplay 0 is taken at once only in an ODI that no user plays.
    if (mi_type == kMatchOdi && !userMatch)
        mc_innings[0].takePowerplay(0);
}

// ---------------------------------------------------------------------------
// The toss

void CMatch::autoToss()
{
    // Bats first unless the region check below makes the winner field.
    mi_tossDecision = 1;
    // randomDraw(10) + 1 above 5 gives team1, otherwise team2.
    mi_tossWinner = randomDraw(10) + 1 > 5 ? mi_team1 : mi_team2;
    // The region's own value against its third threshold: a region whose
    // table sets it high has the winner bowl first.
    if (db_grounds.empty() || db_weatherRegions.empty())
        return;
    // The ground and region tables must be non-empty. Otherwise the batting decision stands.
    const CGround& ground = db_grounds[static_cast<size_t>(getGroundIndex(mi_ground))];
    const CWeatherRegion& region = db_weatherRegions[static_cast<size_t>(getWeatherRegionIndex(ground.mi_weatherRegion))];
    if (region.mi_extra >= region.mi_thresholds[2])
        mi_tossDecision = 2;
}

void CMatch::doToss()
{
    // A winner already set (1 or more) is kept; otherwise a fresh draw picks one.
    if (mi_tossWinner < 1)
        mi_tossWinner = randomDraw(10) > 4 ? mi_team1 : mi_team2;

    // Weights of batting and bowling first by the weather and the pitch.
    static const float kBat[6] = {5.0f, 10.0f, 50.0f, 60.0f, 80.0f, 100.0f};
    static const float kBowl[6] = {95.0f, 45.0f, 25.0f, 20.0f, 10.0f, 0.0f};
    int type = 3;
    if (!db_grounds.empty())
        type = weatherType(db_grounds[static_cast<size_t>(getGroundIndex(mi_ground))], mc_conditions.mf_climate);
    // A weather type outside 1 to 6 is treated as 3.
    if (type < 1 || type > 6)
        type = 3;
    float bat = kBat[type - 1];
    float bowl = kBowl[type - 1];
    const float turn = mc_conditions.mf_turn;
    // Above 7, each point of turn adds 6 to the batting weight. Below 4, each point short of 4
    // adds 45 to bowling.
    if (turn > 7.0f)
        bat = bat + turn * 6.0f;
    else if (turn < 4.0f)
        bowl = bowl + (4.0f - turn) * 45.0f;

    const bool userWinner = (mi_tossWinner == mi_team1 && mb_userSide1) || (mi_tossWinner == mi_team2 && mb_userSide2);
    // A user winner's decision is left as it was already set.
    if (!userWinner) {
        // For example, type 3 with turn 2 gives bat 50 and bowl 25 + 90 = 115. The winner then
        // bats when randomDraw(165) is at most 50.
        const int32_t outcomes = static_cast<int32_t>(bowl + bat);
        mi_tossDecision = randomDraw(outcomes) <= static_cast<int32_t>(bat) ? 1 : 2;
    }

    // An undecided toss (0) leaves the batting and fielding teams and the line-up untouched.
    if (mi_tossDecision > 0) {
        const int32_t other = mi_tossWinner == mi_team1 ? mi_team2 : mi_team1;
        mi_battingTeam = mi_tossDecision == 1 ? mi_tossWinner : other;
        mi_fieldingTeam = mi_tossDecision == 1 ? other : mi_tossWinner;
        mi_curInnings = 0;
        lineUpInnings();
    }
}

// ---------------------------------------------------------------------------
// Innings line-up

void CMatch::lineUpInnings()
{
    mi_curInnings = 0;
    for (int slot = 0; slot < 4; ++slot) {
        CInnings& innings = mc_innings[slot];
        for (int i = 0; i < kXiSlots; ++i) {
            // Every innings starts with its batting order equal to the record order.
            innings.mi_battingOrder[i] = i;
            CBattingRecord& line = innings.mc_batting[i];
            // Every line is marked did-not-bat except the two openers of the first innings.
            if (!(slot == 0 && i < 2))
                line.mi_dismissal = kHowOutDidNotBat;
            // The first milestone and announcement come at 50.
            line.mi_nextAnnounce = 50;
            line.mi_spare1 = 0;
            line.mi_nextMilestone = 50;
        }
    }

    const CMatchSide& first = mi_battingTeam == mi_team1 ? mc_side1 : mc_side2;
    const CMatchSide& second = mi_battingTeam == mi_team1 ? mc_side2 : mc_side1;
    for (int slot = 0; slot < 4; ++slot) {
        CInnings& innings = mc_innings[slot];
        // Innings 0 and 2 go to the side batting first, and innings 1 and 3 to the other side.
        const bool firstBats = slot % 2 == 0;
        const CMatchSide& batting = firstBats ? first : second;
        const CMatchSide& fielding = firstBats ? second : first;
        for (int i = 0; i < kXiSlots; ++i) {
            innings.mc_batting[i].mi_player = checkPlayerNumber(batting.mc_players[i].mi_player);
            innings.mc_bowling[i].mi_player = checkPlayerNumber(fielding.mc_players[i].mi_player);
        }
        innings.mi_battingTeam = firstBats ? mi_battingTeam : mi_fieldingTeam;
        innings.mi_fieldingTeam = firstBats ? mi_fieldingTeam : mi_battingTeam;
    }

    CInnings& opening = mc_innings[0];
    int32_t fallen = 0;
    for (const CBattingRecord& line : opening.mc_batting) {
        if (line.mi_dismissal > 0)
            ++fallen;
    }
    // The partnership index is clamped to 10.
    CPartnership& partnership = opening.mc_partnerships[std::min(fallen, 10)];
    partnership.mi_batsmanA = checkPlayerIndex(opening.mc_batting[0].mi_player);
    partnership.mi_batsmanB = checkPlayerIndex(opening.mc_batting[1].mi_player);
    partnership.mi_state = kPartnershipInProgress;

    // -1 marks an entry with no bowler used.
    for (int32_t& used : opening.mi_bowlersUsed)
        used = -1;

    const CMatchSide& fieldingSide = opening.mi_fieldingTeam == mi_team1 ? mc_side1 : mc_side2;
    int32_t end1 = fieldingSide.mi_openingBowler1;
    int32_t end2 = fieldingSide.mi_openingBowler2;
    // A negative opener becomes 9 or 10 and one above 10 becomes 0. Two equal openers are reset to
    // 9 and 10, so both at 3 gives 9 and 10.
    if (end1 < 0)
        end1 = 9;
    if (end2 < 0)
        end2 = 10;
    if (end1 > 10)
        end1 = 0;
    if (end2 > 10)
        end2 = 0;
    if (end1 == end2) {
        end1 = 9;
        end2 = 10;
    }
    mi_endBowler1 = end1;
    mi_endBowler2 = end2;
    // The first over is bowled from the first end.
    mi_bowler = mi_endBowler1;

    // Called last, after the bowlers at both ends are set.
    rateBowlingPreference();
}
