/*
 * Turns the world's save records to and from their byte images inside a save. Most records have
 * one field template that is called with a ByteWriter to write and with a ByteReader to read, so
 * both directions walk the same members in the same order. The others pair a write and a read
 * function that mirror each other step for step. Every list goes through writeList and readList,
 * so a count is checked against the bytes left before any item is read. Each reader returns false
 * on a short read or a refused count, and the tournament and tour readers also refuse days outside
 * the game's counted range.
 */
#include "save/save_records.h"

#include <algorithm>
#include <string>
#include <vector>

#include "career/news_templates.h"
#include "competitions/competition.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/byte_io.h"
#include "data/competition_tables.h"
#include "data/date.h"
#include "data/international.h"
#include "data/places.h"
#include "data/player_tables.h"
#include "match/bowl_plan.h"
#include "people/transfers.h"
#include "save/save_lists.h"
#include "stats/player_rankings.h"

namespace {

// An int32 list: its count, then one word per value. The caller's code site is passed on to the
// count, so the count is recorded at the caller's site rather than at this helper.
void writeInts(ByteWriter& out, const std::vector<int32_t>& values,
               CCodeSite where = CCodeSite::current())
{
    writeList(out, values, [](ByteWriter& o, int32_t v) { o.i32(v); }, where);
}
// Each value is one 4-byte word, so a count needs 4 bytes per item still left. For example, a
// count of 10 with 36 bytes left needs 40 and is refused under countName.
bool readInts(ByteReader& in, std::vector<int32_t>& values, const char* countName)
{
    return readList(in, values, 4, [](ByteReader& i, int32_t& v) { v = i.i32(); }, countName);
}

// One member order for a ground serves both directions: with a writer it writes g, with a reader
// it fills g. Reordering a line here changes the file layout for reads and writes alike. The pads
// of 2, 3 and 1 bytes stand in the image between the texts and words, the flag and its word, and
// the flag and the last floats. Dropping one shifts every later field.
template <class Io, class G> void groundFields(Io& io, G& g)
{
    io.field(g.mi_id);
    io.text(g.ms_name);
    io.text(g.ms_displayName);
    io.text(g.ms_town);
    io.text(g.ms_countryText);
    io.text(g.ms_endName1);
    io.text(g.ms_endName2);
    io.pad(2);
    io.field(g.mi_country);
    io.field(g.mi_weatherRegion);
    io.field(g.mi_size1);
    io.field(g.mi_size2);
    io.field(g.mb_namedEnds);
    io.pad(3);
    io.field(g.mi_viewValues);
    io.field(g.mi_importance);
    io.field(g.mi_valueC);
    io.field(g.mi_valueD);
    io.field(g.mf_turn);
    io.field(g.mf_bounce);
    io.field(g.mf_pace);
    io.field(g.mi_valueE);
    io.field(g.mi_valueF);
    io.field(g.mb_prepared);
    io.pad(1);
    io.field(g.mf_saved);
    io.field(g.mf_target);
}

// The field setup's image: two texts, four words, two flags and a 2-byte pad before the value sum,
// shared by write and read.
template <class Io, class S> void fieldSetupFields(Io& io, S& s)
{
    io.text(s.ms_name);
    io.text(s.ms_description);
    io.field(s.mi_extra);
    io.field(s.mi_format);
    io.field(s.mi_id);
    io.field(s.mi_positions);
    io.field(s.mb_keeperUp);
    io.field(s.mb_userSetup);
    io.pad(2);
    io.field(s.mi_valueSum);
}

// A fielding position's image ends in a flag and a 3-byte pad, so each position takes a whole
// number of words after its name.
template <class Io, class P> void fieldingPositionFields(Io& io, P& p)
{
    io.text(p.ms_name);
    io.field(p.mi_x);
    io.field(p.mi_y);
    io.field(p.mb_restricted);
    io.field(p.mb_legBehindSquare);
    io.pad(2);
    io.field(p.mi_value);
    io.field(p.mb_loaded);
    io.pad(3);
}

// The contract offer's kind flag is followed by 3 pad bytes, and its two flags by 2, before the
// words and the amount.
template <class Io, class O> void contractOfferFields(Io& io, O& o)
{
    io.field(o.mb_offerKind);
    io.pad(3);
    io.field(o.mi_player);
    io.field(o.mb_offerFlagA);
    io.field(o.mb_offerFlagB);
    io.pad(2);
    io.field(o.mi_offerValueA);
    io.field(o.mi_offerTeam);
    io.field(o.mi_offerStatus);
    io.field(o.mi_offerValueB);
    io.field(o.mf_offerAmount);
    io.field(o.mi_offerValueC);
    io.field(o.mi_offerValueD);
    io.field(o.mi_offerTerms);
    io.field(o.mi_offerStage);
}

// The record's fourteen members in their image order, all read and written through io.field.
template <class Io, class R> void intRecordFields(Io& io, R& r)
{
    io.field(r.mi_format);
    io.field(r.mi_valueA);
    io.field(r.mi_valueB);
    io.field(r.mi_team);
    io.field(r.mi_opponent);
    io.field(r.mi_idA);
    io.field(r.mi_idB);
    io.field(r.mi_won);
    io.field(r.mi_lost);
    io.field(r.mi_tied);
    io.field(r.mi_drawn);
    io.field(r.mi_noResult);
    io.field(r.mi_highestTotal);
    io.field(r.mi_lowestTotal);
}

// The competition's members in the order of its save block.
template <class Io, class C> void competitionHead(Io& io, C& c)
{
    io.field(c.mi_id);
    io.text(c.ms_name);
    io.text(c.ms_shortName);
    io.field(c.mb_active);
    io.field(c.mb_awardsTitle);
    io.field(c.mb_resultRequired);
    io.field(c.mi_newsCompo);
    io.field(c.mi_country);
    io.field(c.mi_overseasLimit);
    io.field(c.mi_status);
    io.field(c.mi_seasonHalf);
    io.field(c.mi_kind);
    io.field(c.mi_matchLength);
    io.field(c.mi_format);
    io.field(c.mi_roundRobinMode);
    io.field(c.mi_teamCount);
    io.field(c.mi_knockoutStage);
    io.field(c.mi_promotionPlaces);
    io.field(c.mi_relegationPlaces);
    io.field(c.mi_season);
    io.field(c.mai_extraValues);
    io.field(c.mi_pointsSystem);
    // The four settings go in the order 3, 0, 1, 2, not in array order. A loop over mai_settings
    // would put all four in the wrong places.
    io.field(c.mai_settings[3]);
    io.field(c.mai_settings[0]);
    io.field(c.mai_settings[1]);
    io.field(c.mai_settings[2]);
    io.field(c.mi_linkedCompo);
    io.field(c.mi_winPoints);
    io.field(c.mi_tiePoints);
    io.field(c.mi_drawPoints);
    io.field(c.mi_lossPoints);
    io.field(c.mai_teams);
    io.field(c.mai_knockout);
}

// The tournament members that come before its lists in the image.
template <class Io, class T> void tournamentHead(Io& io, T& t)
{
    io.field(t.mi_id);
    io.field(t.mb_started);
    io.field(t.mi_option);
    io.field(t.mi_host);
    io.field(t.mi_startDay);
    io.field(t.mi_curstage);
    io.field(t.mi_firstStageGroupCount);
    io.field(t.mi_secondStageGroupCount);
    io.field(t.mi_year);
}

// The members that follow the four knockout date lists. Only the start date comes after them.
template <class Io, class T> void tournamentTail(Io& io, T& t)
{
    io.field(t.mi_quarterFinalists);
    io.field(t.mi_semiFinalists);
    io.field(t.mi_finalists);
    io.field(t.mi_placings);
}

// A group's image: four words, then its standings rows and its round dates, each as a counted
// list.
void writeGroup(ByteWriter& out, const CTournamentGroup& g)
{
    out.i32(g.mi_reserved1);
    out.i32(g.mi_groundA);
    out.i32(g.mi_groundB);
    out.i32(g.mi_reserved2);
    writeList(out, g.mvo_rows, writeStandingsRow);
    writeList(out, g.mvo_roundDates, writeTournamentRoundDate);
}

// The group is set up by initTournamentSubRecord before it is read. The four words are checked
// with in.ok() before either list, so a short read stops before a count is trusted.
bool readGroup(ByteReader& in, CTournamentGroup& g)
{
    initTournamentSubRecord(g);
    g.mi_reserved1 = in.i32();
    g.mi_groundA = in.i32();
    g.mi_groundB = in.i32();
    g.mi_reserved2 = in.i32();
    return in.ok() && readList(in, g.mvo_rows, kStandingsRowImageSize, readStandingsRow, "standings count") &&
           readList(in, g.mvo_roundDates, kTournamentRoundDateImageSize, readTournamentRoundDate, "round dates count");
}

// Used for each of the tournament's four knockout date lists.
void writeRoundDates(ByteWriter& out, const std::vector<CTournamentRoundDate>& dates)
{
    writeList(out, dates, writeTournamentRoundDate);
}
// The reading side of writeRoundDates, refusing a count the bytes left cannot hold at
// kTournamentRoundDateImageSize an item.
bool readRoundDates(ByteReader& in, std::vector<CTournamentRoundDate>& dates)
{
    return readList(in, dates, kTournamentRoundDateImageSize, readTournamentRoundDate, "round dates count");
}

}  // namespace

// The readers built on a field template return in.ok(), since the template reads without checking.
// A short read anywhere in the record shows up only here.
void writeSavedGround(ByteWriter& out, const CGround& ground) { groundFields(out, ground); }
bool readSavedGround(ByteReader& in, CGround& ground)
{
    groundFields(in, ground);
    return in.ok();
}

void writeSavedFieldSetup(ByteWriter& out, const CFieldSetup& setup) { fieldSetupFields(out, setup); }
bool readSavedFieldSetup(ByteReader& in, CFieldSetup& setup)
{
    fieldSetupFields(in, setup);
    return in.ok();
}

void writeSavedFieldingPosition(ByteWriter& out, const CFieldingPosition& position)
{
    fieldingPositionFields(out, position);
}
bool readSavedFieldingPosition(ByteReader& in, CFieldingPosition& position)
{
    fieldingPositionFields(in, position);
    return in.ok();
}

// An injury: its id word, its name text and its days word.
void writeSavedInjury(ByteWriter& out, const CInjury& injury)
{
    out.i32(injury.mi_id);
    out.text(injury.ms_name);
    out.i32(injury.mi_days);
}
// Read in the same order; a short read shows in the returned in.ok().
bool readSavedInjury(ByteReader& in, CInjury& injury)
{
    injury.mi_id = in.i32();
    in.text(injury.ms_name);
    injury.mi_days = in.i32();
    return in.ok();
}

void writeSavedContractOffer(ByteWriter& out, const CContractOffer& offer) { contractOfferFields(out, offer); }
bool readSavedContractOffer(ByteReader& in, CContractOffer& offer)
{
    contractOfferFields(in, offer);
    return in.ok();
}

// An auction: its words and flags, its id, the members between the text and
// entry lists (none kept here: zeros), no texts, no 28-byte entries, then
// one lot per club of the auction (its squad, no 12-byte entries, a zero
// flag, the club id and three zero words).
void writeSavedAuction(ByteWriter& out, const CAuction& a)
{
    out.i32(a.mi_kind);
    out.i32(a.mi_valueA);
    out.i32(a.mi_setting);
    out.i32(a.mi_valueB);
    out.u8(a.mb_flagA);
    out.u8(a.mb_flagB);
    out.u8(a.mb_watched);
    out.i32(a.mi_id);
    // Twenty-two zero bytes (4 * 4 + 2 + 4), matching the reader's skip of the same size.
    out.zeros(4 * 4 + 2 + 4);
    out.count(0);  // texts
    out.count(0);  // 28-byte entries
    // Each lot takes at least 25 bytes: the players count (4), the bids count (4), the flag (1),
    // then the club id and three zero words (16).
    writeList(out, a.mv_teams, [](ByteWriter& o, const CAuctionTeam& team) {
        writeInts(o, team.mv_players);
        o.count(0);  // 12-byte entries
        o.u8(0);
        o.i32(team.mi_team);
        o.zeros(12);
    });
}

// Fields kept by the writer are filled; everything the writer zeroes is read and thrown away.
bool readSavedAuction(ByteReader& in, CAuction& a)
{
    a.mi_kind = in.i32();
    a.mi_valueA = in.i32();
    a.mi_setting = in.i32();
    a.mi_valueB = in.i32();
    a.mb_flagA = in.u8();
    a.mb_flagB = in.u8();
    a.mb_watched = in.u8();
    a.mi_id = in.i32();
    in.skip(4 * 4 + 2 + 4);
    std::vector<std::string> texts;
    std::vector<int32_t> unusedEntries;
    // The texts are read into a local list and dropped. Each takes a 250-byte field, and the
    // buffer is one byte larger than the bytes taken.
    if (!in.ok() || !readList(in, texts, 250, [](ByteReader& i, std::string& t) {
            char buffer[251];
            i.chars(buffer, sizeof buffer, 250);
            t = buffer;
        }, "texts count"))
        return false;
    // The 28-byte entries are counted, checked against the bytes left, skipped and not kept.
    if (!readList(in, unusedEntries, 28, [](ByteReader& i, int32_t&) { i.skip(28); }, "entries count"))
        return false;
    // The 25-byte minimum per lot is traced in the writer. The lot reader returns early when one
    // of its inner lists fails, and readList's in.ok() check after each item then ends the read.
    return readList(in, a.mv_teams, 4 + 4 + 1 + 16, [](ByteReader& i, CAuctionTeam& team) {
        if (!readInts(i, team.mv_players, "players count"))
            return;
        std::vector<int32_t> skipped;
        // Each bid takes 12 bytes and is skipped.
        if (!readList(i, skipped, 12, [](ByteReader& j, int32_t&) { j.skip(12); }, "bids count"))
            return;
        i.u8();
        team.mi_team = i.i32();
        i.skip(12);
    }, "bidders count");
}

// The head comes first, then standings, playing conditions, round dates and history, each as a
// counted list.
void writeSavedCompetition(ByteWriter& out, const CCompetition& c)
{
    competitionHead(out, c);
    writeList(out, c.mvo_standings, writeStandingsRow);
    writeList(out, c.mvo_conditions, writePlayingConditions);
    writeList(out, c.mvo_roundDates, writeRoundDate);
    writeList(out, c.mvo_history, writeCompetitionHistory);
}

// The lists are read in the writer's order. The && chain stops at the first failure, so later
// lists are left as readList emptied them or untouched.
bool readSavedCompetition(ByteReader& in, CCompetition& c)
{
    competitionHead(in, c);
    return in.ok() && readList(in, c.mvo_standings, kStandingsRowImageSize, readStandingsRow, "standings count") &&
           readList(in, c.mvo_conditions, kPlayingConditionsImageSize, readPlayingConditions, "conditions count") &&
           readList(in, c.mvo_roundDates, kRoundDateImageSize, readRoundDate, "round dates count") &&
           readList(in, c.mvo_history, kCompetitionHistoryImageSize, readCompetitionHistory, "history count");
}

// The image order: head, entrants, both stages of groups, overall table, the extra, quarter-final,
// semi-final and final dates, the tail, and the start date last.
void writeSavedTournament(ByteWriter& out, const CTournament& t)
{
    tournamentHead(out, t);
    writeList(out, t.mvo_entrants, writeTournamentEntrant);
    writeList(out, t.mvo_firstStage, writeGroup);
    writeList(out, t.mvo_secondStage, writeGroup);
    writeList(out, t.mvo_overallTable, writeStandingsRow);
    writeRoundDates(out, t.mvo_extraRoundDates);
    writeRoundDates(out, t.mvo_quarterFinalDates);
    writeRoundDates(out, t.mvo_semiFinalDates);
    writeRoundDates(out, t.mvo_finalDates);
    tournamentTail(out, t);
    dateField(out, t.mo_startDate);
}

namespace {

// A tournament's rounds fall on its start day plus their day offsets: each
// in the range the game counts days in, or refused.
bool tournamentDaysFit(ByteReader& in, const CTournament& t)
{
    // Each round date is checked on its own and refused under "round day"; all_of stops at the
    // first refusal.
    const auto datesFit = [&in](const std::vector<CTournamentRoundDate>& dates) {
        return std::all_of(dates.begin(), dates.end(), [&in](const CTournamentRoundDate& date) {
            return in.valueFits(isCountedDay(date.mi_day), "round day");
        });
    };
    // The start day is checked first, because every round day is counted from it.
    if (!in.valueFits(isCountedDay(t.mi_startDay), "start day"))
        return false;
    // Both stages are walked, group by group, before the four knockout date lists.
    for (const std::vector<CTournamentGroup>* stage : {&t.mvo_firstStage, &t.mvo_secondStage}) {
        for (const CTournamentGroup& group : *stage) {
            if (!datesFit(group.mvo_roundDates))
                return false;
        }
    }
    return datesFit(t.mvo_extraRoundDates) && datesFit(t.mvo_quarterFinalDates) && datesFit(t.mvo_semiFinalDates) &&
           datesFit(t.mvo_finalDates);
}

}  // namespace

// The reading side of writeSavedTournament. Days are checked only once the whole record is in.
bool readSavedTournament(ByteReader& in, CTournament& t)
{
    tournamentHead(in, t);
    bool groupsOk = true;
    // The group reader returns void, so a failed group is carried out through groupsOk. That flag
    // is tested only after both stage lists are read.
    auto group = [&groupsOk](ByteReader& i, CTournamentGroup& g) {
        if (!readGroup(i, g))
            groupsOk = false;
    };
    // A group needs at least 24 bytes: four words (16) plus its two list counts (8).
    if (!in.ok() || !readList(in, t.mvo_entrants, kTournamentEntrantImageSize, readTournamentEntrant, "entrants count") ||
        !readList(in, t.mvo_firstStage, 24, group, "first stage count") || !readList(in, t.mvo_secondStage, 24, group, "second stage count") || !groupsOk ||
        !readList(in, t.mvo_overallTable, kStandingsRowImageSize, readStandingsRow, "overall table count") ||
        !readRoundDates(in, t.mvo_extraRoundDates) || !readRoundDates(in, t.mvo_quarterFinalDates) ||
        !readRoundDates(in, t.mvo_semiFinalDates) || !readRoundDates(in, t.mvo_finalDates))
        return false;
    tournamentTail(in, t);
    dateField(in, t.mo_startDate);
    // The record is only accepted when every day falls in the counted range.
    return in.ok() && tournamentDaysFit(in, t);
}

// A weather region: id, the count of its monthly entries, its name, the
// entries, the daily list, the variation and the five thresholds, the last
// word.
void writeSavedWeatherRegion(ByteWriter& out, const CWeatherRegion& r)
{
    // The month count is written ahead of the 50-byte name. The months are not a plain writeList,
    // because the name sits between the count and the entries.
    out.i32(r.mi_id);
    out.count(r.mvo_monthly.size());
    out.chars(r.ms_name, 50);
    for (const CMonthlyClimate& m : r.mvo_monthly) {
        out.i32(m.mi_kind);
        out.f32(m.mf_value);
    }
    writeList(out, r.mvf_daily, [](ByteWriter& o, float v) { o.f32(v); });
    out.f32(r.mf_variation);
    out.field(r.mi_thresholds);
    out.i32(r.mi_extra);
}

bool readSavedWeatherRegion(ByteReader& in, CWeatherRegion& r)
{
    r.mi_id = in.i32();
    // The month count is read now but checked only after the name. It is then measured against the
    // bytes that must still hold the 8-byte entries.
    int32_t months = in.i32();
    in.chars(r.ms_name, sizeof r.ms_name, 50);
    if (!in.countFits(months, 8, "months count"))
        return false;
    r.mvo_monthly.clear();
    // Each entry is a kind word and a float value; a short read here shows in the final in.ok().
    for (int32_t i = 0; i < months; ++i) {
        CMonthlyClimate m;
        m.mi_kind = in.i32();
        m.mf_value = in.f32();
        r.mvo_monthly.push_back(m);
    }
    if (!readList(in, r.mvf_daily, 4, [](ByteReader& i, float& v) { v = i.f32(); }, "days count"))
        return false;
    r.mf_variation = in.f32();
    in.field(r.mi_thresholds);
    r.mi_extra = in.i32();
    return in.ok();
}

// A bowling plan: format group, id, names, cursor, five of its six flags
// (user plan, first and later powerplay, classes 0 and 1), the mean
// intensity, the deliveries.
void writeSavedBowlPlan(ByteWriter& out, const CBowlPlan& p)
{
    out.i32(p.mi_format);
    out.i32(p.mi_id);
    out.text(p.ms_name);
    out.text(p.ms_description);
    out.i32(p.mi_currentBall);
    out.u8(p.mb_userPlan);
    out.u8(p.mb_firstPowerplayOk);
    out.u8(p.mb_laterPowerplayOk);
    out.u8(p.mb_forClass[0]);
    out.u8(p.mb_forClass[1]);
    out.f32(p.mf_meanIntensity);
    // Each delivery is six words, 24 bytes, which is the reader's minimum per item.
    writeList(out, p.mvo_balls, [](ByteWriter& o, const CBowlPlanBall& b) {
        o.i32(b.mi_fieldSetup);
        o.i32(b.mi_bowlSide);
        o.i32(b.mi_ballLength);
        o.i32(b.mi_ballMovement);
        o.i32(b.mi_reserved);
        o.i32(b.mi_intensity);
    });
}

bool readSavedBowlPlan(ByteReader& in, CBowlPlan& p)
{
    p.mi_format = in.i32();
    p.mi_id = in.i32();
    in.text(p.ms_name);
    in.text(p.ms_description);
    p.mi_currentBall = in.i32();
    p.mb_userPlan = in.u8();
    p.mb_firstPowerplayOk = in.u8();
    p.mb_laterPowerplayOk = in.u8();
    p.mb_forClass[0] = in.u8();
    p.mb_forClass[1] = in.u8();
    p.mb_forClass[2] = 0;  // not saved: the table the plan is read into gives it
    p.mf_meanIntensity = in.f32();
    // The deliveries are read in the writer's word order; a short read before the list stops at
    // in.ok().
    return in.ok() && readList(in, p.mvo_balls, 24, [](ByteReader& i, CBowlPlanBall& b) {
        b.mi_fieldSetup = i.i32();
        b.mi_bowlSide = i.i32();
        b.mi_ballLength = i.i32();
        b.mi_ballMovement = i.i32();
        b.mi_reserved = i.i32();
        b.mi_intensity = i.i32();
    }, "deliveries count");
}

void writeSavedNewsTemplate(ByteWriter& out, const CNewsTemplate& row)
{
    out.i32(row.mi_id);
    out.i32(row.mi_type);
    out.i32(row.mi_kind);
    out.i32(row.mi_variant);
    // The template text takes a fixed 512-byte field whatever its length.
    out.chars(row.ms_text.c_str(), 512);
}

bool readSavedNewsTemplate(ByteReader& in, CNewsTemplate& row)
{
    row.mi_id = in.i32();
    row.mi_type = in.i32();
    row.mi_kind = in.i32();
    row.mi_variant = in.i32();
    // The buffer is one byte longer than the 512 read.
    char text[513];
    in.chars(text, sizeof text, 512);
    row.ms_text = text;
    return in.ok();
}

// Two flags, the player and four floats, the two references, the reference month and year, then
// the matches and the history lists.
void writeSavedPlayerRanking(ByteWriter& out, const CPlayerRanking& e)
{
    out.u8(e.mb_active);
    out.u8(e.mb_hasResults);
    out.i32(e.mi_player);
    out.f32(e.mf_batting);
    out.f32(e.mf_bowling);
    out.f32(e.mf_bestBatting);
    out.f32(e.mf_bestBowling);
    // Each reference writes its own image.
    e.mo_ref1.write(out);
    e.mo_ref2.write(out);
    out.i32(e.mi_refMonth);
    out.i32(e.mi_refYear);
    writeList(out, e.mvo_matches, [](ByteWriter& o, const CPlayerRankingMatch& m) {
        o.i32(m.mi_count);
        o.i32(m.mi_batting);
        o.i32(m.mi_bowling);
    });
    writeList(out, e.mvo_history, [](ByteWriter& o, const CPlayerRankingHistory& h) {
        o.f32(h.mf_batting);
        o.i32(h.mi_battingPosition);
        o.f32(h.mf_bowling);
        o.i32(h.mi_bowlingPosition);
        o.i32(h.mi_year);
        o.i32(h.mi_day);
        o.i32(h.mi_month);
    });
}

bool readSavedPlayerRanking(ByteReader& in, CPlayerRanking& e)
{
    e.mb_active = in.u8();
    e.mb_hasResults = in.u8();
    e.mi_player = in.i32();
    e.mf_batting = in.f32();
    e.mf_bowling = in.f32();
    e.mf_bestBatting = in.f32();
    e.mf_bestBowling = in.f32();
    e.mo_ref1.read(in);
    e.mo_ref2.read(in);
    e.mi_refMonth = in.i32();
    e.mi_refYear = in.i32();
    // A match entry is three words (12 bytes); a history entry is seven 4-byte fields (28 bytes).
    return in.ok() && readList(in, e.mvo_matches, 12, [](ByteReader& i, CPlayerRankingMatch& m) {
        m.mi_count = i.i32();
        m.mi_batting = i.i32();
        m.mi_bowling = i.i32();
    }, "matches count") && readList(in, e.mvo_history, 28, [](ByteReader& i, CPlayerRankingHistory& h) {
        h.mf_batting = i.f32();
        h.mi_battingPosition = i.i32();
        h.mf_bowling = i.f32();
        h.mi_bowlingPosition = i.i32();
        h.mi_year = i.i32();
        h.mi_day = i.i32();
        h.mi_month = i.i32();
    }, "history count");
}

// A rating pair: its date, the second value, the first side, the first
// value (the second side is not kept).
void writeSavedRatingPair(ByteWriter& out, const CRatingPair& row)
{
    dateField(out, row.mo_date);
    out.i32(row.mi_value2);
    out.i32(row.mi_side1);
    out.i32(row.mi_value1);
}
bool readSavedRatingPair(ByteReader& in, CRatingPair& row)
{
    dateField(in, row.mo_date);
    row.mi_value2 = in.i32();
    row.mi_side1 = in.i32();
    row.mi_value1 = in.i32();
    // The second side is not in the image, so it is set to 0 rather than left as it was.
    row.mi_side2 = 0;
    return in.ok();
}

void writeSavedIntRecord(ByteWriter& out, const CIntRecord& row) { intRecordFields(out, row); }
bool readSavedIntRecord(ByteReader& in, CIntRecord& row)
{
    intRecordFields(in, row);
    return in.ok();
}

// Four words in a fixed order: type, player, value, kind.
void writeSavedPlayerExtra(ByteWriter& out, const CPlayerExtra& row)
{
    out.i32(row.mi_type);
    out.i32(row.mi_player);
    out.i32(row.mi_value);
    out.i32(row.mi_kind);
}
bool readSavedPlayerExtra(ByteReader& in, CPlayerExtra& row)
{
    row.mi_type = in.i32();
    row.mi_player = in.i32();
    row.mi_value = in.i32();
    row.mi_kind = in.i32();
    return in.ok();
}

// The tours records. A series and a tour event are stored as their own
// images (competitions/tour.h).
void writeSavedSeries(ByteWriter& out, const CSeries& s)
{
    // The series' image is written by writeSeries.
    writeSeries(out, s);
}

bool readSavedSeries(ByteReader& in, CSeries& s)
{
    // readSeries fills s; failure shows only in in.ok().
    readSeries(in, s);
    return in.ok();
}

// A three-country series table: id, tour id, season (3 x int32), the host,
// the four points settings, the two settings after them, the start date, the
// two finals win counts, one word the table does not use (0), then four
// lists: the sides, the finalists, the unused 12-byte entries, the league
// table.
void writeSavedTriSeries(ByteWriter& out, const CTriSeries& t)
{
    // Ten words in this order; the reader's pointer list must keep exactly the same order.
    for (int32_t v : {t.mi_id, t.mi_tourId, t.mi_season, t.mi_host, t.mi_winPoints, t.mi_tiePoints,
                      t.mi_lossPoints, t.mi_noResultPoints, t.mi_setting1, t.mi_finalsLeft})
        out.i32(v);
    dateField(out, t.mo_startDate);
    out.i32(t.mi_finalWins1);
    out.i32(t.mi_finalWins2);
    // The unused word, read back by a 4-byte skip.
    out.i32(0);
    writeInts(out, t.mvi_sides);
    writeInts(out, t.mvi_finalists);
    // Each spare entry is its value word plus 8 zero bytes: 12 bytes, the reader's minimum.
    writeList(out, t.mvo_spare, [](ByteWriter& o, int32_t v) {
        o.i32(v);
        o.zeros(8);
    });
    writeList(out, t.mvo_table, writeStandingsRow);
}

bool readSavedTriSeries(ByteReader& in, CTriSeries& t)
{
    for (int32_t* v : {&t.mi_id, &t.mi_tourId, &t.mi_season, &t.mi_host, &t.mi_winPoints, &t.mi_tiePoints,
                       &t.mi_lossPoints, &t.mi_noResultPoints, &t.mi_setting1, &t.mi_finalsLeft})
        *v = in.i32();
    dateField(in, t.mo_startDate);
    t.mi_finalWins1 = in.i32();
    t.mi_finalWins2 = in.i32();
    in.skip(4);
    // The sides and finalists are word lists, checked at 4 bytes an item.
    if (!in.ok() || !readInts(in, t.mvi_sides, "sides count") || !readInts(in, t.mvi_finalists, "finalists count"))
        return false;
    if (!readList(in, t.mvo_spare, 12, [](ByteReader& i, int32_t& v) {
            v = i.i32();
            i.skip(8);
        }, "spare count"))
        return false;
    return readList(in, t.mvo_table, kStandingsRowImageSize, readStandingsRow, "table count");
}

// A tour: id, state, slot code, season, run season, start day; the started
// flag; host, visitor, third side, format, series id, table id, the two
// three-country settings; the four ranking positions, the file flag and the
// six acceptable-range fields (a template keeps the file flag only); then the
// itinerary of event images. The per-format match counts follow from the
// itinerary and are not stored.
void writeSavedTour(ByteWriter& out, const CTour& tour, bool templateCopy)
{
    // The six leading words, then the started flag byte.
    for (int32_t v : {tour.mi_id, tour.mi_state, tour.mi_slot, tour.mi_season, tour.mi_runSeason, tour.mi_startDay})
        out.i32(v);
    out.u8(tour.mb_started);
    for (int32_t v : {tour.mi_host, tour.mi_visitor, tour.mi_third, tour.mi_format, tour.mi_seriesId, tour.mi_tableId,
                      tour.mi_triSetting1, tour.mi_triSetting2})
        out.i32(v);
    // templateCopy must match between write and read. A template image holds one word here, a full
    // tour eleven, so a mismatch shifts the itinerary and every field after it.
    if (templateCopy) {
        out.i32(tour.mi_fromFile);
    } else {
        for (int32_t v : {tour.mi_hostStartRank, tour.mi_visitorStartRank, tour.mi_hostEndRank,
                          tour.mi_visitorEndRank, tour.mi_fromFile, tour.mi_hostRangeState,
                          tour.mi_visitorRangeState, tour.mi_hostMinMatches, tour.mi_visitorMinMatches,
                          tour.mi_hostMaxMatches, tour.mi_visitorMaxMatches})
            out.i32(v);
    }
    writeList(out, tour.mvo_itinerary, writeTourEvent);
}

bool readSavedTour(ByteReader& in, CTour& tour, bool templateCopy)
{
    // The tour is reset first, so a template read leaves the ranks, range fields and match counts
    // at their defaults.
    tour = CTour{};
    for (int32_t* v : {&tour.mi_id, &tour.mi_state, &tour.mi_slot, &tour.mi_season, &tour.mi_runSeason,
                       &tour.mi_startDay})
        *v = in.i32();
    tour.mb_started = in.u8();
    for (int32_t* v : {&tour.mi_host, &tour.mi_visitor, &tour.mi_third, &tour.mi_format, &tour.mi_seriesId,
                       &tour.mi_tableId, &tour.mi_triSetting1, &tour.mi_triSetting2})
        *v = in.i32();
    if (templateCopy) {
        tour.mi_fromFile = in.i32();
    } else {
        for (int32_t* v : {&tour.mi_hostStartRank, &tour.mi_visitorStartRank, &tour.mi_hostEndRank,
                           &tour.mi_visitorEndRank, &tour.mi_fromFile, &tour.mi_hostRangeState,
                           &tour.mi_visitorRangeState, &tour.mi_hostMinMatches, &tour.mi_visitorMinMatches,
                           &tour.mi_hostMaxMatches, &tour.mi_visitorMaxMatches})
            *v = in.i32();
    }
    // Each itinerary event is read through readTourEvent at kTourEventImageSize bytes an item.
    if (!in.ok() || !readList(in, tour.mvo_itinerary, kTourEventImageSize, readTourEvent, "itinerary count"))
        return false;
    // The itinerary's days count from the start day: both stay in the range
    // the game counts days in, so that their sums do too.
    if (!in.valueFits(isCountedDay(tour.mi_startDay), "start day"))
        return false;
    // Every event's day offset must also be a counted day; the first that is not refuses the tour.
    for (const CTourEvent& event : tour.mvo_itinerary) {
        if (!in.valueFits(isCountedDay(event.mi_day), "itinerary day"))
            return false;
    }
    // The per-format match counts are rebuilt from the itinerary, since the image does not hold
    // them.
    tour.countMatches();
    return true;
}

// A tour event: slot code, event code, day offset and the last two words;
// the flag byte is not stored. Read over an event that starts with flag 0
// and both last words -1, as the tour-events file is read: a party-named or
// twenty-over game event starts on day 0.
void writeSavedTourEvent(ByteWriter& out, const CTourEvent& event)
{
    out.i32(event.mi_slot);
    out.i32(event.mi_code);
    out.i32(event.mi_day);
    out.i32(event.mi_arg1);
    out.i32(event.mi_arg2);
}

bool readSavedTourEvent(ByteReader& in, CTourEvent& event)
{
    // The event is reset first, so mb_flag and any member not read start from CTourEvent's
    // defaults.
    event = CTourEvent{};
    event.mi_slot = in.i32();
    event.mi_code = in.i32();
    event.mi_day = in.i32();
    event.mi_arg1 = in.i32();
    event.mi_arg2 = in.i32();
    if (event.mi_code == TOUR_EVENT_PARTY_NAMED || event.mi_code == TOUR_EVENT_T20_GAME)
        event.mi_day = 0;
    // The flag byte is not in the image, so it is always set to 0.
    event.mb_flag = 0;
    // The event joins the itineraries of its slot's tours.
    return in.ok() && in.valueFits(isCountedDay(event.mi_day), "day");
}

// True only for an event whose code is none of 0, host squad, host release and twenty-over game. A
// twenty-over game is therefore dropped even though its read set its day to 0.
bool keepLoadedTourEvent(const CTourEvent& event)
{
    return event.mi_code != 0 && event.mi_code != TOUR_EVENT_HOST_SQUAD && event.mi_code != TOUR_EVENT_HOST_RELEASE &&
           event.mi_code != TOUR_EVENT_T20_GAME;
}
