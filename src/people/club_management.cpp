/*
 * Handles a club's part in player moves, captains, the coach post, wages and releases, over the
 * shared tables db_teams, db_players, db_staff, db_coaches, db_transfers and db_contractOffers. A
 * release appends a CTransfer to db_transfers; listTransfers filters these by club and season, and
 * writeTransfer and readTransfer stream them field by field. Results drive the coach post:
 * updateCoachSecurity scales mf_jobSecurity after a match and, below the sacking line, empties the
 * post through cancelCoachOrders, which records the former coach in mc_jobs. appointCoach then
 * fills the post, clears mc_jobs and restores full security. A missing id is logged and that step
 * skipped, but an index outside db_transfers or db_contractOffers aborts.
 */
#include "people/club_management.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "people/affiliates.h"
#include "world/cricket.h"
#include "world/news.h"
#include "data/byte_io.h"
#include "data/tables.h"
#include "people/contracts.h"
#include "people/playing_xi.h"
#include "people/staff.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Index of the first record with the id, -1 when none has it.
template <class T>
int32_t findIndex(const std::vector<T>& table, int32_t id)
{
    // With duplicate ids the first record wins. Each call scans the whole table.
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].mi_id == id)
            return static_cast<int32_t>(i);
    }
    return -1;
}

// Region group 4 clubs pay and count their players in the northern-season
// contract, every other club in the southern one.
constexpr int32_t kNorthernContractRegion = 4;

bool usesNorthernContract(int32_t country)
{
    const int32_t index = findIndex(db_countries, country);
    // A country id missing from db_countries falls back to the southern contract.
    return index >= 0 && db_countries[index].mi_regionGroup == kNorthernContractRegion;
}

// The career coaches (indices into db_coaches) whose staff id is the id.
std::vector<int32_t> careerCoachesOfStaff(int32_t staffId)
{
    // One staff id may match several career coaches; every match is returned, in table order.
    std::vector<int32_t> coaches;
    for (size_t i = 0; i < db_coaches.size(); ++i) {
        if (db_coaches[i].mi_id == staffId)
            coaches.push_back(static_cast<int32_t>(i));
    }
    return coaches;
}

// The security steps of a result: won, lost, tied or drawn, by the strength
// of the club against its opponent and whether the user runs it.
struct SecuritySteps {
    float won;
    float lost;
    float tiedOrDrawn;
};
// Job security is multiplied by (1 + won), (1 - lost) or (1 + tiedOrDrawn). Example: a weaker club
// at 60 that loses falls to 60 × 0.9925 = 59.55.
constexpr SecuritySteps kWeakerClub = {0.02625f, 0.0075f, 0.01875f};
// A weaker user-run club loses only 0.075% for a defeat, while stronger clubs lose 2.25% (1.5%
// when user-run).
constexpr SecuritySteps kWeakerUserClub = {0.03f, 0.00075f, 0.02625f};
constexpr SecuritySteps kStrongerClub = {0.015f, 0.0225f, 0.015f};
constexpr SecuritySteps kStrongerUserClub = {0.01875f, 0.015f, 0.0225f};

float clampUnit(float value, float low, float high)
{
    // The low bound is tested first, so low must not exceed high.
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

} // namespace

// ---------------------------------------------------------------------------
// Moves and offers

const char* CTransfer::getPlayerName() const
{
    // One static buffer serves every call, so each call overwrites the text the last one returned.
    static char buffer[64];
    if (mi_player < 0) {
        // A negative player id means the name is held in ms_name itself. The precision stops the
        // read at the field's width even with no terminator.
        snprintf(buffer, sizeof(buffer), "%.*s", static_cast<int>(sizeof(ms_name)), ms_name);
        return buffer;
    }
    if (!isPlayerRecord(mi_player)) {
        logMessage("Error: illegal player number %d", mi_player);
        buffer[0] = 0;
        return buffer;
    }
    const CPlayer& p = db_players[mi_player];
    // Each name part is bounded by its field, and the whole result is cut at 63 characters.
    snprintf(buffer, sizeof(buffer), "%.*s %.*s", static_cast<int>(sizeof(p.ms_firstName)), p.ms_firstName,
             static_cast<int>(sizeof(p.ms_surname)), p.ms_surname);
    return buffer;
}

void writeTransfer(ByteWriter& out, const CTransfer& t)
{
    // The field order must match readTransfer: date, from, to, player, name.
    writeDate(out, t.mo_date);
    out.i32(t.mi_from);
    out.i32(t.mi_to);
    out.i32(t.mi_player);
    out.chars(t.ms_name, sizeof(t.ms_name));
}

void readTransfer(ByteReader& in, CTransfer& t)
{
    t.mo_date = readDate(in);
    t.mi_from = in.i32();
    t.mi_to = in.i32();
    t.mi_player = in.i32();
    in.chars(t.ms_name, sizeof(t.ms_name), sizeof(t.ms_name));
}

CTransfer& getTransfer(int32_t index)
{
    // The unsigned cast turns a negative index into a huge one, so one test covers both ends.
    // Example: -1 becomes 4294967295 and the program aborts.
    if (static_cast<uint32_t>(index) >= db_transfers.size()) {
        logMessage("Error: index %d outside db_transfers of %d records", index, static_cast<int>(db_transfers.size()));
        std::abort();
    }
    return db_transfers[static_cast<size_t>(index)];
}

int32_t getContractOfferCount()
{
    return static_cast<int32_t>(db_contractOffers.size());
}

CContractOffer& getContractOffer(int32_t index)
{
    if (static_cast<uint32_t>(index) >= db_contractOffers.size()) {
        logMessage("Error: index %d outside db_contractOffers of %d records", index,
                   static_cast<int>(db_contractOffers.size()));
        std::abort();
    }
    return db_contractOffers[static_cast<size_t>(index)];
}

void CTeam::listTransfers(int32_t season, uint8_t incoming, std::vector<int32_t>& out) const
{
    // Fills `out` with indices into db_transfers. A nonzero `incoming` matches the destination
    // club and zero matches the source; a season of 0 or below keeps every season.
    out.clear();
    for (size_t i = 0; i < db_transfers.size(); ++i) {
        const CTransfer& t = db_transfers[i];
        if ((incoming ? t.mi_to : t.mi_from) != mi_id)
            continue;
        if (season > 0 && t.mo_date.mi_season != season)
            continue;
        out.push_back(static_cast<int32_t>(i));
    }
}

// ---------------------------------------------------------------------------
// Captains

void CTeam::appointCaptain(int32_t player, int32_t formatKind)
{
    // Kind 0 sets every format's captain, and kinds 1 to 3 set the one at index kind - 1. An
    // invalid player or kind changes nothing and posts no news.
    if (!isValidPlayer(player) || formatKind < 0 || formatKind > 3)
        return;
    if (formatKind == 0) {
        for (int32_t& captain : mi_captains)
            captain = player;
    } else {
        mi_captains[formatKind - 1] = player;
    }
    CNewsItem item;
    item.setKindAndDate(NEWS_CLUB_CAPTAIN_APPOINTED + formatKind);
    item.mi_player1 = player;
    item.mi_side1 = mi_id;
    postNews(item);
}

void CTeam::removeCaptain(int32_t player, int32_t formatKind, uint8_t notify)
{
    // The posts are cleared whether or not `player` held them, and his morale drops straight to 0.
    // Only a notify of exactly 1 posts news.
    if (formatKind < 0 || formatKind > 3)
        return;
    if (formatKind == 0) {
        for (int32_t& captain : mi_captains)
            captain = -1;
    } else {
        mi_captains[formatKind - 1] = -1;
    }
    if (isPlayerRecord(player))
        db_players[player].mf_morale = 0.0f;
    else
        logMessage("removeCaptain: no player %d to lose morale", player);
    if (notify == 1) {
        CNewsItem item;
        item.setKindAndDate(NEWS_CLUB_CAPTAIN_REMOVED + formatKind);
        item.mi_player1 = player;
        item.mi_side1 = mi_id;
        postNews(item);
    }
}

void CTeam::ensureCaptains(int32_t mode)
{
    // Mode -1 clears every captain and picks again; mode -2 fills only the empty formats; any
    // other mode does nothing.
    if (mode != -1 && mode != -2)
        return;
    if (mode == -1) {
        for (int32_t& captain : mi_captains)
            captain = -1;
    }
    for (int f = 0; f < kFormats; ++f) {
        if (mi_captains[f] != -1)
            continue;
        int32_t xi[15];
        selectPlayingXi(xi, mi_id, f, -1, 4);
        // Slot 11 of the selection holds the captain's position in the eleven. A value outside 0
        // to 10 leaves that format without a captain.
        const int32_t position = xi[11];
        if (position >= 0 && position <= 10)
            mi_captains[f] = xi[position];
    }
}

// ---------------------------------------------------------------------------
// The coach post

void CTeam::updateCoachSecurity(int32_t resultKind, float opponentStrength)
{
    const float own = getXiAverageRating();
    const bool user = isTeamControlledByCoach(mi_id, 0);
    // A club whose eleven rates equal to the opponent uses the stronger steps.
    const SecuritySteps& steps =
        own < opponentStrength ? (user ? kWeakerUserClub : kWeakerClub) : (user ? kStrongerUserClub : kStrongerClub);

    float s = mf_jobSecurity;
    // Results 3 and 4 share the tied-or-drawn step; any other kind leaves security unchanged. The
    // product is formed in double and rounded back to float.
    switch (resultKind) {
    case 1: s = static_cast<float>(static_cast<double>(s) * (1.0 + static_cast<double>(steps.won))); break;
    case 2: s = static_cast<float>(static_cast<double>(s) * (1.0 - static_cast<double>(steps.lost))); break;
    case 3:
    case 4: s = static_cast<float>(static_cast<double>(s) * (1.0 + static_cast<double>(steps.tiedOrDrawn))); break;
    default: break;
    }
    // The cap comes before the sacking test, and with mb_noSackings security is pinned at 100, so
    // such a club can never fall below the line.
    if (s > 100.0f)
        s = 100.0f;
    if (g_cricket && g_cricket->mb_noSackings)
        s = 100.0f;

    // An empty post (mi_coach -1 or 0) cannot be sacked.
    if (s < kCoachSackingSecurity && mi_coach > 0) {
        // The id is copied because cancelCoachOrders sets mi_coach to -1 before the news is built.
        const int32_t coach = mi_coach;
        mb_playingToday = 0;
        const int32_t staff = findIndex(db_staff, coach);
        if (staff >= 0)
            db_staff[staff].vacateClubJob();
        else
            logMessage("updateCoachSecurity: club %d names coach %d, who does not exist", mi_id, coach);
        if (user) {
            // For a user-run club, every career coach at this club also loses the job.
            for (CCoach& careerCoach : db_coaches) {
                if (careerCoach.mi_club == mi_id)
                    careerCoach.vacateClubJob();
            }
        }
        // Runs while mi_coach still holds the sacked id, so mc_jobs gets the former-coach entry.
        cancelCoachOrders();

        CNewsItem item;
        item.setKindDatedTomorrow(NEWS_CLUB_COACH_SACKED);
        item.mi_side1 = mi_id;
        item.addEntry(NEWS_ENTRY_STAFF, coach);
        item.addEntry(NEWS_ENTRY_CLUB, mi_id);
        postNewsToCoaches(item, {});
        s = 0.0f;
    }
    // Besides the upper bound, the final clamp floors any negative value at 0.
    mf_jobSecurity = clampUnit(s, 0.0f, 100.0f);
}

void CTeam::cancelCoachOrders()
{
    // Only a user-run club has its offers reset to kind 0 and its pitch preparation undone. Each
    // prepared attribute goes back to its saved value: turn and bounce clamped to 0–10, pace
    // unclamped.
    if (isTeamControlledByCoach(mi_id, 0)) {
        for (CContractOffer& offer : db_contractOffers) {
            if (offer.mi_offerTeam == mi_id)
                offer.mb_offerKind = 0;
        }
        const int32_t ground = findIndex(db_grounds, mi_homeGround);
        if (ground >= 0) {
            CGround& g = db_grounds[ground];
            // Index 0 is turn, 1 is bounce and 2 is pace, in both mb_prepared and mf_saved.
            if (g.mb_prepared[0]) {
                g.mb_prepared[0] = 0;
                g.mf_turn = clampUnit(g.mf_saved[0], 0.0f, 10.0f);
            }
            if (g.mb_prepared[1]) {
                g.mb_prepared[1] = 0;
                g.mf_bounce = clampUnit(g.mf_saved[1], 0.0f, 10.0f);
            }
            if (g.mb_prepared[2]) {
                g.mb_prepared[2] = 0;
                g.mf_pace = g.mf_saved[2];
            }
        } else {
            logMessage("cancelCoachOrders: club %d has no home ground %d", mi_id, mi_homeGround);
        }
    }
    // A post already vacated leaves no second former-coach entry.
    if (mi_coach > 0)
        mc_jobs.push_back(CTeamJob{2, mi_coach});
    // These two lines run for every club: the post ends empty with zero security.
    mf_jobSecurity = 0.0f;
    mi_coach = -1;
}

void CTeam::appointCoach(int32_t staffId)
{
    // An unknown staff id changes nothing.
    const int32_t newIndex = findIndex(db_staff, staffId);
    if (newIndex < 0) {
        logMessage("appointCoach: no staff member %d for club %d", staffId, mi_id);
        return;
    }

    int32_t former = -1;
    // Any current id above -1, including 0, is vacated, but only an id above 0 makes the news say
    // "replaced". Example: with mi_coach 0 the news says "appointed".
    if (mi_coach > -1) {
        former = mi_coach;
        const int32_t formerIndex = findIndex(db_staff, former);
        if (formerIndex >= 0)
            db_staff[formerIndex].vacateClubJob();
        else
            logMessage("appointCoach: club %d names coach %d, who does not exist", mi_id, former);
    }
    mi_coach = staffId;

    // A career coach turns the club's offers to kind 1, the reverse of cancelCoachOrders, and is
    // told of the club's 2nd XI and U19 sides when they exist.
    if (db_staff[newIndex].mb_careerCoach == 1) {
        for (CContractOffer& offer : db_contractOffers) {
            if (offer.mi_offerTeam == mi_id)
                offer.mb_offerKind = 1;
        }
        const int32_t secondXi = findAffiliateTeam(mi_id, TEAM_KIND_SECOND_XI);
        if (secondXi != -1) {
            CNewsItem item;
            item.setKindAndDate(NEWS_CLUB_HAS_SECOND_XI);
            item.mi_side2 = secondXi;
            postNews(item);
        }
        const int32_t u19 = findAffiliateTeam(mi_id, TEAM_KIND_U19);
        if (u19 != -1) {
            CNewsItem item;
            item.setKindAndDate(NEWS_CLUB_HAS_U19);
            item.mi_side2 = u19;
            postNews(item);
        }
    }

    // A country post of 0 is no post: leaving "it" would close the end date
    // of his last post again and settle his open central-contract questions.
    if (db_staff[newIndex].mi_countryPost > 0) {
        db_staff[newIndex].resignCountryJob();
        // Every career coach sharing the staff id leaves the country post too.
        for (CCoach& careerCoach : db_coaches) {
            if (careerCoach.mi_id == staffId)
                careerCoach.vacateCountryJob();
        }
    }

    CStaffJob job;
    job.mi_side = mi_id;
    job.mo_start = currentGameDate();
    // A current date with day 0 is stored as day 1.
    if (job.mo_start.mi_day == 0)
        job.mo_start.mi_day = 1;
    db_staff[newIndex].mc_jobHistory.push_back(job);

    CNewsItem item;
    item.setKindAndDate(former > 0 ? NEWS_CLUB_COACH_REPLACED : NEWS_CLUB_COACH_APPOINTED);
    item.mi_side1 = mi_id;
    item.addEntry(NEWS_ENTRY_CLUB, mi_id);
    item.addEntry(NEWS_ENTRY_STAFF, staffId);
    if (former > 0)
        item.addEntry(NEWS_ENTRY_STAFF, former);
    postNews(item);

    // Full security, the game's user team set to a user-run club, and mc_jobs emptied, which drops
    // pending applications and former-coach entries.
    mf_jobSecurity = 100.0f;
    if (g_cricket && isTeamControlledByCoach(mi_id, 0))
        g_cricket->mi_userTeam = mi_id;
    mc_jobs.clear();
}

void CTeam::applyForCoachJob(int32_t staffId)
{
    // The application is recorded as kind 0 whether or not any news goes out; kind 2 entries come
    // from cancelCoachOrders.
    mc_jobs.push_back(CTeamJob{0, staffId});
    // The news goes to the applicant's own career coaches only: none of
    // them, no news (an empty list would file it with every coach).
    const std::vector<int32_t> coaches = careerCoachesOfStaff(staffId);
    if (coaches.empty())
        return;
    CNewsItem item;
    item.setKindDatedTomorrow(NEWS_CLUB_JOB_APPLICATION);
    item.addEntry(NEWS_ENTRY_CLUB, mi_id);
    item.addEntry(NEWS_ENTRY_STAFF, staffId);
    postNewsToCoaches(item, coaches);
}

// ---------------------------------------------------------------------------
// Money

void resetSalaryBudgets()
{
    for (CTeam& team : db_teams) {
        // Only northern- and southern-class clubs get a budget: half the balance, truncated toward
        // zero. Example: a balance of 250001 gives 125000.
        if (team.mi_class == TEAM_CLASS_NORTHERN || team.mi_class == TEAM_CLASS_SOUTHERN)
            team.mi_salaryBudget = static_cast<int32_t>(team.mf_balance * 0.5f);
    }
}

int32_t CTeam::getSalaryTotal() const
{
    // The contract is chosen by the club's country, not by which of the player's clubs this is.
    const bool northern = usesNorthernContract(mi_country);
    int32_t total = 0;
    for (int32_t player : mi_squad) {
        // Negative slots are empty and skipped; an invalid id is logged and skipped.
        if (player < 0)
            continue;
        if (!isPlayerRecord(player)) {
            logMessage("Error: illegal player number %d", player);
            continue;
        }
        const CPlayer& p = db_players[player];
        total += northern ? p.mc_nhContract.mi_salary : p.mc_shContract.mi_salary;
    }
    return total;
}

// ---------------------------------------------------------------------------
// Contracts and releases

int32_t setClubContract(int32_t player, int32_t clubId)
{
    // Returns the club's mi_kind on success and 0 when the player or club is missing.
    if (!isPlayerRecord(player)) {
        logMessage("setClubContract: no player %d", player);
        return 0;
    }
    const int32_t clubIndex = findIndex(db_teams, clubId);
    if (clubIndex < 0) {
        logMessage("setClubContract: player %d, no club %d", player, clubId);
        return 0;
    }
    const CTeam& club = db_teams[clubIndex];
    CPlayer& p = db_players[player];

    // Example: balance 400000 gives 5000. Ability 50 at age 25 gives 20000, so s starts at 25000.
    const float money = club.mf_balance / 40.0f * 0.5f;
    const float base = p.getAbility() * (p.getAge() >= 23 ? 400.0f : 12.5f);
    // The averages are recalculated before mc_stats[3] is read, so the thresholds see current
    // figures.
    p.recalcCareerAverages();

    float s = base + money;
    const CHistoryRecord& tests = p.mc_stats[3];
    // The factors stack. Example: more than 15 matches with batting average 52, bowling average 24
    // and 320 wickets gives 1.4 × 1.4 × 1.3 = 2.548.
    if (tests.mi_matches > 15) {
        if (tests.mf_battingAverage > 50.0f)
            s *= 1.4f;
        else if (tests.mf_battingAverage > 40.0f)
            s *= 1.2f;
        if (tests.mi_wickets > 15) {
            if (tests.mf_bowlingAverage < 25.0f)
                s *= 1.4f;
            else if (tests.mf_bowlingAverage < 30.0f)
                s *= 1.2f;
        }
        if (tests.mi_wickets > 300)
            s *= 1.3f;
    }
    // Fewer than 30 matches in mc_stats[0] halves the figure, and retirement from Tests takes it
    // to three quarters.
    if (p.mc_stats[0].mi_matches < 30)
        s *= 0.5f;
    if (p.mb_retiredTest)
        s *= 0.75f;
    // The floor comes before the random cut, so the final salary lies between 10000 and 11000
    // whenever the floor applies.
    if (s < 12000.0f)
        s = 12000.0f;
    static const float kReductions[3] = {1000.0f, 1500.0f, 2000.0f};
    s -= kReductions[randomDraw(3)];

    // Any club that is not his northern club writes the southern-season contract.
    CPlayerContract& contract = clubId == p.mi_nhTeam ? p.mc_nhContract : p.mc_shContract;
    // The term runs 1 to 4 seasons, except that an existing status 2 forces a single season.
    int32_t seasons = randomDraw(4) + 1;
    if (contract.mi_status == 2)
        seasons = 1;
    contract.mi_salary = static_cast<int32_t>(s);
    contract.mi_years = seasons;
    // A U19 club overrides all of this: status 6, one season, no salary.
    if (club.mi_kind == TEAM_KIND_U19) {
        contract.mi_status = 6;
        contract.mi_years = 1;
        contract.mi_salary = 0;
    }
    return club.mi_kind;
}

const char* getReleaseRefusalText()
{
    // One static buffer serves every call, and the text carries kReleaseMinimumSquad.
    static char buffer[96];
    snprintf(buffer, sizeof(buffer), "The chairman wants at least %d players contracted at any one time.",
             kReleaseMinimumSquad);
    return buffer;
}

int32_t releaseFromClub(int32_t player, int32_t which, uint8_t forced)
{
    if (!isPlayerRecord(player)) {
        logMessage("releaseFromClub: no player %d", player);
        return kReleaseRefused;
    }
    CPlayer& p = db_players[player];
    int32_t* clubField = nullptr;
    // Kind 1 is mi_nhTeam, 2 mi_shTeam, 3 mi_islTeam and 4 mi_bblTeam; any other kind is refused.
    switch (which) {
    case 1: clubField = &p.mi_nhTeam; break;
    case 2: clubField = &p.mi_shTeam; break;
    case 3: clubField = &p.mi_islTeam; break;
    case 4: clubField = &p.mi_bblTeam; break;
    default:
        logMessage("releaseFromClub: player %d, no club kind %d", player, which);
        return kReleaseRefused;
    }
    const int32_t clubId = *clubField;
    const int32_t clubIndex = findIndex(db_teams, clubId);
    if (clubIndex < 0) {
        logMessage("releaseFromClub: player %d, no club %d", player, clubId);
        return kReleaseRefused;
    }
    CTeam& club = db_teams[clubIndex];

    int filled = 0;
    for (int32_t slot : club.mi_squad) {
        if (slot >= 0)
            ++filled;
    }
    // The count includes the player, so a squad at exactly the minimum can still release him and
    // drop one below it. A forced release ignores the count.
    const bool released = filled >= kReleaseMinimumSquad || forced;
    if (released) {
        // Every slot holding him is cleared and the squad compacted. His places in each eleven and
        // any captaincy are cleared directly, with no morale loss or news.
        for (int32_t& slot : club.mi_squad) {
            if (slot == player)
                slot = -1;
        }
        club.compactSquad();
        for (auto& xi : club.mi_xi) {
            for (int32_t& slot : xi) {
                if (slot == player)
                    slot = -1;
            }
        }
        for (int32_t& captain : club.mi_captains) {
            if (captain == player)
                captain = -1;
        }
        refreshAuctionEntries(which, clubId);
        CTransfer move;
        move.mo_date = currentGameDate();
        move.mi_from = clubId;
        // Destination 0 records a release to no club; the name field keeps its default.
        move.mi_to = 0;
        move.mi_player = player;
        db_transfers.push_back(move);

        *clubField = 0;
        // Only kinds 1 and 2 carry a contract. Salary and years are zeroed, and status 5 (central
        // contract) is kept while any other status becomes 0.
        if (which == 1 || which == 2) {
            CPlayerContract& contract = which == 1 ? p.mc_nhContract : p.mc_shContract;
            contract.mi_salary = 0;
            contract.mi_years = 0;
            if (contract.mi_status != 5)
                contract.mi_status = 0;
        }
    }

    // Only a user-run club hears the news, and it hears of both outcomes.
    if (isTeamControlledByCoach(clubId, 0)) {
        CNewsItem item;
        item.setKindAndDate(released ? NEWS_PLAYER_RELEASED : NEWS_PLAYER_RELEASE_REFUSED);
        item.mi_player1 = player;
        item.mi_side1 = clubId;
        item.addEntry(NEWS_ENTRY_CLUB, clubId);
        item.addEntry(NEWS_ENTRY_PLAYER, player);
        postNews(item);
    }

    // Morale is scaled by 0.8 on a release and by 0.5 on a refusal, then truncated. Example: 73.6
    // × 0.8 = 58.88 gives 58.
    p.mf_morale = static_cast<float>(static_cast<int32_t>(p.mf_morale * (released ? 0.8f : 0.5f)));
    return released ? kReleaseDone : kReleaseRefused;
}

// ---------------------------------------------------------------------------
// Friendlies

int countTeamFixturesThisSeason(int32_t clubId, int32_t kind)
{
    // Uses the current season from g_cricket's date; a kind outside 1 to 3, or no running game,
    // counts nothing.
    if (kind < 1 || kind > 3 || !g_cricket)
        return 0;
    const int32_t season = g_cricket->mo_date.mi_season;
    int n = 0;
    for (const CFixture& f : db_fixtures) {
        if (f.mo_date.mi_season != season)
            continue;
        // A fixture counts once whether the club is at home or away.
        if (f.mi_homeTeam != clubId && f.mi_awayTeam != clubId)
            continue;
        const bool counts = (kind == 1 && f.mi_compo >= 494 && f.mi_compo <= 497) ||
                            (kind == 2 && f.mi_compo == 498) || (kind == 3 && f.mi_compo == 499);
        if (counts)
            ++n;
    }
    return n;
}

// The year's wage bill is the plain sum of the mf_wages entries.
float CTeam::getYearWages() const
{
    float total = 0.0f;
    for (float month : mf_wages)
        total += month;
    return total;
}

// The year's penalties are the plain sum of the mf_penalties entries.
float CTeam::getYearPenalties() const
{
    float total = 0.0f;
    for (float month : mf_penalties)
        total += month;
    return total;
}
