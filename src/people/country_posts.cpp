#include "people/country_posts.h"

#include <algorithm>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "competitions/tour.h"
#include "data/tables.h"
#include "people/central_contracts.h"
#include "people/club_management.h"
#include "people/morale.h"
#include "people/squad_selection.h"
#include "people/staff.h"
#include "platform/log.h"

namespace {

// The game mode whose careers run every format; some news goes out only in it.
constexpr int32_t kGameModeAllFormats = 1;

// The inbox message kind that asks the coach for the central-contract list.
constexpr int32_t kMessageCentralContracts = 6008;

bool isGameMode(int32_t mode)
{
    return g_cricket && g_cricket->mi_gameMode == mode;
}


// Morale change (added to each one-day squad player) and security gain of a
// tournament event code; false for any other value.
bool tournamentEvent(float value, float& morale, float& security)
{
    struct Event {
        int32_t code;
        float morale;
        float security;
    };
    static const Event kEvents[] = {
        {-150, 100.0f, 100.0f}, {-151, 10.0f, 10.0f}, {-152, 10.0f, 15.0f}, {-153, 0.0f, 15.0f},
        {-154, 0.0f, 15.0f},    {-155, 0.0f, 15.0f},  {-156, 0.0f, 15.0f},  {-160, -15.0f, 15.0f},
        {-161, -30.0f, 15.0f},
    };
    for (const Event& e : kEvents) {
        if (value == static_cast<float>(e.code)) {
            morale = e.morale;
            security = e.security;
            return true;
        }
    }
    return false;
}

// The factor a result puts on the coach's security, by the side's strength
// against the opponent and whether the user runs it; 1 for no result.
float securityFactor(int32_t result, bool weaker, bool user)
{
    // Rows: stronger, stronger user's, weaker, weaker user's; columns: won,
    // lost, tied or drawn.
    static const float kFactors[4][3] = {
        {1.0375f, 0.9775f, 1.03125f},
        {1.0375f, 0.985f, 1.0375f},
        {1.05f, 0.9825f, 1.0375f},
        {1.05f, 0.9925f, 1.04375f},
    };
    const int row = (weaker ? 2 : 0) + (user ? 1 : 0);
    switch (result) {
    case 1: return kFactors[row][0];
    case 2: return kFactors[row][1];
    case 3:
    case 4: return kFactors[row][2];
    default: return 1.0f;
    }
}

// The squad kind (people/squad_selection.h) a squad request message asks
// for; -1 for any other message kind.
int32_t squadKindOfRequest(int32_t kind)
{
    switch (kind) {
    case 6003:
    case 60039: return SQUAD_KIND_HOME_TEST;
    case 6005:
    case 60059: return SQUAD_KIND_TOUR_TEST;
    case 6004:
    case 60049:
    case 6006:
    case 60069:
    case 6007: return SQUAD_KIND_ODI;
    case 60041:
    case 600419:
    case 60061:
    case 600619: return SQUAD_KIND_T20;
    default: return -1;
    }
}

bool mentionsSide(const CCoachMessage& message, int32_t kind, int32_t side)
{
    for (const CNewsEntry& entry : message.mv_entries) {
        if (entry.mi_kind == kind && entry.mi_value == side)
            return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Security

const char* CCountry::getJobSecurityWord() const
{
    const float s = mf_jobSecurity;
    if (s == 0.0f)
        return "Vacant";
    if (s > 75.0f && s < 80.0f)
        return "Very insecure";
    if (s >= 80.0f && s < 85.0f)
        return "Insecure";
    if (s >= 85.0f && s < 90.0f)
        return "Secure";
    if (s >= 90.0f)
        return "Very secure";
    return "-";
}

void CCountry::updateCoachSecurity(int32_t result, float value)
{
    const bool user = isTeamControlledByCoach(mi_id, 0);
    float s = mf_jobSecurity;

    float morale = 0.0f;
    float gain = 0.0f;
    if (tournamentEvent(value, morale, gain)) {
        if (morale != 0.0f) {
            for (int32_t player : mi_squads[1]) {
                if (player >= 0 && player < g_playerCount && static_cast<size_t>(player) < db_players.size())
                    db_players[static_cast<size_t>(player)].adjustMorale(static_cast<int32_t>(value), morale,
                                                                         kMoraleAdd);
            }
        }
        s += gain;
    } else {
        const bool weaker = getXiTopTenRating() < value;
        s = static_cast<float>(static_cast<double>(s) * static_cast<double>(securityFactor(result, weaker, user)));
    }

    if (s > 100.0f)
        s = 100.0f;
    if (g_cricket && g_cricket->mb_noSackings)
        s = 100.0f;

    if (s < kCoachSackingSecurity && mi_coach > 0) {
        const int32_t coach = mi_coach;
        mb_playingToday = 0;
        if (CStaff* staff = findStaff(coach))
            staff->vacateCountryJob();
        else
            logMessage("updateCoachSecurity: side %d names coach %d, who does not exist", mi_id, coach);
        if (user) {
            for (CCoach& careerCoach : db_coaches) {
                if (careerCoach.mi_countryPost == mi_id)
                    careerCoach.vacateCountryJob();
            }
        }
        sackCoach();

        CNewsItem item;
        item.setKindDatedTomorrow(NEWS_COUNTRY_COACH_SACKED);
        item.addEntry(NEWS_ENTRY_STAFF, coach);
        item.addEntry(NEWS_ENTRY_COUNTRY, mi_id);
        postNewsToCoaches(item, {});
        s = 0.0f;
    }
    mf_jobSecurity = std::clamp(s, 0.0f, 100.0f);
}

// ---------------------------------------------------------------------------
// The post

void CCountry::sackCoach()
{
    // A post already vacated leaves no second former-coach entry.
    if (mi_coach > 0)
        mc_jobs.push_back(CCountryJob{2, mi_coach});
    mf_jobSecurity = 0.0f;
    mi_coach = -1;
}

void CCountry::applyForCoachJob(int32_t staffId)
{
    mc_jobs.push_back(CCountryJob{0, staffId});
    // Only the applicant's own career coaches hear of it: an empty list would
    // file the item with every coach.
    std::vector<int32_t> coaches;
    for (size_t i = 0; i < db_coaches.size(); ++i) {
        if (db_coaches[i].mi_id == staffId)
            coaches.push_back(static_cast<int32_t>(i));
    }
    if (coaches.empty())
        return;
    CNewsItem item;
    item.setKindDatedTomorrow(NEWS_COUNTRY_JOB_APPLICATION);
    item.addEntry(NEWS_ENTRY_COUNTRY, mi_id);
    item.addEntry(NEWS_ENTRY_STAFF, staffId);
    postNewsToCoaches(item, coaches);
}

void CCountry::appointCoach(int32_t staffId)
{
    if (!staffExists(staffId)) {
        logMessage("appointCoach: no staff member %d for side %d", staffId, mi_id);
        return;
    }

    int32_t former = -1;
    if (mi_coach > 0 && !db_staff.empty()) {
        former = mi_coach;
        if (CStaff* staff = findStaff(former))
            staff->vacateCountryJob();
        else
            logMessage("appointCoach: side %d names coach %d, who does not exist", mi_id, former);
    }
    mi_coach = staffId;

    CStaff& appointed = *findStaff(staffId);
    if (appointed.mi_club > 0) {
        appointed.resignClubJob();
        for (CCoach& careerCoach : db_coaches) {
            if (careerCoach.mi_id == staffId)
                careerCoach.vacateClubJob();
        }
    }

    CStaffJob job;
    job.mi_side = mi_id;
    job.mo_start = currentGameDate();
    if (job.mo_start.mi_day == 0)
        job.mo_start.mi_day = 1;
    appointed.mc_jobHistory.push_back(job);

    if (isGameMode(kGameModeAllFormats)) {
        CNewsItem item;
        item.setKindDatedTomorrow(former > 0 ? NEWS_COUNTRY_COACH_REPLACED : NEWS_COUNTRY_COACH_APPOINTED);
        item.addEntry(NEWS_ENTRY_COUNTRY, mi_id);
        item.addEntry(NEWS_ENTRY_STAFF, staffId);
        if (former > 0)
            item.addEntry(NEWS_ENTRY_STAFF, former);
        postNewsToCoaches(item, {});
        // The user's new side hears of its next engagement, with its 'A' and
        // under-19 sides.
        if (isTeamControlledByCoach(mi_id, 0)) {
            const int32_t senior = getParentCountryId();
            for (int32_t side : {senior, senior + 100, senior + 200})
                if (countryExists(side))
                    newsCountryNextEngagement(side);
        }
    }

    mf_jobSecurity = 100.0f;
    mc_jobs.clear();
}

// ---------------------------------------------------------------------------
// Career coaches leaving a post

// Of the questions a career coach may still have open, this settles the
// central-contract list by awarding it. The squad questions and the
// central-contract decisions awaiting an answer need the squad selection and
// the news screen's answers, which these rules cannot reach; their messages
// stay as they are unless they name the side.
void releaseCareerCoachesFromCountry(int32_t countryId)
{
    for (size_t c = 0; c < db_coaches.size(); ++c) {
        // The questions the post raised are settled first, then the messages
        // naming the side are closed. Messages are looked up afresh by index:
        // an award may file news, never messages.
        for (size_t m = 0; m < db_coaches[c].mc_messages.size(); ++m) {
            CCoachMessage& message = db_coaches[c].mc_messages[m];
            const int32_t squadKind = squadKindOfRequest(message.mi_kind);
            if (message.mi_kind != kMessageCentralContracts && squadKind < 0)
                continue;
            message.mi_kind = kClosedMessageKind;
            const int32_t side = message.mi_side1;
            if (!countryExists(side)) {
                logMessage("A squad or central-contracts message names side %d, which does not exist", side);
                continue;
            }
            // The squad the side was asked for is named and confirmed
            // without the coach; the contracts list is awarded.
            CCountry& country = getCountry(getCountryIndex(side));
            if (squadKind >= 0)
                pickSquad(country, squadKind, false);
            else
                country.awardCentralContracts();
        }
        CCoach& coach = db_coaches[c];
        for (CCoachMessage& message : coach.mc_messages) {
            if (mentionsSide(message, NEWS_ENTRY_COUNTRY, countryId))
                message.mi_kind = kClosedMessageKind;
        }
        coach.mi_countryPost = 0;
        coach.mi_employed = 0;
    }
    if (g_cricket)
        g_cricket->mi_userTeam = 0;
}

void releaseCareerCoachesFromClub(int32_t clubId)
{
    for (CCoach& coach : db_coaches) {
        // The contract lists the post left waiting go to the assistant: the
        // message's first answer ("Ask assistant to handle") marks it
        // answered and changes nothing else.
        for (CCoachMessage& message : coach.mc_messages)
            if (message.mi_kind == 7015 && !message.mb_answered)
                message.mb_answered = 1;
        std::erase_if(coach.mc_news, [clubId](const CNewsItem& item) {
            return std::any_of(item.mv_entries.begin(), item.mv_entries.end(), [clubId](const CNewsEntry& entry) {
                return entry.mi_kind == NEWS_ENTRY_CLUB && entry.mi_value == clubId;
            });
        });
        coach.mi_club = 0;
        coach.mi_employed = 0;
    }
    if (g_cricket)
        g_cricket->mi_userTeam = 0;
}
