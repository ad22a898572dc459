/*
 * Checks a tournament's news notices against its fixtures. The tournament's fixtures are first
 * counted by stage and day of the month. Each group-draw notice is then matched against the
 * first-stage standings, and each calendar notice's stock phrases are tested against those counts
 * on the day it was posted. Every mismatch becomes one line in the returned Reading's failures,
 * and the notices read are kept so that describe can print them.
 */
#include "career/tournament_news_truth.h"

#include <cstdio>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "career/news_tags.h"
#include "competitions/fixture.h"
#include "competitions/tournament.h"
#include "data/tables.h"

namespace newstruth {
namespace {

// The round codes a tournament files its fixtures under.
constexpr int32_t kGroupRound = 0;
// Rounds after the groups are filed under negative codes; a fixture under any other code is
// reported and left out of every stage.
constexpr int32_t kSecondStageRound = -81;
constexpr int32_t kSemiFinalRound = -87;
constexpr int32_t kFinalRound = -90;

// The tournament's matches of one stage by day of the month.
struct Stage {
    // Days are the keys, so iteration runs in day order; total and the before/through counts
    // assume days 1 to 31.
    std::map<int32_t, int> byDay;
    // Counts matches strictly before day; through(d) is before(d + 1), so it includes day d
    // itself. Example: 4 matches on day 3 and 4 on day 5 give before(5) = 4 and through(5) = 8.
    int before(int32_t day) const
    {
        int n = 0;
        for (const auto& [d, count] : byDay)
            n += d < day ? count : 0;
        return n;
    }
    int through(int32_t day) const { return before(day + 1); }
    int total() const { return before(32); }
    // An empty stage reports day 0 for both first and last, and the claims below compare against
    // that 0, for instance when a tournament has no semi-finals.
    int32_t first() const { return byDay.empty() ? 0 : byDay.begin()->first; }
    int32_t last() const { return byDay.empty() ? 0 : byDay.rbegin()->first; }
};

// The index is the value: "no" is 0 through "eight" at 8, so numberOf gives -1 for any other word,
// including larger numbers or digits.
const char* const kNumberWords[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight"};

int numberOf(const std::string& word)
{
    for (int k = 0; k < 9; ++k)
        if (word == kNumberWords[k])
            return k;
    return -1;
}

std::string dateOf(const Notice& n)
{
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[16];
    std::snprintf(text, sizeof text, "%02d %s", static_cast<int>(n.day),
                  n.month >= 1 && n.month <= 12 ? kMonths[n.month - 1] : "???");
    return text;
}

// Drops trailing spaces only; a text of nothing but spaces becomes empty.
std::string trimmed(const std::string& text)
{
    const size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

} // namespace

Reading readTournamentNotices(const std::vector<CCoachMessage>& inbox, int32_t tournament)
{
    Reading r;
    // Without the tournament nothing else can be checked, so the Reading carries only this
    // failure.
    if (!tournamentExists(tournament)) {
        r.failures.push_back("no tournament " + std::to_string(tournament));
        return r;
    }
    const CTournament& t = getTournament(getTournamentIndex(tournament));

    Stage groups, second, semis, final;
    std::set<int32_t> playedOn; // sides with a match after the first stage
    std::set<int32_t> finalists;
    for (const CFixture& f : db_fixtures) {
        if (f.mi_compo != tournament)
            continue;
        Stage* stage = f.mi_round == kGroupRound        ? &groups
                       : f.mi_round == kSecondStageRound ? &second
                       : f.mi_round == kSemiFinalRound   ? &semis
                       : f.mi_round == kFinalRound       ? &final
                                                         : nullptr;
        if (stage == nullptr) {
            r.failures.push_back("fixture " + std::to_string(f.mi_number) + " of an unknown round " +
                                 std::to_string(f.mi_round));
            continue;
        }
        // A fixture outside October is still counted, so the calendar claims see it.
        if (f.mo_date.mi_month != 10)
            r.failures.push_back("fixture " + std::to_string(f.mi_number) + " outside October");
        ++stage->byDay[f.mo_date.mi_day];
        // playedOn collects every side with a fixture in the second stage, semis or final; the
        // group-draw check treats group sides found in it as the ones going through.
        if (stage != &groups) {
            playedOn.insert(f.mi_homeTeam);
            playedOn.insert(f.mi_awayTeam);
        }
        if (stage == &final) {
            finalists.insert(f.mi_homeTeam);
            finalists.insert(f.mi_awayTeam);
        }
    }

    // Each claim a calendar notice can make, by the words that make it, and
    // when it is true on the day the notice is posted.
    const std::pair<const char*, std::function<bool(int32_t)>> claims[] = {
        {"gets under way", [&](int32_t d) { return groups.first() == d; }},
        {"first group games of the tournament are played today", [&](int32_t d) { return groups.first() == d; }},
        {"reaches halfway", [&](int32_t d) {
             // True only on the day the group tally crosses half: at most half were played before
             // it, at least half by its end, and it is not the last group day. Example: 12 games,
             // 4 each on days 3, 5 and 7; day 5 gives 8 <= 12, 16 >= 12 and 8 < 12, so it holds,
             // while day 7 fails the first test.
             return 2 * groups.before(d) <= groups.total() && 2 * groups.through(d) >= groups.total() &&
                    groups.through(d) < groups.total();
         }},
        {"Half of the group games are done", [&](int32_t d) {
             // Unlike the halfway claim, this holds on every day from the crossing until the day
             // before the last group day.
             return 2 * groups.through(d) >= groups.total() && groups.through(d) < groups.total();
         }},
        {"Last day of the group stage", [&](int32_t d) { return groups.last() == d; }},
        {"last group games are played today", [&](int32_t d) { return groups.last() == d; }},
        {"the second round is next", [&](int32_t d) { return groups.last() <= d && second.first() > d; }},
        {"second round rolls on", [&](int32_t d) {
             // Holds when some second-round games are already past and some remain after today.
             return second.before(d) > 0 && second.through(d) < second.total();
         }},
        {"second round goes on", [&](int32_t d) {
             return second.before(d) > 0 && second.through(d) < second.total();
         }},
        // "Under way" is the news of a start: it is posted on the round's
        // first day, not days into it.
        {"second round is under way", [&](int32_t d) { return second.first() == d; }},
        {"semi-final places are still to be won", [&](int32_t d) { return semis.before(d + 1) == 0; }},
        {"The second round is over", [&](int32_t d) { return second.total() > 0 && second.last() < d; }},
        {"four sides are left", [&](int32_t d) { return semis.total() == 2 && semis.first() > d; }},
        {"semi-finals are next", [&](int32_t d) { return second.last() < d && semis.first() > d; }},
        {"finalists are known", [&](int32_t d) { return semis.last() < d && final.first() >= d; }},
        {"final is next", [&](int32_t d) { return semis.last() < d && final.first() >= d; }},
        {"semi-finals are done", [&](int32_t d) { return semis.total() > 0 && semis.last() < d; }},
        {"two sides remain", [&](int32_t d) { return final.total() == 1 && final.first() >= d; }},
        {"the final will settle the title", [&](int32_t d) { return final.first() >= d; }},
        {"in review", [&](int32_t d) { return final.total() == 1 && final.last() < d; }},
        {"trophy has been lifted", [&](int32_t d) { return final.total() == 1 && final.last() < d; }},
        {"three weeks of cricket", [&](int32_t) {
             // The span runs from the first group day to the final's last day, inclusive; with no
             // final, last() is 0, the span is negative and the claim is false.
             const int32_t days = final.last() - groups.first() + 1;
             return days > 14 && days <= 21;
         }},
    };

    // Captures the group letter, the word for how many go through and the word for the group's
    // size, e.g. "Group B ... with two of the four going through".
    const std::regex draw("(Group [A-Z])\\b.*with ([a-z]+) of the ([a-z]+) going through");
    for (const CCoachMessage& m : inbox) {
        Notice n;
        n.kind = m.mi_kind;
        n.day = m.mi_day;
        n.month = m.mi_month;
        n.headline = m.headlineText();
        CCoachMessage shown = m;
        int32_t linkKind = 0;
        int32_t linkValue = 0;
        // A copy is passed, so whatever the call does to its message argument stays off the inbox;
        // the link outputs are not used.
        n.story = expandNewsTags(shown, m.storyText(), linkKind, linkValue);
        const std::string where = dateOf(n) + " kind " + std::to_string(n.kind) + ": ";

        // These kinds are group-draw notices; they are checked against the standings and never
        // against the calendar claims.
        if (n.kind == 65021 || n.kind == 6502 || (n.kind >= 65023 && n.kind <= 65025)) {
            r.groupDraws.push_back(n);
            std::smatch found;
            if (!std::regex_search(n.story, found, draw)) {
                r.failures.push_back(where + "no group and number going through in \"" + n.story + "\"");
                continue;
            }
            // The regex allows only A to Z, so the index is 0 to 25; Group B gives 1.
            const int index = found[1].str().back() - 'A';
            if (index >= static_cast<int>(t.mvo_firstStage.size())) {
                r.failures.push_back(where + found[1].str() + " is no group of the first stage");
                continue;
            }
            const CTournamentGroup& group = t.mvo_firstStage[static_cast<size_t>(index)];
            int through = 0;
            for (const CStandingsRow& row : group.mvo_rows) {
                through += playedOn.count(row.mi_team) ? 1 : 0;
                const int32_t country = getCountryIndex(row.mi_team);
                const std::string name = country >= 0 ? getCountry(country).ms_name : "";
                if (name.empty() || n.story.find(name) == std::string::npos)
                    r.failures.push_back(where + "side " + std::to_string(row.mi_team) + " of " + found[1].str() +
                                         " (" + name + ") not named in \"" + n.story + "\"");
            }
            // The group's size word must equal its number of standings rows, and the through word
            // must equal the rows whose side had a later match.
            if (numberOf(found[3]) != static_cast<int>(group.mvo_rows.size()))
                r.failures.push_back(where + "\"of the " + found[3].str() + "\" for a group of " +
                                     std::to_string(group.mvo_rows.size()));
            if (numberOf(found[2]) != through)
                r.failures.push_back(where + "\"" + found[2].str() + " going through\", but " +
                                     std::to_string(through) + " of " + found[1].str() + " played on");
            continue;
        }
        // Only kinds 10500 to 10506 are calendar notices; other messages are ignored and not kept.
        if (n.kind < 10500 || n.kind > 10506)
            continue;
        r.calendar.push_back(n);
        if (n.month != 10) {
            r.failures.push_back(where + "posted outside October");
            continue;
        }
        // Headline and story are checked separately: each must make at least one known claim, and
        // every phrase found in it must hold on the posting day.
        for (const std::string* text : {&n.headline, &n.story}) {
            int made = 0;
            for (const auto& [words, holds] : claims) {
                if (text->find(words) == std::string::npos)
                    continue;
                ++made;
                if (!holds(n.day))
                    r.failures.push_back(where + "\"" + words + "\" is untrue on that day: \"" + *text + "\"");
            }
            if (made == 0)
                r.failures.push_back(where + "no claim this check knows in \"" + *text + "\"");
            // Finalists said to be known are named.
            if (text->find("finalists") == std::string::npos)
                continue;
            for (int32_t side : finalists) {
                const int32_t country = getCountryIndex(side);
                const std::string name = country >= 0 ? getCountry(country).ms_name : "";
                if (name.empty() || text->find(name) == std::string::npos)
                    r.failures.push_back(where + "finalist " + std::to_string(side) + " (" + name + ") not named in \"" +
                                         *text + "\"");
            }
        }
    }
    return r;
}

// Lists the group draws first, then the calendar notices, one line each with date, kind, and the
// trimmed headline and story.
std::string describe(const Reading& reading)
{
    std::string out;
    for (const auto* list : {&reading.groupDraws, &reading.calendar})
        for (const Notice& n : *list)
            out += dateOf(n) + " [" + std::to_string(n.kind) + "] " + trimmed(n.headline) + " | " + trimmed(n.story) +
                   "\n";
    return out;
}

} // namespace newstruth
