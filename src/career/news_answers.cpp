/*
 * Carries out a coach's answers to inbox messages: club and country job offers, squad submissions,
 * contract lists, contract hand-overs and auctions. It also chooses the screen shown next.
 * applyNewsResponse handles the accepting or submitting answer and completeNewsOffer the declining
 * or closing one, each by dispatching on the message kind. Both return a NewsAnswer whose next
 * screen often comes from handleNewsAction. Accepting an offer takes the staff member out of his
 * posts, appoints him, copies the post into each coach record with his id, and settles every offer
 * of that kind in his inbox.
 */
#include "career/news_answers.h"

#include <cstdio>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "career/day_simulation.h"
#include "competitions/career_start.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/national_squads.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "people/transfers.h"
#include "platform/log.h"

namespace {

constexpr int32_t kClubOffer = 11;
constexpr int32_t kCountryOffer = 25;
constexpr int32_t kContractListMessage = 6008;
constexpr int32_t kContractsMessage = 7015;
constexpr int32_t kAuctionMessage = 9600;

constexpr const char* kAccepted = "The job offer was accepted.";
constexpr const char* kDeclined = "The job offer was declined.";

// Posting news can add messages to an inbox, reorder it or drop its oldest
// message, so an answer finds its message again by id after it has changed
// the game.
CCoachMessage* findMessage(int32_t id)
{
    for (CCoach& coach : db_coaches)
        for (CCoachMessage& m : coach.mc_messages)
            if (m.mi_aux0 == id)
                return &m;
    return nullptr;
}

// The answer's outcome takes the story's place. An answer that settles the
// question becomes its headline too; a refusal leaves the question's own
// headline in the list (a long refusal would only be cut there) and is told
// whole in the story.
void setTexts(int32_t id, const std::string& text, bool answered)
{
    CCoachMessage* m = findMessage(id);
    if (!m) {
        logMessage("News answer: message %d is no longer in an inbox", id);
        return;
    }
    m->ms_extra = text;
    if (answered) {
        m->ms_body = text;
        m->mb_answered = 1;
    }
}


// Every job offer of the kind in the coach's inbox becomes answered:
// accepted when it names the side, declined otherwise.
void settleOffers(int32_t staffId, int32_t kind, int32_t side)
{
    // Offers are found through the coach whose id equals the staff id, and messages without
    // entries are left as they are. The offer being answered is among them, so acceptance writes
    // no text of its own. Example: accepting club 40 with offers from 40 and 52 gives 40 the
    // accepted text and 52 the declined one.
    for (CCoach& coach : db_coaches) {
        if (coach.mi_id != staffId)
            continue;
        for (CCoachMessage& m : coach.mc_messages) {
            if (m.mi_kind != kind || m.mv_entries.empty())
                continue;
            m.mb_answered = 1;
            const char* text = m.mv_entries[0].mi_value == side ? kAccepted : kDeclined;
            m.ms_extra = text;
            m.ms_body = text;
        }
    }
}

void leavePosts(int32_t staffId)
{
    // The club post is left before the country post.
    CStaff* staff = findStaff(staffId);
    if (!staff) {
        logMessage("News answer: no staff member %d", staffId);
        return;
    }
    if (staff->mi_club > 0)
        staff->vacateClubJob();
    // The staff member is looked up again after leaving the club, so the country step does not
    // reuse the pointer from before vacateClubJob.
    staff = findStaff(staffId);
    if (staff && staff->mi_countryPost > 0)
        staff->vacateCountryJob();
}

bool clubOutOfSeason(int32_t club)
{
    // An unknown club, or no running game, counts as in season.
    if (!teamExists(club) || !g_cricket)
        return false;
    const int32_t parent = getTeam(getTeamIndex(club)).mi_country;
    const bool aprilSeason = domesticSeasonStartMonth(parent) == 4;
    const bool oddSeason = g_cricket->mo_date.mi_season % 2 != 0;
    // The result is true when the parent country's season starts in April and the game season is
    // odd, or starts in another month and the season is even. Example: an April start in season 5
    // gives true.
    return aprilSeason == oddSeason;
}

NewsAnswer acceptClubOffer(CCoachMessage& message)
{
    NewsAnswer answer;
    // With no entries, nothing changes and the answer is done. With only one entry, no one is
    // appointed, but the season check and screen choice below still run.
    if (message.mv_entries.empty()) {
        answer.done = true;
        return answer;
    }
    const int32_t club = message.mv_entries[0].mi_value;
    if (message.mv_entries.size() >= 2) {
        const int32_t staffId = message.mv_entries[1].mi_value;
        if (!teamExists(club)) {
            logMessage("Job offer from club %d, which does not exist", club);
        } else if (!staffExists(staffId)) {
            logMessage("Job offer to staff member %d, who does not exist", staffId);
        } else {
            leavePosts(staffId);
            // The club's former coach leaves first: when he is a career coach
            // too, his leaving releases every career coach of the club, and
            // the new one must not be among them.
            getTeam(getTeamIndex(club)).appointCoach(staffId);
            if (CStaff* staff = findStaff(staffId)) {
                staff->mi_club = club;
                staff->mi_employed = 1;
            }
            for (CCoach& coach : db_coaches) {
                if (coach.mi_id != staffId)
                    continue;
                // A career coach taking a club drops any country post (-1) and has his career
                // record cleared.
                coach.mi_countryPost = -1;
                coach.mi_club = club;
                coach.mi_employed = 1;
                CStaff::clearCareer(coach.mc_career);
            }
            settleOffers(staffId, kClubOffer, club);
        }
    }
    const bool outOfSeason = clubOutOfSeason(club);
    // During auto-simulation, an out-of-season club keeps the run going and leads to screen 128.
    // An in-season club stops the run and leads to screen 105. Either way the answer is done.
    if (g_cricket && g_cricket->mb_autoSimulating) {
        if (outOfSeason) {
            answer.next = handleNewsAction(kClubOffer, 1);
        } else {
            g_cricket->mb_autoSimulating = 0;
            answer.next = handleNewsAction(kClubOffer, 0);
        }
        answer.done = true;
        return answer;
    }
    // Outside auto-simulation, only an out-of-season club is done here, and it starts
    // auto-simulation through action value 2. An in-season club returns an answer that is not
    // done, with the default screen.
    if (outOfSeason) {
        answer.next = handleNewsAction(kClubOffer, 2);
        answer.done = true;
    }
    return answer;
}

NewsAnswer acceptCountryOffer(CCoachMessage& message)
{
    NewsAnswer answer;
    const bool named = !message.mv_entries.empty();
    // With no entries the side is -1. An appointment needs both entries and an existing side and
    // staff member.
    const int32_t side = named ? message.mv_entries[0].mi_value : -1;
    if (message.mv_entries.size() >= 2) {
        const int32_t staffId = message.mv_entries[1].mi_value;
        if (!countryExists(side)) {
            logMessage("Job offer from side %d, which does not exist", side);
        } else if (!staffExists(staffId)) {
            logMessage("Job offer to staff member %d, who does not exist", staffId);
        } else {
            leavePosts(staffId);
            getCountry(getCountryIndex(side)).appointCoach(staffId);
            if (CStaff* staff = findStaff(staffId)) {
                staff->mi_countryPost = side;
                staff->mi_employed = 1;
            }
            for (CCoach& coach : db_coaches) {
                if (coach.mi_id != staffId)
                    continue;
                // A country post sets the coach's club to 0, where a club post instead set the
                // country post to -1.
                coach.mi_club = 0;
                coach.mi_countryPost = side;
                coach.mi_employed = 1;
            }
            settleOffers(staffId, kCountryOffer, side);
        }
    }
    // This path always stops auto-simulation and ends done on screen 105. The result of
    // handleNewsAction is not used here.
    if (g_cricket)
        g_cricket->mb_autoSimulating = 0;
    if (named)
        handleNewsAction(kCountryOffer, side);
    answer.next.screen = 105;
    answer.done = true;
    return answer;
}

const char* squadConfirmedReply(int32_t list)
{
    // List 0 and list 1 have their own replies; every other list gets the T20 reply.
    switch (list) {
    case 0: return "The test match squad has been confirmed.";
    case 1: return "The squad has been confirmed.";
    default: return "The T20 squad has been confirmed.";
    }
}

std::string squadProblemText(int32_t code, int32_t size, int32_t required, int32_t player)
{
    char text[512];
    // A player counts as named only when his index lies within db_players. Problems that name a
    // player fall back to the generic text when he is not named.
    const bool named = player >= 0 && player < static_cast<int32_t>(db_players.size());
    const char* first = named ? db_players[static_cast<size_t>(player)].ms_firstName : "";
    const char* last = named ? db_players[static_cast<size_t>(player)].ms_surname : "";
    switch (code) {
    case SQUAD_PROBLEM_WRONG_SIZE:
        // Longer text is cut to fit the 512-byte buffer. It is copied into the returned string
        // before the buffer goes out of scope.
        snprintf(text, sizeof text,
                 "The squad isn't valid as you don't have the correct number of players. You have %d selected "
                 "and need %d. ",
                 size, required);
        return text;
    case SQUAD_PROBLEM_INJURED:
        if (!named)
            break;
        snprintf(text, sizeof text,
                 "The squad isn't valid as %s %s has a lengthy injury and the medical staff will not allow you "
                 "to name him in the squad ",
                 first, last);
        return text;
    case SQUAD_PROBLEM_RETIRED:
        if (!named)
            break;
        snprintf(text, sizeof text,
                 "The squad isn't valid as %s %s has retired from this format of international cricket, and is "
                 "not willing to change his mind ",
                 first, last);
        return text;
    case SQUAD_PROBLEM_AWAY:
        if (!named)
            break;
        snprintf(text, sizeof text,
                 "The squad isn't valid as %s %s is already away on international duty with another squad ",
                 first, last);
        return text;
    case SQUAD_PROBLEM_TOO_FEW:
        return "The squad isn't valid as it contains too many players with minor injuries";
    default:
        break;
    }
    return "Error with squad ";
}

NewsAnswer submitSquad(CCoachMessage& message)
{
    NewsAnswer answer;
    const int32_t id = message.mi_aux0;
    const int32_t kind = message.mi_kind;
    // The side comes from the first entry when there is one, else from mi_side1.
    const int32_t side = message.mv_entries.empty() ? message.mi_side1 : message.mv_entries[0].mi_value;
    if (!countryExists(side)) {
        logMessage("Squad answer: side %d does not exist", side);
        // An unknown side, or a squad type with no list, returns without writing any text or
        // calling handleNewsAction, and the answer is not done.
        return answer;
    }
    CCountry& country = getCountry(getCountryIndex(side));
    const SquadTypeKind rule = squadTypeKind(country.mi_squadType);
    if (!rule.listed()) {
        logMessage("Squad answer: side %d has squad type %d", side, country.mi_squadType);
        return answer;
    }
    const int32_t size = static_cast<int32_t>(country.mi_squads[rule.list].size());
    bool valid = false;
    // The size is checked first, so validateSquad runs only with the right count. A wrong size
    // fills the same two globals that validateSquad leaves for squadProblemText.
    if (size != rule.size) {
        g_squadProblemCode = SQUAD_PROBLEM_WRONG_SIZE;
        g_squadProblemPlayer = -1;
    } else {
        valid = country.validateSquad();
    }
    if (valid) {
        country.mb_squadConfirmed[rule.flag] = 1;
        // The confirm call follows the list: 0, 1, or any other list.
        if (rule.list == 0)
            country.confirmTestSquad();
        else if (rule.list == 1)
            country.confirmOdiSquad();
        else
            country.confirmT20Squad();
        setTexts(id, squadConfirmedReply(rule.list), true);
        logMessage("Squad answer: the squad of side %d is confirmed", side);
    } else {
        // A refused squad keeps the question's headline, because setTexts is told it is not
        // answered.
        setTexts(id, squadProblemText(g_squadProblemCode, size, rule.size, g_squadProblemPlayer), false);
        logMessage("Squad answer: the squad of side %d is refused", side);
    }
    handleNewsAction(kind, 0);
    return answer;
}

// The search resumes from where the last call stopped and leaves from one past the match, so
// repeated calls visit each auction with the id once. Example: with ids [7, 3, 7], searching for 7
// returns index 0, then index 2, then null.
CAuction* auctionsWithId(int32_t id, size_t& from)
{
    for (; from < db_auctions.size(); ++from)
        if (db_auctions[from].mi_id == id)
            return &db_auctions[from++];
    return nullptr;
}

void addDeclinedOffer(int32_t kind, int32_t side, int32_t staffId)
{
    // A club offer is recorded on the club's team; any other kind is recorded on the country.
    if (kind == kClubOffer) {
        if (!teamExists(side)) {
            logMessage("Declined offer from club %d, which does not exist", side);
            return;
        }
        getTeam(getTeamIndex(side)).mc_jobs.push_back(CTeamJob{1, staffId});
    } else {
        if (!countryExists(side)) {
            logMessage("Declined offer from side %d, which does not exist", side);
            return;
        }
        getCountry(getCountryIndex(side)).mc_jobs.push_back(CCountryJob{1, staffId});
    }
}

} // namespace

NewsAnswerScreen handleNewsAction(int32_t kind, int32_t value)
{
    NewsAnswerScreen next;
    // A contract list opens screen 123 on its country's contracts page, and the user coach's page
    // is set to match.
    if (kind == kContractListMessage) {
        if (CCoach* coach = userCoach())
            coach->mi_countryScreenPage = kCountryContractsPage;
        next.screen = 123;
        next.country = value;
        next.countryPage = kCountryContractsPage;
    } else if (kind == kClubOffer) {
        // Club offer values map as follows: 0 gives screen 105, 1 gives screen 128, and 2 starts
        // auto-simulation while leaving the screen at its default. Kinds not handled here return
        // the default screen.
        if (value == 0)
            next.screen = 105;
        else if (value == 1)
            next.screen = 128;
        else if (value == 2)
            startAutoSimulation();
    } else if (kind == kCountryOffer) {
        next.screen = 105;
    }
    return next;
}

NewsAnswerScreen openCountryPageForNews(int32_t kind, int32_t countryId)
{
    NewsAnswerScreen next;
    // Only squad message kinds open a page; any other kind gets the default screen.
    if (!isSquadMessageKind(kind))
        return next;
    next.screen = 123;
    next.country = countryId;
    next.countryPage = kCountrySquadPage;
    return next;
}

NewsAnswer applyNewsResponse(CCoachMessage& message)
{
    const int32_t kind = message.mi_kind;
    // Job offers are dispatched before squad kinds. Kinds that match no branch return an answer
    // that is not done, with the default screen.
    if (kind == kClubOffer)
        return acceptClubOffer(message);
    if (kind == kCountryOffer)
        return acceptCountryOffer(message);
    if (isSquadMessageKind(kind))
        return submitSquad(message);
    NewsAnswer answer;
    if (kind == kContractListMessage) {
        const int32_t side = message.mv_entries.empty() ? message.mi_side1 : message.mv_entries[0].mi_value;
        if (CCoach* coach = userCoach()) {
            coach->mb_contractListShown = 1;
            coach->mi_countryScreenPage = kCountryContractsPage;
        }
        answer.next = handleNewsAction(kContractListMessage, side);
        answer.done = true;
        return answer;
    }
    if (kind == kContractsMessage) {
        // A coach who leaves his club hands these over the same way
        // (releaseCareerCoachesFromClub).
        message.mb_answered = 1;
        return answer;
    }
    if (kind == kAuctionMessage) {
        message.ms_extra = "You watched the auction";
        message.mb_answered = 1;
        size_t from = 0;
        // Every auction carrying the message's mi_aux1 id is marked watched, not only the first.
        while (CAuction* auction = auctionsWithId(message.mi_aux1, from))
            auction->mb_watched = 1;
        answer.done = true;
        return answer;
    }
    return answer;
}

NewsAnswer completeNewsOffer(CCoachMessage& message)
{
    NewsAnswer answer;
    const int32_t kind = message.mi_kind;
    if (kind == kClubOffer || kind == kCountryOffer) {
        const int32_t id = message.mi_aux0;
        // The refusal is recorded only when the offer names both a side and a staff member, but
        // the declined text is written in every case.
        if (message.mv_entries.size() >= 2)
            addDeclinedOffer(kind, message.mv_entries[0].mi_value, message.mv_entries[1].mi_value);
        setTexts(id, kDeclined, true);
        // Only during auto-simulation does a declined offer move on, to screen 128.
        if (g_cricket && g_cricket->mb_autoSimulating) {
            answer.next.screen = 128;
            answer.done = true;
        }
        return answer;
    }
    if (isSquadMessageKind(kind)) {
        // The squad page opens on mi_side1, even when the message has entries.
        answer.next = openCountryPageForNews(kind, message.mi_side1);
        answer.done = true;
        return answer;
    }
    if (kind == kContractsMessage) {
        message.mb_answered = 1;
        return answer;
    }
    if (kind == kAuctionMessage) {
        message.ms_extra = "The auction has been completed";
        message.mb_answered = 1;
        size_t from = 0;
        // Closing the auction resets every auction with the id: it is unwatched, its flag cleared
        // and both values set back to -1.
        while (CAuction* auction = auctionsWithId(message.mi_aux1, from)) {
            auction->mb_watched = 0;
            auction->mb_flagB = 0;
            auction->mi_valueA = -1;
            auction->mi_valueB = -1;
        }
        return answer;
    }
    return answer;
}
