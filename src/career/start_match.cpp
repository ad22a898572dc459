// A fixture of the day becomes a match in play.
#include <algorithm>
#include <vector>

#include "world/cricket.h"
#include "career/day_simulation.h"
#include "career/day_steps.h"
#include "data/helpers.h"
#include "world/news.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "data/tables.h"
#include "match/match.h"
#include "people/country.h"
#include "people/generation.h"
#include "people/player.h"
#include "people/playing_xi.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"

namespace {

constexpr int32_t kDefaultGround = 183;

bool validPlayer(int32_t p)
{
    return p >= 0 && p < static_cast<int32_t>(db_players.size());
}

bool contains(const int32_t* list, int32_t p)
{
    return std::find(list, list + kXiSlots, p) != list + kXiSlots;
}

// The selected XI and last XI rows of a side for the format group; nullptr
// for a side that has no record.
struct SideRows {
    int32_t* selected = nullptr;
    int32_t* last = nullptr;
    bool club = false;
    const int32_t* own = nullptr;   // the XI the side's coach picked for the group
};

SideRows rowsOf(int32_t side, int32_t group)
{
    SideRows rows;
    if (side >= 1000) {
        const int32_t i = getTeamIndex(side);
        if (i >= 0 && static_cast<size_t>(i) < db_teams.size() && db_teams[static_cast<size_t>(i)].mi_id == side) {
            CTeam& t = db_teams[static_cast<size_t>(i)];
            rows = {t.mi_sheetXi[group], t.mi_fieldedXi[group], true, t.mi_xi[group]};
        }
    } else {
        const int32_t i = getCountryIndex(side);
        if (i >= 0 && static_cast<size_t>(i) < db_countries.size() &&
            db_countries[static_cast<size_t>(i)].mi_id == side) {
            CCountry& c = db_countries[static_cast<size_t>(i)];
            rows = {c.mi_matchXi[group], c.mi_matchSheet[group], false, c.mi_xi[group]};
        }
    }
    return rows;
}

bool clubFieldsName(const CPlayer& p, int32_t club)
{
    return p.mi_nhTeam == club || p.mi_shTeam == club || p.mi_islTeam == club || p.mi_bblTeam == club;
}

// For a side the user's coach runs, the selected XI row holds, between
// matches, the advice he was given: the XI of his assistant's Auto Select or
// the XI the game picked for him (at the naming of a squad, at the start of
// a career, or on a sheet it had to fill itself). It is saved with the side,
// so a player the coach put in himself is one of his sheet who is not in
// that advice, before and after a load alike.
//
// The user took his assistant's advice: the selected XI the assistant left
// is full and is the XI the user picked. The selector's choice then stands
// as given, since picking again draws the pitch and the balance afresh and
// could name the same players "against the selector".
bool adviceTaken(const SideRows& rows, int32_t side)
{
    if (!rows.selected || !rows.own || !isTeamControlledByCoach(side, 0))
        return false;
    for (int k = 0; k < kXiSlots; ++k)
        if (!validPlayer(rows.selected[k]) || !contains(rows.own, rows.selected[k]))
            return false;
    return true;
}

struct FormSets {
    std::vector<int32_t> in, dropped, against, passedOver;
};

FormSets formSets(const CMatchSide& sheet, const SideRows& rows, int32_t side)
{
    FormSets s;
    int32_t onSheet[kXiSlots];
    for (int k = 0; k < kXiSlots; ++k)
        onSheet[k] = sheet.mc_players[k].mi_player;
    for (int k = 0; k < kXiSlots; ++k) {
        const int32_t p = onSheet[k];
        if (validPlayer(p) && !contains(rows.last, p))
            s.in.push_back(p);
        if (validPlayer(p) && !contains(rows.selected, p))
            s.against.push_back(p);
        const int32_t l = rows.last[k];
        if (validPlayer(l) && !contains(onSheet, l) &&
            (!rows.club || clubFieldsName(db_players[static_cast<size_t>(l)], side)))
            s.dropped.push_back(l);
        const int32_t sel = rows.selected[k];
        if (validPlayer(sel) && !contains(onSheet, sel))
            s.passedOver.push_back(sel);
    }
    return s;
}

void scaleForm(const std::vector<int32_t>& players, float factor)
{
    for (int32_t p : players) {
        float& form = db_players[static_cast<size_t>(p)].mf_battingForm;
        form = static_cast<float>(static_cast<int32_t>(form * factor));
    }
}

bool isFullXi(const int32_t* row)
{
    for (int k = 0; k < kXiSlots; ++k)
        if (!validPlayer(row[k]))
            return false;
    return true;
}

// The advice a side's coach had before this match: the selected row as the
// match start found it, and whether his own XI was whole (when it was not,
// the sheet is the selector's and nobody on it is the coach's own choice).
struct Advice {
    int32_t row[kXiSlots];
    bool ownXiWhole = false;
};

// Of the players picked against the selector, those the coach put in
// himself: not in the advice he was given.
std::vector<int32_t> ownChoices(const std::vector<int32_t>& against, const Advice& advice)
{
    std::vector<int32_t> own;
    if (!advice.ownXiWhole)
        return own;
    for (int32_t p : against)
        if (!contains(advice.row, p))
            own.push_back(p);
    return own;
}

// The row of the coach's XI the team sheet is taken from.
const int32_t* sheetXiRow(int32_t side)
{
    constexpr int kSheetRow = 2;
    if (side >= 1000)
        return teamExists(side) ? db_teams[static_cast<size_t>(getTeamIndex(side))].mi_xi[kSheetRow] : nullptr;
    return countryExists(side) ? db_countries[static_cast<size_t>(getCountryIndex(side))].mi_xi[kSheetRow] : nullptr;
}

void postSelectionNews(int32_t kind, const std::vector<int32_t>& players, int32_t side, int32_t other, int32_t matchId)
{
    for (int32_t p : players) {
        if (!validPlayer(p) || p == 0 || !isPlayerWithUserTeam(p))
            continue;
        const CPlayer& pl = db_players[static_cast<size_t>(p)];
        if (kind == 9000 && ((pl.mb_away && pl.mi_awayKind == 1) || pl.mb_injured || pl.mb_centralContract))
            continue;
        CNewsItem item;
        item.setKindAndDate(kind);
        item.mi_player1 = p;
        item.mi_side1 = side;
        item.mi_side2 = other;
        item.addEntry(6, matchId);
        postNews(item);
    }
}

} // namespace

void startMatchFromFixture(CCricket& game, int32_t fixtureNumber)
{
    if (db_fixtures.empty())
        return;
    CMatch* match = new CMatch;
    const int32_t fi = getFixtureIndex(fixtureNumber);
    const size_t fixtureIndex = fi >= 0 && static_cast<size_t>(fi) < db_fixtures.size() ? static_cast<size_t>(fi) : 0;
    CFixture& f = db_fixtures[fixtureIndex];
    const int32_t home = f.mi_homeTeam;
    const int32_t away = f.mi_awayTeam;
    const int32_t compo = f.mi_compo;

    int32_t ground = f.mi_ground;
    if (ground <= 0) {
        ground = kDefaultGround;
        if (home >= 1000) {
            const int32_t ti = getTeamIndex(home);
            if (ti >= 0 && static_cast<size_t>(ti) < db_teams.size())
                ground = db_teams[static_cast<size_t>(ti)].mi_homeGround;
        }
    }
    const int32_t matchId = takeNextMatchId();
    match->mi_fixture = static_cast<int32_t>(fixtureIndex);
    match->setUpFromFixture(matchId, compo, ground, home, away, f.mo_date.mi_day, f.mo_date.mi_month,
                            f.mo_date.mi_year, game.mo_date.mi_season);
    match->mi_competition = compo;
    f.mi_matchId = matchId;
    match->mi_round = f.mi_round;
    match->mb_resultRequired = 0;

    const int32_t group = formatGroupOfMatchType(match->mi_type);
    int32_t overseas = -1;
    if (compo < 500) {
        if (competitionExists(compo))
            overseas = getCompetition(getCompetitionIndex(compo)).mi_overseasLimit;
    } else if (compo >= 502 && compo <= 504) {
        overseas = 11;
    }
    const int32_t sides[2] = {home, away};
    SideRows rows[2] = {rowsOf(home, group), rowsOf(away, group)};
    int32_t fallbackRows[2][2][kXiSlots];
    Advice advice[2];
    for (int s = 0; s < 2; ++s) {
        if (!rows[s].selected) {
            std::fill(&fallbackRows[s][0][0], &fallbackRows[s][0][0] + 2 * kXiSlots, -1);
            rows[s].selected = fallbackRows[s][0];
            rows[s].last = fallbackRows[s][1];
        }
        std::copy(rows[s].selected, rows[s].selected + kXiSlots, advice[s].row);
        const int32_t* own = sheetXiRow(sides[s]);
        advice[s].ownXiWhole = own && isFullXi(own);
        if (adviceTaken(rows[s], sides[s])) {
            logMessage("Side %d takes the field its assistant advised", sides[s]);
            continue;
        }
        int32_t out[15];
        selectPlayingXi(out, sides[s], group, ground, overseas);
        std::copy(out, out + kXiSlots, rows[s].selected);
    }
    for (int s = 0; s < 2; ++s) {
        if (sides[s] < 1000)
            continue;
        int32_t filled = 0;
        for (int k = 0; k < kXiSlots; ++k)
            filled += rows[s].selected[k] != -1;
        if (filled < kXiSlots)
            generatePlayers(kXiSlots - filled, sides[s], 0);
    }

    // Team sheets by the kind of competition.
    int32_t homeKind = -1, awayKind = -1, formatArg = group, matchClass = match->mi_sidesKind;
    bool sheets = true;
    if (compo < 490) {
        bool knockout = false;
        if (competitionExists(compo))
            knockout = getCompetition(getCompetitionIndex(compo)).mb_resultRequired == 1;
        const int32_t r = f.mi_round;
        match->mb_resultRequired = knockout || r == -78 || r == -81 || r == -84 || r == -87 || r == -90;
        homeKind = awayKind = 0;
        matchClass = 0;
    } else if (compo < 500) {
        homeKind = awayKind = 0;
        matchClass = 0;
    } else if (compo >= 502 && compo <= 504) {
        homeKind = 0;
        awayKind = 1;
        formatArg = 0;
        matchClass = 2;
    } else if ((compo >= 505 && compo <= 507) || (compo >= 520 && compo <= 549)) {
        if (competitionExists(compo))
            match->mb_resultRequired = getCompetition(getCompetitionIndex(compo)).mb_resultRequired;
        homeKind = awayKind = 1;
        formatArg = 1;
        matchClass = 1;
    } else if (compo == 508 || compo == 509) {
        match->mb_resultRequired = 1;
        homeKind = awayKind = 1;
        formatArg = 2;
        matchClass = 1;
    } else if (compo >= 600) {
        homeKind = awayKind = 1;
        formatArg = 0;
        matchClass = 1;
    } else {
        sheets = false;
    }
    match->mi_sidesKind = matchClass;
    if (sheets) {
        const int32_t kinds[2] = {homeKind, awayKind};
        for (int s = 0; s < 2; ++s) {
            if (isTeamControlledByCoach(sides[s], 0))
                match->pickPlayingEleven(sides[s], static_cast<uint8_t>(kinds[s]));
            else
                match->selectEleven(sides[s], formatArg, static_cast<uint8_t>(kinds[s]));
        }
    }

    FormSets sets[2];
    const bool bothCountries = home < 100 && away < 100 && home > 0 && away > 0;
    const bool bothClubs = home >= 1000 && home <= 9999 && away >= 1000 && away <= 9999;
    if (bothCountries || bothClubs) {
        sets[0] = formSets(match->mc_side1, rows[0], home);
        sets[1] = formSets(match->mc_side2, rows[1], away);
        scaleForm(sets[0].in, 1.05f);
        scaleForm(sets[0].dropped, 0.98f);
        scaleForm(sets[0].against, 1.15f);
        scaleForm(sets[0].passedOver, 0.9f);
        scaleForm(sets[1].in, 1.05f);
        scaleForm(sets[1].dropped, 0.98f);
        scaleForm(sets[1].against, 1.1f);
        scaleForm(sets[1].passedOver, 0.9f);
        for (const FormSets& s : sets)
            for (int32_t p : s.dropped) {
                CPlayer& pl = db_players[static_cast<size_t>(p)];
                if (pl.mb_injured || pl.mb_centralContract)
                    continue;
                pl.mf_battingForm = static_cast<float>(static_cast<int32_t>(pl.mf_battingForm * 0.95f));
                if (pl.mf_battingForm < 0.0f)
                    pl.mf_battingForm = 0.0f;
            }
    }
    for (int s = 0; s < 2; ++s) {
        const CMatchSide& sheet = s == 0 ? match->mc_side1 : match->mc_side2;
        for (int k = 0; k < kXiSlots; ++k)
            rows[s].last[k] = sheet.mc_players[k].mi_player;
    }
    // A coach's advice stands until he asks again or the game picks for him:
    // the selector's XI of this match only measured this sheet. A sheet the
    // selector filled for want of a whole XI is the game's pick and becomes
    // the advice.
    for (int s = 0; s < 2; ++s) {
        if (!isTeamControlledByCoach(sides[s], 0))
            continue;
        if (!advice[s].ownXiWhole && sheets) {
            const CMatchSide& sheet = s == 0 ? match->mc_side1 : match->mc_side2;
            for (int k = 0; k < kXiSlots; ++k)
                rows[s].selected[k] = sheet.mc_players[k].mi_player;
        } else if (isFullXi(advice[s].row)) {
            std::copy(advice[s].row, advice[s].row + kXiSlots, rows[s].selected);
        }
    }
    match->prepareMatchStart();
    db_matches.push_back(match);
    for (int s = 0; s < 2; ++s)
        postSelectionNews(9000, sets[s].dropped, sides[s], sides[1 - s], matchId);
    for (int s = 0; s < 2; ++s)
        postSelectionNews(9001, ownChoices(sets[s].against, advice[s]), sides[s], sides[1 - s], matchId);
}
