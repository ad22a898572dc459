/*
 * Builds the short display texts of one fixture or result row. The row's state picks the source:
 * nothing for a scheduled row, the CFixture at row.mi_fixture for a stored result, db_matches for
 * a match in play, and db_archivedMatches for a finished one. Each public text function returns
 * either a string literal or a static buffer of its own, so its pointer stays good only until that
 * function's next call. Unknown clubs, countries, grounds, series, tours and competitions are
 * logged and shown as "-". Negative side or ground ids are shown as "TBC".
 */
#include "competitions/match_row_texts.h"

#include <cstdarg>
#include <cstdio>

#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "data/date.h"
#include "data/places.h"
#include "data/tables.h"
#include "match/match.h"
#include "match/match_types.h"
#include "people/country.h"
#include "people/team.h"
#include "platform/log.h"
#include "stats/stats_query.h"

namespace {

// Side ids at or above this value are clubs; ids below it are international sides (see
// sideNameOf).
constexpr int32_t kFirstClubId = 1000;

const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const char* monthText(int32_t month)
{
    return month >= 1 && month <= 12 ? kMonths[month - 1] : "???";
}

// A day of 0 is shown as 1.
int32_t shownDay(int32_t day)
{
    return day == 0 ? 1 : day;
}

// A match's date in the game's one date form ("02 Oct 2012").
template <size_t N>
const char* gameDateText(char (&buffer)[N], const CDate& date)
{
    if (!formatGameDate(buffer, N, shownDay(date.mi_day), date.mi_month, date.mi_year))
        snprintf(buffer, N, "%02d ??? %d", shownDay(date.mi_day), date.mi_year);
    return buffer;
}

// vsnprintf truncates to N-1 characters and always terminates the text. Returning the buffer lets
// a caller return the call directly.
template <size_t N>
const char* put(char (&buffer)[N], const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, N, format, args);
    va_end(args);
    return buffer;
}

// A missing club is logged and shown as "-".
const char* clubName(int32_t id)
{
    if (!teamExists(id)) {
        logMessage("match row: no club %d", id);
        return "-";
    }
    return db_teams[static_cast<size_t>(getTeamIndex(id))].ms_name;
}

const CCountry* countryOf(int32_t id)
{
    const CCountry* c = findCountry(id);
    if (c == nullptr)
        logMessage("match row: no international side %d", id);
    return c;
}

// An international side's name in a row; "-" for an unknown side.
const char* rowCountryName(int32_t id)
{
    return countryOf(id) ? countryName(id) : "-";
}

// A linear scan of db_grounds; the first ground with the id is returned.
const CGround* groundOf(int32_t id)
{
    for (const CGround& g : db_grounds)
        if (g.mi_id == id)
            return &g;
    logMessage("match row: no ground %d", id);
    return nullptr;
}

// Null entries are skipped, and the first match with the id is returned.
const CMatch* findIn(const std::vector<CMatch*>& list, int32_t id)
{
    for (const CMatch* m : list)
        if (m && m->mi_id == id)
            return m;
    return nullptr;
}

// The row's match: in play for state 1, finished for state 2.
const CMatch* rowMatch(const CStatsRow& row)
{
    // A scheduled row or one with a stored result has no match to find, so it gets nullptr, as
    // does a negative match id.
    if (row.mi_matchId < 0)
        return nullptr;
    if (row.mi_state == kRowInProgress)
        return findIn(db_matches, row.mi_matchId);
    if (row.mi_state == kRowFinished)
        return findIn(db_archivedMatches, row.mi_matchId);
    return nullptr;
}

const CMatch* archivedMatch(int32_t id)
{
    return id < 0 ? nullptr : findIn(db_archivedMatches, id);
}

// A bounds-checked index into db_fixtures. Because fixtures are never removed or reordered, the
// index stays valid for the career.
const CFixture* rowFixture(const CStatsRow& row)
{
    if (row.mi_fixture < 0 || static_cast<size_t>(row.mi_fixture) >= db_fixtures.size())
        return nullptr;
    return &db_fixtures[static_cast<size_t>(row.mi_fixture)];
}

// An unknown side is logged and counts as having no Test status.
bool testStatus(int32_t side)
{
    const CCountry* c = countryOf(side);
    return c && c->mi_testStatus == 1;
}

// True when the one-day status is above 4. An unknown side gives false.
bool lowOneDayStatus(int32_t side)
{
    const CCountry* c = countryOf(side);
    return c && c->mi_odiStatus > 4;
}

const CSeries* seriesOf(int32_t id)
{
    for (const CSeries& s : db_series)
        if (s.mi_id == id)
            return &s;
    logMessage("match row: no series %d", id);
    return nullptr;
}

// Any number outside 1..10 gives "xth".
const char* ordinal(int32_t n)
{
    static const char* const kOrdinals[10] = {"1st", "2nd", "3rd", "4th", "5th",
                                              "6th", "7th", "8th", "9th", "10th"};
    return n >= 1 && n <= 10 ? kOrdinals[n - 1] : "xth";
}

// The result of a side by type and margin: from a fixture (finished false)
// or a finished match.
const char* reasonText(char (&buffer)[64], int32_t result, int32_t margin, bool won, bool finished,
                       int32_t matchType)
{
    // A negative margin with a winning result code marks a win settled by a tie-break rule. Any
    // other negative margin gives a plain "Won" or "Lost".
    if (margin < 0 && isWinResult(result)) {
        switch (margin) {
        case kMarginRunRate: return won ? "Won on better run rate" : "Lost on worse run rate";
        case kMarginWicketsDown: return won ? "Won on fewer wickets down" : finished ? "Lost on more wickets down" : "Lost on number of wickets down";
        case kMarginFirstInningsTotal: return won ? "Won on first innings total" : "Lost on first innings total";
        case kMarginFirstInningsRate: return won ? "Won on first innings run rate" : "Lost on first innings run rate";
        case kMarginCoinToss: return won ? "Won on coin toss" : "Lost on coin toss";
        default: return won ? "Won" : "Lost";
        }
    }
    // Only finished matches are checked here. A multi-day match accepts every code from
    // kResultBattingLastWon to kResultInnings, while a limited-overs match accepts only the six
    // listed codes. Any other code gives "-".
    if (finished) {
        const bool multiDay = isMultiDayType(matchType);
        const bool known = multiDay ? (result >= kResultBattingLastWon && result <= kResultInnings)
                                    : (result == kResultBattingLastWon || result == kResultFieldingLastWon ||
                                       result == kResultTie || result == kResultNoResult ||
                                       result == kResultDlBattingLastWon || result == kResultDlFieldingLastWon);
        if (!known)
            return "-";
    }
    // A margin of exactly 1 takes the singular wording.
    const bool one = margin == 1;
    switch (result) {
    case kResultBattingLastWon:
        if (one)
            return won ? "Won by 1 wicket" : "Lost by 1 wicket";
        return put(buffer, won ? "Won by %d wickets" : "Lost by %d wickets", margin);
    case kResultDlBattingLastWon:
        if (one)
            return won ? "Won by 1 wicket (D/L Method)" : "Lost by 1 wicket (D/L Method)";
        return put(buffer, won ? "Won by %d wickets (D/L Method)" : "Lost by %d wickets (D/L Method)", margin);
    case kResultFieldingLastWon:
        if (one)
            return won ? "Won by 1 run" : "Lost by 1 run";
        return put(buffer, won ? "Won by %d runs" : "Lost by %d runs", margin);
    case kResultDlFieldingLastWon:
        if (one)
            return won ? "Won by 1 run (D/L Method)" : "Lost by 1 run (D/L Method)";
        return put(buffer, won ? "Won by %d runs (D/L Method)" : "Lost by %d runs (D/L Method)", margin);
    case kResultInnings:
        if (one)
            return won ? "Won by an inns and 1 run" : "Lost by an inns and 1 run";
        return put(buffer, won ? "Won by an inns and %d runs" : "Lost by an inns and %d runs", margin);
    case kResultDraw: return "Match Drawn";
    // Only a finished limited-overs match writes "tied" in lower case. A stored fixture result
    // always writes "Tied".
    case kResultTie: return finished && !isMultiDayType(matchType) ? "Match tied" : "Match Tied";
    case kResultNoResult: return "No result";
    default: return "-";
    }
}

// The result sentence with the winner's name.
const char* sentenceText(char (&buffer)[128], int32_t result, int32_t margin, const char* winner, bool finished)
{
    // Follows the same margin rules as reasonText, but the winner's name leads the sentence and no
    // result-code check is made. Innings wins use "inns" for finished matches and "innings" for
    // stored fixture results.
    if (margin < 0 && isWinResult(result)) {
        switch (margin) {
        case kMarginRunRate: return put(buffer, "%s won on better run rate", winner);
        case kMarginWicketsDown: return put(buffer, "%s won on fewer wickets down", winner);
        case kMarginFirstInningsTotal: return put(buffer, "%s won on first innings total", winner);
        case kMarginFirstInningsRate: return put(buffer, "%s won on first innings run rate", winner);
        case kMarginCoinToss: return put(buffer, "%s won on coin toss", winner);
        default: return put(buffer, "%s won", winner);
        }
    }
    const bool one = margin == 1;
    switch (result) {
    case kResultBattingLastWon: return one ? put(buffer, "%s won by 1 wkt", winner) : put(buffer, "%s won by %d wkts", winner, margin);
    case kResultDlBattingLastWon:
        return one ? put(buffer, "%s won by 1 wkt (D/L)", winner) : put(buffer, "%s won by %d wkts (D/L)", winner, margin);
    case kResultFieldingLastWon: return one ? put(buffer, "%s won by 1 run", winner) : put(buffer, "%s won by %d runs", winner, margin);
    case kResultDlFieldingLastWon:
        return one ? put(buffer, "%s won by 1 run (D/L)", winner) : put(buffer, "%s won by %d runs (D/L)", winner, margin);
    case kResultInnings:
        if (finished)
            return one ? put(buffer, "%s won by an inns and 1 run", winner)
                       : put(buffer, "%s won by an inns and %d runs", winner, margin);
        return one ? put(buffer, "%s won by an innings and 1 run", winner)
                   : put(buffer, "%s won by an innings and %d runs", winner, margin);
    case kResultDraw: return "Match Drawn";
    case kResultTie: return "Match Tied";
    case kResultNoResult: return "No Result";
    default: return "-";
    }
}

// Counts the batting lines with a positive dismissal code.
int32_t inningsWickets(const CInnings& innings)
{
    int32_t out = 0;
    for (const CBattingRecord& line : innings.mc_batting)
        if (line.mi_dismissal > 0)
            ++out;
    return out;
}

// Uses the side's first two started innings, in match order. A 10-wicket innings shows its runs
// alone, but only when both innings are all out. Example: 245/10 and 120/3 gives "245/10 & 120/3",
// while 245/10 and 120/10 gives "245 & 120".
const char* scoreText(char (&buffer)[48], const CStatsRow& row, int32_t side)
{
    const CMatch* m = rowMatch(row);
    if (!m)
        return "-";
    const CInnings* innings[2] = {};
    int n = 0;
    for (const CInnings& in : m->mc_innings) {
        if (in.mb_started && in.mi_battingTeam == side && n < 2)
            innings[n++] = &in;
    }
    if (n == 0)
        return "-";
    const int32_t r0 = innings[0]->getTotal();
    const int32_t w0 = inningsWickets(*innings[0]);
    if (n == 1)
        return w0 == 10 ? put(buffer, "%d", r0) : put(buffer, "%d/%d", r0, w0);
    const int32_t r1 = innings[1]->getTotal();
    const int32_t w1 = inningsWickets(*innings[1]);
    if (w0 == 10 && w1 == 10)
        return put(buffer, "%d & %d", r0, r1);
    return put(buffer, "%d/%d & %d/%d", r0, w0, r1, w1);
}

} // namespace

// A club name for ids of 1000 and above; otherwise a country name.
const char* sideNameOf(int32_t side)
{
    if (side < 0)
        return "TBC";
    return side >= kFirstClubId ? clubName(side) : rowCountryName(side);
}

// A row counts as one day when its end year is 0 or its start and end dates match. Otherwise the
// year is left out and the start month appears only when the months differ. Example: 2 to 5 Oct
// gives "2 - 5 Oct"; 30 Sep to 3 Oct gives "30 Sep - 3 Oct".
const char* matchRowDateText(const CStatsRow& row)
{
    static char text[48];
    const CDate& a = row.mo_start;
    const CDate& b = row.mo_end;
    const bool oneDay = b.mi_year == 0 || (a.mi_day == b.mi_day && a.mi_month == b.mi_month && a.mi_year == b.mi_year);
    if (oneDay)
        return gameDateText(text, a);
    char first[24];
    char second[24];
    if (a.mi_month == b.mi_month)
        put(first, "%d -", shownDay(a.mi_day));
    else
        put(first, "%d %s -", shownDay(a.mi_day), monthText(a.mi_month));
    put(second, " %d %s", shownDay(b.mi_day), monthText(b.mi_month));
    return put(text, "%s%s", first, second);
}

const char* matchRowTeamsText(const CStatsRow& row)
{
    static char text[128];
    // Either side being unknown makes the whole text "TBC".
    if (row.mi_home < 0 || row.mi_away < 0)
        return "TBC";
    char home[64];
    char away[64];
    // Competitions below 500 are club against club, while tour matches 502 to 504 are a club
    // against a country. Every other id, 500 and 501 included, is country against country.
    if (row.mi_competition < 500) {
        put(home, "%s", clubName(row.mi_home));
        put(away, "%s", clubName(row.mi_away));
    } else if (row.mi_competition >= 502 && row.mi_competition <= 504) {
        put(home, "%s", clubName(row.mi_home));
        put(away, "%s", rowCountryName(row.mi_away));
    } else {
        put(home, "%s", rowCountryName(row.mi_home));
        put(away, "%s", rowCountryName(row.mi_away));
    }
    return put(text, "%s v %s", home, away);
}

const char* matchRowGroundText(const CStatsRow& row)
{
    static char text[64];
    if (row.mi_ground < 0)
        return "TBC";
    const CGround* g = groundOf(row.mi_ground);
    return g ? put(text, "%s", g->ms_name) : "-";
}

// The ground's town. A negative or unknown ground gives "-".
const char* matchRowGroundPlaceText(const CStatsRow& row)
{
    static char text[24];
    const CGround* g = row.mi_ground < 0 ? nullptr : groundOf(row.mi_ground);
    return g ? put(text, "%s", g->ms_town) : "-";
}

// Friendlies, tour matches and 509 have fixed labels. Competitions below 490 or from 505 to 549
// use the competition's name, and series (600 and above) are labelled by format and the sides'
// status. Anything else, such as 490 to 493, 500 or 501, gives "-".
const char* matchRowKindText(const CStatsRow& row)
{
    static char text[48];
    const int32_t c = row.mi_competition;
    switch (c) {
    case 494: return "Friendly - 5 day";
    case 495: return "Friendly - 4 day";
    case 496: return "Friendly - 3 day";
    case 497: return "Friendly - 2 day";
    case 498: return "Friendly - 1 day";
    case 499: return "Friendly - T20";
    case 502: return "Tour Match - 3 day";
    case 503: return "Tour Match - 1 day";
    case 504: return "Tour Match - 4 day";
    case 509: return "T20";
    default: break;
    }
    if (c < 490 || (c >= 505 && c <= 549)) {
        if (!competitionExists(c)) {
            logMessage("match row: no competition %d", c);
            return "-";
        }
        return put(text, "%s", getCompetition(getCompetitionIndex(c)).ms_name);
    }
    if (c >= 600) {
        const CSeries* s = seriesOf(c);
        if (!s)
            return "-";
        switch (s->mi_format) {
        // A Test only when both sides hold Test status; otherwise a first-class match.
        case 0: return testStatus(s->mi_side1) && testStatus(s->mi_side2) ? "Test Match" : "First Class Match";
        case 2: return "T20 Match";
        // Any format other than 0 and 2 is treated as one-day, and it is an ODI only when neither
        // side has low one-day status.
        default:
            return lowOneDayStatus(s->mi_side1) || lowOneDayStatus(s->mi_side2) ? "Limited Overs Match" : "ODI Match";
        }
    }
    return "-";
}

const char* matchRowHomeName(const CStatsRow& row)
{
    static char text[64];
    return row.mi_home < 0 ? "TBC" : put(text, "%s", sideNameOf(row.mi_home));
}

const char* matchRowAwayName(const CStatsRow& row)
{
    static char text[64];
    // An unknown away side is written out in full, while an unknown home side gives "TBC".
    return row.mi_away < 0 ? "To be confirmed" : put(text, "%s", sideNameOf(row.mi_away));
}

// The winner is compared with the row's home and away ids. Any other value, a draw's included,
// reads "drew with". When the fixture or match cannot be found, "are playing" is shown.
const char* matchRowResultVerb(const CStatsRow& row)
{
    auto verb = [&row](int32_t winner) {
        if (winner == row.mi_home)
            return "beat";
        if (winner == row.mi_away)
            return "lost to";
        return "drew with";
    };
    switch (row.mi_state) {
    case kRowScheduled: return "vs";
    case kRowResultStored: {
        const CFixture* f = rowFixture(row);
        return f ? verb(f->mi_winner) : "are playing";
    }
    case kRowInProgress: return "vs";
    default: {
        const CMatch* m = rowMatch(row);
        return m ? verb(m->mi_winner) : "are playing";
    }
    }
}

// With kind 0 and a negative value, values -1000 to -1002 give "Tour". Any other negative value is
// the match's number within the tour whose id is `competition`. Example: value -2 in a Test tour
// gives "2nd Test".
const char* matchRowTitleText(int32_t kind, int32_t value, int32_t competition)
{
    static char text[48];
    if (kind == 0 && value < 0) {
        if (value >= -1002 && value <= -1000)
            return "Tour";
        const CTour* tour = nullptr;
        // The loop does not stop, so the last tour with the id is used.
        for (const CTour& t : db_tours)
            if (t.mi_id == competition)
                tour = &t;
        if (!tour) {
            logMessage("match row: no tour %d", competition);
            return "-";
        }
        const char* nth = ordinal(-value);
        switch (tour->mi_format) {
        case 0:
            return put(text, testStatus(tour->mi_host) && testStatus(tour->mi_visitor) ? "%s Test" : "%s Match", nth);
        case 2: return put(text, "%s T20", nth);
        default:
            return put(text, lowOneDayStatus(tour->mi_host) || lowOneDayStatus(tour->mi_visitor) ? "%s LO" : "%s ODI",
                       nth);
        }
    }
    const int32_t c = competition;
    // Ordinary and international competitions use their short name, which stays within the
    // 48-character buffer.
    if (c < 490 || (c >= 505 && c <= 508) || (c >= 510 && c <= 549)) {
        if (!competitionExists(c)) {
            logMessage("match row: no competition %d", c);
            return "-";
        }
        return put(text, "%s", getCompetition(getCompetitionIndex(c)).ms_shortName);
    }
    if (c >= 494 && c <= 499)
        return "Frdly";
    if (c >= 502 && c <= 504)
        return "Tour";
    if (c == 509)
        return "T20";
    // For a series, `value` is a fixture index, and its round code gives the match number. Rounds
    // -70..-64 are Tests, -60..-54 one-day matches and -50..-44 T20s. Example: round -69 gives
    // ordinal(2), "2nd". Any other case prints the format, id and value as numbers.
    const CSeries* s = seriesOf(c);
    const int32_t type = s ? s->mi_format : 0;
    if (!s || value < 0 || static_cast<size_t>(value) >= db_fixtures.size())
        return put(text, "%d %d %d", type, c, value);
    const int32_t round = db_fixtures[static_cast<size_t>(value)].mi_round;
    if (round >= -70 && round <= -64)
        return put(text, testStatus(s->mi_side1) && testStatus(s->mi_side2) ? "%s Test" : "%s Match",
                   ordinal(round + 71));
    if (round >= -60 && round <= -54)
        return put(text, lowOneDayStatus(s->mi_side1) || lowOneDayStatus(s->mi_side2) ? "%s LO" : "%s ODI",
                   ordinal(round + 61));
    if (round >= -50 && round <= -44)
        return put(text, "%s T20", ordinal(round + 51));
    return put(text, "%d %d %d", type, c, value);
}

// Scheduled rows give "-". A stored result is read from its fixture. A match in play uses its own
// result text, and a finished match is judged with its own match type.
const char* matchRowResultReason(const CStatsRow& row, int32_t side)
{
    static char text[64];
    if (row.mi_state == kRowScheduled)
        return "-";
    if (row.mi_state == kRowResultStored) {
        const CFixture* f = rowFixture(row);
        if (!f)
            return "-";
        // matchType is read only when finished is true, so the 0 passed here has no effect.
        return reasonText(text, f->mi_resultType, f->mi_margin, f->mi_winner == side, false, 0);
    }
    if (row.mi_state == kRowInProgress) {
        const CMatch* m = rowMatch(row);
        return m ? put(text, "%s", m->getResultText()) : "In progress";
    }
    const CMatch* m = rowMatch(row);
    if (!m)
        return "-";
    return reasonText(text, m->mi_result, m->mi_margin, m->mi_winner == side, true, m->mi_type);
}

// Home and away scores have separate buffers, so both can be shown at once.
const char* matchRowHomeScoreText(const CStatsRow& row)
{
    static char text[48];
    return scoreText(text, row, row.mi_home);
}

const char* matchRowAwayScoreText(const CStatsRow& row)
{
    static char text[48];
    return scoreText(text, row, row.mi_away);
}

// Only finished rows and rows with a stored result have a sentence. Scheduled and in-play rows
// give "-".
const char* matchRowResultText(const CStatsRow& row)
{
    static char text[128];
    if (row.mi_state == kRowFinished) {
        const CMatch* m = rowMatch(row);
        if (!m)
            return "-";
        char winner[64];
        put(winner, "%s", m->getSideName(m->mi_winner));
        return sentenceText(text, m->mi_result, m->mi_margin, winner, true);
    }
    if (row.mi_state == kRowResultStored) {
        const CFixture* f = rowFixture(row);
        if (!f)
            return "-";
        char winner[64];
        // A winner that is neither fixture side gives "-", which still appears in a win sentence.
        // Draws, ties and no-results ignore the name.
        put(winner, "%s", fixtureSideName(f->mi_homeTeam, f->mi_awayTeam, f->mi_winner));
        return sentenceText(text, f->mi_resultType, f->mi_margin, winner, false);
    }
    return "-";
}

// Home and away names are kept in separate static buffers, so one name of each can be held at
// once. A side matching neither gives "-".
const char* fixtureSideName(int32_t home, int32_t away, int32_t side)
{
    static char homeText[64];
    static char awayText[64];
    if (side == home)
        return put(homeText, "%s", sideNameOf(side));
    if (side == away)
        return put(awayText, "%s", sideNameOf(side));
    return "-";
}

const char* archivedMatchDateText(int32_t matchId)
{
    static char text[24];
    // Reads the archived match's start date; a missing match gives "-".
    const CMatch* m = archivedMatch(matchId);
    if (!m)
        return "-";
    const CDate& d = m->mc_startDate;
    return gameDateText(text, d);
}

const char* archivedMatchSideName(int32_t matchId, int32_t side)
{
    static char text[64];
    if (matchId < 0 || side < 0)
        return "-";
    const CMatch* m = archivedMatch(matchId);
    if (!m)
        return "-";
    // Competition ids above 499 name a country and lower ones a club, whichever side is asked for.
    return put(text, "%s", m->mi_competition > 499 ? rowCountryName(side) : clubName(side));
}

const char* matchRowVersusText(int32_t matchId)
{
    static char text[128];
    const CMatch* m = archivedMatch(matchId);
    if (!m)
        return "-";
    // Both sides follow the same rule as archivedMatchSideName: countries above 499 and clubs
    // otherwise.
    const bool countries = m->mi_competition > 499;
    char one[64];
    put(one, "%s", countries ? rowCountryName(m->mi_team1) : clubName(m->mi_team1));
    return put(text, "%s v %s", one, countries ? rowCountryName(m->mi_team2) : clubName(m->mi_team2));
}

// The id only decides between "-" and a score; it is never looked up.
const char* inningsScoreText(int32_t id, int32_t runs, int32_t wickets)
{
    static char text[24];
    if (id < 0)
        return "-";
    return wickets == 10 ? put(text, "%d", runs) : put(text, "%d/%d", runs, wickets);
}
