/*
 * Builds the paragraph that CPlayer::describe returns for news texts. It first refreshes the
 * averages of every stat block it may read. An injured player gets an injury sentence and nothing
 * more. Otherwise the paragraph gets a retirement clause, a caps sentence one time in three, and
 * one averages sentence chosen by game mode and role icon. Sentences come from patterns whose
 * placeholders fill and sentence replace, and noBattingImpact and noBowlingImpact set the
 * thresholds for the no-impact notes.
 */
#include "people/describe.h"

#include <string>

#include "world/cricket.h"
#include "world/player_tags.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Blocks of mc_stats read here.
constexpr int kFirstClass = 0;
constexpr int kListA = 1;
constexpr int kTwenty = 2;
constexpr int kTest = 3;
constexpr int kOdi = 4;
constexpr int kT20i = 5;
// A format's season block sits 6 above its career block: first-class career is block 0 and its
// season block is 6.
constexpr int kSeasonOffset = 6;

// Replaces every occurrence of the placeholder by the value.
void fill(std::string& text, const char* placeholder, const std::string& value)
{
    const std::string key = placeholder;
    // The search resumes past the inserted value, so a value that itself contains the placeholder
    // is not replaced again.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

// A sentence with "<a>" as the average truncated to a whole number and "<t>"
// as the count.
std::string sentence(const char* pattern, float average, int32_t count)
{
    std::string text = pattern;
    // The cast truncates, so an average of 34.9 reads as 34.
    fill(text, "<a>", std::to_string(static_cast<int>(average)));
    fill(text, "<t>", std::to_string(count));
    return text;
}

// A batsman never dismissed in the block has no average: his runs stand in
// for it, so a first innings of 82 not out reads as averaging 82.
std::string battingSentence(const char* pattern, const CHistoryRecord& block)
{
    const float average = block.mf_battingAverage < 0.0f ? static_cast<float>(block.mi_runs) : block.mf_battingAverage;
    return sentence(pattern, average, block.mi_matches);
}

// The no-impact notes are for a short record with nothing in it: a fifty or
// a four-wicket haul is an impact however few the innings or wickets.
bool noBattingImpact(const CHistoryRecord& block, int32_t fewestInnings)
{
    // With a minimum of 4, three innings with a best of 62 count as an impact, while three innings
    // with a best of 41 do not.
    return block.mi_innings < fewestInnings && block.mi_highScore < 50;
}

bool noBowlingImpact(const CHistoryRecord& block, int32_t fewestWickets)
{
    return block.mi_wickets < fewestWickets && block.mi_bestWickets < 4;
}

std::string bowlingSentence(const char* pattern, const CHistoryRecord& block)
{
    return sentence(pattern, block.mf_bowlingAverage, block.mi_wickets);
}

const char* retirementClause(bool test, bool odi, bool t20)
{
    // The flags are tested as a triple, then in pairs, then singly, so each combination gets
    // exactly one clause; with none set the clause is empty.
    if (test && odi && t20)
        return ", who is retired from all forms of international cricket, ";
    if (test && odi)
        return ", who is retired from test and one day international cricket, ";
    if (test && t20)
        return ", who is retired from test and T20 international cricket, ";
    if (odi && t20)
        return ", who is retired from ODI and T20 international cricket, ";
    if (test)
        return ", who is retired from test cricket, ";
    if (odi)
        return ", who is retired from one day international cricket, ";
    if (t20)
        return ", who is retired from T20 internationals, ";
    return "";
}

// The sentences of a first-class career, by format (0, 1, 2).
struct FormatSentences {
    const char* seasonBowling;
    const char* careerBowling;
    const char* seasonBatting;
    const char* noImpact;
    const char* careerBatting;
    const char* allRounderSeason;
    const char* allRounderCareer;
};

// Indexed by the format passed to describe, in the same order as the first-class, List A and
// twenty-over stat blocks.
const FormatSentences kFormatSentences[3] = {
    {" is averaging <a> with <t> wickets in first class cricket so far this season",
     " is averaging <a> with <t> wickets in first class cricket in his career so far",
     " is averaging <a> from <t> matches in first class cricket so far this season",
     " has yet to make any real impact as a batsman at first-class level",
     " is averaging <a> from <t> matches in first class cricket",
     " and is averaging <a> with <t> wickets in first class cricket so far this season",
     " and is averaging <a> with <t> wickets in first class cricket in his career so far"},
    {" is averaging <a> with <t> wickets in List A cricket so far this season",
     " is averaging <a> with <t> wickets in List A cricket",
     " is averaging <a> from <t> matches in List A cricket so far this season",
     " has yet to make any real impact as a batsman in limited overs cricket",
     " is averaging <a> from <t> matches in List A cricket",
     " and is averaging <a> with <t> wickets in List A cricket so far this season",
     " and is averaging <a> with <t> wickets in List A cricket in his career so far"},
    {" is averaging <a> with <t> wickets in T20 cricket so far this season",
     " is averaging <a> with <t> wickets in T20 cricket",
     " is averaging <a> from <t> matches in T20 cricket so far this season",
     " has yet to make any real impact as a batsman in T20 cricket",
     " is averaging <a> from <t> matches in T20 cricket",
     " and is averaging <a> with <t> wickets in T20 cricket so far this season",
     " and is averaging <a> with <t> wickets in T20 cricket in his career so far"},
};

bool isBowlingRoleIcon(int icon)
{
    // These two icons are not batting icons, so in modes 4, 5 and 6 they fall to the bowling
    // sentences, as any non-batting icon does.
    return icon == 34 || icon == 140;
}

} // namespace

// These six icons pick batting sentences; the all-rounder pair 58 and 138 is among them.
bool isBattingRoleIcon(int icon)
{
    switch (icon) {
    case 35:
    case 58:
    case 59:
    case 101:
    case 138:
    case 139:
        return true;
    default:
        return false;
    }
}

bool isAllRounderRoleIcon(int icon)
{
    return icon == 58 || icon == 138;
}

const char* CPlayer::describe(int32_t format)
{
    // One static buffer: the returned pointer stays valid only until the next describe call
    // overwrites it.
    static std::string text;
    // The tag opens the paragraph and is appended again after a caps sentence, so each sentence
    // starts with the player's name.
    const std::string tag = makePlayerTag(0, mi_id, PLAYER_TAG_FULL_NAME);
    text = tag;

    // Every block whose averages a note may read, the twenty-over
    // international one included: the match set-up's figures are stale once
    // the match has been played.
    for (int block : {0, 6, 1, 7, 2, 8, 4, 5}) {
        // Only these blocks are read for averages below; the Test block is read for its match
        // count alone.
        CHistoryRecord& r = mc_stats[block];
        r.calcBattingAverage();
        r.calcBowlingAverage();
    }

    if (mb_injured) {
        const char* injury = "";
        const int32_t index = getInjuryIndex(mi_injuryId);
        // The injury name is used only when the index is in range and the record there carries the
        // same id; otherwise the name is left empty and the mismatch logged.
        if (index >= 0 && static_cast<size_t>(index) < db_injuries.size() && db_injuries[index].mi_id == mi_injuryId)
            injury = db_injuries[static_cast<size_t>(index)].ms_name;
        else
            logMessage("describe: player %d has injury %d, which does not exist", mi_id, mi_injuryId);
        text += " is currently out injured with ";
        text += injury;
        text += " and faces ";
        text += getInjuryLengthText();
        text += " out.";
        // An injured player's paragraph ends here, with no retirement clause, caps or averages.
        return text.c_str();
    }

    // Without game state the mode is 0, which matches none of the branches below, so the paragraph
    // is just the tag and a full stop.
    const int32_t mode = g_cricket ? g_cricket->mi_gameMode : 0;
    // The clause sits between the name and the sentence that follows, hence its surrounding
    // commas.
    if (mode == 1)
        text += retirementClause(mb_retiredTest, mb_retiredOdi, mb_retiredT20i);

    // The caps sentence, with one chance in three.
    if (randomDraw(3) == 0) {
        const char* caps = nullptr;
        const int32_t tests = mc_stats[kTest].mi_matches;
        const int32_t odis = mc_stats[kOdi].mi_matches;
        const int32_t t20is = mc_stats[kT20i].mi_matches;
        // Modes 4 and 6 cite one-day caps, mode 5 T20 caps, and mode 1 Test caps with the others;
        // each needs more than one appearance, so a single cap is never mentioned.
        if (mode == 4 || mode == 6) {
            if (odis > 1)
                caps = " has made <o> one day appearances for <c>. ";
        } else if (mode == 5) {
            if (t20is > 1)
                caps = " has made <o> T20 appearances for <c>. ";
        } else if (mode == 1) {
            // Example: 5 Tests, 1 ODI and 3 T20Is give the Test-only sentence, because T20 caps
            // are cited only alongside ODI caps.
            if (tests >= 2) {
                if (odis > 1 && t20is > 1)
                    caps = " has <t> test caps, <o> ODI caps, and <w> T20 caps for <c>. ";
                else if (odis > 1)
                    caps = " has <t> test caps and <o> ODI caps for <c>. ";
                else
                    caps = " has <t> test caps for <c>. ";
            } else if (odis > 1) {
                caps = " has made <o> one day appearances for <c>. ";
            }
        }
        if (caps) {
            std::string line = caps;
            fill(line, "<t>", std::to_string(tests));
            // In mode 5 the <o> placeholder carries the T20 count, since that pattern has no <w>.
            fill(line, "<o>", std::to_string(mode == 5 ? t20is : odis));
            fill(line, "<w>", std::to_string(t20is));
            // A nationality missing from the countries table prints as "-".
            fill(line, "<c>", countryExists(mi_nationality)
                                  ? db_countries[static_cast<size_t>(getCountryIndex(mi_nationality))].ms_name
                                  : "-");
            text += line;
            text += tag;
        }
    }

    const int icon = getPlayerRoleIcon(mi_id);
    const bool batting = isBattingRoleIcon(icon);
    if (mode == 4 || mode == 6) {
        if (batting) {
            // Example: with 4 ODI innings the text falls to List A; 3 List A innings with a best
            // of 62 give the List A average, while a best of 41 gives the no-impact note.
            if (mc_stats[kOdi].mi_innings >= 6)
                text += battingSentence(" is averaging <a> from <t> matches in One Day International cricket",
                                        mc_stats[kOdi]);
            else if (noBattingImpact(mc_stats[kListA], 4))
                text += " has yet to make any real impact as a batsman in limited overs cricket";
            else
                text += battingSentence(" is averaging <a> from <t> matches in List A cricket", mc_stats[kListA]);
        } else {
            // Any icon that is not a batting icon gets bowling sentences here, and the ODI figures
            // need at least 11 wickets.
            if (mc_stats[kOdi].mi_wickets >= 11)
                text += bowlingSentence(" is averaging <a> with <t> wickets in One Day International cricket",
                                        mc_stats[kOdi]);
            else if (noBowlingImpact(mc_stats[kListA], 11))
                text += " has yet to make any real impact as a bowler so far in his career";
            else
                text += bowlingSentence(" is averaging <a> with <t> wickets in List A cricket", mc_stats[kListA]);
        }
    } else if (mode == 5) {
        if (batting) {
            // More than 5 T20I innings means at least 6, the same threshold as for ODIs.
            if (mc_stats[kT20i].mi_innings > 5)
                text += battingSentence(" is averaging <a> from <t> matches in T20 International cricket",
                                        mc_stats[kT20i]);
            else if (noBattingImpact(mc_stats[kTwenty], 4))
                text += " has yet to make any real impact as a batsman in T20 cricket";
            else
                text += battingSentence(" is averaging <a> from <t> matches in T20 cricket", mc_stats[kTwenty]);
        } else {
            if (mc_stats[kT20i].mi_wickets > 10)
                text += bowlingSentence(" is averaging <a> with <t> wickets in T20 International cricket",
                                        mc_stats[kT20i]);
            else if (noBowlingImpact(mc_stats[kTwenty], 11))
                text += " has yet to make any real impact as a bowler so far in his T20 career";
            else
                text += bowlingSentence(" is averaging <a> with <t> wickets in T20 cricket", mc_stats[kTwenty]);
        }
    } else if (mode == 1) {
        // A format outside 0 to 2 is logged and leaves the paragraph without an averages sentence.
        if (format < kFirstClass || format > kTwenty) {
            logMessage("describe: format %d is not 0, 1 or 2", format);
        } else {
            const FormatSentences& s = kFormatSentences[format];
            // Example: format 1 reads season block 7 and career block 1.
            const CHistoryRecord& season = mc_stats[kSeasonOffset + format];
            const CHistoryRecord& career = mc_stats[format];
            // Bowling icons are tested first; an icon in neither class gets no averages sentence
            // in this mode.
            if (isBowlingRoleIcon(icon)) {
                // The season figures need more than 15 wickets; otherwise the career figures are
                // used when he has at least 16 wickets or a best of four or more.
                if (season.mi_wickets > 15)
                    text += bowlingSentence(s.seasonBowling, season);
                else if (!noBowlingImpact(career, 16))
                    text += bowlingSentence(s.careerBowling, career);
                else
                    text += " has yet to make any real impact as a bowler so far in his career";
            } else if (batting) {
                // At least 7 season innings pick the season average; otherwise the career average
                // is used, unless he has fewer than 5 innings and no fifty.
                if (season.mi_innings >= 7)
                    text += battingSentence(s.seasonBatting, season);
                else if (noBattingImpact(career, 5))
                    text += s.noImpact;
                else
                    text += battingSentence(s.careerBatting, career);
                // All-rounder icons are also batting icons, so this bowling clause, which opens
                // with " and", extends the batting sentence.
                if (isAllRounderRoleIcon(icon)) {
                    if (season.mi_wickets >= 9)
                        text += bowlingSentence(s.allRounderSeason, season);
                    else if (career.mi_wickets < 16)
                        text += " and hasn't impressed with the ball, despite labelling himself as an allrounder";
                    else
                        text += bowlingSentence(s.allRounderCareer, career);
                }
            }
        }
    }

    // The closing stop ends whichever sentence was appended last.
    text += ".";
    return text.c_str();
}
