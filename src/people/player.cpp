/*
 * Implements CPlayer and CHistoryRecord. It resets a player, fills in missing ratings and a random
 * state at load time, and builds names. It answers questions about age, eligibility, the current
 * club and national duty. It also converts players, contracts and history records to and from byte
 * images. Many queries read the date in g_cricket and the shared tables db_countries, db_teams,
 * db_playerExtras and db_injuries. Each record has one field template that serves both ByteWriter
 * and ByteReader, so reading and writing follow the same field order.
 */
#include "people/player.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "world/cricket.h"
#include "data/byte_io.h"
#include "data/tables.h"
#include "people/national_selection.h"
#include "people/playing_xi.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Reads g_cricket without a check, so callers need a game state; getAge tests g_cricket before it
// gets here.
const CDate& gameDate()
{
    return g_cricket->mo_date;
}

// Copies text into a fixed-width field, cut and terminated.
template <size_t N>
void setText(char (&field)[N], const char* text)
{
    // snprintf cuts text longer than N-1 characters and always terminates the field.
    snprintf(field, N, "%s", text);
}

bool isClubId(int32_t sideId)
{
    // Side ids of 1000 and up are clubs; lower ids are taken as country ids by the eligibility and
    // squad queries.
    return sideId >= 1000;
}

// Cancels a club contract the way a release does: no salary, no seasons left,
// and the status back to free agent unless it is a central contract.
void cancelContract(CPlayerContract& contract)
{
    contract.mi_salary = 0;
    contract.mi_years = 0;
    if (contract.mi_status != 5)
        contract.mi_status = 0;
}

template <typename T>
T& tableElement(std::vector<T>& table, int32_t index, const char* tableName)
{
    // The unsigned cast turns a negative index into a huge value, so one compare rejects both
    // ends; a bad index logs and aborts instead of returning.
    if (static_cast<uint32_t>(index) >= table.size()) {
        logMessage("Error: index %d outside %s of %d records", index, tableName, static_cast<int>(table.size()));
        std::abort();
    }
    return table[static_cast<size_t>(index)];
}

} // namespace

// Aborts the program on an index outside db_injuries.
CInjury& getInjury(int32_t index)
{
    return tableElement(db_injuries, index, "db_injuries");
}

// Aborts the program on an index outside db_auctions.
CAuction& getAuction(int32_t index)
{
    return tableElement(db_auctions, index, "db_auctions");
}

// ---------------------------------------------------------------------------
// CHistoryRecord

CHistoryRecord::CHistoryRecord()
{
    // The derived figures start at zero; the counted totals and the team ids are set by
    // clearTotals.
    mi_player = 0;
    mf_battingAverage = 0.0f;
    mf_bowlingAverage = 0.0f;
    mf_bowlingStrikeRate = 0.0f;
    mf_runsPerBall = 0.0f;
    md_economyRate = 0.0;
    mi_extraA = 0;
    mi_extraB = 0;
    clearTotals();
}

void CHistoryRecord::clearTotals()
{
    // A team id of -1 marks an unused entry.
    mi_teams[0] = mi_teams[1] = mi_teams[2] = -1;
    mi_matches = mi_innings = mi_notOuts = mi_runs = mi_highScore = 0;
    mb_highScoreNotOut = 0;
    mi_ballsFaced = mi_hundreds = mi_fifties = mi_catches = mi_stumpings = 0;
    mi_fours = mi_sixes = 0;
    mi_ballsBowled = mi_maidens = mi_runsConceded = mi_wickets = 0;
    mi_bestWickets = mi_bestRuns = mi_bestMatchWickets = mi_bestMatchRuns = 0;
    mi_fourWickets = mi_fiveWickets = mi_tenWicketMatches = 0;
}

void CHistoryRecord::calcBattingAverage()
{
    const int32_t outs = mi_innings - mi_notOuts;
    // Example: 10 innings with 2 not outs and 400 runs gives 8 outs and 50.0. With no dismissals
    // the average is -1.0, not kNoFigure.
    mf_battingAverage = outs < 1 ? -1.0f : static_cast<float>(mi_runs) / static_cast<float>(outs);
}

void CHistoryRecord::calcBowlingAverage()
{
    // Example: 300 runs for 12 wickets gives 25.0.
    if (mi_wickets > 0)
        mf_bowlingAverage = static_cast<float>(mi_runsConceded) / static_cast<float>(mi_wickets);
    else
        mf_bowlingAverage = kNoFigure;
}

void CHistoryRecord::calcEconomyRate()
{
    // Runs per ball times six: 90 runs off 120 balls gives 4.5.
    if (mi_ballsBowled > 0)
        md_economyRate = static_cast<double>(mi_runsConceded) / static_cast<double>(mi_ballsBowled) * 6.0;
    else
        md_economyRate = kNoFigure;
}

int32_t CHistoryRecord::getOvers() const
{
    // Whole overs only: 125 balls gives 20, and the 5 spare balls are dropped.
    return mi_ballsBowled / 6;
}

// ---------------------------------------------------------------------------
// Construction and reset

CPlayer::CPlayer()
{
    // The contracts, the last match date and the statistics blocks are
    // constructed by their own initialisers.
    initStats();
}

// Also used to wipe a record in place, because the constructor delegates here.
void CPlayer::initStats()
{
    // Everything but the contracts and the last match date.
    mi_id = 0;
    mi_currentMatch = -1;
    setText(ms_firstName, "-");
    setText(ms_initials, "-");
    setText(ms_surname, "-");
    setText(ms_altSurname, "-");
    mi_auxA = mi_islTeam = mi_islSeasons = mi_islWage = mi_auxB = mi_auxC = 0;
    mi_bblTeam = mi_bblSeasons = mi_bblWage = mi_auxD = mi_filler = 0;
    mi_roleOverride = -1;
    mi_birthDay = mi_birthMonth = mi_birthYear = 0;
    mi_nationality = mi_secondNationality = mi_nhTeam = mi_shTeam = 0;
    mi_baseBatting = mi_baseAggression = mi_baseBowling = mi_baseFielding = 0;
    mi_leadership = mi_auxE = mi_auxF = mi_injuryProneness = 0;
    mi_battingHand = mi_fcPosition = mi_loPosition = mi_auxG = 0;
    mi_frontFoot = mi_backFoot = mi_offside = mi_onside = mi_vsPace = mi_vsSpin = 0;
    mi_aggression = mi_battingPotential = mi_bowlingArm = mi_bowlingType = mi_auxH = 0;
    mi_bowlSkill = mi_consistency = mi_variation = mi_movement = mi_bowlingPotential = 0;
    mi_fieldingPreference = mi_keeper = mi_keepingCatching = mi_keepingMovement = 0;
    mi_throwing = mi_speed = mi_catchingNear = mi_catchingFar = mi_catchRating = 0;
    mf_battingForm = mf_bowlingForm = mf_auxI = 0.0f;
    mi_auxJ = mi_auxK = mi_auxL = 0;
    // Morale and fitness start at 100, while setLoadDefaults later draws a lower morale.
    mf_morale = 100.0f;
    mf_fitness = 100.0f;
    mb_injured = 0;
    mi_injuryId = mi_injuryDays = 0;
    mb_centralContract = mb_restedByCountry = 0;
    mb_retiredTest = mb_retiredOdi = mb_retiredT20i = 0;
    mb_noFirstClass = mb_noOneDay = mb_noT20 = 0;
    mb_retired = mb_excluded = mb_homeQualifiedAbroad = 0;
    mb_auxM = 0;
    mi_xiSlot = mi_daysInjuredThisSeason = 0;
    mb_away = 0;
    mi_awayKind = 0;
    mb_generated = 0;
    mi_missedMatches[0] = mi_missedMatches[1] = mi_missedMatches[2] = 0;

    // clearTotals leaves each block's averages, rates and player id as they were.
    for (CHistoryRecord& block : mc_stats)
        block.clearTotals();
}

void CPlayer::moveBattingPotentialOfBowler()
{
    // Moves the value only once: afterwards the batting potential is -2, so a repeat call fails
    // the > 0 test.
    if (getRoleClass() == 4 && mi_battingPotential > 0 && mi_bowlingPotential < 1) {
        mi_bowlingPotential = mi_battingPotential;
        mi_battingPotential = -2;
    }
}

void CPlayer::setLoadDefaults()
{
    // A one-character alternative, such as the "-" placeholder, never replaces the surname.
    if (g_cricket && g_cricket->mb_useAltSurnames && strnlen(ms_altSurname, sizeof ms_altSurname) > 1) {
        char alt[sizeof ms_altSurname];
        // The precision bounds the read to the field, so an unterminated field read from an image
        // cannot overrun it.
        snprintf(alt, sizeof alt, "%.*s", static_cast<int>(sizeof ms_altSurname - 1), ms_altSurname);
        setText(ms_surname, alt);
    }

    mf_fitness = 100.0f;
    mb_away = 0;
    mb_generated = 0;
    mb_injured = 0;
    mi_injuryId = 0;
    mi_injuryDays = 0;

    // Morale is 20 plus a draw of randomDraw(60) on every load, whatever was saved.
    mf_morale = static_cast<float>(randomDraw(60) + 20);

    int32_t chance;
    // Less prone players get a wider draw: proneness 5 draws from 50 values and proneness 70 from
    // 20, and only a draw of 4 gives an injury.
    if (mi_injuryProneness < 11)
        chance = 50;
    else if (mi_injuryProneness <= 20)
        chance = 35;
    else if (mi_injuryProneness <= 40)
        chance = 27;
    else if (mi_injuryProneness <= 60)
        chance = 23;
    else
        chance = 20;
    // The emptiness test comes before the index draw, so an empty injury table gives no injury.
    if (randomDraw(chance) == 4 && !db_injuries.empty()) {
        const CInjury& injury = db_injuries[randomDraw(static_cast<int>(db_injuries.size()))];
        mb_injured = 1;
        // The drawn entry's own id, so that a lookup by id finds the injury
        // that was drawn.
        mi_injuryId = injury.mi_id;
        mi_injuryDays = injury.mi_days;
        // Injuries over 20 days are shortened by a further draw of up to randomDraw(10).
        if (injury.mi_days > 20)
            mi_injuryDays -= randomDraw(10);
    }

    mb_retired = 0;
    mb_excluded = 0;
    mb_auxM = 0;

    // Ratings below 3 count as unset and are derived from the base rating: base 40 with a draw of
    // 0 gives 42.
    for (int32_t* skill : {&mi_bowlSkill, &mi_consistency, &mi_variation, &mi_movement})
        if (*skill < 3)
            *skill = mi_baseBowling - randomDraw(5) + 2;
    // The array is kept so the floor pass below can reach the same six ratings.
    int32_t* batting[6] = {&mi_frontFoot, &mi_backFoot, &mi_offside, &mi_onside, &mi_vsPace, &mi_vsSpin};
    for (int32_t* skill : batting)
        if (*skill < 3)
            *skill = mi_baseBatting - randomDraw(5) + 2;
    if (mi_aggression < 3)
        mi_aggression = mi_baseAggression - randomDraw(5) + 2;

    if (mi_bowlingType < 0 || mi_bowlingType > 6)
        mi_bowlingType = 0;

    // A second floor for ratings that are still below 6 after the derivation, such as those from a
    // very low base.
    if (mi_bowlSkill < 6)
        mi_bowlSkill = randomDraw(10) + 5;
    if (mi_aggression < 35)
        mi_aggression = randomDraw(10) + 35;
    for (int32_t* skill : batting)
        if (*skill < 6)
            *skill = randomDraw(10) + 5;

    // A bowler of type 0 whose bowling is high, or well above his front-foot batting, is moved to
    // type 4.
    if (mi_bowlingType == 0 && (mi_bowlSkill > 25 || mi_bowlSkill - mi_frontFoot > 15))
        mi_bowlingType = 4;

    mf_battingForm = 0.0f;
    mf_bowlingForm = 0.0f;

    // Example: bowling 20 with front foot 80 gives 4; 50 with 60 gives 6; 90 with 20 gives 11; 60
    // with 25 gives 9; equal ratings give 8.
    if (mi_fcPosition < 1 || mi_fcPosition > 11) {
        const int32_t b = mi_bowlSkill;
        const int32_t f = mi_frontFoot;
        if (b + 55 < f)
            mi_fcPosition = 4;
        else if (b + 20 < f)
            mi_fcPosition = 5;
        else if (b < f)
            mi_fcPosition = 6;
        else if (f + 60 < b)
            mi_fcPosition = 11;
        else if (f + 30 < b)
            mi_fcPosition = 9;
        else
            mi_fcPosition = 8;
    }
    // The limited-overs position copies the first-class one when it is out of range.
    if (mi_loPosition < 1 || mi_loPosition > 11)
        mi_loPosition = mi_fcPosition;

    // Wages are always zeroed; a franchise player with no seasons gets 2, 3 or 1 from the table.
    static const int32_t franchiseSeasons[3] = {2, 3, 1};
    mi_islWage = 0;
    if (mi_islTeam > 0 && mi_islSeasons == 0)
        mi_islSeasons = franchiseSeasons[randomDraw(3)];
    mi_bblWage = 0;
    if (mi_bblTeam > 0 && mi_bblSeasons == 0)
        mi_bblSeasons = franchiseSeasons[randomDraw(3)];

    // Low base ratings are replaced by the ratings the steps above may have just filled.
    if (mi_baseBatting < 3)
        mi_baseBatting = mi_frontFoot;
    if (mi_auxK < 3)
        mi_auxK = mi_bowlSkill;

    moveBattingPotentialOfBowler();

    // A contract without a club is cancelled through cancelContract, so a central contract keeps
    // its status.
    if (mi_nhTeam < 1)
        cancelContract(mc_nhContract);
    if (mi_shTeam < 1)
        cancelContract(mc_shContract);

    // Keepers draw from randomDraw(30)+50 and others from randomDraw(25)+60; the catching rating
    // already held wins when it is higher.
    if (mi_keeper == 1)
        mi_catchRating = std::max(randomDraw(30) + 50, mi_keepingCatching);
    else
        mi_catchRating = std::max(randomDraw(25) + 60, mi_catchingNear);

    // When the first call has moved the value, this call finds -2 and does nothing.
    moveBattingPotentialOfBowler();

    // Also catches the -2 left by the move above, so a bowler whose value was moved gets a new
    // batting potential. Example: a front foot of 40 at age 33 gives 40.
    if (mi_battingPotential < 1) {
        const int32_t age = getAge();
        if (age <= 25)
            mi_battingPotential = mi_frontFoot + randomDraw(15);
        else if (age > 30)
            mi_battingPotential = mi_frontFoot;
        else
            mi_battingPotential = mi_frontFoot + randomDraw(4);
    }
}

// ---------------------------------------------------------------------------
// Names

bool isFirstNameFirstCountry(int32_t nationality)
{
    return nationality == 5 || nationality == 10 || nationality == 37;
}

bool CPlayer::isNamedFirstNameFirst() const
{
    return isFirstNameFirstCountry(mi_nationality);
}

// All name builders return static buffers that the next call of the same method overwrites.
const char* CPlayer::getFullName() const
{
    static char buffer[64];
    // First-name-first players show their first name; the others show initials before the surname.
    snprintf(buffer, sizeof buffer, "%s %s", isNamedFirstNameFirst() ? ms_firstName : ms_initials, ms_surname);
    return buffer;
}

const char* CPlayer::getShortFullName() const
{
    static char buffer[64];
    snprintf(buffer, sizeof buffer, "%s %s", ms_firstName, ms_surname);
    return buffer;
}

const char* CPlayer::getDisplayName() const
{
    static char buffer[64];
    if (isNamedFirstNameFirst())
        snprintf(buffer, sizeof buffer, "%s %s", ms_firstName, ms_surname);
    else
        snprintf(buffer, sizeof buffer, "%s", ms_surname);
    return buffer;
}

const char* CPlayer::getLongName() const
{
    static char buffer[96];
    // Players outside the first-name-first countries come surname first; a first-name-first player
    // with no first name falls back to surname and initials.
    if (!isNamedFirstNameFirst())
        snprintf(buffer, sizeof buffer, "%s %s %s", ms_surname, ms_initials, ms_firstName);
    else if (ms_firstName[0] == 0)
        snprintf(buffer, sizeof buffer, "%s %s", ms_surname, ms_initials);
    else
        snprintf(buffer, sizeof buffer, "%s %s", ms_firstName, ms_surname);
    return buffer;
}

// ---------------------------------------------------------------------------
// Queries

int32_t CPlayer::getAge() const
{
    // Ages stand still on 1 April 2012, and count to that date when there is
    // no game state (a tool, or a screen before any career).
    if (!g_cricket || g_cricket->mb_noRetirements) {
        // Example: a player born on 10 June 1990 gets 2012 - 1990 = 22, then 21 because June comes
        // after April.
        int32_t age = 2012 - mi_birthYear;
        if (mi_birthMonth > 4 || (mi_birthMonth == 4 && mi_birthDay > 1))
            --age;
        return age;
    }
    const CDate& today = gameDate();
    int32_t age = today.mi_year - mi_birthYear;
    // One is taken off until today reaches the birthday in the game's calendar.
    if (today.mi_month < mi_birthMonth || (today.mi_month == mi_birthMonth && today.mi_day < mi_birthDay))
        --age;
    return age;
}

bool CPlayer::isUnder19Eligible() const
{
    const int32_t age = getAge();
    // Reads gameDate directly, so a 19-year-old needs a game state.
    if (age < 19)
        return true;
    if (age > 19)
        return false;
    const bool seasonFromApril = gameDate().mi_season % 2 == 0;
    const bool bornInSummerHalf = mi_birthMonth >= 4 && mi_birthMonth <= 9;
    // In even seasons a 19-year-old qualifies only when born outside April to September; in odd
    // seasons only when born inside it.
    return seasonFromApril ? !bornInSummerHalf : bornInSummerHalf;
}

bool CPlayer::isHomeQualifiedAbroad(int32_t countryId) const
{
    // Either own nationality rules the flag out, however it is set.
    if (countryId == mi_nationality || countryId == mi_secondNationality)
        return false;
    return mb_homeQualifiedAbroad != 0;
}

bool CPlayer::isEligibleFor(int32_t sideId) const
{
    int32_t countryId = sideId;
    if (isClubId(sideId)) {
        if (!teamExists(sideId))
            return false;
        // A club is judged by the country of its record.
        countryId = db_teams[getTeamIndex(sideId)].mi_country;
    }
    if (countryId == mi_nationality || countryId == mi_secondNationality)
        return true;
    // An unknown side shares no eligibility rule with anyone.
    if (!countryExists(countryId))
        return false;
    const CCountry& country = db_countries[getCountryIndex(countryId)];
    if (country.mb_regionEligibility) {
        // Under region eligibility, an own nationality of 0 or an unknown country is skipped; any
        // other in the same region group qualifies the player.
        for (int32_t own : {mi_nationality, mi_secondNationality}) {
            if (own > 0 && countryExists(own) && db_countries[getCountryIndex(own)].mi_regionGroup == country.mi_regionGroup)
                return true;
        }
        return false;
    }
    if (country.mb_acceptsHomeQualified)
        return isHomeQualifiedAbroad(countryId);
    return false;
}

int32_t CPlayer::getCurrentClub() const
{
    const CDate& today = gameDate();
    // April to September is the northern half; the franchise league of that half wins only inside
    // its season-day window.
    const bool northernHalf = today.mi_month >= 4 && today.mi_month <= 9;
    int32_t franchise;
    int32_t order[3];
    bool inWindow;
    if (northernHalf) {
        franchise = mi_islTeam;
        inWindow = today.mi_seasonDay >= 7 && today.mi_seasonDay <= 45;
        order[0] = mi_nhTeam;
        order[1] = mi_shTeam;
        order[2] = mi_bblTeam;
    } else {
        franchise = mi_bblTeam;
        inWindow = today.mi_seasonDay >= 70 && today.mi_seasonDay <= 93;
        order[0] = mi_shTeam;
        order[1] = mi_nhTeam;
        order[2] = mi_islTeam;
    }
    // Example: in July on season day 20 with an ISL club, the ISL club is returned; on day 50 the
    // northern club comes first if he has one.
    if (inWindow && franchise > 0)
        return franchise;
    for (int32_t club : order)
        if (club > 0)
            return club;
    // A player whose only club is the franchise club of this half still
    // belongs to it outside the league's weeks.
    if (franchise > 0)
        return franchise;
    return -1;
}

int32_t CPlayer::getClubSquadStatus(int32_t sideId) const
{
    // Codes: 0 for a country side, 3 also for an unknown club; otherwise 1 or 2 for the eleven and
    // 3 or 4 outside it, split by rank.
    if (!isClubId(sideId))
        return 0;
    // An unknown club has no eleven and no squad that could hold him.
    if (!teamExists(sideId))
        return 3;
    CTeam& team = db_teams[getTeamIndex(sideId)];
    int32_t xi[15];
    // Picks the club's eleven for format 0 at its home ground on each call.
    selectPlayingXi(xi, sideId, 0, team.mi_homeGround, -10);
    bool inXi = false;
    for (int i = 0; i < 11; ++i)
        if (xi[i] == mi_id)
            inXi = true;
    const int32_t rank = team.getPlayerRank(mi_id);
    if (inXi)
        return rank < 4 ? 1 : 2;
    return rank < 16 ? 3 : 4;
}

int32_t CPlayer::isWithNationalSquad(int32_t countryIndex) const
{
    // 0 means the player is not away on international duty (away kind 1).
    if (!(mb_away == 1 && mi_awayKind == 1))
        return 0;
    // 1 means away but not in this side's current squad, or the index is bad; validateSquad treats
    // 1 as a failure.
    if (countryIndex < 0 || static_cast<size_t>(countryIndex) >= db_countries.size())
        return 1;
    const CCountry& country = db_countries[countryIndex];
    // The list comes from the squad type, so an unlisted type checks the one-day list.
    const auto& squad = country.mi_squads[squadListOfType(country.mi_squadType)];
    if (std::find(squad.begin(), squad.end(), mi_id) != squad.end())
        return 2;
    return 1;
}

bool CPlayer::hasExtra(int32_t type) const
{
    // Scans the whole extras table on each call.
    for (const CPlayerExtra& extra : db_playerExtras)
        if (extra.mi_player == mi_id && extra.mi_type == type)
            return true;
    return false;
}

CPlayerExtra CPlayer::getRetirementAgeFloor() const
{
    for (const CPlayerExtra& extra : db_playerExtras)
        if (extra.mi_player == mi_id && extra.mi_type == 60)
            return extra;
    // When no type-60 entry exists, a record with value and kind -999 is returned instead.
    CPlayerExtra none;
    none.mi_player = mi_id;
    none.mi_type = 60;
    none.mi_value = -999;
    none.mi_kind = -999;
    return none;
}

CPlayerExtra CPlayer::findFormerCaptaincy(int32_t sideId, int32_t kind) const
{
    // Type 41 entries must match the player, the side and the kind together.
    for (const CPlayerExtra& extra : db_playerExtras)
        if (extra.mi_player == mi_id && extra.mi_type == 41 && extra.mi_value == sideId && extra.mi_kind == kind)
            return extra;
    CPlayerExtra none;
    none.mi_player = mi_id;
    none.mi_type = 41;
    none.mi_value = -999;
    none.mi_kind = -999;
    return none;
}

// ---------------------------------------------------------------------------
// Byte images

namespace {

// Padding, dates, names and the one double have no field() of their own:
// each keeps its explicit write and read.

template <class Io, class C> void contractFields(Io& io, C& contract)
{
    // One template serves reading and writing, so this order is the image's byte order for both.
    dateField(io, contract.mc_dateJoined);
    io.field(contract.mi_status);
    io.field(contract.mi_salary);
    io.field(contract.mi_years);
}

template <class Io, class R> void historyRecordFields(Io& io, R& r)
{
    io.field(r.mi_teams);
    io.field(r.mi_player);
    io.field(r.mi_matches);
    io.field(r.mi_innings);
    io.field(r.mi_notOuts);
    io.field(r.mi_runs);
    io.field(r.mi_highScore);
    io.field(r.mb_highScoreNotOut);
    // Three zero bytes follow the one-byte flag to keep the next field at a four-byte offset.
    io.pad(3);
    io.field(r.mi_ballsFaced);
    io.field(r.mi_hundreds);
    io.field(r.mi_fifties);
    io.field(r.mi_catches);
    io.field(r.mi_stumpings);
    io.field(r.mi_fours);
    io.field(r.mi_sixes);
    io.field(r.mi_ballsBowled);
    io.field(r.mi_maidens);
    io.field(r.mi_runsConceded);
    io.field(r.mi_wickets);
    io.field(r.mi_bestWickets);
    io.field(r.mi_bestRuns);
    io.field(r.mi_bestMatchWickets);
    io.field(r.mi_bestMatchRuns);
    io.field(r.mi_fourWickets);
    io.field(r.mi_fiveWickets);
    io.field(r.mi_tenWicketMatches);
    io.field(r.mf_battingAverage);
    io.field(r.mf_bowlingAverage);
    io.field(r.mf_bowlingStrikeRate);
    io.field(r.mf_runsPerBall);
    // The only double in the record is written with its own explicit call, as the note above says.
    io.field(r.md_economyRate);
    io.field(r.mi_extraA);
    io.field(r.mi_extraB);
}

} // namespace

void writeContract(ByteWriter& out, const CPlayerContract& contract)
{
    contractFields(out, contract);
}

void readContract(ByteReader& in, CPlayerContract& contract)
{
    contractFields(in, contract);
}

void writeHistoryRecord(ByteWriter& out, const CHistoryRecord& r)
{
    historyRecordFields(out, r);
}

void readHistoryRecord(ByteReader& in, CHistoryRecord& r)
{
    historyRecordFields(in, r);
}

// The player image keeps the members at the offsets of the record's natural
// layout (padding written as zeros) followed by a reserved tail, 2,288 bytes
// in all.
namespace {
constexpr size_t kPlayerStatsOffset = 512;
// The fields written before the stats blocks must add up to exactly 512 bytes, since the tail is
// worked out from this constant and not from what was written. Any field added before the blocks
// must shrink this offset's tail to match.
constexpr size_t kPlayerReservedTail = kPlayerImageSize - kPlayerStatsOffset - 12 * kHistoryRecordImageSize - 12;

// Reordering or adding a line here changes the saved image for both reading and writing.
template <class Io, class P> void playerFields(Io& io, P& p)
{
    io.field(p.mi_id);
    io.field(p.mi_currentMatch);
    io.text(p.ms_firstName);
    io.text(p.ms_initials);
    io.text(p.ms_surname);
    io.text(p.ms_altSurname);
    io.pad(2);
    io.field(p.mi_auxA);
    io.field(p.mi_islTeam);
    io.field(p.mi_islSeasons);
    io.field(p.mi_islWage);
    io.field(p.mi_auxB);
    io.field(p.mi_auxC);
    io.field(p.mi_bblTeam);
    io.field(p.mi_bblSeasons);
    io.field(p.mi_bblWage);
    io.field(p.mi_auxD);
    io.field(p.mi_filler);
    io.field(p.mi_roleOverride);
    io.field(p.mi_birthDay);
    io.field(p.mi_birthMonth);
    io.field(p.mi_birthYear);
    io.field(p.mi_nationality);
    io.field(p.mi_secondNationality);
    io.field(p.mi_nhTeam);
    io.field(p.mi_shTeam);
    contractFields(io, p.mc_nhContract);
    contractFields(io, p.mc_shContract);
    io.field(p.mi_baseBatting);
    io.field(p.mi_baseAggression);
    io.field(p.mi_baseBowling);
    io.field(p.mi_baseFielding);
    io.field(p.mi_leadership);
    io.field(p.mi_auxE);
    io.field(p.mi_auxF);
    io.field(p.mi_injuryProneness);
    io.field(p.mi_battingHand);
    io.field(p.mi_fcPosition);
    io.field(p.mi_loPosition);
    io.field(p.mi_auxG);
    io.field(p.mi_frontFoot);
    io.field(p.mi_backFoot);
    io.field(p.mi_offside);
    io.field(p.mi_onside);
    io.field(p.mi_vsPace);
    io.field(p.mi_vsSpin);
    io.field(p.mi_aggression);
    io.field(p.mi_battingPotential);
    io.field(p.mi_bowlingArm);
    io.field(p.mi_bowlingType);
    io.field(p.mi_auxH);
    io.field(p.mi_bowlSkill);
    io.field(p.mi_consistency);
    io.field(p.mi_variation);
    io.field(p.mi_movement);
    io.field(p.mi_bowlingPotential);
    io.field(p.mi_fieldingPreference);
    io.field(p.mi_keeper);
    io.field(p.mi_keepingCatching);
    io.field(p.mi_keepingMovement);
    io.field(p.mi_throwing);
    io.field(p.mi_speed);
    io.field(p.mi_catchingNear);
    io.field(p.mi_catchingFar);
    io.field(p.mi_catchRating);
    io.field(p.mf_battingForm);
    io.field(p.mf_bowlingForm);
    io.field(p.mf_auxI);
    io.field(p.mi_auxJ);
    io.field(p.mi_auxK);
    io.field(p.mi_auxL);
    io.field(p.mf_morale);
    io.field(p.mf_fitness);
    io.field(p.mb_injured);
    io.pad(3);
    io.field(p.mi_injuryId);
    io.field(p.mi_injuryDays);
    io.field(p.mb_centralContract);
    io.field(p.mb_restedByCountry);
    io.field(p.mb_retiredTest);
    io.field(p.mb_retiredOdi);
    io.field(p.mb_retiredT20i);
    io.field(p.mb_noFirstClass);
    io.field(p.mb_noOneDay);
    io.field(p.mb_noT20);
    io.field(p.mb_retired);
    io.field(p.mb_excluded);
    io.field(p.mb_homeQualifiedAbroad);
    io.pad(1);
    // The last match date goes through dateField because a date has no field() of its own.
    dateField(io, p.mc_lastMatchDate);
    io.field(p.mb_auxM);
    io.pad(3);
    io.field(p.mi_xiSlot);
    io.field(p.mi_daysInjuredThisSeason);
    io.field(p.mb_away);
    io.pad(3);
    io.field(p.mi_awayKind);
    io.field(p.mb_generated);
    io.pad(3);
    for (auto& block : p.mc_stats)
        historyRecordFields(io, block);
    // The missed-match counts are the 12 bytes after the stats blocks that the tail size allows
    // for.
    io.field(p.mi_missedMatches);
    // The tail is written as zeros and skipped on reading, so the image stays 2,288 bytes.
    io.pad(kPlayerReservedTail);
}

} // namespace

void writePlayer(ByteWriter& out, const CPlayer& p)
{
    playerFields(out, p);
}

void readPlayer(ByteReader& in, CPlayer& p)
{
    playerFields(in, p);
}

bool hasKnownBirthDate(const CPlayer& p)
{
    // Each part is checked on its own range, so day 31 passes with any month.
    return p.mi_birthDay >= 1 && p.mi_birthDay <= 31 && p.mi_birthMonth >= 1 && p.mi_birthMonth <= 12 &&
           p.mi_birthYear >= kFirstBirthYear && p.mi_birthYear <= kLastBirthYear;
}
