// The International and Domestic menus of the navigation bar, refilled for
// the user's side each time the news screen is entered.
#include <cstdio>

#include "app/application.h"
#include "app/navigation_bar.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/tables.h"
#include "gui/sprite.h"
#include "people/country.h"
#include "people/invitations.h"
#include "people/staff.h"
#include "platform/log.h"

namespace {

constexpr int kMenuIndent = 43;
// Only these knockout slots list a competition; each is also checked against
// kCompetitionKnockoutSlots before the array is read.
const int kKnockoutMenuSlots[] = {1, 2, 3, 4, 9, 10, 11, 12, 13, 14};

// An item whose screen is not there yet is shown greyed, and cannot be
// chosen.
void addItem(CMenu& menu, const char* text, CSprite* icon, int value, int screen)
{
    menu.addItemWithValue(text, icon, value);
    // Screen 0 means the item has no target screen, so it is never greyed.
    if (screen != 0 && !isScreenRegistered(g_application, screen))
        menu.mv_items.back().mb_greyed = 1;
}

void addDomesticCompetitions(int32_t side)
{
    CMenu& menu = g_navigationBar.domesticMenu;
    for (const CCompetition& c : db_competitions) {
        // Kind 0 competitions with status 2 add one item for each table slot the side holds; 500,
        // 501 and 509 are left out here because fillCareerMenus adds them to the international
        // menu by name. Every other competition falls to the knockout test below, including kind 0
        // ones of another status.
        if (c.mi_kind == 0 && c.mi_id != 500 && c.mi_id != 501 && c.mi_id != 509 && c.mi_status == 2) {
            for (int slot = 0; slot < c.teamCount(); ++slot)
                if (c.mai_teams[slot] == side)
                    addItem(menu, c.ms_name, nullptr, c.mi_id, kCompetitionScreen);
        } else {
            bool listed = false;
            for (int slot : kKnockoutMenuSlots)
                listed = listed || (slot < kCompetitionKnockoutSlots && c.mai_knockout[slot] == side);
            if (listed)
                addItem(menu, c.ms_name, nullptr, c.mi_id, kCompetitionScreen);
        }
    }
}

// Each started tour of the current season goes to one of three menus, valued 600 plus its index in
// db_tours, which internationalValue in the global handler turns back into the tour.
void addTours()
{
    CNavigationBar& bar = g_navigationBar;
    const int32_t season = g_cricket->mo_date.mi_season;
    bool first = true;
    for (size_t i = 0; i < db_tours.size(); ++i) {
        const CTour& t = db_tours[i];
        if (t.mi_season != season || !t.mb_started)
            continue;
        // The separator goes in before the first started tour of the season, even when that tour
        // is then skipped by the slot test below.
        if (first) {
            bar.internationalMenu.addItem("SEPERATOR", -9999);
            first = false;
        }
        // Tours in slots 520 to 549 get no item, though they can still bring in the separator.
        if (t.mi_slot >= 520 && t.mi_slot <= 549)
            continue;
        // snprintf cuts a label longer than 159 characters; a format outside 0..3 still gets an
        // item, labelled with its index and slot.
        char text[160];
        const char* visitor = countryName(t.mi_visitor);
        const char* host = countryName(seniorSide(t.mi_host));
        switch (t.mi_format) {
        case 0: snprintf(text, sizeof text, "%s in %s (Tests)", visitor, host); break;
        case 1: snprintf(text, sizeof text, "%s in %s (ODIs)", visitor, host); break;
        case 2: snprintf(text, sizeof text, "%s in %s (T20s)", visitor, host); break;
        case 3: snprintf(text, sizeof text, "%s Triangular Series", countryName(t.mi_host)); break;
        default:
            snprintf(text, sizeof text, "Error %d %d", static_cast<int>(i), t.mi_slot);
            break;
        }
        // Both ids under 100 pick the international menu, both under 200 the 'A' team menu,
        // anything else the under-19 menu; e.g. host 150 and visitor 40 go to the 'A' team menu.
        CMenu* menu = &bar.u19Menu;
        if (t.mi_host < 100 && t.mi_visitor < 100)
            menu = &bar.internationalMenu;
        else if (t.mi_host < 200 && t.mi_visitor < 200)
            menu = &bar.aTeamMenu;
        // Example: the tour at index 3 in db_tours is valued 603.
        addItem(*menu, text, nullptr, 600 + static_cast<int>(i), kSeriesScreen);
    }
}

} // namespace

// Clears and refills the navigation bar's career menus from the current game; the stand-alone,
// international extra and domestic sub-menus are only cleared here.
void fillCareerMenus()
{
    CNavigationBar& bar = g_navigationBar;
    bar.standAloneMenu.mv_items.clear();
    bar.domesticMenu.mv_items.clear();
    bar.internationalExtraMenu.mv_items.clear();
    for (CMenu& menu : bar.domesticSubMenus)
        menu.mv_items.clear();
    // With no game the domestic menus stay empty and the international menus are left as they
    // were, since they are cleared only below.
    if (!g_cricket)
        return;
    CCricket& game = *g_cricket;
    // The user's side follows the coach: the club when it is positive, otherwise the country post.
    if (const CCoach* c = userCoach())
        game.mi_userTeam = c->mi_club > 0 ? c->mi_club : c->mi_countryPost;
    if (game.mi_userTeam > 0)
        addDomesticCompetitions(game.mi_userTeam);
    bar.domesticMenu.mi_textIndent = kMenuIndent;
    // Each country with an active competition gets an item valued -100 minus its id, which
    // handleMenus reads in -200..-101 as a request for that country's sub-menu; e.g. country 5
    // gives -105.
    for (const CCountry& country : db_countries)
        if (countActiveCompetitionsOfSide(country.mi_id) > 0)
            addItem(bar.domesticMenu, country.ms_name, nullptr, -100 - country.mi_id, kCompetitionScreen);

    for (CMenu* menu : {&bar.internationalMenu, &bar.otherInternationalMenu, &bar.u19Menu, &bar.aTeamMenu}) {
        menu->mv_items.clear();
        menu->mi_textIndent = kMenuIndent;
    }
    // Only game mode 1 fills the international menus; every other mode leaves them cleared.
    if (game.mi_gameMode != 1)
        return;
    addItem(bar.internationalMenu, "Test Championship", nullptr, 500, kCompetitionScreen);
    addItem(bar.internationalMenu, "ODI Championship", nullptr, 501, kCompetitionScreen);
    addItem(bar.internationalMenu, "T20 Championship", nullptr, 509, kCompetitionScreen);
    // The negative values -5001, -5000 and -5002 are read by handleMenus as requests to open the
    // other international, under-19 and 'A' team sub-menus.
    if (game.mi_simulateAssociates == 1)
        bar.internationalMenu.addItem("Other International Cricket", -5001);
    if (game.mi_simulateReserveSides > 0) {
        bar.internationalMenu.addItem("U19", -5000);
        bar.internationalMenu.addItem("'A' Team", -5002);
    }
    addTours();
    // The placeholder's value 9999 lies outside 500..7999, so choosing it switches nowhere.
    if (bar.u19Menu.mv_items.empty())
        bar.u19Menu.addItem("No tours currently active", 9999);
    if (bar.aTeamMenu.mv_items.empty())
        bar.aTeamMenu.addItem("No tours currently active", 9999);
    // Each started tournament is labelled with its competition's name (empty when no competition
    // has its id) and year, valued 4000 plus its id; ids above 519 go to the other international
    // menu.
    for (const CTournament& t : db_tournaments) {
        if (!t.mb_started)
            continue;
        const char* name = "";
        if (competitionExists(t.mi_id))
            name = db_competitions[static_cast<size_t>(getCompetitionIndex(t.mi_id))].ms_name;
        char text[96];
        snprintf(text, sizeof text, "%s %d", name, t.mi_year);
        CMenu& menu = t.mi_id > 519 ? bar.otherInternationalMenu : bar.internationalMenu;
        addItem(menu, text, spriteAt(35), 4000 + t.mi_id, kCompetitionScreen);
    }
}
