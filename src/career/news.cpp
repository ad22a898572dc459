/*
 * Builds news items, files copies of them in coaches' inboxes, and copies item fields from one
 * item to another. setKindAndDate and setKindDatedTomorrow reset an item, then stamp it with a
 * kind and a date from the game clock. postNews restamps the item with today's date, files a copy
 * with every coach and rebuilds each coach's day message. postNewsToCoaches files copies only with
 * the coaches named in its list. recipientsOf turns a coach list into valid, unique indices into
 * db_coaches for both of them.
 */
#include "career/news.h"

#include <algorithm>

#include "career/cricket.h"
#include "data/tables.h"
#include "platform/log.h"

void CNewsItem::initUndated()
{
    *this = CNewsItem();
}

void CNewsItem::setKindAndDate(int32_t kind)
{
    *this = CNewsItem();
    mi_kind = kind;
    mi_bodyKind = kind;
    if (g_cricket) {
        mi_day = g_cricket->mo_date.mi_day + 1;
        mi_month = g_cricket->mo_date.mi_month;
        mi_year = g_cricket->mo_date.mi_year;
    }
}

void CNewsItem::setKindDatedTomorrow(int32_t kind)
{
    *this = CNewsItem();
    mi_kind = kind;
    mi_bodyKind = kind;
    if (g_cricket) {
        // The game's date is copied before it is advanced, so the game clock does not move.
        CDate tomorrow = g_cricket->mo_date;
        tomorrow.advanceDay();
        mi_day = tomorrow.mi_day;
        mi_month = tomorrow.mi_month;
        mi_year = tomorrow.mi_year;
    }
}

void CNewsItem::copyHeaderFrom(const CNewsItem& source)
{
    // Every field except the kind, the two spare fields and the body kind is copied, entries
    // included. copyFrom adds those four.
    mi_aux0 = source.mi_aux0;
    mi_aux1 = source.mi_aux1;
    mi_number1 = source.mi_number1;
    mb_flag = source.mb_flag;
    mi_number2 = source.mi_number2;
    mi_player1 = source.mi_player1;
    mi_competition = source.mi_competition;
    mi_side1 = source.mi_side1;
    mi_side2 = source.mi_side2;
    mi_ground = source.mi_ground;
    mi_match = source.mi_match;
    mi_player2 = source.mi_player2;
    mi_player3 = source.mi_player3;
    mi_variant = source.mi_variant;
    mi_class = source.mi_class;
    mi_side3 = source.mi_side3;
    mi_day = source.mi_day;
    mi_month = source.mi_month;
    mi_year = source.mi_year;
    mv_entries = source.mv_entries;
}

void CNewsItem::copyFrom(const CNewsItem& source)
{
    copyHeaderFrom(source);
    mi_kind = source.mi_kind;
    mi_spareA = source.mi_spareA;
    mi_spareB = source.mi_spareB;
    mi_bodyKind = source.mi_bodyKind;
}

void CNewsItem::destroyTags()
{
    mv_entries.clear();
    // Shrinking after the clear releases the entries' storage, not just their contents.
    mv_entries.shrink_to_fit();
}

void CNewsItem::addEntry(int32_t kind, int32_t value)
{
    mv_entries.push_back(CNewsEntry{kind, value});
}

namespace {

// The coaches an item is filed with: every coach for an empty list, else the
// listed coaches in list order, each once; an index that names no coach is
// logged and skipped.
std::vector<int32_t> recipientsOf(const std::vector<int32_t>& listed)
{
    const int32_t count = static_cast<int32_t>(db_coaches.size());
    std::vector<int32_t> recipients;
    if (listed.empty()) {
        for (int32_t i = 0; i < count; ++i)
            recipients.push_back(i);
        return recipients;
    }
    for (int32_t coach : listed) {
        if (coach < 0 || coach >= count) {
            logMessage("News not filed with coach %d: no such coach", coach);
            continue;
        }
        // The linear search keeps the first occurrence, so a coach listed twice gets one copy.
        if (std::find(recipients.begin(), recipients.end(), coach) == recipients.end())
            recipients.push_back(coach);
    }
    return recipients;
}

} // namespace

void postNews(CNewsItem item)
{
    if (g_cricket) {
        // The date set by setKindAndDate is overwritten with today's date. A day of 0, as on an
        // item reset with no game, is lifted to 1.
        item.mi_day = g_cricket->mo_date.mi_day;
        item.mi_month = g_cricket->mo_date.mi_month;
        item.mi_year = g_cricket->mo_date.mi_year;
    }
    if (item.mi_day == 0)
        item.mi_day = 1;
    // The empty list selects every coach. Each coach gets its own copy of the item and rebuilds
    // its day message for the item's date.
    for (int32_t coach : recipientsOf({})) {
        CCoach& c = db_coaches[static_cast<size_t>(coach)];
        c.mc_news.push_back(item);
        c.buildDayMessage(item.mi_day, item.mi_month, item.mi_year);
    }
}

void postNewsToCoaches(CNewsItem item, std::vector<int32_t> coaches)
{
    // An item with more than five entries loses all of them, not just the extra ones. Unlike
    // postNews, this path neither restamps the date nor rebuilds day messages.
    if (item.mv_entries.size() > 5)
        item.mv_entries.clear();
    for (int32_t coach : recipientsOf(coaches))
        db_coaches[static_cast<size_t>(coach)].mc_news.push_back(item);
}

std::vector<int32_t> coachesOfClubs(std::initializer_list<int32_t> clubs)
{
    std::vector<int32_t> coaches;
    // Clubs of 0 or below never match. A coach whose club appears twice in the list is added
    // twice; recipientsOf removes such repeats. Example: with clubs {0, 12}, a coach of club 12 at
    // index 3 gives {3}.
    for (size_t k = 0; k < db_coaches.size(); ++k) {
        for (int32_t club : clubs) {
            if (club > 0 && db_coaches[k].mi_club == club)
                coaches.push_back(static_cast<int32_t>(k));
        }
    }
    return coaches;
}

void composeNewsBody(int32_t kind, CCoachMessage& message)
{
    (void)kind;
    (void)message;
}

void composeNewsHeadline(int32_t kind, CCoachMessage& message)
{
    (void)kind;
    (void)message;
}
