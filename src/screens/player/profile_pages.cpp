// The pages of the player profile: the header every page shares, the Form,
// Career and Season figures, Contract, History, Details and Comparison
// pages, each drawn afresh into g_profileDrawList.
#include <cstdio>
#include <string>

#include "app/application.h"
#include "app/options.h"
#include "world/cricket.h"
#include "career/player_actions.h"
#include "competitions/competition.h"
#include "competitions/tour.h"
#include "data/date.h"
#include "data/helpers.h"
#include "data/places.h"
#include "data/player_tables.h"
#include "data/seasons.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "match/match_texts.h"
#include "people/country.h"
#include "people/team.h"
#include "screens/player/profile_screen.h"
#include "stats/averages.h"
#include "stats/player_rankings.h"
#include "screens/career_panels.h"

namespace {

// Palette indices for the colour argument of addText and fill; the comparison bar also passes 17
// and 5 directly.
constexpr int kWhite = 2;
constexpr int kYellow = 4;
constexpr int kHighlight = 7;
constexpr int kGrey = 9;
constexpr int kLabel = 10;
constexpr int kOlive = 1;

// Every helper here draws into g_profileDrawList; profileScreen_draw clears it first, so each page
// is rebuilt from nothing on every draw.
CDrawList& list()
{
    return g_profileDrawList;
}

// Boxes behind rows and blocks go through panel, solid rules and bars through fill; the two differ
// in addRect's first argument and in passing a colour.
void panel(int x1, int y1, int x2, int y2)
{
    list().addRect(1, x1, y1, x2, y2, 0, 0);
}

void fill(int x1, int y1, int x2, int y2, int colour)
{
    list().addRect(0, x1, y1, x2, y2, colour, 0);
}

// Null when isValidPlayer rejects the index; each page checks this before reading the player, so
// without a selection only the frame and header appear.
const CPlayer* playerAt(int32_t index)
{
    if (!isValidPlayer(index))
        return nullptr;
    return &db_players[static_cast<size_t>(index)];
}

// False while g_cricket is null, so the mode-dependent parts are then left out.
bool isGameMode(int32_t mode)
{
    return g_cricket != nullptr && g_cricket->mi_gameMode == mode;
}

// Team ids of zero or below mean no club, as the contract and details pages treat them; those and
// unknown ids give null, and clubName then an empty string.
const CTeam* clubOfId(int32_t id)
{
    if (id <= 0 || !teamExists(id))
        return nullptr;
    return &db_teams[static_cast<size_t>(getTeamIndex(id))];
}

const char* clubName(int32_t id)
{
    const CTeam* club = clubOfId(id);
    return club != nullptr ? club->ms_name : "";
}

// Null only when the country table is empty; otherwise the entry getCountryIndex gives for the id.
const CCountry* sideOfId(int32_t id)
{
    if (db_countries.empty())
        return nullptr;
    return &db_countries[static_cast<size_t>(getCountryIndex(id))];
}

const char* sideName(int32_t id)
{
    const CCountry* side = sideOfId(id);
    return side != nullptr ? side->ms_name : "";
}

CSprite* sprite(int number)
{
    return spriteAt(number);
}

// Batting position to words: 1-2 Opener, 3-4 Top Order, 5-6 Middle Order, 7-9 Lower Order, 10-11
// Tail Ender; e.g. 8 gives Lower Order, 0 or 12 gives ?.
const char* positionWords(int32_t position)
{
    if (position == 1 || position == 2)
        return "Opener";
    if (position == 3 || position == 4)
        return "Top Order";
    if (position == 5 || position == 6)
        return "Middle Order";
    if (position >= 7 && position <= 9)
        return "Lower Order";
    if (position == 10 || position == 11)
        return "Tail Ender";
    return "?";
}

const char* handWord(int32_t hand)
{
    // 0 is right-handed, 1 left-handed; any other value yields a single space.
    return hand == 0 ? "RHB" : hand == 1 ? "LHB" : " ";
}

int skillShown(int32_t value)
{
    // With the out-of-20 option the stored skill is divided by kProfileSkillDivisor in integer
    // division, so any remainder is dropped.
    if (g_application != nullptr && g_application->mb_skillsOutOf20)
        return value / kProfileSkillDivisor;
    return value;
}

std::string birthText(const CPlayer& p)
{
    // The birth date text followed by the age in brackets; snprintf cuts the result to 47
    // characters if it runs longer.
    char date[32];
    formatBirthDate(date, sizeof date, p.mi_birthDay, p.mi_birthMonth, p.mi_birthYear);
    char text[48];
    std::snprintf(text, sizeof text, "%s (%d)", date, p.getAge());
    return text;
}

// A statistics cell: "-" for an undefined figure, else the value in the
// highlight colour.
void figure(int x, int y, int alignment, float value, float undefined)
{
    // Exact comparison with the sentinel: the history rows pass -1 for the batting average and
    // kNoFigure for the bowling figures.
    if (value == undefined)
        list().addText(x, y, alignment, kWhite, 1, "-");
    else
        list().addText(x, y, alignment, kHighlight, 1, "%1.2f", value);
}

// The tagged name of club A or B for the header line.
std::string tagged(int32_t club, int tag)
{
    // Tag 1 adds (T20s), tag 2 (LOs), anything else leaves the bare name; an unknown club gives
    // just the suffix.
    std::string name = clubName(club);
    if (tag == 1)
        name += " (T20s)";
    else if (tag == 2)
        name += " (LOs)";
    return name;
}

} // namespace

// Builds the header's club line: club A (mi_nhTeam) and B (mi_shTeam) with their format tags, then
// the mi_bblTeam club, then the mi_islTeam club, each only when its id is above zero; with none it
// is Free agent.
std::string profileTeamLine(const CPlayer& p)
{
    const int32_t a = p.mi_nhTeam, b = p.mi_shTeam, c = p.mi_islTeam, d = p.mi_bblTeam;
    const bool hasA = a > 0, hasB = b > 0, hasC = c > 0, hasD = d > 0;
    // Tags: 1 twenty-over only, 2 limited overs only.
    int tagA = p.hasExtra(30) ? 1 : (p.hasExtra(32) ? 2 : 0);
    // Extras 30 and 32 tag club A, 31 and 33 club B; when both are set the T20-only tag wins.
    int tagB = p.hasExtra(31) ? 1 : (p.hasExtra(33) ? 2 : 0);
    // With both clubs present, a T20s tag always stays, but LOs stays only when the other club is
    // T20-only: own tags 2 and 1 give A (LOs) and B (T20s), while 2 and 0 show A bare.
    if (hasA && hasB) {
        const int ownA = tagA, ownB = tagB;
        tagA = ownA == 1 ? 1 : (ownA == 2 && ownB == 1 ? 2 : 0);
        tagB = ownB == 1 ? 1 : (ownB == 2 && ownA == 1 ? 2 : 0);
    }
    std::vector<std::string> names;
    if (hasA)
        names.push_back(tagged(a, tagA));
    if (hasB)
        names.push_back(tagged(b, tagB));
    // The winter-league club comes before the spring-league club.
    if (hasD)
        names.push_back(clubName(d));
    if (hasC)
        names.push_back(clubName(c));
    if (names.empty())
        return "Free agent";
    // Commas between names and & before the last: three clubs give X, Y & Z, two give X & Y.
    std::string line = names[0];
    for (size_t k = 1; k < names.size(); ++k)
        line += (k + 1 == names.size() ? " & " : ", ") + names[k];
    return line;
}

void drawProfileHeader()
{
    const CPlayer* p = playerAt(g_selectedPlayer);
    addScreenFrame(list());
    // The date and clock show only when the showDate option is on and the game mode is not 2; the
    // frame is drawn first either way.
    if (g_application != nullptr && g_application->mb_showDate && g_cricket != nullptr && !isGameMode(2)) {
        list().addText(13, 14, ALIGN_LEFT, kWhite, 1, "%s", g_cricket->mo_date.toText());
        list().addText(13, 34, ALIGN_LEFT, kWhite, 1, "%s", pageClockText());
    }
    if (p == nullptr)
        return;
    // Name, nationality flag sprite and, in game mode 1 only, the club line from profileTeamLine.
    list().addText(512, 15, ALIGN_CENTRE, kWhite, 2, "%s %s", p->ms_firstName, p->ms_surname);
    list().addSprite(sprite(getTeamLogoSprite(p->mi_nationality, 0)), 932, 37);
    if (isGameMode(1))
        list().addText(512, 53, ALIGN_CENTRE, kWhite, 1, "%s", profileTeamLine(*p).c_str());
}

void profileScreen_draw()
{
    // The list is cleared before the header so nothing from the previous tab remains.
    list().clear();
    drawProfileHeader();
    panel(167, 150, 1019, 715);
    // Without a valid player only the frame, header and main panel are drawn.
    if (playerAt(g_selectedPlayer) == nullptr)
        return;
    // Season and Career share one page, told apart by which statistics blocks it reads.
    switch (g_profileTab) {
    case kProfileTabDetails: drawProfileDetailsPage(); break;
    case kProfileTabForm: drawProfileFormPage(); break;
    case kProfileTabSeason: drawProfileStatsPage(false); break;
    case kProfileTabCareer: drawProfileStatsPage(true); break;
    case kProfileTabContract: drawProfileContractPage(); break;
    case kProfileTabHistory: drawProfileHistoryPage(); break;
    case kProfileTabComparison: drawProfileComparisonPage(); break;
    default: break;
    }
    if (g_window != nullptr)
        g_window->mb_redraw = 1;
}

// ---------------------------------------------------------------------------
// Form

namespace {

const CMatch* archivedMatch(int32_t id)
{
    // Linear search by match id; null slots are skipped, and null is returned when the match is
    // not archived.
    for (const CMatch* m : db_archivedMatches)
        if (m != nullptr && m->mi_id == id)
            return m;
    return nullptr;
}

// Maps a competition id to the form rows' label: below 490 and 505-549 the competition's short
// name, 490-499 FRE, 502-504 Tour, 600 and up the series format; 500, 501, 550-599 and unknown ids
// give an empty string.
std::string competitionText(int32_t c)
{
    // 509 is the twenty-over internationals' id as well as their ranking
    // table's: such a match is a T20I whatever the table is called.
    if (c == 509)
        return "T20I";
    if (c < 490 || (c >= 505 && c <= 549)) {
        if (!competitionExists(c))
            return "";
        return getCompetition(getCompetitionIndex(c)).ms_shortName;
    }
    if (c >= 490 && c <= 499)
        return "FRE";
    if (c >= 502 && c <= 504)
        return "Tour";
    if (c >= 600) {
        // Series ids are matched by a scan of db_series; format 0 is Test, 1 ODI, 2 T20I, others
        // empty.
        for (const CSeries& s : db_series)
            if (s.mi_id == c) {
                switch (s.mi_format) {
                case 0: return "Test";
                case 1: return "ODI";
                case 2: return "T20I";
                default: return "";
                }
            }
    }
    return "";
}

// The row's bat or ball at the row's left, then the date a space after it;
// the widest date ("28 May 2012") ends a space before the match.
constexpr int kFormIconX = 183;
constexpr int kFormDateX = 202;
constexpr int kFormMatchX = 306;

void formRowCommon(const CMatch& m, int y)
{
    // One row: the box from the icon column to the right edge, the date, home v away short names,
    // and the competition label at x 420.
    panel(180, y - 2, 988, y + 17);
    list().addText(kFormDateX, y, ALIGN_LEFT, kWhite, 1, "%s", m.mc_startDate.toText());
    const std::string home = m.getSideShortName(m.mi_team1);
    list().addText(kFormMatchX, y, ALIGN_LEFT, kWhite, 1, "%s v %s", home.c_str(), m.getSideShortName(m.mi_team2));
    list().addText(420, y, ALIGN_LEFT, kWhite, 1, "%s", competitionText(m.mi_competition).c_str());
}

} // namespace

void drawProfileFormPage()
{
    // The two tables share their first three columns, so both heading rows use kFormDateX and
    // kFormMatchX; batting is headed at y 180, bowling at y 450.
    static const char* const batHeads[7] = {"Date", "Match", "Competition", "Score", "Howout", "4's", "6's"};
    static const int batX[7] = {kFormDateX, kFormMatchX, 420, 650, 750, 850, 900};
    static const char* const bowlHeads[7] = {"Date", "Match", "Competition", "O", "M", "R", "W"};
    static const int bowlX[7] = {kFormDateX, kFormMatchX, 420, 650, 700, 750, 800};
    for (int k = 0; k < 7; ++k) {
        list().addText(batX[k], 180, ALIGN_LEFT, kYellow, 4, "%s", batHeads[k]);
        list().addText(bowlX[k], 450, ALIGN_LEFT, kYellow, 4, "%s", bowlHeads[k]);
    }
    fill(180, 197, 988, 199, kWhite);
    fill(180, 467, 988, 469, kWhite);
    // Rows are counted per kind; entries past the tenth of a kind are skipped, so each table shows
    // at most ten rows, in g_profileMatches order.
    int batting = 0;
    int bowling = 0;
    for (const CProfileMatchEntry& e : g_profileMatches) {
        const bool isBatting = e.mi_kind == 0;
        int& count = isBatting ? batting : bowling;
        ++count;
        if (count > 10)
            continue;
        const CMatch* m = archivedMatch(e.mi_matchId);
        const int slot = e.mi_inningsSlot;
        const int line = e.mi_line;
        // A match gone from the archive, or a line outside its card, leaves its row out.
        if (m == nullptr || slot < 0 || slot > 3 || line < 0 || line > 10) {
            // Undoing the count lets the next valid entry take this row; e.g. valid, invalid,
            // valid batting entries fill y 200 and 220 with no gap.
            --count;
            continue;
        }
        // The first row of a kind lands 20 below its heading, at 200 or 470, under the rules at
        // 197 and 467.
        const int y = (isBatting ? 180 : 450) + 20 * count;
        formRowCommon(*m, y);
        if (isBatting) {
            // Slot picks one of the match's four innings and line one of the card's eleven
            // entries, both range-checked above.
            const CBattingRecord& b = m->mc_innings[slot].mc_batting[line];
            // Balls faced are the dots plus every stroke count: 10 dots and strokes 5, 2, 0, 3, 0,
            // 1 give 21 balls.
            int balls = b.mi_dots;
            for (int32_t strokes : b.mi_strokes)
                balls += strokes;
            list().addSprite(sprite(35), kFormIconX, y + 2);
            // A not-out score gets a star, e.g. 45* (60), otherwise 45 (60).
            if (b.mi_dismissal == kHowOutNotOut)
                list().addText(650, y, ALIGN_LEFT, kHighlight, 1, "%d* (%d)", b.getRuns(), balls);
            else
                list().addText(650, y, ALIGN_LEFT, kHighlight, 1, "%d (%d)", b.getRuns(), balls);
            list().addText(750, y, ALIGN_LEFT, kWhite, 1, "%s", howOutLongText(b.mi_dismissal));
            // Stroke index 3 fills the 4's column and index 5 the 6's column.
            list().addText(850, y, ALIGN_LEFT, kWhite, 1, "%d", b.mi_strokes[3]);
            list().addText(900, y, ALIGN_LEFT, kWhite, 1, "%d", b.mi_strokes[5]);
        } else {
            const CBowlingRecord& b = m->mc_innings[slot].mc_bowling[line];
            list().addSprite(sprite(34), kFormIconX, y + 2);
            // Balls to overs at six balls an over: 24 balls show 4, 27 show 4.3.
            if (b.mi_balls % 6 == 0)
                list().addText(650, y, ALIGN_LEFT, kWhite, 1, "%d", b.mi_balls / 6);
            else
                list().addText(650, y, ALIGN_LEFT, kWhite, 1, "%d.%d", b.mi_balls / 6, b.mi_balls % 6);
            list().addText(700, y, ALIGN_LEFT, kWhite, 1, "%d", b.mi_maidens);
            list().addText(750, y, ALIGN_LEFT, kWhite, 1, "%d", b.mi_runs);
            list().addText(800, y, ALIGN_LEFT, kHighlight, 1, "%d", b.mi_wickets);
        }
    }
    list().addText(612, 150, ALIGN_CENTRE, kWhite, 4, "Most Recent Batting Performances");
    list().addText(612, 420, ALIGN_CENTRE, kWhite, 4, "Most Recent Bowling Performances");
    // Zero here means no valid row of that kind was found, not merely that the list was empty.
    if (batting == 0) {
        panel(180, 258, 988, 282);
        list().addText(612, 260, ALIGN_CENTRE, kGrey, 1, "Player hasn't batted yet this season");
    }
    if (bowling == 0) {
        panel(180, 538, 988, 562);
        list().addText(612, 540, ALIGN_CENTRE, kGrey, 1, "Player hasn't bowled yet this season");
    }
}

// ---------------------------------------------------------------------------
// Career and season figures

void drawProfileStatsPage(bool career)
{
    const CPlayer* p = playerAt(g_selectedPlayer);
    if (p == nullptr)
        return;
    // Rows 0-2 are the domestic formats and 3-5 the international ones, with a 20-pixel gap
    // between the groups; career reads blocks 0-5 and season 6-11, so the season Test batting row
    // is mc_stats[9] at y 280.
    static const int rowOffsets[6] = {0, 20, 40, 80, 100, 120};
    const int first = career ? 0 : 6;
    CHistoryRecord none;
    // The calls with an empty record and true come at y 180 and 430, 20 above each table's first
    // row.
    addStatsRowToDrawList(&list(), true, 180, none, true);
    addStatsRowToDrawList(&list(), false, 430, none, true);
    for (int k = 0; k < 6; ++k) {
        const int yBat = 200 + rowOffsets[k];
        const int yBowl = 450 + rowOffsets[k];
        for (int y : {yBat, yBowl}) {
            switch (k) {
            case 0: list().addText(230, y, ALIGN_LEFT, kHighlight, 1, "First Class"); break;
            case 1: list().addText(230, y, ALIGN_LEFT, kHighlight, 1, "List-A"); break;
            // The third format's name comes from g_shortFormatName rather than a fixed word, as
            // does the Int row's.
            case 2: list().addText(230, y, ALIGN_LEFT, kHighlight, 1, "%s", g_shortFormatName); break;
            case 3: list().addText(230, y, ALIGN_LEFT, kHighlight, 1, "Test"); break;
            case 4: list().addText(230, y, ALIGN_LEFT, kHighlight, 1, "ODI"); break;
            default: list().addText(230, y, ALIGN_LEFT, kHighlight, 1, "Int %s", g_shortFormatName); break;
            }
        }
        addStatsRowToDrawList(&list(), true, yBat, p->mc_stats[first + k], false);
        addStatsRowToDrawList(&list(), false, yBowl, p->mc_stats[first + k], false);
    }
}

// ---------------------------------------------------------------------------
// Contract

namespace {

void contractBlock(const CPlayer& p, bool northern)
{
    // Northern is the left half, southern the right; both use the same rows, from the headings at
    // 155 and 175 down to y 300.
    const int centre = northern ? 407 : 815;
    const int labelX = northern ? 228 : 631;
    const int valueX = northern ? 373 : 781;
    list().addText(centre, 155, ALIGN_CENTRE, kHighlight, 4,
                   northern ? "Northern Hemisphere contract" : "Southern Hemisphere contract");
    list().addText(centre, 175, ALIGN_CENTRE, kHighlight, 4,
                   northern ? "April 1st - September 30th" : "October 1st - March 31st");
    const int32_t club = northern ? p.mi_nhTeam : p.mi_shTeam;
    // A team id of zero or below gets only the not-contracted line; the rest of the block,
    // including any end-of-contract warning, is left out.
    if (club <= 0) {
        list().addText(centre, 230, ALIGN_CENTRE, kLabel, 1, "Not contracted to play for a team");
        return;
    }
    const CPlayerContract& contract = northern ? p.mc_nhContract : p.mc_shContract;
    static const char* const labels[5] = {"Team", "Contract Type", "Salary", "Date Joined", "Contract Ends"};
    for (int k = 0; k < 5; ++k)
        list().addText(labelX, 200 + 20 * k, ALIGN_LEFT, kLabel, 4, "%s", labels[k]);
    // The same extras the header tags read: 30 or 32 for the northern contract, 31 or 33 for the
    // southern, T20 checked first.
    if (p.hasExtra(northern ? 30 : 31))
        list().addText(labelX, 300, ALIGN_LEFT, kLabel, 4, "Contract is to play T20 matches only");
    else if (p.hasExtra(northern ? 32 : 33))
        list().addText(labelX, 300, ALIGN_LEFT, kLabel, 4, "Contract is to play limited overs matches only");
    list().addText(valueX, 200, ALIGN_LEFT, kWhite, 1, "%s", clubName(club));
    const char* status = CPlayer::getContractStatusText(contract.mi_status);
    // Only the northern contract can carry the kolpak note.
    if (northern && p.mb_homeQualifiedAbroad == 1)
        list().addText(valueX, 220, ALIGN_LEFT, kWhite, 1, "%s (kolpak)", status);
    else
        list().addText(valueX, 220, ALIGN_LEFT, kWhite, 1, "%s", status);
    list().addText(valueX, 240, ALIGN_LEFT, kWhite, 1, "%d", contract.mi_salary);
    const CDate& joined = contract.mc_dateJoined;
    // A joined day of zero or less shows a dash in place of the date.
    if (joined.mi_day > 0)
        list().addText(valueX, 260, ALIGN_LEFT, kWhite, 1, "%s", joined.toText());
    else
        list().addText(valueX, 260, ALIGN_LEFT, kWhite, 1, "-");
    // Without g_cricket the year and season day count as 0.
    const int year = g_cricket != nullptr ? g_cricket->mo_date.mi_year : 0;
    const int32_t season = currentSeason();
    const int32_t day = g_cricket != nullptr ? g_cricket->mo_date.mi_seasonDay : 0;
    // The warning needs no full years left, an even season for the northern contract or an odd one
    // for the southern, and a season day below 30; e.g. season 4, day 12, mi_years 0 on the
    // northern side highlights the end line and adds the note.
    const bool rightHalf = northern ? season % 2 == 0 : season % 2 != 0;
    const bool soon = contract.mi_years == 0 && rightHalf && day < 30;
    // The end year is the current year plus mi_years, printed after Apr or Oct by hemisphere.
    list().addText(valueX, 280, ALIGN_LEFT, soon ? kHighlight : kWhite, 1, northern ? "Apr %d" : "Oct %d",
                   year + contract.mi_years);
    if (soon)
        list().addTextBoxWrapped(northern ? 223 : 631, 320, northern ? 573 : 981, 440, ALIGN_LEFT, kHighlight, 1,
                                 "Contract is due to run out soon, player will either sign a new deal, sign a deal "
                                 "with another club, or become a free agent");
}

void leagueContract(const CPlayer& p, int32_t competition, int y, int32_t club, int32_t salary, int32_t seasons,
                    const char* months)
{
    // Nothing at all is drawn for a competition id competitionExists rejects.
    if (!competitionExists(competition))
        return;
    list().addText(407, y, ALIGN_CENTRE, kHighlight, 4, "%s contract (%s)",
                   getCompetition(getCompetitionIndex(competition)).ms_name, months);
    (void)p;
    if (club > 0) {
        list().addText(228, y + 20, ALIGN_LEFT, kLabel, 4, "Salary / Seasons");
        // The salary is printed with 000 appended, so 45 reads 45000, between the club name and
        // the season count.
        list().addText(373, y + 20, ALIGN_LEFT, kWhite, 4, "%s / %d000 / %d", clubName(club), salary, seasons);
    } else {
        list().addText(407, y + 20, ALIGN_CENTRE, kLabel, 4, "Not contracted to play for a team");
    }
}

} // namespace

void drawProfileContractPage()
{
    const CPlayer* pp = playerAt(g_selectedPlayer);
    if (pp == nullptr)
        return;
    const CPlayer& p = *pp;
    // Two half blocks split by a rule at x 610-612, a rule across at y 400 above the league and
    // international contracts, and a bottom box for the transfer notes.
    panel(221, 140, 609, 550);
    panel(613, 140, 1001, 550);
    fill(610, 140, 612, 550, kWhite);
    fill(221, 400, 1001, 402, kWhite);
    panel(221, 568, 1001, 692);

    contractBlock(p, true);
    // With a signing reported, the club in g_profileSignedClub is named in a wrapped note when it
    // is northern; otherwise a dash goes on the northern block's line at y 300.
    if (findSignedClub(g_selectedPlayer) > 0) {
        const CTeam* signedClub = clubOfId(g_profileSignedClub);
        if (signedClub != nullptr && signedClub->mi_class == TEAM_CLASS_NORTHERN)
            list().addTextBoxWrapped(373, 440, 610, 620, ALIGN_LEFT, kWhite, 1,
                                     "Signed contract with %s. Set to join them on May 1st", signedClub->ms_name);
        else
            list().addText(373, 300, ALIGN_LEFT, kWhite, 1, "-");
    }
    contractBlock(p, false);

    // League contracts share the left half below the rule: competition 62 (Apr/May) at y 410 and
    // 106 (Dec/Jan) at y 470.
    leagueContract(p, 62, 410, p.mi_islTeam, p.mi_islWage, p.mi_islSeasons, "Apr/May");
    leagueContract(p, 106, 470, p.mi_bblTeam, p.mi_bblWage, p.mi_bblSeasons, "Dec/Jan");

    list().addText(815, 410, ALIGN_CENTRE, kHighlight, 4, "International contract");
    list().addText(815, 430, ALIGN_CENTRE, kHighlight, 4, "All year round");
    if (const CCountry* side = sideOfId(p.mi_nationality)) {
        // A country without central contracts counts as a limit of zero, so both cases give the
        // no-system line.
        const int32_t contracts = side->mb_usesCentralContracts ? side->mi_contractLimit : 0;
        if (contracts <= 0) {
            list().addText(815, 460, ALIGN_CENTRE, kLabel, 4, "%s do not have a central contracts system",
                           side->ms_name);
        } else if (p.mb_centralContract == 1) {
            // Centrally contracted players get the limit and either the ordered-to-rest or the
            // free-to-play sentence.
            if (p.mb_restedByCountry == 1)
                list().addTextBoxWrapped(620, 460, 1000, 510, ALIGN_CENTRE, kWhite, 4,
                                         "%s is one of %d centrally contracted players with %s. He is currently "
                                         "being ordered to rest.",
                                         p.ms_surname, contracts, side->ms_name);
            else
                list().addTextBoxWrapped(620, 460, 1000, 510, ALIGN_CENTRE, kWhite, 4,
                                         "%s is one of %d centrally contracted players with %s. He is free to play "
                                         "domestic cricket.",
                                         p.ms_surname, contracts, side->ms_name);
        } else {
            list().addTextBoxWrapped(620, 460, 1000, 480, ALIGN_CENTRE, kLabel, 4,
                                     "%s centrally contract %d players but %s is currently not one of them",
                                     side->ms_name, contracts, p.ms_surname);
        }
    }

    // mb_retired: he retires when this season ends.
    if (p.mb_retired == 1) {
        list().addText(223, 590, ALIGN_LEFT, kWhite, 4,
                       "- This player is retiring at the end of the current season and is therefore not "
                       "interested in any offers.");
        // Returning here leaves the transfer explanation out for a retiring player.
        return;
    }
    list().addText(223, 570, ALIGN_LEFT, kHighlight, 4, "Transfer system explanation");
    list().addText(223, 590, ALIGN_LEFT, kWhite, 4,
                   "- Only players out of contract or with one season remaining on their contracts can be "
                   "approached.");
    list().addText(223, 610, ALIGN_LEFT, kWhite, 4,
                   "- Southern hemisphere clubs can approach players with contracts ending from 14th Oct - 1st Nov.");
    list().addText(223, 630, ALIGN_LEFT, kWhite, 4,
                   "- Northern hemisphere clubs can approach players with contracts ending from 14th Apr - 1st May.");
    list().addText(223, 650, ALIGN_LEFT, kWhite, 4, "- Out of contract players can be signed at any time.");
}

// ---------------------------------------------------------------------------
// History

namespace {

const char* teamFullName(int32_t id)
{
    // Ids of 1000 and above are looked up as clubs, smaller ids as countries; teamShortName splits
    // the same way.
    return id >= 1000 ? clubName(id) : sideName(id);
}

const char* teamShortName(int32_t id)
{
    if (id >= 1000) {
        const CTeam* club = clubOfId(id);
        return club != nullptr ? club->ms_shortName : "";
    }
    const CCountry* side = sideOfId(id);
    return side != nullptr ? side->ms_shortName : "";
}

// Column x positions must match the headings drawProfileHistoryPage draws at y 180.
void historyColumns(const CHistoryRecord& r, bool batting, int y)
{
    if (batting) {
        list().addText(485, y, ALIGN_CENTRE, kWhite, 1, "%d", r.mi_matches);
        list().addText(525, y, ALIGN_CENTRE, kWhite, 1, "%d", r.mi_innings);
        list().addText(565, y, ALIGN_CENTRE, kWhite, 1, "%d", r.mi_notOuts);
        list().addText(625, y, ALIGN_CENTRE, kWhite, 1, "%d", r.mi_runs);
        // An undefined batting average is -1, while the bowling figures use kNoFigure.
        figure(690, y, ALIGN_CENTRE, r.mf_battingAverage, -1.0f);
        if (r.mb_highScoreNotOut)
            list().addText(755, y, ALIGN_CENTRE, kWhite, 1, "%d*", r.mi_highScore);
        else
            list().addText(755, y, ALIGN_CENTRE, kWhite, 1, "%d", r.mi_highScore);
        list().addText(805, y, ALIGN_CENTRE, kWhite, 1, "%d", r.mi_hundreds);
        list().addText(855, y, ALIGN_CENTRE, kWhite, 1, "%d", r.mi_fifties);
        list().addText(905, y, ALIGN_CENTRE, kWhite, 1, "%d", r.mi_catches);
        list().addText(955, y, ALIGN_CENTRE, kWhite, 1, "%d", r.mi_stumpings);
        return;
    }
    // Overs always show the ball part here: 36 balls read 6.0 and 40 read 6.4.
    list().addText(505, y, ALIGN_CENTRE, kWhite, 1, "%d.%d", r.mi_ballsBowled / 6, r.mi_ballsBowled % 6);
    list().addText(585, y, ALIGN_CENTRE, kWhite, 1, "%d", r.mi_runsConceded);
    list().addText(645, y, ALIGN_CENTRE, kWhite, 1, "%d", r.mi_wickets);
    figure(705, y, ALIGN_CENTRE, r.mf_bowlingAverage, kNoFigure);
    // Best bowling reads wickets-runs, e.g. 5-42, or a dash without a wicket.
    if (r.mi_bestWickets > 0)
        list().addText(765, y, ALIGN_CENTRE, kWhite, 1, "%d-%d", r.mi_bestWickets, r.mi_bestRuns);
    else
        list().addText(765, y, ALIGN_CENTRE, kWhite, 1, "-");
    list().addText(815, y, ALIGN_CENTRE, kWhite, 1, "%d", r.mi_fiveWickets);
    list().addText(855, y, ALIGN_CENTRE, kWhite, 1, "%d", r.mi_tenWicketMatches);
    figure(905, y, ALIGN_CENTRE, r.mf_bowlingStrikeRate, kNoFigure);
    figure(955, y, ALIGN_CENTRE, static_cast<float>(r.md_economyRate), kNoFigure);
}

} // namespace

void drawProfileHistoryPage()
{
    const CPlayer* p = playerAt(g_selectedPlayer);
    if (p == nullptr)
        return;
    const int32_t view = g_profileHistoryView;
    const bool valid = view >= kProfileHistoryFirst && view <= kProfileHistoryLast;
    // Views from kProfileHistoryFirst alternate batting and bowling per block: the offset's parity
    // picks the side and half of it the block, so offset 3 is List A bowling; an out-of-range view
    // shows First Class batting.
    const bool batting = !valid || (view - kProfileHistoryFirst) % 2 == 0;
    const int careerBlock = valid ? (view - kProfileHistoryFirst) / 2 : 0;
    fill(210, 198, 980, 200, kWhite);
    list().addText(220, 180, ALIGN_LEFT, kYellow, 4, "Team");
    list().addText(380, 180, ALIGN_LEFT, kYellow, 4, "Season");
    if (batting) {
        static const char* const heads[10] = {"M", "Inns", "NO", "Runs", "Ave", "HS", "100s", "50s", "Ct", "St"};
        static const int xs[10] = {485, 525, 565, 625, 690, 755, 805, 855, 905, 955};
        for (int k = 0; k < 10; ++k)
            list().addText(xs[k], 180, ALIGN_CENTRE, kYellow, 4, "%s", heads[k]);
    } else {
        static const char* const heads[9] = {"Overs", "Runs", "W", "Ave", "BB", "5w", "10w", "SR", "Eco"};
        static const int xs[9] = {505, 585, 645, 705, 765, 815, 855, 905, 955};
        for (int k = 0; k < 9; ++k)
            list().addText(xs[k], 180, ALIGN_CENTRE, kYellow, 4, "%s", heads[k]);
    }
    // Null entries, blocks 2 and 5, take their name from g_shortFormatName.
    static const char* const formats[6] = {"First Class", "List A", nullptr, "Test Match", "ODI", nullptr};
    const char* format = formats[careerBlock] != nullptr ? formats[careerBlock] : g_shortFormatName;
    list().addText(240, 150, ALIGN_LEFT, kWhite, 4, "Player History - %s %s Statistics by Season", format,
                   batting ? "Batting" : "Bowling");

    // Without the profile widgets the list starts at the first row.
    const int scroll = g_profileWidgets != nullptr ? g_profileWidgets->historyScroll.mi_value : 0;
    const int count = static_cast<int>(g_historyRows.size());
    // At most 21 rows starting at the scroll bar's value; indices past the end are skipped, and
    // drawn counts only rows actually shown.
    const int n = count < 21 ? count : 21;
    int drawn = 0;
    for (int i = 0; i < n; ++i) {
        const int index = scroll + i;
        if (index < 0 || index >= count)
            continue;
        const CHistoryRecord& r = g_historyRows[static_cast<size_t>(index)];
        const int y = 200 + 20 * drawn;
        panel(218, y, 972, y + 17);
        const int32_t* t = r.mi_teams;
        // -1 marks an unused team slot: one team shows its full name, two or three their short
        // names joined by slashes.
        if (t[1] == -1 && t[2] == -1)
            list().addText(220, y, ALIGN_LEFT, kWhite, 1, "%s", teamFullName(t[0]));
        else if (t[2] == -1)
            list().addText(220, y, ALIGN_LEFT, kWhite, 1, "%s / %s", teamShortName(t[0]), teamShortName(t[1]));
        else
            list().addText(220, y, ALIGN_LEFT, kWhite, 1, "%s / %s / %s", teamShortName(t[0]), teamShortName(t[1]),
                           teamShortName(t[2]));
        const char* season = "";
        // mi_extraA is looked up as the season id; with no seasons loaded the cell stays empty.
        if (!db_seasons.empty())
            season = getSeason(getSeasonIndex(r.mi_extraA)).ms_name;
        list().addText(380, y, ALIGN_LEFT, kWhite, 1, "%s", season);
        historyColumns(r, batting, y);
        ++drawn;
    }
    // The career total sits 40 below the last row's y, leaving a one-row gap: rows at 200, 220 and
    // 240 put it at 300, between rules just above and below.
    const int y = 240 + 20 * drawn;
    panel(218, y, 972, y + 20);
    fill(210, y - 2, 980, y, kWhite);
    fill(210, y + 18, 980, y + 20, kWhite);
    list().addText(380, y, ALIGN_LEFT, kWhite, 1, "Career");
    // The total reads the player's own statistics block, not a sum of the rows shown.
    historyColumns(p->mc_stats[careerBlock], batting, y);
}

// ---------------------------------------------------------------------------
// Details

namespace {

void labelRow(int labelX, int y, int left, int right, const char* label)
{
    // The box runs from 2 above the text to 17 below, as on the form rows.
    panel(left, y - 2, right, y + 17);
    list().addText(labelX, y, ALIGN_LEFT, kLabel, 4, "%s", label);
}

void skillRow(int labelX, int valueX, int y, int left, int right, const char* label, int32_t value)
{
    labelRow(labelX, y, left, right, label);
    // Right-aligned at valueX, scaled by skillShown.
    list().addText(valueX, y, ALIGN_RIGHT, kWhite, 1, "%d", skillShown(value));
}

void availabilityBox(const CPlayer& p, int x0, int y0)
{
    // Three lines: duty or retirement at y0+20 (game mode 1 only), fitness or injury at y0+40,
    // current match or central contract at y0+60.
    list().addText(x0 + 5, y0, ALIGN_LEFT, kHighlight, 4, "Availability");
    panel(x0, y0 + 18, 968, y0 + 80);
    const int x = x0 + 5;
    if (isGameMode(1)) {
        if (p.mb_away == 1) {
            // Away kind 1 is international duty; 500 names competition 62 and 501 competition 106
            // when they exist; any other kind leaves the line blank.
            if (p.mi_awayKind == 1)
                list().addText(x, y0 + 20, ALIGN_LEFT, kHighlight, 1, "On international duty");
            else if ((p.mi_awayKind == 500 && competitionExists(62)) || (p.mi_awayKind == 501 && competitionExists(106)))
                list().addText(x, y0 + 20, ALIGN_LEFT, kHighlight, 1, "Playing in the %s",
                               getCompetition(getCompetitionIndex(p.mi_awayKind == 500 ? 62 : 106)).ms_name);
        } else {
            // Retirements form a bit set indexing texts, test 1, ODI 2, T20I 4: test plus T20I is
            // 5, Retired from test and T20 international cricket.
            const int retired = (p.mb_retiredTest ? 1 : 0) | (p.mb_retiredOdi ? 2 : 0) | (p.mb_retiredT20i ? 4 : 0);
            static const char* const texts[8] = {"Not on international duty",
                                                 "Retired from test cricket",
                                                 "Retired from one day international cricket",
                                                 "Retired from test and one day international cricket",
                                                 "Retired from T20 international cricket",
                                                 "Retired from test and T20 international cricket",
                                                 "Retired from ODI and T20 international cricket",
                                                 "Retired from all international cricket"};
            list().addText(x, y0 + 20, ALIGN_LEFT, retired == 0 ? kWhite : kHighlight, 1, "%s", texts[retired]);
        }
    }
    // An injured player's line shows the injury length and the injury's name in olive, replacing
    // the fitness figure.
    if (p.mb_injured == 1) {
        const char* injury = "";
        if (!db_injuries.empty())
            injury = db_injuries[static_cast<size_t>(getInjuryIndex(p.mi_injuryId))].ms_name;
        const std::string length = p.getInjuryLengthText();
        list().addText(x, y0 + 40, ALIGN_LEFT, kOlive, 1, "Out for %s with %s", length.c_str(), injury);
    } else {
        // Fitness is truncated to a whole number for the per cent line.
        list().addText(x, y0 + 40, ALIGN_LEFT, kWhite, 1, "%d per cent fit", static_cast<int>(p.mf_fitness));
    }
    bool playing = false;
    // The current match is looked up by id in db_matches; without one the line falls back to the
    // rested or central contract note, or stays empty.
    if (p.mi_currentMatch >= 0) {
        for (const CMatch* m : db_matches) {
            if (m == nullptr || m->mi_id != p.mi_currentMatch)
                continue;
            playing = true;
            const char* place = "";
            if (!db_grounds.empty())
                place = db_grounds[static_cast<size_t>(getGroundIndex(m->mi_ground))].ms_town;
            const std::string home = m->getSideShortName(m->mi_team1);
            list().addText(x, y0 + 60, ALIGN_LEFT, kYellow, 4, "Currently playing in %s in the %s v %s game", place,
                           home.c_str(), m->getSideShortName(m->mi_team2));
        }
    }
    if (!playing) {
        // Being rested is checked before the plain central contract, so a rested contracted player
        // shows only the rest line.
        if (p.mb_restedByCountry == 1)
            list().addText(x, y0 + 60, ALIGN_LEFT, kHighlight, 1, "Being rested by %s (centrally contracted)",
                           sideName(p.mi_nationality));
        else if (p.mb_centralContract == 1)
            list().addText(x, y0 + 60, ALIGN_LEFT, kHighlight, 1, "Centrally contracted to %s",
                           sideName(p.mi_nationality));
    }
}

} // namespace

void drawProfileDetailsPage()
{
    const CPlayer* pp = playerAt(g_selectedPlayer);
    if (pp == nullptr)
        return;
    const CPlayer& p = *pp;
    // With the picture shown every section moves down 135 pixels, and the picture and availability
    // box take the band above them; otherwise the availability box goes below at y 560.
    const int f = g_profilePictureShown ? 135 : 0;
    // Hidden skills drop the batting, bowling and fielding skill rows and the bowling form icon,
    // but keep positions, types and the batting form icon.
    const bool hidden = g_profileHideSkills != 0;

    list().addText(233, f + 158, ALIGN_LEFT, kYellow, 4, "Personal");
    fill(210, f + 175, 986, f + 177, kWhite);
    labelRow(233, f + 180, 228, 646, "First Name");
    list().addText(400, f + 180, ALIGN_LEFT, kWhite, 1, "%s", p.ms_firstName);
    const int32_t nat = p.mi_nationality;
    // For nationalities 37, 10 and 5 the Initials row is left out and Surname moves up into its
    // place.
    if (nat != 37 && nat != 10 && nat != 5) {
        labelRow(233, f + 200, 228, 646, "Initials");
        list().addText(400, f + 200, ALIGN_LEFT, kWhite, 1, "%s", p.ms_initials);
        labelRow(233, f + 220, 228, 646, "Surname");
        list().addText(400, f + 220, ALIGN_LEFT, kWhite, 1, "%s", p.ms_surname);
    } else {
        labelRow(233, f + 200, 228, 646, "Surname");
        list().addText(400, f + 200, ALIGN_LEFT, kWhite, 1, "%s", p.ms_surname);
    }
    labelRow(233, f + 240, 228, 646, "Date of Birth (Age)");
    list().addText(400, f + 240, ALIGN_LEFT, kWhite, 1, "%s", birthText(p).c_str());
    labelRow(233, f + 260, 228, 646, "Nationality");
    // A nationality of zero or less leaves the value and flag blank.
    if (nat > 0) {
        list().addText(400, f + 260, ALIGN_LEFT, kWhite, 1, "%s", sideName(nat));
        list().addSprite(sprite(getTeamLogoSprite(nat, 1)), 580, f + 258);
    }
    labelRow(233, f + 280, 228, 646, "Other Nationality");
    if (p.mi_secondNationality <= 0) {
        list().addText(400, f + 280, ALIGN_LEFT, kWhite, 1, "-");
    } else {
        list().addText(400, f + 280, ALIGN_LEFT, kWhite, 1, "%s", sideName(p.mi_secondNationality));
        list().addSprite(sprite(getTeamLogoSprite(p.mi_secondNationality, 1)), 580, f + 278);
    }

    static const char* const teamLabels[4] = {"Team (NH)", "Team (SH)", "Team (ISL)", "Team (BBL)"};
    const int32_t clubs[4] = {p.mi_nhTeam, p.mi_shTeam, p.mi_islTeam, p.mi_bblTeam};
    for (int k = 0; k < 4; ++k) {
        labelRow(653, f + 180 + 20 * k, 648, 968, teamLabels[k]);
        // Each team row shows the club name, or a dash when the id is zero or less.
        list().addText(810, f + 180 + 20 * k, ALIGN_LEFT, kWhite, 1, "%s", clubs[k] > 0 ? clubName(clubs[k]) : "-");
    }
    labelRow(653, f + 260, 648, 968, "Batting Type");
    list().addText(810, f + 260, ALIGN_LEFT, kWhite, 1, "%s", handWord(p.mi_battingHand));
    labelRow(653, f + 280, 648, 968, "Bowling Type");
    list().addText(810, f + 280, ALIGN_LEFT, kWhite, 1, "%s", p.getBowlingTypeText());
    labelRow(653, f + 300, 648, 968, "Fielding Type");
    list().addText(810, f + 300, ALIGN_LEFT, kWhite, 1, "%s", p.getFieldingPositionText());

    labelRow(623, f + 500, 615, 930, "Morale");
    list().addText(830, f + 500, ALIGN_LEFT, kWhite, 1, "%s", p.getMoraleWord());
    labelRow(623, f + 520, 615, 930, "Leadership");
    list().addText(830, f + 520, ALIGN_LEFT, kWhite, 1, "%d", p.mi_leadership);
    labelRow(623, f + 540, 615, 930, "Days Injured (This Season)");
    list().addText(830, f + 540, ALIGN_LEFT, kWhite, 1, "%d", p.mi_daysInjuredThisSeason);

    // Batting.
    list().addText(233, f + 320, ALIGN_LEFT, kYellow, 4, "Batting");
    fill(210, f + 337, 986, f + 339, kWhite);
    labelRow(233, f + 340, 228, 518, "Position (FC)");
    list().addText(398, f + 340, ALIGN_LEFT, kWhite, 1, "%s", positionWords(p.mi_fcPosition));
    labelRow(233, f + 360, 228, 518, "Position (OD/T20)");
    list().addText(398, f + 360, ALIGN_LEFT, kWhite, 1, "%s", positionWords(p.mi_loPosition));
    if (!hidden) {
        static const char* const labels[7] = {"Front foot",   "Back foot",    "Offside shots", "Onside shots",
                                              "Playing pace", "Playing spin", "Aggression"};
        const int32_t values[7] = {p.mi_frontFoot, p.mi_backFoot, p.mi_offside, p.mi_onside,
                                   p.mi_vsPace,    p.mi_vsSpin,   p.mi_aggression};
        for (int k = 0; k < 7; ++k)
            skillRow(233, 415, f + 380 + 20 * k, 228, 518, labels[k], values[k]);
    }
    panel(228, f + 518, 518, f + 547);
    list().addText(233, f + 525, ALIGN_LEFT, kLabel, 4, "Batting Form");
    list().addSprite(sprite(getBattingFormIcon(g_selectedPlayer)), 395, f + 523);

    // Bowling.
    list().addText(525, f + 320, ALIGN_LEFT, kYellow, 4, "Bowling");
    labelRow(525, f + 340, 520, 770, "Type");
    list().addText(737, f + 340, ALIGN_RIGHT, kWhite, 1, "%s", p.getBowlingTypeText());
    // Bowling skills and the bowling form icon appear only for bowling types 1 to 6.
    if (!hidden && p.mi_bowlingType >= 1 && p.mi_bowlingType <= 6) {
        skillRow(525, 737, f + 360, 520, 770, "Skill", p.mi_bowlSkill);
        skillRow(525, 737, f + 380, 520, 770, "Consistency", p.mi_consistency);
        skillRow(525, 737, f + 400, 520, 770, "Variation", p.mi_variation);
        skillRow(525, 737, f + 420, 520, 770, "Movement", p.mi_movement);
        panel(520, f + 438, 770, f + 467);
        list().addText(525, f + 445, ALIGN_LEFT, kLabel, 4, "Bowling Form");
        list().addSprite(sprite(getBowlingFormIcon(g_selectedPlayer)), 717, f + 443);
    }

    // Fielding.
    list().addText(777, f + 320, ALIGN_LEFT, kYellow, 4, "Fielding");
    // Keeper 1 is a wicket keeper, 2 an occasional one; either adds a label row, moves the
    // fielding skills down 20 via g, and adds the two keeping rows.
    const bool keeper = p.mi_keeper == 1 || p.mi_keeper == 2;
    int g = f;
    if (keeper) {
        labelRow(777, f + 340, 772, 968, p.mi_keeper == 1 ? "Wicket Keeper" : "Occasional Keeper");
        g = f + 20;
    }
    if (!hidden) {
        skillRow(777, 954, g + 340, 772, 968, "Throwing accuracy", p.mi_throwing);
        skillRow(777, 954, g + 360, 772, 968, "Speed", p.mi_speed);
        skillRow(777, 954, g + 380, 772, 968, "Catching (near)", p.mi_catchingNear);
        skillRow(777, 954, g + 400, 772, 968, "Catching (far)", p.mi_catchingFar);
        if (keeper) {
            skillRow(777, 954, g + 420, 772, 968, "Keeping Catching", p.mi_keepingCatching);
            skillRow(777, 954, g + 440, 772, 968, "Keeping Movement", p.mi_keepingMovement);
        }
    }

    if (g_profilePictureShown) {
        fill(210, 158, 986, 160, kWhite);
        // The picture sprite is drawn only when the widgets exist and hold one; the rule and
        // availability box are drawn regardless.
        if (g_profileWidgets != nullptr && g_profileWidgets->picture != nullptr)
            list().addSprite(g_profileWidgets->picture, 230, 166);
        availabilityBox(p, 450, 170);
    } else {
        fill(210, 578, 986, 580, kWhite);
        availabilityBox(p, 230, 560);
    }
}

// ---------------------------------------------------------------------------
// Comparison

void drawComparisonBar(int32_t difference, int32_t y)
{
    // A 200-pixel track from 550 to 750 centred at 650; the filled part runs from 550 to 650 plus
    // half the difference, so +40 fills to 670 and -30 to 635, and a mark is drawn at the centre.
    fill(550, y + 5, 750, y + 15, kLabel);
    fill(550, y + 5, 650 + difference / 2, y + 15, 17);
    fill(650, y + 4, 651, y + 16, 5);
}

void drawProfileComparisonPage()
{
    const CPlayer* a = playerAt(g_selectedPlayer);
    const CPlayer* b = playerAt(g_comparisonPlayer);
    if (a == nullptr || b == nullptr)
        return;
    // One table drives the page: kind 0 rows are headings with no values, kind 1 rows are chosen
    // by their y in the switch below, and kind 2 rows read the skill through the member pointer.
    struct Row {
        int y;
        const char* label;
        int kind; // 0 heading, 1 text, 2 skill
        int32_t CPlayer::*skill;
    };
    static const Row rows[] = {
        {150, "Basic", 0, nullptr},
        {170, "Name", 1, nullptr},
        {190, "First Nationality", 1, nullptr},
        {210, "Second Nationality", 1, nullptr},
        {230, "DOB (Age)", 1, nullptr},
        {250, "Batting Style", 1, nullptr},
        {270, "Bowling Classification", 1, nullptr},
        {290, "Fielding Position", 1, nullptr},
        {310, "Batting Attributes", 0, nullptr},
        {330, "Front foot", 2, &CPlayer::mi_frontFoot},
        {350, "Back foot", 2, &CPlayer::mi_backFoot},
        {370, "Offside shots", 2, &CPlayer::mi_offside},
        {390, "Onside shots", 2, &CPlayer::mi_onside},
        {410, "Playing pace", 2, &CPlayer::mi_vsPace},
        {430, "Playing spin", 2, &CPlayer::mi_vsSpin},
        {450, "Scoring speed", 2, &CPlayer::mi_aggression},
        {470, "Bowling Attributes", 0, nullptr},
        {490, "Skill", 2, &CPlayer::mi_bowlSkill},
        {510, "Consistency", 2, &CPlayer::mi_consistency},
        {530, "Variation", 2, &CPlayer::mi_variation},
        {550, "Movement", 2, &CPlayer::mi_movement},
        {570, "Fielding Attributes", 0, nullptr},
        {590, "Throwing Accuracy", 2, &CPlayer::mi_throwing},
        {610, "Speed", 2, &CPlayer::mi_speed},
        {630, "Catching (near)", 2, &CPlayer::mi_catchingNear},
        {650, "Catching (far)", 2, &CPlayer::mi_catchingFar},
        {670, "Keeping Catching", 2, &CPlayer::mi_keepingCatching},
        {690, "Keeping Movement", 2, &CPlayer::mi_keepingMovement},
    };
    const CPlayer* players[2] = {a, b};
    const int xs[2] = {500, 800};
    // Player a's values sit at x 500 and b's at x 800.
    for (const Row& row : rows) {
        panel(209, row.y, 1017, row.y + 19);
        list().addText(210, row.y, ALIGN_LEFT, row.kind == 0 ? kYellow : kLabel, 4, "%s", row.label);
        if (row.kind == 0)
            continue;
        for (int k = 0; k < 2; ++k) {
            const CPlayer& p = *players[k];
            const int x = xs[k];
            if (row.kind == 2) {
                list().addText(x, row.y, ALIGN_LEFT, kWhite, 1, "%d", p.*row.skill);
                continue;
            }
            // Row y doubles as the key here, so moving a text row means changing its case too; 290
            // falls to the default, the fielding position.
            switch (row.y) {
            case 170: list().addText(x, row.y, ALIGN_LEFT, kWhite, 1, "%s %s", p.ms_firstName, p.ms_surname); break;
            case 190: list().addText(x, row.y, ALIGN_LEFT, kWhite, 1, "%s", sideName(p.mi_nationality)); break;
            case 210:
                list().addText(x, row.y, ALIGN_LEFT, kWhite, 1, "%s",
                               p.mi_secondNationality <= 0 ? "-" : sideName(p.mi_secondNationality));
                break;
            case 230: list().addText(x, row.y, ALIGN_LEFT, kWhite, 1, "%s", birthText(p).c_str()); break;
            case 250:
                list().addText(x, row.y, ALIGN_LEFT, kWhite, 1, "%s (%s)", positionWords(p.mi_fcPosition),
                               handWord(p.mi_battingHand));
                break;
            case 270: list().addText(x, row.y, ALIGN_LEFT, kWhite, 1, "%s", p.getBowlingTypeText()); break;
            default: list().addText(x, row.y, ALIGN_LEFT, kWhite, 1, "%s", p.getFieldingPositionText()); break;
            }
        }
        // Skill rows end with a bar for a minus b, so a fill past the centre mark means the
        // selected player is ahead.
        if (row.kind == 2)
            drawComparisonBar(a->*row.skill - b->*row.skill, row.y);
    }
}
