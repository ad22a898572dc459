// Match texts and highlights: the title of a match, the how-out words, the
// lines of the event log, the top performers of an innings with their short
// texts, the highlight selections the match view replays and the balls of a
// batsman's wagon wheel. None of them changes the match.

#include "match/match_texts.h"

#include <cstdio>
#include <cstring>

#include "world/cricket.h"
#include "data/tables.h"
#include "match/match_hud.h"
#include "match/display.h"
#include "match/match.h"
#include "people/player.h"
#include "platform/log.h"
#include "platform/random.h"
#include "match/match_day_globals.h"
#include "match/match_types.h"

namespace {

// Size of the static buffer that CMatch::getTitle writes into and returns; each call overwrites
// the title that the previous call returned.
constexpr int kTitleSize = 128;
// Size of the static buffer behind CMatchEvent::getText. Every event line shares it, so a caller
// must copy the text before asking for the next line.
constexpr int kEventTextSize = 256;
// Size of the static buffers of topScorerText and bestBowlerText. Each method has its own buffer,
// so the two texts can be held at the same time.
constexpr int kPerformerTextSize = 64;

// Round codes of knockout matches and of the matches of a series.
enum : int32_t {
    kRoundFinal = -90,
    kRoundSemiFinal = -87,
    kRoundQuarterFinal = -84,
    // Each series range covers seven rounds, -70 to -64 here. Subtracting the first code gives an
    // index of 0 to 6 into kOrdinals, for example -68 - (-70) = 2, which reads "3rd".
    kRoundFirstTest = -70,
    kRoundLastTest = -64,
    kRoundFirstOdi = -60,
    kRoundLastOdi = -54,
    kRoundFirstT20 = -50,
    kRoundLastT20 = -44,
};

// Highlight selections.
enum : int32_t {
    kHighlightsBatsman = 500,
    kHighlightsBowler = 501,
    kHighlightsSession = 506,
    kHighlightsPartnership = 508,
};

// Indexed by a round's offset from the first code of its series range. The seven entries match the
// seven codes of each range.
const char* const kOrdinals[7] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th"};

// Outcome codes 300 to 499 count as a dismissal. Both the event highlights and the replay
// selections below test for a wicket with this.
bool isDismissal(int32_t outcome) { return outcome >= 300 && outcome <= 499; }

// The player of an index read from a record: an index outside the player
// table is logged and player 0 is used; nullptr only when the table is empty.
const CPlayer* playerOf(int32_t index)
{
    // checkPlayerIndex picks the index actually used. The size test is still made, so an empty
    // table yields nullptr rather than an out-of-range reference.
    const int32_t checked = checkPlayerIndex(index);
    if (checked < 0 || static_cast<size_t>(checked) >= db_players.size())
        return nullptr;
    return &db_players[static_cast<size_t>(checked)];
}

const char* surnameOf(int32_t index)
{
    const CPlayer* player = playerOf(index);
    // An unknown player prints as an empty surname, so the formatted lines keep their shape
    // instead of failing.
    return player ? player->ms_surname : "";
}

// A club's name for ids of 1000 and above, else the country's name.
const char* plainSideName(int32_t side)
{
    // Both branches first test that their table is non-empty and give "" if it is, so an event
    // line can be formatted before the tables are loaded.
    if (side >= 1000)
        return db_teams.empty() ? "" : getTeam(getTeamIndex(side)).ms_name;
    return db_countries.empty() ? "" : getCountry(getCountryIndex(side)).ms_name;
}

// A batting or bowling line is one of the eleven records 0 to 10. The top-performer places hold -1
// when empty, and this test rejects that value.
bool validLine(int32_t line) { return line >= 0 && line <= 10; }

} // namespace

// ---------------------------------------------------------------------------
// How-out words

std::string scoreText(int32_t total, int32_t wickets, bool declared, bool australian, bool cardForm)
{
    char text[64];
    // The card form joins the numbers with " for " and the header form with "/". An example of the
    // card form: total 250, wickets 3, declared, not Australian gives "250 for 3 dec".
    const char* joint = cardForm ? " for " : "/";
    // A declaration is tested first, so a declared innings keeps its wickets even in the
    // Australian order: 3 wickets for 250 gives "3 dec/250".
    if (declared) {
        if (australian)
            std::snprintf(text, sizeof text, "%d dec%s%d", wickets, joint, total);
        else
            std::snprintf(text, sizeof text, "%d%s%d dec", total, joint, wickets);
    } else if (wickets >= 10) {
        // An all-out innings (ten or more wickets) shows only the total, for example "180",
        // whatever the order or form.
        std::snprintf(text, sizeof text, "%d", total);
    } else if (australian) {
        std::snprintf(text, sizeof text, "%d%s%d", wickets, joint, total);
    } else {
        std::snprintf(text, sizeof text, "%d%s%d", total, joint, wickets);
    }
    return text;
}

std::string countText(int32_t count, const char* one, const char* many)
{
    char text[64];
    // A count of exactly 1 takes the singular noun and any other count, zero included, takes the
    // plural: 0 gives "0 balls". The noun is cut at 40 characters so the text fits the
    // 64-character buffer.
    snprintf(text, sizeof text, "%d %.40s", count, count == 1 ? one : many);
    return text;
}

std::string figuresText(int32_t wickets, int32_t runs)
{
    char text[32];
    snprintf(text, sizeof text, "%d/%d", wickets, runs);
    return text;
}

CBattingMarks battingMarks(const CMatch& m, int32_t slot)
{
    CBattingMarks marks;
    // The slot indexes mc_innings. A slot outside 0 to 3 returns both marks as 0 without reading
    // the match.
    if (slot < 0 || slot > 3)
        return marks;
    // The marks come from the team sheet of the side batting in that innings, looked up through
    // sheetOf.
    const CMatchSide& side = m.sheetOf(m.mc_innings[slot].mi_battingTeam);
    marks.mi_captain = side.getInningsSlotA(slot);
    marks.mi_keeper = side.getInningsSlotB(slot);
    return marks;
}

float pitchReading(const CMatch& m)
{
    float bounce = m.mc_conditions.mf_bounce;
    // Example: a bounce of 5.5 reads 7.5 in a twenty-over match and stays 5.5 otherwise.
    if (isTwentyOverType(m.mi_type))
        bounce += 2.0f;
    return bounce;
}

std::string runsWicketsText(int32_t runs, int32_t wickets, bool australian)
{
    char text[32];
    // Only the order changes: 18 runs for 1 wicket gives "18/1", or "1/18" in the Australian
    // order. Ten wickets are printed like any other count, unlike scoreText.
    std::snprintf(text, sizeof text, "%d/%d", australian ? wickets : runs, australian ? runs : wickets);
    return text;
}

namespace {

std::string fieldText(const char* field, size_t size)
{
    // strnlen stops at the field's size, so a name that fills its whole array without a terminator
    // is still cut at the array's end.
    return std::string(field, strnlen(field, size));
}

} // namespace

std::string sideSurname(const CMatchSide& side, int32_t player)
{
    // With no players the lookup below would have no row to refer to, so an empty name is returned
    // first.
    if (db_players.empty())
        return "";
    const CPlayer& named = db_players[static_cast<size_t>(checkPlayerIndex(player))];
    const std::string surname = fieldText(named.ms_surname, sizeof named.ms_surname);
    for (const CMatchPlayer& entry : side.mc_players) {
        const int32_t other = entry.mi_player;
        // The player himself, negative indexes and indexes past the table are skipped, so only
        // other team-sheet entries with a valid row are compared.
        if (other == player || other < 0 || static_cast<size_t>(other) >= db_players.size())
            continue;
        const CPlayer& p = db_players[static_cast<size_t>(other)];
        // The row addresses are compared as well as the indexes. An entry that resolves to the
        // same row as the named player therefore never counts as a namesake. The first clash found
        // adds the initials.
        if (&p != &named && fieldText(p.ms_surname, sizeof p.ms_surname) == surname)
            return fieldText(named.ms_initials, sizeof named.ms_initials) + " " + surname;
    }
    return surname;
}

std::string scorecardName(int32_t player)
{
    if (db_players.empty())
        return "";
    // The name comes from the player's own getFullName. It is not checked against the team sheet,
    // unlike sideSurname.
    return db_players[static_cast<size_t>(checkPlayerIndex(player))].getFullName();
}

const char* howOutShortText(int32_t code)
{
    switch (code) {
    case kHowOutBowled: return "b";
    case kHowOutCaught: return "c";
    case kHowOutLbw: return "lbw";
    case kHowOutStumped: return "st";
    case kHowOutRunOut: return "run out";
    case kHowOutHandledBall: return "handled ball";
    case kHowOutHitWicket: return "hit wicket";
    case kHowOutHitBallTwice: return "hit ball twice";
    case kHowOutObstructing: return "obst field";
    case kHowOutTimedOut: return "timed out";
    case kHowOutRetiredOut: return "retired out";
    case kHowOutNotOut: return "Not Out";
    // An unknown code gives a single blank rather than an empty string or nullptr, so callers can
    // always print the result.
    default: return " ";
    }
}

const char* howOutLongText(int32_t code)
{
    switch (code) {
    case kHowOutBowled: return "Bowled";
    case kHowOutCaught: return "Caught";
    case kHowOutLbw: return "LBW";
    case kHowOutStumped: return "Stumped";
    case kHowOutRunOut: return "Run Out";
    case kHowOutHandledBall: return "Handled Ball";
    case kHowOutHitWicket: return "Hit Wicket";
    case kHowOutHitBallTwice: return "Hit Ball twice";
    case kHowOutObstructing: return "Obst field";
    case kHowOutTimedOut: return "Timed out";
    case kHowOutRetiredOut: return "Retired out";
    case kHowOutNotOut: return "Not Out";
    default: return " ";
    }
}

// ---------------------------------------------------------------------------
// Title

const char* CMatch::getTitle() const
{
    // The title lives in a static buffer. The pointer stays valid after the call, but every call
    // rewrites the same text.
    static char title[kTitleSize];
    // "-" is the result whenever no branch below writes a title, including when a table it needs
    // is empty.
    snprintf(title, sizeof title, "-");

    // In the custom-series game mode every match takes the same title, whatever its competition or
    // round.
    if (g_cricket && g_cricket->mi_gameMode == kGameModeCustomSeries) {
        snprintf(title, sizeof title, "International Series");
        return title;
    }

    const int32_t c = mi_competition;
    const int32_t r = mi_round;

    // Codes below 490, and codes 505 to 550 except 509, are competitions named from the
    // competition table.
    if (c < 490 || (c >= 505 && c <= 550 && c != 509)) {
        if (db_competitions.empty())
            return title;
        const CCompetition& competition = getCompetition(getCompetitionIndex(c));
        // The precision limits the copy to the name's array, so a name without a terminator cannot
        // read past it.
        const int width = static_cast<int>(sizeof competition.ms_name);
        // Only the three knockout round codes add a suffix; any other round gives the bare
        // competition name.
        if (r == kRoundFinal)
            snprintf(title, sizeof title, "%.*s Final", width, competition.ms_name);
        else if (r == kRoundSemiFinal)
            snprintf(title, sizeof title, "%.*s Semi Final", width, competition.ms_name);
        else if (r == kRoundQuarterFinal)
            snprintf(title, sizeof title, "%.*s Quarter Final", width, competition.ms_name);
        else
            snprintf(title, sizeof title, "%.*s", width, competition.ms_name);
        return title;
    }

    // Codes 494 to 503 and 509 have fixed titles. Codes 490 to 493, 500, 501 and 551 to 599 match
    // no branch and keep "-".
    if (c >= 494 && c <= 499) {
        snprintf(title, sizeof title, "Friendly Match");
        return title;
    }
    if (c == 502) {
        snprintf(title, sizeof title, "3 Day Tour Match");
        return title;
    }
    if (c == 503) {
        snprintf(title, sizeof title, "One Day Tour Match");
        return title;
    }
    if (c == 504) {
        snprintf(title, sizeof title, "4 Day Tour Match");
        return title;
    }
    if (c == 509) {
        snprintf(title, sizeof title, "T20 International");
        return title;
    }

    if (c >= 600) {
        if (db_series.empty() || db_countries.empty())
            return title;
        const CSeries& series = getSeries(getSeriesIndex(c));
        // mi_side1 of the series is taken as the host and mi_side2 as the tourist, giving for
        // example "<tourist> in <host parent name> Test Series, 2nd Test".
        const CCountry& host = getCountry(getCountryIndex(series.mi_side1));
        const CCountry& visitor = getCountry(getCountryIndex(series.mi_side2));
        // The touring side "in" the home country.
        const char* tourist = visitor.ms_name;
        const char* home = host.ms_parentName;
        const int tw = static_cast<int>(sizeof visitor.ms_name);
        const int hw = static_cast<int>(sizeof host.ms_parentName);

        if (r >= kRoundFirstTest && r <= kRoundLastTest) {
            const char* nth = kOrdinals[r - kRoundFirstTest];
            // If either country's Test status is below 1, the round is called a plain match: "...
            // Series, 1st Match".
            if (host.mi_testStatus < 1 || visitor.mi_testStatus < 1)
                snprintf(title, sizeof title, "%.*s in %.*s Series, %s Match", tw, tourist, hw, home, nth);
            else
                snprintf(title, sizeof title, "%.*s in %.*s Test Series, %s Test", tw, tourist, hw, home, nth);
        } else if (r >= kRoundFirstOdi && r <= kRoundLastOdi) {
            const char* nth = kOrdinals[r - kRoundFirstOdi];
            // If either country's ODI status is above 4, the round falls back to the plain
            // "Series, nth Match" wording.
            if (host.mi_odiStatus > 4 || visitor.mi_odiStatus > 4)
                snprintf(title, sizeof title, "%.*s in %.*s Series, %s Match", tw, tourist, hw, home, nth);
            else
                snprintf(title, sizeof title, "%.*s in %.*s ODI Series, %s ODI", tw, tourist, hw, home, nth);
        } else if (r >= kRoundFirstT20 && r <= kRoundLastT20) {
            const char* nth = kOrdinals[r - kRoundFirstT20];
            snprintf(title, sizeof title, "%.*s in %.*s T20 Series, %s T20", tw, tourist, hw, home, nth);
        } else {
            // A round outside the three series ranges, such as a tour match of the series, gets
            // only "tourist in home".
            snprintf(title, sizeof title, "%.*s in %.*s", tw, tourist, hw, home);
        }
        return title;
    }

    // 490 to 493, the ranking tables 500 and 501, and 551 to 599.
    return title;
}

// ---------------------------------------------------------------------------
// Event log lines

const char* CMatchEvent::getText() const
{
    // The line is built in one static buffer shared by every event. Calling getText on a second
    // event overwrites the first event's text.
    static char text[kEventTextSize];
    // A single blank is the line for an unknown kind, and also for a known kind whose selector
    // value matches none of its cases.
    snprintf(text, sizeof text, " ");
    const int32_t* e = mi_values;

    switch (mi_kind) {
    case 3001:
        snprintf(text, sizeof text, "Day %d", e[0]);
        break;
    case 3002: {
        const char* side = plainSideName(e[1]);
        // e[0] is the innings slot. -1 prints plain "innings", slots 0 and 1 print "1st", slots 2
        // and 3 print "2nd", and any other value leaves the blank.
        if (e[0] == -1)
            snprintf(text, sizeof text, "%.50s innings", side);
        else if (e[0] == 0 || e[0] == 1)
            snprintf(text, sizeof text, "%.50s 1st innings", side);
        else if (e[0] == 2 || e[0] == 3)
            snprintf(text, sizeof text, "%.50s 2nd innings", side);
        break;
    }
    case 3004: {
        const char* format = nullptr;
        // e[9] picks the break: 1 is lunch, 2 is tea and 3 is the end of the day. Any other value
        // leaves the line blank.
        if (e[9] == 1)
            format = "Lunch: %.50s %d/%d after %d.%d overs (%.20s %d, %.20s %d)";
        else if (e[9] == 2)
            format = "Tea: %.50s %d/%d after %d.%d overs (%.20s %d, %.20s %d)";
        else if (e[9] == 3)
            format = "End of Day: %.50s %d/%d after %d.%d overs (%.20s %d, %.20s %d)";
        if (format) {
            // Copies, so that one name lookup cannot overwrite another.
            char batsmanA[24];
            char batsmanB[24];
            snprintf(batsmanA, sizeof batsmanA, "%.20s", surnameOf(e[5]));
            snprintf(batsmanB, sizeof batsmanB, "%.20s", surnameOf(e[7]));
            // The fields are side e[0], score e[1]/e[2], overs e[3].e[4], then each batsman's
            // surname followed by his runs (e[6] and e[8]).
            snprintf(text, sizeof text, format, plainSideName(e[0]), e[1], e[2], e[3], e[4], batsmanA, e[6],
                     batsmanB, e[8]);
        }
        break;
    }
    case 3005: {
        const CPlayer* player = playerOf(e[0]);
        // An unknown player prints an empty name rather than passing nullptr to %s. Boundary
        // counts other than 1 add "'s": e[4] = 3 gives "3 x 4's", and e[4] = 1 gives "1 x 4".
        snprintf(text, sizeof text, "%.64s %d: %s, %s (%d x 4%s, %d x 6%s)", player ? player->getFullName() : "",
                 e[1], countText(e[2], "ball", "balls").c_str(), countText(e[3], "minute", "minutes").c_str(), e[4],
                 e[4] == 1 ? "" : "'s", e[5], e[5] == 1 ? "" : "'s");
        break;
    }
    case 3006: {
        char batsmanA[24];
        char batsmanB[24];
        snprintf(batsmanA, sizeof batsmanA, "%.20s", surnameOf(e[5]));
        snprintf(batsmanB, sizeof batsmanB, "%.20s", surnameOf(e[7]));
        snprintf(text, sizeof text, "New Ball Taken: %.50s %d/%d after %d.%d overs (%.20s %d, %.20s %d)",
                 plainSideName(e[0]), e[1], e[2], e[3], e[4], batsmanA, e[6], batsmanB, e[8]);
        break;
    }
    case 3007: {
        // e[0] is the wicket number. Only 1, 2 and 3 get their own suffix; every other value uses
        // "th", for example 5 gives "5th Wicket".
        const char* format = "%dth Wicket: %d runs in %d balls (%.20s %d, %.20s %d, Extras %d)";
        if (e[0] == 1)
            format = "%dst Wicket: %d runs in %d balls (%.20s %d, %.20s %d, Extras %d)";
        else if (e[0] == 2)
            format = "%dnd Wicket: %d runs in %d balls (%.20s %d, %.20s %d, Extras %d)";
        else if (e[0] == 3)
            format = "%drd Wicket: %d runs in %d balls (%.20s %d, %.20s %d, Extras %d)";
        char first[24];
        char second[24];
        snprintf(first, sizeof first, "%.20s", surnameOf(e[3]));
        snprintf(second, sizeof second, "%.20s", surnameOf(e[5]));
        snprintf(text, sizeof text, format, e[0], e[1], e[2], first, e[4], second, e[6], e[7]);
        break;
    }
    case 3008:
        // e[0] picks the powerplay (0 first, 1 fielding side, 2 batting side), and e[1].e[2] is
        // the over in which it was taken.
        if (e[0] == 0)
            snprintf(text, sizeof text, "1st Powerplay Taken after %d.%d overs", e[1], e[2]);
        else if (e[0] == 1)
            snprintf(text, sizeof text, "Fielding Side Powerplay Taken after %d.%d overs", e[1], e[2]);
        else if (e[0] == 2)
            snprintf(text, sizeof text, "Batting Side Powerplay Taken after %d.%d overs", e[1], e[2]);
        break;
    case 3101:
        // Bounce and turn are stored in tenths: e[1] = 35 prints as 3.5.
        snprintf(text, sizeof text, "Debug: Pitch conditions after %d overs, %2.1f bounce %2.1f turn", e[0],
                 e[1] / 10.0, e[2] / 10.0);
        break;
    default:
        break;
    }
    return text;
}

// ---------------------------------------------------------------------------
// Top performers

void CInnings::findTopPerformers()
{
    // Batsmen: a line goes above a holder with fewer runs, or with the same
    // runs when the holder is out and he is not.
    for (int32_t& place : mi_topBatsmen)
        place = -1;
    // Each line that batted is inserted into three ranked places. Later places shift down one and
    // the third holder drops out.
    for (int32_t line = 0; line < 11; ++line) {
        const CBattingRecord& batsman = mc_batting[line];
        // Lines that did not bat never enter the ranking, so an innings where nobody batted leaves
        // all three places at -1.
        if (batsman.mi_dismissal == kHowOutDidNotBat)
            continue;
        const int32_t runs = batsman.getRuns();
        for (int k = 0; k < 3; ++k) {
            const int32_t holderLine = mi_topBatsmen[k];
            bool above = holderLine < 0;
            if (!above) {
                const CBattingRecord& holder = mc_batting[holderLine];
                const int32_t holderRuns = holder.getRuns();
                // Equal runs put the newcomer above only when he is not out and the holder is out.
                // Two equal scores otherwise keep the earlier line first: two 50s, both out, stay
                // in line order.
                above = holderRuns < runs || (holderRuns == runs && holder.mi_dismissal != kHowOutNotOut &&
                                              batsman.mi_dismissal == kHowOutNotOut);
            }
            if (above) {
                for (int j = 2; j > k; --j)
                    mi_topBatsmen[j] = mi_topBatsmen[j - 1];
                mi_topBatsmen[k] = line;
                break;
            }
        }
    }

    // Bowlers with a wicket: equal wickets and equal runs go ahead of the
    // first and second places but not of the third.
    for (int32_t& place : mi_topBowlers)
        place = -1;
    for (int32_t line = 0; line < 11; ++line) {
        const CBowlingRecord& bowler = mc_bowling[line];
        // Only bowlers with at least one wicket are ranked here; the no-wicket case is handled
        // after this loop.
        if (bowler.mi_wickets < 1)
            continue;
        for (int k = 0; k < 3; ++k) {
            const int32_t holderLine = mi_topBowlers[k];
            bool ahead = holderLine < 0;
            if (!ahead) {
                const CBowlingRecord& holder = mc_bowling[holderLine];
                if (bowler.mi_wickets > holder.mi_wickets)
                    ahead = true;
                else if (bowler.mi_wickets == holder.mi_wickets)
                    ahead = k < 2 ? bowler.mi_runs <= holder.mi_runs : bowler.mi_runs < holder.mi_runs;
            }
            if (ahead) {
                for (int j = 2; j > k; --j)
                    mi_topBowlers[j] = mi_topBowlers[j - 1];
                mi_topBowlers[k] = line;
                break;
            }
        }
    }

    // Nobody took a wicket: the most economical of the bowling lines.
    if (mi_topBowlers[0] < 0) {
        mi_topBowlers[0] = 0;
        for (int32_t line = 1; line < 11; ++line) {
            const CBowlingRecord& holder = mc_bowling[mi_topBowlers[0]];
            const CBowlingRecord& bowler = mc_bowling[line];
            // A bowler comes first with fewer runs. With equal runs, or when the holder has bowled
            // no balls, he comes first by bowling more balls: 12 runs off 36 balls beats 12 off
            // 24.
            const bool first = holder.mi_runs > bowler.mi_runs ||
                               ((holder.mi_runs == bowler.mi_runs || holder.mi_balls == 0) &&
                                holder.mi_balls < bowler.mi_balls);
            if (first) {
                mi_topBowlers[2] = mi_topBowlers[1];
                mi_topBowlers[1] = mi_topBowlers[0];
                mi_topBowlers[0] = line;
            }
        }
    }
}

const char* CInnings::topScorerText() const
{
    static char text[kPerformerTextSize];
    const int32_t line = mi_topBatsmen[0];
    // An empty place is -1, and validLine rejects it, so the record array is never indexed with
    // it.
    if (!validLine(line)) {
        // Nobody has batted.
        snprintf(text, sizeof text, "=");
        return text;
    }
    const CBattingRecord& batsman = mc_batting[line];
    // A not-out top score is marked with "*", for example "<surname> 73*".
    if (batsman.mi_dismissal == kHowOutNotOut)
        snprintf(text, sizeof text, "%.20s %d*", surnameOf(batsman.mi_player), batsman.getRuns());
    else
        snprintf(text, sizeof text, "%.20s %d", surnameOf(batsman.mi_player), batsman.getRuns());
    return text;
}

const char* CInnings::bestBowlerText() const
{
    static char text[kPerformerTextSize];
    const int32_t line = mi_topBowlers[0];
    if (!validLine(line)) {
        snprintf(text, sizeof text, "=");
        return text;
    }
    const CBowlingRecord& bowler = mc_bowling[line];
    // The best bowler is written wickets-hyphen-runs, for example "<surname> 4-30". The
    // scorecard's figuresText uses a slash instead.
    snprintf(text, sizeof text, "%.20s %d-%d", surnameOf(bowler.mi_player), bowler.mi_wickets, bowler.mi_runs);
    return text;
}

// ---------------------------------------------------------------------------
// Highlights

void CMatch::getHighlightsText(int32_t mode, int32_t a, int32_t b, int32_t c)
{
    // Each selection starts from an empty queue. A mode that is not one of the four below
    // therefore ends with nothing queued.
    clearBallAnimationQueue();

    const int32_t ballCount = static_cast<int32_t>(mvo_ballRecords.size());
    // The ball record of a summary, -1 when it has none.
    auto ballOf = [ballCount](const CInningsSummary& s) {
        // A summary whose ball-record index falls outside mvo_ballRecords maps to -1, and every
        // mode skips it, so records are only ever indexed in range.
        const int32_t index = s.mi_fields[kSumBallRecord];
        return index >= 0 && index < ballCount ? index : -1;
    };
    auto isBall = [](const CInningsSummary& s) { return s.mi_fields[kSumKind] == 1; };

    if (mode == kHighlightsBatsman) {
        // In batsman mode, a is the innings slot (0 to 3), b the batting line and c the level. A
        // level of 1 or more gives full highlights, 0 gives dismissals only, and a negative level
        // selects nothing.
        if (c < 0 || a < 0 || a > 3 || !validLine(b))
            return;
        const CInnings& innings = mc_innings[a];
        const int32_t player = innings.mc_batting[b].mi_player;
        // A marked ball is a boundary of four or more, a dismissal, or a ball flagged as a
        // highlight in its record.
        auto marked = [this](const CInningsSummary& s, int32_t ball) {
            return s.mi_fields[kSumRuns] >= 4 || isDismissal(s.mi_fields[kSumOutcome]) ||
                   mvo_ballRecords[static_cast<size_t>(ball)].mb_highlight == 1;
        };
        for (const CInningsSummary& s : innings.mvo_summaries) {
            const int32_t ball = ballOf(s);
            if (!isBall(s) || s.mi_fields[kSumBatsman] != player || ball < 0)
                continue;
            bool take;
            if (c >= 1)
                take = marked(s, ball) || (g_ballAnimationQueue.empty() && s.mi_fields[kSumRuns] >= 1);
            else
                take = isDismissal(s.mi_fields[kSumOutcome]);
            if (take)
                queueBallAnimation(*this, ball);
        }
        // Fewer than three queued balls triggers a second pass that also takes every ball of two
        // or more runs. In dismissals-only mode that pass selects the same balls again.
        if (g_ballAnimationQueue.size() < 3) {
            // Too few: select again with every ball of two runs or more.
            clearBallAnimationQueue();
            for (const CInningsSummary& s : innings.mvo_summaries) {
                const int32_t ball = ballOf(s);
                if (!isBall(s) || s.mi_fields[kSumBatsman] != player || ball < 0)
                    continue;
                bool take;
                if (c >= 1)
                    take = s.mi_fields[kSumRuns] >= 2 || marked(s, ball);
                else
                    take = isDismissal(s.mi_fields[kSumOutcome]);
                if (take)
                    queueBallAnimation(*this, ball);
            }
        }
        return;
    }

    if (mode == kHighlightsBowler) {
        // Bowler mode replays only the wickets of the bowler on line b of innings a. Here c is
        // only checked for being negative.
        if (c < 0 || a < 0 || a > 3 || !validLine(b))
            return;
        const CInnings& innings = mc_innings[a];
        const int32_t player = innings.mc_bowling[b].mi_player;
        for (const CInningsSummary& s : innings.mvo_summaries) {
            const int32_t ball = ballOf(s);
            if (isBall(s) && s.mi_fields[kSumBowler] == player && ball >= 0 &&
                isDismissal(s.mi_fields[kSumOutcome]))
                queueBallAnimation(*this, ball);
        }
        return;
    }

    if (mode == kHighlightsSession) {
        if (c < 0)
            return;
        for (const CInnings& innings : mc_innings) {
            for (const CInningsSummary& s : innings.mvo_summaries) {
                const int32_t ball = ballOf(s);
                // a and b are matched against the summary's day and session fields, across all
                // innings of the match.
                if (!isBall(s) || s.mi_fields[kSumDay] != a || s.mi_fields[kSumSession] != b || ball < 0)
                    continue;
                const int32_t runs = s.mi_fields[kSumRuns];
                const bool out = isDismissal(s.mi_fields[kSumOutcome]);
                bool take;
                if (c >= 1)
                    take = runs == 6 || out || mvo_ballRecords[static_cast<size_t>(ball)].mb_highlight == 1 ||
                           (runs >= 4 && randomDraw(5) == 1);
                else
                    take = out;
                if (take)
                    queueBallAnimation(*this, ball);
            }
        }
        char message[64];
        // Day and session are shown counting from 1: a = 0, b = 1 reads "Day 1 Session 2
        // Highlights".
        snprintf(message, sizeof message, "Day %d Session %d Highlights", a + 1, b + 1);
        setMatchHudMessage(message);
        return;
    }

    if (mode == kHighlightsPartnership) {
        // In partnership mode a is the innings number and b and c are the two player indexes. A
        // ball counts only when both the striker and the non-striker are in that pair.
        auto inPair = [b, c](int32_t player) { return player == b || player == c; };
        for (const CInnings& innings : mc_innings) {
            for (const CInningsSummary& s : innings.mvo_summaries) {
                const int32_t ball = ballOf(s);
                if (!isBall(s) || s.mi_fields[kSumInnings] != a || !inPair(s.mi_fields[kSumBatsman]) ||
                    !inPair(s.mi_fields[kSumNonStriker]) || ball < 0)
                    continue;
                const int32_t runs = s.mi_fields[kSumRuns];
                const bool take = runs == 6 || isDismissal(s.mi_fields[kSumOutcome]) ||
                                  mvo_ballRecords[static_cast<size_t>(ball)].mb_highlight == 1 ||
                                  (runs >= 4 && randomDraw(3) == 1);
                if (take)
                    queueBallAnimation(*this, ball);
            }
        }
        // The two names are printed only if both indexes lie within g_playerCount and within the
        // players table. Otherwise a generic message is shown.
        const bool named = b >= 0 && b < g_playerCount && c >= 0 && c < g_playerCount &&
                           static_cast<size_t>(b) < db_players.size() && static_cast<size_t>(c) < db_players.size();
        if (named) {
            char message[96];
            snprintf(message, sizeof message, "Partnership between %.20s and %.20s",
                     db_players[static_cast<size_t>(b)].ms_surname, db_players[static_cast<size_t>(c)].ms_surname);
            setMatchHudMessage(message);
        } else {
            setMatchHudMessage("Partnership Highlights");
        }
        return;
    }
    // Any other selection only clears the queue.
}

// ---------------------------------------------------------------------------
// Wagon wheel

void CMatch::listMatchRecords(std::vector<CPitchMapBall>& list, int32_t batsman) const
{
    list.clear();
    // A negative selected innings lists the balls of every innings; otherwise only that innings is
    // listed.
    const int32_t selected = g_selectedInnings;
    for (const CMatchViewRecord& record : mvo_ballRecords) {
        if (selected >= 0) {
            // The loop stops at the first record past the selected innings, so the records are
            // expected in innings order. A later record of the selected innings would be missed.
            if (record.mi_innings > selected)
                break;
            if (record.mi_innings != selected)
                continue;
        }
        // A negative batsman takes every striker's balls.
        if (batsman >= 0 && record.mi_striker != batsman)
            continue;
        CPitchMapBall entry;
        entry.mi_innings = record.mi_innings;
        // The bowler of the record is copied into mi_ballValue.
        entry.mi_ballValue = record.mi_bowler;
        entry.mi_batsman = record.mi_striker;
        entry.mi_runs = record.mi_runs;
        entry.mb_wicket = record.isCelebration() ? 1 : 0;
        entry.mb_chance = record.isChance() ? 1 : 0;
        // The pitch point is made relative to the ground picture's centre: a pitch x of 400
        // becomes 15.
        entry.mf_x = record.mf_pitchX - kGroundPictureCentreX;
        entry.mf_y = record.mf_pitchY - kGroundPictureCentreY;
        list.push_back(entry);
    }
}
