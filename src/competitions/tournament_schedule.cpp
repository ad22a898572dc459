// A tournament's schedule: the first-stage groups drawn from the
// qualification list and played as round robins at the host's grounds, the
// second stage of two groups, and the squads named for it.

#include <algorithm>
#include <vector>

#include "world/cricket.h"
#include "data/helpers.h"
#include "world/news.h"
#include "competitions/competition.h"
#include "competitions/conditions.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/squad_selection.h"
#include "people/staff.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Draws a tournament's entrants into its first-stage groups. Each group is scheduled as a
// circle-method round robin, with fixtures placed at the host's grounds. Once four first-stage
// groups each hold two rows, two second-stage groups are seeded by crossing the first two rows of
// those groups. generateSchedule resets the tournament, fills and optionally shuffles the group
// rows and posts the draw news. It then hands each group to scheduleGroup with one GroundRule
// shared by all groups, so the ground cursor runs on from group to group. For ids 520 to 549 every
// group match also adds squad events to a tour's itinerary; other ids post the start news and name
// squads through prepareSquads.
constexpr int32_t kSecondStageRound = -81;
// News kind posted when the tournament starts, only for ids outside 520 to 549.
constexpr int32_t kStartNews = 6501;
// A group may hold at most kMaxGroupPositions - 1 sides, 99; scheduleGroup refuses anything
// larger.
constexpr int32_t kMaxGroupPositions = 100;

// The international side the user's coach holds; 0 when none.
int32_t userCoachCountry()
{
    const CCoach* coach = userCoach();
    return coach ? coach->mi_countryPost : 0;
}

// The kind of the group-draw news by the number of sides in the group.
int32_t groupDrawNewsKind(size_t sides)
{
    // Groups of fewer than three or more than seven sides get kNewsUnset; seven is the largest
    // group whose six other sides all fit the news item's six side fields.
    switch (sides) {
    case 3: return 65021;
    case 4: return 6502;
    case 5: return 65023;
    case 6: return 65024;
    case 7: return 65025;
    default: return kNewsUnset;
    }
}

// Chooses the ground of each fixture of a round robin.
struct GroundRule {
    const std::vector<int32_t>* grounds = nullptr; // the host's list
    // Index into grounds of the current round's ground. nextRound moves it before each round, so a
    // fresh rule's first round plays at index 1 whenever the list holds two or more grounds.
    size_t cursor = 0;
    // False sends every fixture to the first ground listed for its home side instead of the host's
    // list; generateSchedule clears it when mi_host is not above 0.
    bool hosted = true;

    void nextRound()
    {
        // Wraps to 0 at the end of the list: with four grounds the rounds of a fresh rule run 1,
        // 2, 3, 0, 1.
        if (++cursor >= grounds->size())
            cursor = 0;
    }
    int32_t groundFor(int32_t home, int32_t day)
    {
        if (!hosted) {
            std::vector<int32_t> own;
            listCountryGrounds(own, home, 1, 0, {});
            return own.front();
        }
        // Only one step is tried: the next ground is returned without its own clash check, and the
        // cursor stays moved for the fixtures after it.
        if (hasFixtureClash((*grounds)[cursor], day, 1)) {
            if (++cursor >= grounds->size())
                cursor = 0;
        }
        return (*grounds)[cursor];
    }
};

// The squads of both sides of a group match are called up four days before
// its round date and released after it: k days later for the two
// tournaments that keep their sides together longer, one day for the rest.
void addPairingSquadEvents(int32_t tourIndex, int32_t tournamentId, int32_t roundDay, int32_t home, int32_t away)
{
    // An index outside db_tours adds nothing.
    if (tourIndex < 0 || static_cast<size_t>(tourIndex) >= db_tours.size())
        return;
    // Round day 30 gives a call-up on day 26 and a release on day 32, or on day 35 for tournaments
    // 520 and 527.
    const int32_t k = (tournamentId == 520 || tournamentId == 527) ? 4 : 1;
    CTourEvent callUp;
    callUp.mi_slot = 0;
    callUp.mi_code = TOUR_EVENT_PAIRING_SQUADS;
    callUp.mi_day = roundDay - 4;
    callUp.mb_flag = 0;
    // The away side travels in mi_arg1 and the home side in mi_arg2; the release copies both.
    callUp.mi_arg1 = away;
    callUp.mi_arg2 = home;
    CTourEvent release = callUp;
    release.mi_code = TOUR_EVENT_PAIRING_RELEASE;
    release.mi_day = roundDay + k + 1;
    std::vector<CTourEvent>& itinerary = db_tours[static_cast<size_t>(tourIndex)].mvo_itinerary;
    itinerary.push_back(callUp);
    itinerary.push_back(release);
}

// The round robin of one group's table rows on its round dates. False, with
// a log line, when the group has too few round dates. With a tour index (0
// or more) every match also puts the squad events of its two sides on that
// tour's itinerary.
bool scheduleGroup(const CTournament& t, const CTournamentGroup& group, int32_t roundCode, GroundRule& rule,
                   const char* name, int32_t squadTour = -1)
{
    const int32_t m = static_cast<int32_t>(group.mvo_rows.size());
    if (m > kMaxGroupPositions - 1) {
        logMessage("Tournament %d: a group of %d sides is too large to schedule", t.mi_id, m);
        return false;
    }
    // An odd group gets a phantom position n that sits out each round, so every side rests once:
    // five sides use six positions over five rounds of two matches.
    const bool bye = m % 2 == 1;
    const int32_t n = bye ? m + 1 : m;
    // Only an empty group ends here. A single side becomes a two-position circle whose only
    // pairing is the bye, so it still needs one round date and adds no fixture.
    if (n < 2)
        return true;  // nobody to play
    // Checked before any fixture is added, so a refused group adds none, though groups scheduled
    // before it keep theirs.
    if (static_cast<int32_t>(group.mvo_roundDates.size()) < n - 1) {
        if (name != nullptr)
            logMessage("Not enough round dates to generate schedule for competition %s", name);
        else
            logMessage("Not enough round dates to generate schedule for competition %d", t.mi_id);
        return false;
    }

    // Positions are 1-based: p and q index mvo_rows at p - 1, and position n is the bye when m is
    // odd.
    std::vector<int32_t> row(static_cast<size_t>(n));
    for (int32_t p = 0; p < n; ++p)
        row[static_cast<size_t>(p)] = p + 1;
    for (int32_t r = 0; r < n - 1; ++r) {
        // Position 0 stays fixed and the last entry moves to index 1. Four sides: 1234 pairs 1-4
        // and 2-3, then 1423 pairs 1-3 and 4-2, then 1342 pairs 1-2 and 3-4, so each pair meets
        // once.
        if (r > 0) {
            const int32_t last = row.back();
            row.pop_back();
            row.insert(row.begin() + 1, last);
        }
        // Advanced once per round, before the round's fixtures, and never reset between groups
        // that share the rule.
        rule.nextRound();
        // Round dates are offsets from the tournament's start day.
        const int32_t day = t.mi_startDay + group.mvo_roundDates[static_cast<size_t>(r)].mi_day;
        CDate date;
        makeSeasonDate(currentSeason(), day, date);
        date.mi_season = currentSeason();
        for (int32_t i = 0; i < n / 2; ++i) {
            const int32_t p = row[static_cast<size_t>(i)];
            const int32_t q = row[static_cast<size_t>(n - 1 - i)];
            if (bye && (p == n || q == n))
                continue;
            const int32_t sideP = group.mvo_rows[static_cast<size_t>(p) - 1].mi_team;
            const int32_t sideQ = group.mvo_rows[static_cast<size_t>(q) - 1].mi_team;
            CFixture f;
            // Home and away swap with the round's parity: q is at home in even rounds, p in odd
            // ones.
            f.mi_homeTeam = r % 2 == 1 ? sideP : sideQ;
            f.mi_awayTeam = r % 2 == 1 ? sideQ : sideP;
            f.mi_compo = t.mi_id;
            f.mi_round = roundCode;
            f.mi_number = static_cast<int32_t>(db_fixtures.size()) + 1;
            f.mi_state = kFixtureScheduled;
            f.mo_date = date;
            // Chosen after the home side is set, since an unhosted rule uses the home side's own
            // ground.
            f.mi_ground = rule.groundFor(f.mi_homeTeam, day);
            addFixture(f);
            // The round date's own offset is passed, not the start day plus offset used for the
            // fixture date.
            if (squadTour >= 0)
                addPairingSquadEvents(squadTour, t.mi_id, group.mvo_roundDates[static_cast<size_t>(r)].mi_day,
                                      f.mi_homeTeam, f.mi_awayTeam);
        }
    }
    return true;
}

// The group-draw news for the user's country.
void postGroupDrawNews(const CTournament& t, size_t g, const CTournamentGroup& group, int32_t userSide)
{
    CNewsItem item;
    item.setKindAndDate(groupDrawNewsKind(group.mvo_rows.size()));
    // g is the zero-based index of the group in mvo_firstStage.
    item.mi_number1 = static_cast<int32_t>(g);
    item.mi_number2 = userSide;
    item.mi_competition = t.mi_id;
    // The other sides fill these six fields in row order; any beyond six are dropped.
    int32_t* others[] = {&item.mi_side1, &item.mi_side2, &item.mi_player1,
                         &item.mi_player2, &item.mi_player3, &item.mi_ground};
    size_t k = 0;
    for (const CStandingsRow& row : group.mvo_rows) {
        if (row.mi_team == userSide)
            continue;
        if (k < sizeof others / sizeof others[0])
            *others[k++] = row.mi_team;
    }
    item.addEntry(NEWS_ENTRY_EVENT, t.mi_id);
    postNews(item);
}

} // namespace

void CTournament::generateSchedule()
{
    mb_started = 1;
    mi_curstage = kStageGroups;
    reset();
    for (int32_t& place : mi_placings)
        place = -1;
    mi_year = currentGameDate().mi_year;
    // Null when no competition has this id; the season and team-slot updates are then skipped.
    CCompetition* competition = competitionExists(mi_id) ? &getCompetition(getCompetitionIndex(mi_id)) : nullptr;
    if (competition != nullptr)
        competition->mi_season = currentSeason();

    mi_firstMatchDay = mi_startDay;
    // Without a first group or its round dates, the first match day is the start day itself.
    if (!mvo_firstStage.empty() && !mvo_firstStage[0].mvo_roundDates.empty())
        mi_firstMatchDay = mi_startDay + mvo_firstStage[0].mvo_roundDates[0].mi_day;

    const int32_t groups = static_cast<int32_t>(mvo_firstStage.size());
    std::vector<int32_t> grounds;
    // Two grounds are asked for per group. Group g takes the g-th from the front and the g-th from
    // the back, so three groups over six grounds pair 0 with 5, 1 with 4 and 2 with 3.
    listCountryGrounds(grounds, mi_host, 2 * groups, 0, {});
    for (int32_t g = 0; g < groups; ++g) {
        mvo_firstStage[static_cast<size_t>(g)].mi_groundA = grounds[static_cast<size_t>(g)];
        mvo_firstStage[static_cast<size_t>(g)].mi_groundB = grounds[static_cast<size_t>(2 * groups - 1 - g)];
    }

    // The qualification list into the groups; an entrant whose source finds
    // no side is left out.
    for (const CTournamentEntrant& entrant : mvo_entrants) {
        // mi_group is 1-based; entrants naming no existing group are skipped without a log line.
        if (entrant.mi_group < 1 || entrant.mi_group > groups)
            continue;
        const int32_t side = tournamentEntrantSide(entrant);
        if (side < 1) {
            logMessage("Tournament %d: no side for entrant of group %d (source %d, position %d)", mi_id,
                       entrant.mi_group, entrant.mi_source, entrant.mi_position);
            continue;
        }
        mvo_firstStage[static_cast<size_t>(entrant.mi_group) - 1].mvo_rows.emplace_back(side, mi_id);
    }

    // The continental and league tournaments draw their groups at random.
    if (mi_id >= 520 && mi_id <= 550) {
        // Each row gets a random key in mi_won and the rows are sorted by it, highest first. The
        // column is then cleared, so the shuffle leaves no points, and the new row order sets each
        // side's circle position in scheduleGroup.
        for (CTournamentGroup& group : mvo_firstStage) {
            for (CStandingsRow& row : group.mvo_rows)
                row.mi_won = randomDraw(50);
            std::sort(group.mvo_rows.begin(), group.mvo_rows.end(),
                      [](const CStandingsRow& a, const CStandingsRow& b) { return a.mi_won > b.mi_won; });
            for (CStandingsRow& row : group.mvo_rows)
                row.mi_won = 0;
        }
    }

    const int32_t userSide = userCoachCountry();
    if (userSide > 0) {
        // The draw news is posted for each group whose rows hold the user's country.
        for (size_t g = 0; g < mvo_firstStage.size(); ++g) {
            for (const CStandingsRow& row : mvo_firstStage[g].mvo_rows)
                if (row.mi_team == userSide)
                    postGroupDrawNews(*this, g, mvo_firstStage[g], userSide);
        }
    }

    // The continental and league tournaments call up and release the squads
    // of every group match through the itinerary of their tour.
    int32_t squadTour = -1;
    // Id 550 is drawn at random above but gets no squad tour here, and it does get the start news
    // below.
    if (mi_id >= 520 && mi_id <= 549) {
        squadTour = findTourBySlot(mi_id);
        // Without a tour the groups are still scheduled, only without squad events.
        if (squadTour < 0)
            logMessage("Tournament %d: no tour of this season for its squad events", mi_id);
    }

    GroundRule rule;
    rule.grounds = &grounds;
    // One rule serves every group, so the ground cursor carries on across groups.
    rule.hosted = mi_host > 0;
    for (const CTournamentGroup& group : mvo_firstStage) {
        // A group that cannot be scheduled stops here: later groups stay unscheduled, and the
        // start news, team slots and date range are skipped.
        if (!scheduleGroup(*this, group, 0, rule, nullptr, squadTour))
            return;
    }

    // The other ids, 520 to 549, call sides up match by match through the tour itinerary instead.
    if (mi_id < 520 || mi_id >= 550) {
        CNewsItem item;
        item.setKindAndDate(kStartNews);
        item.mi_competition = mi_id;
        item.addEntry(NEWS_ENTRY_EVENT, mi_id);
        item.addEntry(NEWS_ENTRY_COUNTRY, mi_host);
        postNews(item);
        prepareSquads();
    }

    if (competition != nullptr) {
        // Sides are copied in group and row order into at most 31 team slots; the rest are
        // dropped.
        int32_t slot = 0;
        for (const CTournamentGroup& group : mvo_firstStage) {
            for (const CStandingsRow& row : group.mvo_rows) {
                if (slot < 31)
                    competition->mai_teams[slot++] = row.mi_team;
            }
        }
    }
    computeDateRange();
}

void CTournament::startSecondStage()
{
    // The second stage needs four first-stage groups with two rows each.
    bool ready = mvo_firstStage.size() >= 4 && !mvo_secondStage.empty();
    // Only the first four first-stage groups are checked and used; any groups beyond them send no
    // side on.
    for (size_t g = 0; ready && g < 4; ++g)
        ready = mvo_firstStage[g].mvo_rows.size() >= 2;
    if (!ready) {
        logMessage("Tournament %d: no second stage without four first-stage groups of two sides and its groups",
                   mi_id);
        return;
    }
    mi_curstage = kStageSecondGroups;
    updateTables();
    std::vector<int32_t> grounds;
    listCountryGrounds(grounds, mi_host, 2 * static_cast<int>(mvo_firstStage.size()), 0, {});

    auto side = [&](size_t group, size_t row) { return mvo_firstStage[group].mvo_rows[row].mi_team; };
    // Crossed seeding: group one takes A1, B2, C1, D2 and group two A2, B1, C2, D1, the letter
    // being the first-stage group and the number its row plus one, so each first-stage group sends
    // one side to each second-stage group.
    const int32_t groupOne[4] = {side(0, 0), side(1, 1), side(2, 0), side(3, 1)};
    const int32_t groupTwo[4] = {side(0, 1), side(1, 0), side(2, 1), side(3, 0)};
    for (int32_t s : groupOne)
        mvo_secondStage[0].mvo_rows.emplace_back(s, mi_id);
    // With a single second-stage group, the four sides of groupTwo are not placed.
    if (mvo_secondStage.size() >= 2) {
        for (int32_t s : groupTwo)
            mvo_secondStage[1].mvo_rows.emplace_back(s, mi_id);
    }

    // Empty when the competition does not exist, and scheduleGroup then logs this empty name
    // rather than the id.
    const char* name = competitionExists(mi_id) ? getCompetition(getCompetitionIndex(mi_id)).ms_name : "";
    for (const CTournamentGroup& group : mvo_secondStage) {
        // A fresh rule per group restarts the cursor, so both second-stage groups begin at the
        // same ground; hosted keeps its default true.
        GroundRule rule;
        rule.grounds = &grounds;
        // Second-stage fixtures carry kSecondStageRound as their round code, where first-stage
        // ones carry 0; no squad tour is passed, so no itinerary events are added.
        if (!scheduleGroup(*this, group, kSecondStageRound, rule, name))
            return;
    }
}

void CTournament::prepareSquads()
{
    // Ids 505 to 508 set squad types 3 to 6; every other id keeps type 1.
    int32_t squadType = 1;
    switch (mi_id) {
    case 505: squadType = 3; break;
    case 506: squadType = 4; break;
    case 507: squadType = 5; break;
    case 508: squadType = 6; break;
    default: break;
    }
    const int32_t format = competitionFormat(mi_id);
    const int32_t formatClass = formatGroupOfMatchType(format);
    // Only the first mi_firstStageGroupCount groups have squads named, a negative count taken as
    // zero and capped at the groups present.
    const size_t groups = std::min<size_t>(static_cast<size_t>(std::max(mi_firstStageGroupCount, 0)),
                                           mvo_firstStage.size());
    for (size_t g = 0; g < groups; ++g) {
        for (const CStandingsRow& row : mvo_firstStage[g].mvo_rows) {
            const int32_t side = row.mi_team;
            if (!countryExists(side)) {
                logMessage("Tournament %d: no international side %d to name a squad for", mi_id, side);
                continue;
            }
            CCountry& country = db_countries[static_cast<size_t>(getCountryIndex(side))];
            country.mi_squadType = squadType;
            // When the side's duty is shared with a coach for this format class, a squad request
            // news item is posted instead of picking; the squad type is still set.
            if (isDutySharedWithCoach(side, formatClass)) {
                postSquadRequestNews(side, mi_id, mi_host, 2);
                continue;
            }
            // Tournament 508 picks a T20 squad under the second captaincy and then falls through
            // to the one-day squad too, so its sides get both.
            if (mi_id == 508) {
                CCountry::ensureCaptains(side, 2);
                pickT20Squad(country, false);
            }
            CCountry::ensureCaptains(side, 1);
            pickOdiSquad(country, false);
        }
    }
}
