// The end of a staff member's post at a club or an international side: the
// side's post falls vacant and the staff member's records close the spell.
// The career-coach side of leaving a post (news, messages, the user's side)
// lives with the coaching posts (people/country_posts.h).

#include "world/cricket.h"
#include "data/tables.h"
#include "people/country_posts.h"
#include "people/staff.h"
#include "platform/log.h"

namespace {

// The end date of the post held, when he has a job record.
void closeLastJob(CStaff& staff)
{
    if (staff.mc_jobHistory.empty() || !g_cricket)
        return;
    staff.mc_jobHistory.back().mo_end = g_cricket->mo_date;
}

// News of a staff member who resigned: 6 from a club, 22 from a country.
constexpr int32_t kNewsResignedClub = 6;
constexpr int32_t kNewsResignedCountry = 22;

// A resignation's news, dated tomorrow and filed with every coach it
// concerns.
void postResignation(int32_t kind, int32_t sideKind, int32_t side, int32_t staffId)
{
    CNewsItem item;
    item.setKindDatedTomorrow(kind);
    item.addEntry(sideKind, side);
    item.addEntry(NEWS_ENTRY_STAFF, staffId);
    postNewsToCoaches(item, {});
}

} // namespace

void CStaff::resignClubJob()
{
    const int32_t club = mi_club;
    if (teamExists(club) && getTeam(getTeamIndex(club)).mb_playingToday)
        return;
    const CStaff* record = findStaff(mi_id);
    if (!record || record->mi_club < 1)
        return;
    vacateClubJob();
    postResignation(kNewsResignedClub, NEWS_ENTRY_CLUB, club, mi_id);
}

void CStaff::resignCountryJob()
{
    const int32_t country = mi_countryPost;
    if (countryExists(country) && getCountry(getCountryIndex(country)).mb_playingToday)
        return;
    const CStaff* record = findStaff(mi_id);
    if (!record || record->mi_countryPost < 1)
        return;
    vacateCountryJob();
    postResignation(kNewsResignedCountry, NEWS_ENTRY_COUNTRY, country, mi_id);
}

void CStaff::vacateClubJob()
{
    const int32_t club = mi_club;
    if (mc_career.mi_currentSpell > mc_career.mi_longestSpell) {
        mc_career.mi_longestSpell = mc_career.mi_currentSpell;
        mc_career.mi_longestSide = club;
    } else {
        recordCompletedSpell(club);
    }
    closeLastJob(*this);
    if (teamExists(club)) {
        getTeam(getTeamIndex(club)).cancelCoachOrders();
    } else {
        logMessage("Staff %d leaves club %d, which does not exist", mi_id, club);
    }
    mi_club = 0;
    mi_employed = 0;
    mc_career.mi_currentSpell = 0;
    // The career coaches leave the club last: the club's orders are undone
    // above only while the user's coach still runs it.
    if (mb_careerCoach == 1)
        releaseCareerCoachesFromClub(club);
}

void CStaff::vacateCountryJob()
{
    const int32_t country = mi_countryPost;
    if (mb_careerCoach == 1)
        releaseCareerCoachesFromCountry(country);
    closeLastJob(*this);
    if (countryExists(country)) {
        getCountry(getCountryIndex(country)).sackCoach();
    } else {
        logMessage("Staff %d leaves country %d, which does not exist", mi_id, country);
    }
    mi_employed = 0;
    mi_countryPost = 0;
}
