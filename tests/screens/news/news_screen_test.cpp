// The news screen on a tournament career of the default world, driven
// through the shell's logic tick on SDL's dummy driver: the Continue gate,
// the inbox order and cap, the headline list, the buttons, the answers and
// the hot links.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/default_world_fixture.h"
#include "app/app_shell_seam.h"
#include "app/front_end.h"
#include "app/main_loop.h"
#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "app/startup.h"
#include "world/player_tags.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "app/shell_services.h"
#include "world/cricket.h"
#include "world/news.h"
#include "career_runner.h"
#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "career/new_career_question.h"
#include "career/day_steps.h"
#include "competitions/competition.h"
#include "competitions/tour.h"
#include "data/default_world.h"
#include "data/helpers.h"
#include "gui/draw_list_probe.h"
#include "gui/popup.h"
#include "gui/shell_fixture.h"
#include "people/country.h"
#include "people/squad_selection.h"
#include "people/staff.h"
#include "screens/hot_links.h"
#include "screens/news/news_panels.h"
#include "screens/news/news_screen.h"
#include "screens/frontend/database_discovery.h"
#include "screens/frontend/title_screen.h"
#include "save/save_game.h"
#include "people/history_files.h"
#include "data/table_file.h"
#include "screens/scorecard/scorecard_screen.h"
#include "screens/screen_objects.h"
#include "stats/player_rankings.h"
#include "world/day_news.h"

namespace {

// The save and history folders and the database paths a load from the title
// screen moves, put back when it goes out of scope.
class KeptLoadFolders {
public:
    KeptLoadFolders()
    {
        copyFieldText(m_base, g_basePath);
        copyFieldText(m_mirror, g_mirrorPath);
    }
    KeptLoadFolders(const KeptLoadFolders&) = delete;
    KeptLoadFolders& operator=(const KeptLoadFolders&) = delete;
    ~KeptLoadFolders()
    {
        g_saveFolder = m_saves;
        g_playerHistoryFolder = m_histories;
        g_databasePaths = m_paths;
        g_databaseEditPaths = m_editPaths;
        copyFieldText(g_basePath, m_base);
        copyFieldText(g_mirrorPath, m_mirror);
    }

private:
    std::string m_saves = g_saveFolder;
    std::string m_histories = g_playerHistoryFolder;
    std::vector<std::string> m_paths = g_databasePaths;
    std::vector<std::string> m_editPaths = g_databaseEditPaths;
    char m_base[kTableFolderSize];
    char m_mirror[kTableFolderSize];
};

int g_days = 0;
void countDay()
{
    ++g_days;
}

std::vector<int> g_entered;
template <int Id>
void enterStandIn()
{
    g_entered.push_back(Id);
}

class NewsScreenTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(m_world.load(23));
        ASSERT_TRUE(buildTournamentCareer(1));
        db_coaches[0].mc_messages.clear();
        db_coaches[0].mc_news.clear();
        registerScreens(m_application);
        buildNavigationBar(m_application);
        createPopupDialog(&m_application->mo_navigationPanel);
        hideNavigationBar();
        showNavigationBar();
        resetShellServices();
        g_shellServices.isNewsInboxHandled = isNewsInboxHandled;
        g_shellServices.simulateDay = countDay;
        g_days = 0;
        g_entered.clear();
        m_savedSelection = g_selectedNewsMessage;
        g_selectedNewsMessage = 0;
        g_newsJumpToUnread = 1;
        g_newsScreen.headlineScroll.mi_value = 0;
        g_hotLinkPending = 0;
    }

    void TearDown() override
    {
        if (m_window->mp_leave)
            m_window->mp_leave();
        dismissPopup();
        g_popupMessages.clear();
        deletePopupDialog();
        clearNavigationBar(m_application);
        resetScreenObjects();
        resetShellServices();
        m_world.unload();
        g_selectedNewsMessage = m_savedSelection;
        ShellTest::TearDown();
    }

    int32_t m_savedSelection = -1;

    void addStandIn(int id, ScreenCallback enter)
    {
        CScreenRecord record;
        record.mi_id = id;
        record.mi_kind = 2;
        record.mp_enter = enter;
        registerScreen(record, m_application->mvo_screens);
    }

    // A message dated day/10/2012 in the user's inbox.
    CCoachMessage& add(int day, const char* headline, int32_t kind = 1, bool read = false)
    {
        CCoachMessage m;
        m.mi_aux0 = ++g_messageCounter;
        m.mi_kind = kind;
        m.mi_day = day;
        m.mi_month = 10;
        m.mi_year = 2012;
        // The one-line summary the list shows, and the story under it.
        m.ms_body = headline;
        m.ms_headline = std::string("Story of ") + headline;
        m.mb_read = read ? 1 : 0;
        if (kind == 11 || kind == 6003) {
            m.mb_needsAnswer = 1;
            m.mb_firstAnswer = 1;
            m.mb_secondAnswer = 1;
        }
        inbox().push_back(m);
        return inbox().back();
    }

    std::vector<CCoachMessage>& inbox() { return db_coaches[0].mc_messages; }

    // Writes the career to a save in the test's folder and opens it again
    // the way the title screen's list does; the folders and database paths
    // are put back either way.
    bool saveAndLoadFromTheTitle(const std::string& name)
    {
        const KeptLoadFolders kept;
        g_saveFolder = m_world.folder();
        g_playerHistoryFolder = m_world.folder();
        bool loaded = writeSaveGame(name);
        EXPECT_TRUE(loaded) << "the save was not written";
        if (loaded) {
            Find_DatabasesAvailable();
            setScreen(m_application, kTitleScreen);
            // The loaded career starts with no history to go back or
            // forward to.
            m_application->mvi_backHistory = {100, 104};
            m_application->mvi_forwardHistory = {109};
            loaded = loadCareerSave(name);
        }
        return loaded;
    }

    void enter() { setScreen(m_application, kNewsScreen); }
    void tick() { globalUiTick(m_application); }

    void click(CGUIObject& widget)
    {
        m_window->mi_mouseX = widget.mi_x + widget.mi_w / 2;
        m_window->mi_mouseY = widget.mi_y + widget.mi_h / 2;
        m_window->mb_leftButton = 1;
        tick();
        m_window->mb_leftButton = 0;
        tick();
        m_window->mi_mouseX = 0;
        m_window->mi_mouseY = 0;
    }

    // The texts of the draw list at x on the headline rows, by row.
    std::vector<std::string> rowTexts(int x) const
    {
        std::vector<std::string> rows(8);
        for (const CDrawTextItem& t : g_newsDrawList.texts())
            if (t.x == x && t.y >= 277 && t.y < 277 + 160 && (t.y - 277) % 20 == 0)
                rows[static_cast<size_t>((t.y - 277) / 20)] = t.text;
        return rows;
    }

    std::string bodyText() const
    {
        std::string text;
        for (const CTextPiece& piece : g_newsScreen.body.mv_pieces)
            if (!piece.ms_word.empty())
                text += (text.empty() ? "" : " ") + piece.ms_word;
        return text;
    }

    TestWorld m_world;
    CCricket& m_game = m_world.game;
};

} // namespace

// A static news screen with no input paints nothing in an idle second: the
// second's hundred ticks and sixty frame slots, after the first paint.
TEST_F(NewsScreenTest, AnIdleSecondPaintsNoFrame)
{
    add(1, "Opening day");
    add(2, "Second day", 1, true);
    enter();
    // The pointer rests away from every widget.
    m_window->mi_mouseX = 1010;
    m_window->mi_mouseY = 5;
    m_window->mb_leftButton = 0;
    for (int k = 0; k < 20; ++k) {
        tick();
        screenTick(m_application);
        renderFrame(m_application);
    }
    const int before = g_framesPainted;
    for (int k = 0; k < 100; ++k) {
        tick();
        screenTick(m_application);
        if (k % 5 != 4)
            renderFrame(m_application);
    }
    EXPECT_EQ(0, g_framesPainted - before) << "frames painted in an idle second";
    // A change is still painted at the next frame.
    g_newsScreen.next.disable();
    g_newsScreen.next.enable();
    tick();
    screenTick(m_application);
    renderFrame(m_application);
    EXPECT_EQ(1, g_framesPainted - before);
}

TEST_F(NewsScreenTest, ContinueWaitsForUnreadAndUnansweredMessages)
{
    add(1, "Old news", 1, true);
    add(2, "A club wants you", 11, true);
    add(3, "Fresh news");
    const CDate before = m_game.mo_date;
    enter();
    // The jump took the oldest unread message and read it.
    EXPECT_EQ(2, g_selectedNewsMessage);
    EXPECT_EQ(1, inbox()[2].mb_read);
    inbox()[2].mb_read = 0;

    click(g_navigationBar.continueButton);
    EXPECT_EQ(kNewsScreen, m_application->mi_screenId);
    EXPECT_EQ(0, g_days);
    EXPECT_EQ(before.mi_day, m_game.mo_date.mi_day);
    // The re-entry selected the unread message again.
    EXPECT_EQ(2, g_selectedNewsMessage);

    // Read but unanswered still holds the day.
    click(g_newsScreen.markAll);
    click(g_navigationBar.continueButton);
    EXPECT_EQ(0, g_days);
    EXPECT_EQ(kNewsScreen, m_application->mi_screenId);

    inbox()[1].mb_answered = 1;
    click(g_navigationBar.continueButton);
    EXPECT_EQ(1, g_days);
}

// The news screen (where a new career, a load and the day's end all land)
// leaves "Continue" disabled exactly when the career has ended: a save of a
// finished tournament loaded in a run that has not yet seen the end.
TEST_F(NewsScreenTest, ContinueIsOffOnTheNewsScreenOnceTheCareerHasEnded)
{
    const CDate start = m_game.mo_date;
    const struct {
        int32_t day, seasonDay;
        bool enabled;
    } cases[] = {{26, 25, true}, {27, 26, false}, {30, 29, false}, {5, 4, true}};
    for (const auto& c : cases) {
        m_game.mo_date.mi_day = c.day;
        m_game.mo_date.mi_month = 10;
        m_game.mo_date.mi_seasonDay = c.seasonDay;
        enter();
        EXPECT_EQ(c.enabled, g_navigationBar.continueButton.mb_disabled == 0) << c.day;
    }
    m_game.mo_date = start;
    g_navigationBar.continueButton.enable();
}

TEST_F(NewsScreenTest, InboxKeepsFiftyWithPendingQuestionsOnTop)
{
    CCoach& coach = db_coaches[0];
    for (int k = 0; k < 55; ++k) {
        CNewsItem item;
        item.initUndated();
        item.mi_kind = k == 10 ? 11 : 1;
        item.mi_bodyKind = item.mi_kind;
        item.mi_day = 2;
        item.mi_month = 10;
        item.mi_year = 2012;
        coach.mc_news.push_back(item);
    }
    coach.buildDayMessage(2, 10, 2012);
    ASSERT_EQ(kMaxCoachMessages, inbox().size());
    EXPECT_EQ(1, inbox().back().mb_needsAnswer);
    EXPECT_EQ(11, inbox().back().mi_kind);

    // Mark everything read so that the selection stays where it is, on the
    // message under the question, the list at its top.
    for (CCoachMessage& m : inbox())
        m.mb_read = 1;
    g_selectedNewsMessage = kMaxCoachMessages - 2;
    enter();
    const NewsColumns columns = newsListColumns();
    const std::vector<std::string> rows = rowTexts(columns.headline);
    EXPECT_EQ(newsPlainText(inbox().back(), inbox().back().ms_body), rows[0]);
    bool pendingColour = false;
    for (const CDrawTextItem& t : g_newsDrawList.texts())
        pendingColour = pendingColour || (t.x == columns.headline && t.y == 277 && t.colour == 7);
    EXPECT_TRUE(pendingColour);
    EXPECT_TRUE(g_newsScreen.headlineScroll.mb_visible);
    EXPECT_EQ(42, g_newsScreen.headlineScroll.mi_maximum);
}

// A question answered leaves the group at the top of the list for the
// others, among which it takes its day's place: the dates of the list run
// newest first after the next day's news comes in.
TEST_F(NewsScreenTest, AnAnsweredQuestionTakesItsDaysPlaceInTheList)
{
    const int32_t staff = db_coaches[0].mi_id;
    const int32_t club = defaultSeniorClubs().front();
    // The inbox as the 4th's messages left it: the open question on top.
    add(2, "First", 1, true);
    add(4, "Second", 1, true);
    CCoachMessage& offer = add(3, "Job offer", 11);
    offer.mv_entries = {{NEWS_ENTRY_CLUB, club}, {NEWS_ENTRY_STAFF, staff}};
    g_newsJumpToUnread = 0;
    g_selectedNewsMessage = 2;
    enter();
    click(g_newsScreen.negative);
    ASSERT_EQ(1, inbox()[2].mb_answered);
    m_window->mp_leave();

    // The 5th's news.
    fileDayNews(1, 5);
    ASSERT_EQ(4u, inbox().size());

    g_selectedNewsMessage = 0;
    enter();
    const NewsColumns columns = newsListColumns();
    const std::vector<std::string> dates = rowTexts(columns.date);
    EXPECT_EQ("05 Oct 2012", dates[0]);
    EXPECT_EQ("04 Oct 2012", dates[1]);
    EXPECT_EQ("03 Oct 2012", dates[2]);
    EXPECT_EQ("02 Oct 2012", dates[3]);
    EXPECT_EQ(1, inbox()[1].mb_answered);
    EXPECT_EQ(3, inbox()[1].mi_day);
}

TEST_F(NewsScreenTest, HeadlineListShowsEachDateOnceAndMarksUnread)
{
    add(5, "First");
    add(7, "Second");
    add(7, "Third");
    g_newsJumpToUnread = 0;
    g_selectedNewsMessage = 1;
    enter();
    const NewsColumns columns = newsListColumns();
    const std::vector<std::string> headlines = rowTexts(columns.headline);
    EXPECT_EQ("Third", headlines[0]);
    EXPECT_EQ("Second", headlines[1]);
    EXPECT_EQ("First", headlines[2]);
    const std::vector<std::string> dates = rowTexts(columns.date);
    EXPECT_EQ("07 Oct 2012", dates[0]);
    EXPECT_EQ("", dates[1]);
    EXPECT_EQ("05 Oct 2012", dates[2]);
    const std::vector<std::string> stars = rowTexts(columns.star);
    EXPECT_EQ("*", stars[0]);
    EXPECT_EQ("*", stars[1]);  // entering does not read the selection
    EXPECT_EQ(">>>", rowTexts(columns.arrow)[1]);
    EXPECT_EQ("Story of Second", bodyText());
}

// Measured in our font, the list's columns (date, ">>>", "*", headline) and
// the selected line with its date never run into each other, and long
// headlines stay within the list.
TEST_F(NewsScreenTest, ListColumnsStayApartInOurFont)
{
    ASSERT_EQ(0, loadSprites(m_application));
    const std::string longest(98, 'W');
    add(28, longest.c_str());
    add(28, "Name the New Zealand squad for the tournament", 6003);
    add(30, "Short");
    g_newsJumpToUnread = 0;
    g_selectedNewsMessage = 1;
    enter();
    auto right = [](const CDrawTextItem& t) { return t.x + drawListTextWidth(t.font, t.text); };
    std::vector<const CDrawTextItem*> row;
    for (int y = 277; y < 277 + 3 * 20; y += 20) {
        row.clear();
        for (const CDrawTextItem& t : g_newsDrawList.texts())
            if (t.y == y)
                row.push_back(&t);
        std::sort(row.begin(), row.end(), [](const CDrawTextItem* a, const CDrawTextItem* b) { return a->x < b->x; });
        ASSERT_FALSE(row.empty()) << y;
        for (size_t k = 1; k < row.size(); ++k)
            EXPECT_LT(right(*row[k - 1]), row[k]->x) << row[k - 1]->text << " | " << row[k]->text;
        EXPECT_LE(right(*row.back()), 980) << row.back()->text;
    }
    // The selected message's line under the list and its date.
    row.clear();
    for (const CDrawTextItem& t : g_newsDrawList.texts())
        if (t.y == 470)
            row.push_back(&t);
    ASSERT_EQ(2u, row.size());
    std::sort(row.begin(), row.end(), [](const CDrawTextItem* a, const CDrawTextItem* b) { return a->x < b->x; });
    EXPECT_LT(right(*row[0]), row[1]->x);
    EXPECT_LE(right(*row[1]), 1022);
    // Every message selected in turn, the longest included: its line under
    // the list ends short of its date.
    for (int32_t selected = 0; selected < 3; ++selected) {
        g_selectedNewsMessage = selected;
        newsScreen_draw();
        const CDrawTextItem* line = textAt(g_newsDrawList, 180, 470);
        ASSERT_NE(nullptr, line) << selected;
        const CDrawTextItem* date = nullptr;
        for (const CDrawTextItem& t : g_newsDrawList.texts())
            if (t.y == 470 && t.x > 180)
                date = &t;
        ASSERT_NE(nullptr, date) << selected;
        EXPECT_LE(right(*line) + 8, date->x) << line->text;
    }
    freeApplicationResources(m_application);
}

// A save stores a message's empty outcome as "-": read back, the message
// still shows its story, while a real outcome takes the story's place.
TEST_F(NewsScreenTest, ALoadedMessageWithoutAnOutcomeShowsItsStory)
{
    add(5, "Kept").ms_extra = "-";
    add(6, "Answered").ms_extra = "The job offer was declined.";
    g_newsJumpToUnread = 0;
    g_selectedNewsMessage = 0;
    enter();
    EXPECT_EQ("Story of Kept", bodyText());
    g_selectedNewsMessage = 1;
    enter();
    EXPECT_EQ("The job offer was declined.", bodyText());
}

TEST_F(NewsScreenTest, MarkAllSelectsTheNewestAndDisablesItself)
{
    add(1, "One");
    add(2, "Two");
    add(3, "Three");
    enter();
    EXPECT_EQ(0, g_selectedNewsMessage);
    EXPECT_EQ(0, g_newsScreen.markAll.mb_disabled);
    click(g_newsScreen.markAll);
    EXPECT_EQ(2, g_selectedNewsMessage);
    for (const CCoachMessage& m : inbox())
        EXPECT_EQ(1, m.mb_read);
    EXPECT_EQ(1, g_newsScreen.markAll.mb_disabled);
    EXPECT_EQ(1, g_newsScreen.nextUnread.mb_disabled);
    EXPECT_EQ(1, g_newsScreen.next.mb_disabled);
    EXPECT_EQ(0, g_newsScreen.prev.mb_disabled);
    EXPECT_EQ("Story of Three", bodyText());
}

TEST_F(NewsScreenTest, NavigatingTheList)
{
    for (int k = 1; k <= 9; ++k)
        add(k, ("Item " + std::to_string(k)).c_str());
    enter();
    EXPECT_EQ(0, g_selectedNewsMessage);
    EXPECT_TRUE(g_newsScreen.headlineScroll.mb_visible);
    EXPECT_EQ(1, g_newsScreen.headlineScroll.mi_maximum);
    // Next Unread takes the topmost unread row.
    click(g_newsScreen.nextUnread);
    EXPECT_EQ(8, g_selectedNewsMessage);
    click(g_newsScreen.prev);
    EXPECT_EQ(7, g_selectedNewsMessage);
    click(g_newsScreen.next);
    EXPECT_EQ(8, g_selectedNewsMessage);
    EXPECT_EQ(1, g_newsScreen.next.mb_disabled);
    // Scrolled to the newest: eight rows of the nine, nothing drawn below
    // the eighth.
    g_newsScreen.headlineScroll.mi_value = 0;
    newsScreen_draw();
    ASSERT_EQ(0, g_newsListTop);
    const int headlineX = newsListColumns().headline;
    for (const CDrawTextItem& t : g_newsDrawList.texts())
        EXPECT_FALSE(t.x == headlineX && t.y >= 277 + 20 * 8 && t.y < 470) << t.text << " at " << t.y;
    // A headline row selects the message it shows.
    newsScreen_draw();
    const int top = g_newsListTop;
    const int shown = 9 - top - 3 - 1;
    inbox()[static_cast<size_t>(shown)].mb_read = 0;
    click(g_newsScreen.headlineRows[3]);
    EXPECT_EQ(shown, g_selectedNewsMessage);
    EXPECT_EQ(1, inbox()[static_cast<size_t>(shown)].mb_read);

    // Eight messages keep the bar hidden.
    inbox().pop_back();
    enter();
    EXPECT_FALSE(g_newsScreen.headlineScroll.mb_visible);
}

// Previous and Next stop at the ends of the list, and a single message has
// neither.
TEST_F(NewsScreenTest, PreviousAndNextStopAtTheEnds)
{
    add(1, "Older", 1, true);
    add(2, "Newer", 1, true);
    g_newsJumpToUnread = 0;
    g_selectedNewsMessage = 0;
    enter();
    EXPECT_EQ(1, g_newsScreen.prev.mb_disabled);
    EXPECT_EQ(0, g_newsScreen.next.mb_disabled);
    click(g_newsScreen.next);
    EXPECT_EQ(1, g_selectedNewsMessage);
    EXPECT_EQ(0, g_newsScreen.prev.mb_disabled);
    EXPECT_EQ(1, g_newsScreen.next.mb_disabled);
    inbox().pop_back();
    g_selectedNewsMessage = 0;
    enter();
    EXPECT_EQ(1, g_newsScreen.prev.mb_disabled);
    EXPECT_EQ(1, g_newsScreen.next.mb_disabled);
}

// Prev and Next each open a message and mark it read, whichever way the
// reader steps; the message stepped past in the other direction stays as
// it was.
TEST_F(NewsScreenTest, PrevAndNextMarkTheMessageTheyOpenRead)
{
    for (int k = 1; k <= 4; ++k)
        add(k, ("Item " + std::to_string(k)).c_str());
    g_newsJumpToUnread = 0;
    g_selectedNewsMessage = 2;
    enter();
    ASSERT_EQ(2, g_selectedNewsMessage);
    auto readFlags = [&] {
        std::vector<int> flags;
        for (const CCoachMessage& m : inbox())
            flags.push_back(m.mb_read);
        return flags;
    };
    const std::vector<int> before = readFlags();
    const struct {
        CButton* button;
        int opened;
    } steps[] = {{&g_newsScreen.prev, 1}, {&g_newsScreen.prev, 0}, {&g_newsScreen.next, 1}, {&g_newsScreen.next, 2},
                 {&g_newsScreen.next, 3}};
    std::vector<int> expected = before;
    for (const auto& step : steps) {
        click(*step.button);
        ASSERT_EQ(step.opened, g_selectedNewsMessage);
        expected[static_cast<size_t>(step.opened)] = 1;
        EXPECT_EQ(expected, readFlags()) << "after opening " << step.opened;
        EXPECT_EQ("Story of Item " + std::to_string(step.opened + 1), bodyText());
    }
    EXPECT_EQ(0, before[0]) << "the oldest message started unread";
    EXPECT_EQ(0, before[1]);
}

TEST_F(NewsScreenTest, EmptyInbox)
{
    enter();
    EXPECT_EQ(1, g_newsScreen.prev.mb_disabled);
    EXPECT_EQ(0, g_newsScreen.next.mb_disabled);
    EXPECT_FALSE(g_newsScreen.positive.mb_visible);
    EXPECT_FALSE(g_newsScreen.negative.mb_visible);
    EXPECT_EQ("", bodyText());
    for (const CHighlightedSpot& row : g_newsScreen.headlineRows)
        EXPECT_EQ(1, row.mb_disabled);
    const int before = g_selectedNewsMessage;
    click(g_newsScreen.next);
    EXPECT_EQ(before, g_selectedNewsMessage);
    click(g_navigationBar.continueButton);
    EXPECT_EQ(1, g_days);
    // The news button carries the coach's name, the squad button his side.
    EXPECT_EQ(std::string(db_coaches[0].ms_firstName) + "'s News", g_navigationBar.newsButton.ms_caption);
    EXPECT_STREQ(getCountry(getCountryIndex(1)).ms_name, g_navigationBar.squadButton.ms_caption);
}

TEST_F(NewsScreenTest, SquadAnswerRewritesTheBodyAndKeepsTheQuestion)
{
    CCountry& side = getCountry(getCountryIndex(1));
    side.mi_squadType = 0;
    side.mi_squads[0].assign(15, 0);
    for (int32_t p = 0; p < 15; ++p)
        side.mi_squads[0][static_cast<size_t>(p)] = p;
    CCoachMessage& m = add(2, "Name your Test squad", 6003);
    m.mv_entries = {{NEWS_ENTRY_COUNTRY, 1}};
    enter();
    ASSERT_EQ(0, g_selectedNewsMessage);
    ASSERT_TRUE(g_newsScreen.positive.mb_visible);
    EXPECT_STREQ("Submit Current Squad", g_newsScreen.positive.ms_caption);
    EXPECT_STREQ("Adjust Squad", g_newsScreen.negative.ms_caption);
    // The answers side by side under the story.
    for (const CButton* b : {&g_newsScreen.positive, &g_newsScreen.negative}) {
        EXPECT_EQ(b == &g_newsScreen.positive ? 220 : 430, b->mi_x);
        EXPECT_EQ(610, b->mi_y);
        EXPECT_EQ(200, b->mi_w);
        EXPECT_EQ(23, b->mi_h);
    }
    click(g_newsScreen.positive);
    EXPECT_EQ(kNewsScreen, m_application->mi_screenId);
    EXPECT_EQ("The squad isn't valid as you don't have the correct number of players. You have 15 selected "
              "and need 14.",
              bodyText());
    // Told whole: every word of the refusal inside the story's box.
    const CHotLinkedTextRectangle& body = g_newsScreen.body;
    for (const CTextPiece& piece : body.mv_pieces) {
        EXPECT_GE(piece.mi_x, body.mi_x) << piece.ms_word;
        EXPECT_LE(piece.mi_x + piece.mi_w, body.mi_x + body.mi_w) << piece.ms_word;
        EXPECT_LE(piece.mi_y + piece.mi_h, body.mi_y + body.mi_h) << piece.ms_word;
    }
    // The question keeps its headline and its date, in the list and under it.
    newsScreen_draw();
    const NewsColumns columns = newsListColumns();
    EXPECT_EQ("Name your Test squad", rowTexts(columns.headline)[0]);
    EXPECT_EQ("02 Oct 2012", rowTexts(columns.date)[0]);
    bool under = false;
    for (const CDrawTextItem& t : g_newsDrawList.texts())
        under = under || (t.y == 470 && t.text == "Name your Test squad");
    EXPECT_TRUE(under);
    EXPECT_EQ(0, inbox()[0].mb_answered);
    EXPECT_TRUE(g_newsScreen.positive.mb_visible);
    // "Adjust Squad" opens the country screen on its team selection.
    click(g_newsScreen.negative);
    EXPECT_EQ(kCountryScreen, m_application->mi_screenId);
    EXPECT_EQ(5504, g_countryScreenPage);
}

// A new career's squad question confirmed on the news screen. The career's
// first days are played as it is built, so the question asked on its first
// day is answered on the second: the reply becomes the row's headline, the
// headline under the list and the story, and the row keeps the question's
// date.
TEST_F(NewsScreenTest, AConfirmedSquadsReplyIsItsHeadlineAndStory)
{
    const int32_t id = newCareersSquadQuestion(m_game, 1);
    int question = -1;
    for (size_t i = 0; i < inbox().size(); ++i)
        if (inbox()[i].mi_aux0 == id)
            question = static_cast<int>(i);
    ASSERT_NE(-1, question);
    ASSERT_EQ(1, inbox()[static_cast<size_t>(question)].mi_day);
    ASSERT_EQ(2, m_game.mo_date.mi_day);
    pickT20Squad(getCountry(getCountryIndex(1)), true);
    g_newsJumpToUnread = 0;
    g_selectedNewsMessage = question;
    enter();
    ASSERT_TRUE(g_newsScreen.positive.mb_visible);
    click(g_newsScreen.positive);
    ASSERT_EQ(1, inbox()[static_cast<size_t>(question)].mb_answered);
    newsScreen_draw();
    const NewsColumns columns = newsListColumns();
    const std::vector<std::string> arrows = rowTexts(columns.arrow);
    const auto row = static_cast<size_t>(std::find(arrows.begin(), arrows.end(), ">>>") - arrows.begin());
    ASSERT_LT(row, arrows.size()) << "the confirmed squad's row is in view";
    EXPECT_EQ("The T20 squad has been confirmed.", rowTexts(columns.headline)[row]);
    std::string under, underDate;
    for (const CDrawTextItem& t : g_newsDrawList.texts()) {
        if (t.y == 470)
            (t.x == 180 ? under : underDate) = t.text;
    }
    EXPECT_EQ("The T20 squad has been confirmed.", under);
    EXPECT_EQ("01 Oct 2012", underDate);
    EXPECT_EQ("The T20 squad has been confirmed.", bodyText());
}

TEST_F(NewsScreenTest, AnsweredJobOfferHidesTheButtons)
{
    const int32_t staff = db_coaches[0].mi_id;
    const int32_t club = defaultSeniorClubs().front();
    CCoachMessage& m = add(2, "Job offer", 11);
    m.mv_entries = {{NEWS_ENTRY_CLUB, club}, {NEWS_ENTRY_STAFF, staff}};
    enter();
    EXPECT_STREQ("Accept job", g_newsScreen.positive.ms_caption);
    EXPECT_STREQ("Decline Job Offer", g_newsScreen.negative.ms_caption);
    click(g_newsScreen.negative);
    EXPECT_EQ(1, inbox()[0].mb_answered);
    EXPECT_FALSE(g_newsScreen.positive.mb_visible);
    EXPECT_FALSE(g_newsScreen.negative.mb_visible);
    EXPECT_EQ("The job offer was declined.", bodyText());
    click(g_navigationBar.continueButton);
    EXPECT_EQ(1, g_days);
}

// The answer buttons follow the answers the filed message offers: a job
// offer both, a central-contract list only the positive one, plain news none.
TEST_F(NewsScreenTest, AnswerButtonsShowTheAnswersTheMessageOffers)
{
    const struct {
        int32_t kind;
        bool positive;
        bool negative;
        const char* caption;
    } cases[] = {{11, true, true, "Accept job"}, {6008, true, false, "View Contract List"}, {1, false, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        inbox().clear();
        fileDayNews(c.kind, 2);
        ASSERT_EQ(1u, inbox().size());
        g_selectedNewsMessage = 0;
        enter();
        EXPECT_EQ(c.positive, g_newsScreen.positive.mb_visible != 0);
        EXPECT_EQ(c.negative, g_newsScreen.negative.mb_visible != 0);
        if (c.positive) {
            EXPECT_STREQ(c.caption, g_newsScreen.positive.ms_caption);
        }
        m_window->mp_leave();
    }
}

TEST_F(NewsScreenTest, HotLinkDispatchTable)
{
    addStandIn(110, enterStandIn<110>);
    addStandIn(116, enterStandIn<116>);
    addStandIn(127, enterStandIn<127>);
    addStandIn(131, enterStandIn<131>);
    CCompetition competition;
    competition.mi_id = 510;
    db_competitions.push_back(competition);
    CSeries series;
    series.mi_id = 600;
    db_series.push_back(series);
    enter();

    struct Case {
        int type;
        int value;
        int screen;  // 0: stays on the news
    };
    const Case cases[] = {
        {5, 509, 0}, {5, 510, 110}, {5, 551, 0}, {5, 600, 127}, {5, 601, 0},
        {10, 5116, 116}, {11, 2101, 131}, {11, 5101, 131}, {10, 4242, 0}, {2, 1, 0}, {8, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.value));
        g_entered.clear();
        onHotLinkClicked(c.type, c.value);
        EXPECT_EQ(1, g_hotLinkPending);
        tick();
        EXPECT_EQ(0, g_hotLinkPending);
        if (c.screen == 0) {
            EXPECT_TRUE(g_entered.empty());
            EXPECT_EQ(kNewsScreen, m_application->mi_screenId);
        } else {
            EXPECT_EQ(std::vector<int>{c.screen}, g_entered);
        }
        setScreen(m_application, kNewsScreen);
    }
    // Records links: the store and table of 2101, and ODI table 0 for 5101.
    onHotLinkClicked(11, 2101);
    followHotLink();
    EXPECT_EQ(2, g_recordsBasin);
    EXPECT_EQ(2, g_recordsStore);
    EXPECT_EQ(101, g_recordsKind);
    onHotLinkClicked(11, 5101);
    followHotLink();
    EXPECT_EQ(0, g_recordsBasin);
    EXPECT_EQ(4, g_recordsStore);
    EXPECT_EQ(0, g_recordsKind);
    setScreen(m_application, kNewsScreen);
    onHotLinkClicked(10, 5116);
    followHotLink();
    EXPECT_EQ(db_coaches[0].mi_id, g_selectedStaff);
    EXPECT_EQ(2002, g_coachScreenPage);
    setScreen(m_application, kNewsScreen);
    onHotLinkClicked(5, 510);
    followHotLink();
    EXPECT_EQ(510, g_selectedCompetition);
}

TEST_F(NewsScreenTest, TabsAndProfileOpenTheCoachPages)
{
    addStandIn(116, enterStandIn<116>);
    enter();
    struct Case {
        CGUIObject* widget;
        int page;
    };
    const Case cases[] = {{&g_newsScreen.profileSpot, 2000}, {&g_newsScreen.tabs[1], 2000},
                          {&g_newsScreen.tabs[2], 2002},     {&g_newsScreen.tabs[3], 2001}};
    for (const Case& c : cases) {
        g_entered.clear();
        g_coachScreenPage = -1;
        setScreen(m_application, kNewsScreen);
        click(*c.widget);
        EXPECT_EQ(std::vector<int>{116}, g_entered);
        EXPECT_EQ(c.page, g_coachScreenPage);
        EXPECT_EQ(db_coaches[0].mi_id, g_selectedStaff);
    }
}

TEST_F(NewsScreenTest, DrawsTheTournamentPanelAndPaints)
{
    ASSERT_EQ(0, loadSprites(m_application));
    add(1, "Welcome to the job", 1, true);
    CCoachMessage& linked = add(2, "A player to watch");
    linked.ms_headline = std::string("Keep an eye on ") + makePlayerTag(0, 5, PLAYER_TAG_FULL_NAME) +
                     " this week.|A second line of the message.";
    add(2, "Name your Test squad", 6003);
    enter();
    bool line = false;
    bool coach = false;
    for (const CDrawTextItem& t : g_newsDrawList.texts()) {
        line = line || (t.x == 600 && t.y == 120);
        coach = coach || (t.x == 512 && t.y == 53 && t.text == std::string("Coach of ") +
                                                                  getCountry(getCountryIndex(1)).ms_name);
    }
    EXPECT_TRUE(line) << "the twenty-over tournament's news line";
    EXPECT_TRUE(coach);
    ASSERT_EQ(1u, g_newsLines.size());
    EXPECT_EQ(508, g_newsLines[0].mi_id);
    // The player's name in the body is a link to his profile.
    click(g_newsScreen.headlineRows[1]);
    ASSERT_EQ(1, g_selectedNewsMessage);
    bool link = false;
    for (const CTextLink& l : g_newsScreen.body.mv_links)
        link = link || (l.mi_type == 1 && l.mi_value == 5);
    EXPECT_TRUE(link);
    m_window->mb_redraw = 1;
    renderFrame(m_application);
    EXPECT_GT(litPixels(160, 270, 1020, 440), 0);
    const char* folder = getenv("KESTROVE_NEWS_BMP_DIR");
    if (folder)
        SDL_SaveBMP(m_window->mp_screen, (std::string(folder) + "/news.bmp").c_str());
    // The question on top, with its two answers.
    click(g_newsScreen.headlineRows[0]);
    ASSERT_EQ(2, g_selectedNewsMessage);
    EXPECT_TRUE(g_newsScreen.positive.mb_visible);
    m_window->mb_redraw = 1;
    renderFrame(m_application);
    if (folder)
        SDL_SaveBMP(m_window->mp_screen, (std::string(folder) + "/news_question.bmp").c_str());
    freeApplicationResources(m_application);
}

// A national coach's hub shows his country's flag at the top right of the
// header; without a country post no flag is drawn there.
TEST_F(NewsScreenTest, HeaderOfANationalCoachDrawsHisFlag)
{
    ASSERT_EQ(0, loadSprites(m_application));
    auto flagAt = [](const CSprite* flag) {
        for (const CDrawSpriteItem& item : g_newsDrawList.frontSprites())
            if (item.x == 932 && item.y == 23 && (flag == nullptr || item.sprite == flag))
                return true;
        return false;
    };
    const CSprite* flag = spriteAt(getTeamLogoSprite(1, 0));
    ASSERT_NE(nullptr, flag);
    ASSERT_FALSE(flag->empty());
    enter();
    EXPECT_TRUE(flagAt(flag));
    db_coaches[0].mi_countryPost = 0;
    enter();
    EXPECT_FALSE(flagAt(nullptr));
    db_coaches[0].mi_countryPost = 1;
    freeApplicationResources(m_application);
}

TEST_F(NewsScreenTest, MatchLinksFindFinishedAndTodaysMatches)
{
    addStandIn(kScorecardScreen, enterStandIn<kScorecardScreen>);
    CMatch* finished = new CMatch;
    finished->mi_id = 4100;
    db_archivedMatches.push_back(finished);
    CMatch* today = new CMatch;
    today->mi_id = 4200;
    db_matches.push_back(new CMatch);
    db_matches.back()->mi_id = 4201;
    db_matches.push_back(today);
    enter();
    // The first finished match sits at index 0 of the archive.
    onHotLinkClicked(6, 4100);
    tick();
    EXPECT_EQ(std::vector<int>{kScorecardScreen}, g_entered);
    EXPECT_EQ(1, g_scorecardListKind);
    EXPECT_EQ(0, g_scorecardListIndex);
    enter();
    onHotLinkClicked(6, 4200);
    tick();
    EXPECT_EQ(2, g_scorecardListKind);
    EXPECT_EQ(1, g_scorecardListIndex);
    // A match kept nowhere opens nothing.
    enter();
    g_entered.clear();
    onHotLinkClicked(6, 9999);
    tick();
    EXPECT_TRUE(g_entered.empty());
    EXPECT_EQ(kNewsScreen, m_application->mi_screenId);
    g_scorecardMatch = nullptr;
    for (CMatch* m : db_matches)
        delete m;
    db_matches.clear();
    for (CMatch* m : db_archivedMatches)
        delete m;
    db_archivedMatches.clear();
}

TEST_F(NewsScreenTest, ALoadedMessageShowsItsStoryNotTheSavedPlaceholder)
{
    // A save stores an empty outcome as "-": read back, the story is shown;
    // a real outcome still takes its place.
    CCoachMessage& loaded = add(1, "A result");
    loaded.ms_extra = "-";
    CCoachMessage& answered = add(2, "An offer", 1, true);
    answered.ms_extra = "You turned the offer down";
    enter();
    click(g_newsScreen.headlineRows[1]);
    ASSERT_EQ(0, g_selectedNewsMessage);
    EXPECT_EQ("Story of A result", bodyText());
    click(g_newsScreen.headlineRows[0]);
    ASSERT_EQ(1, g_selectedNewsMessage);
    EXPECT_EQ("You turned the offer down", bodyText());
}

// A career saved with unread news and loaded from the title screen's path:
// the news opens on the oldest unread message and every message keeps the
// read flag it was saved with.
TEST_F(NewsScreenTest, ALoadedSaveKeepsTheReadStateOfItsMessages)
{
    // Real news from the day loop; the news screen's visit reads the oldest.
    for (int day = 0; day < 3 && inbox().size() < 3; ++day)
        runOctoberCareer(2000, 1);
    enter();
    std::map<int32_t, uint8_t> saved;
    int32_t oldestUnread = -1;
    for (const CCoachMessage& m : inbox()) {
        saved[m.mi_aux0] = m.mb_read;
        if (!m.mb_read && oldestUnread < 0)
            oldestUnread = m.mi_aux0;
    }
    ASSERT_GE(oldestUnread, 0) << "the day left no unread message";

    ASSERT_TRUE(saveAndLoadFromTheTitle("Unread news.scc")) << g_saveLoadError;

    ASSERT_EQ(kNewsScreen, m_application->mi_screenId);
    EXPECT_TRUE(m_application->mvi_backHistory.empty());
    EXPECT_TRUE(m_application->mvi_forwardHistory.empty());
    ASSERT_EQ(saved.size(), inbox().size());
    int unread = 0;
    for (const CCoachMessage& m : inbox()) {
        ASSERT_EQ(1u, saved.count(m.mi_aux0)) << m.mi_aux0;
        EXPECT_EQ(saved[m.mi_aux0], m.mb_read) << "message " << m.mi_aux0 << ": " << m.headlineText();
        unread += m.mb_read ? 0 : 1;
    }
    EXPECT_EQ(unread, g_unreadMessages);
    ASSERT_GE(g_selectedNewsMessage, 0);
    EXPECT_EQ(oldestUnread, inbox()[static_cast<size_t>(g_selectedNewsMessage)].mi_aux0);

    // The next visit (after a paint) reads it, as every visit does.
    g_newsJumpToUnread = 1;
    enter();
    EXPECT_EQ(1, inbox()[static_cast<size_t>(g_selectedNewsMessage)].mb_read);
}

// Fast Forward runs to the next day the user's side plays and stops at the
// end of the day before it, on the news screen: the news that day's end
// posted, dated the match day and unread, heads the list, and the match day
// has not begun. Saved and opened again there, the career goes on as after
// a "Continue" that ends a day: "Continue" shows today's fixtures and the
// side's match is played that day.
TEST_F(NewsScreenTest, FastForwardStopsOnTheNewsOfTheUsersMatchDay)
{
    const int32_t side = m_game.mi_userTeam;
    ASSERT_GT(side, 0);
    // The tournament under way (the squad named), on a day before one the
    // side plays.
    while (m_game.mo_date.mi_day < 3)
        ASSERT_FALSE(runOctoberCareer(2000, 1).stopped);
    std::set<int32_t> matchDays;
    for (const CFixture& f : db_fixtures)
        if (f.mi_compo == 508 && f.mo_date.mi_month == 10 && (f.mi_homeTeam == side || f.mi_awayTeam == side))
            matchDays.insert(f.mo_date.mi_day);
    const auto next = matchDays.upper_bound(m_game.mo_date.mi_day);
    ASSERT_NE(matchDays.end(), next);
    const int32_t matchDay = *next;
    const int32_t startDay = m_game.mo_date.mi_day;
    ASSERT_EQ(kStepNewDay, m_game.mi_nextStep);
    ASSERT_EQ(-1, todaysFixtureOf(side));
    for (CCoachMessage& m : inbox())
        m.mb_read = m.mb_answered = 1;

    CAppShellSeam seam;
    installShellSeam(&seam);
    struct Uninstall {
        ~Uninstall() { installShellSeam(nullptr); }
    } uninstall;
    g_shellServices.simulateDay = simulateDay;
    const size_t before = inbox().size();
    enter();
    // The news screen has been painted, as it is before any button is
    // pressed: its next visit opens on the oldest unread message.
    g_newsJumpToUnread = 1;
    click(g_navigationBar.fastForwardButton);
    ASSERT_EQ(kAutoSimScreen, m_application->mi_screenId);
    for (int ticks = 0; ticks < 40 && m_application->mi_screenId == kAutoSimScreen; ++ticks) {
        tick();
        screenTick(m_application);
    }
    const CDate date = m_game.mo_date;
    ASSERT_EQ(kNewsScreen, m_application->mi_screenId) << "day " << date.mi_day;
    EXPECT_EQ(matchDay, date.mi_day) << "the run began on day " << startDay;
    EXPECT_EQ(0, m_game.mb_autoSimulating);
    // Between the two days: the match day not begun, its fixture not made.
    EXPECT_EQ(kStepNewDay, m_game.mi_nextStep);
    EXPECT_TRUE(g_todaysFixtures.empty());
    const int32_t fixture = todaysFixtureOf(side);
    ASSERT_NE(-1, fixture);
    EXPECT_EQ(kFixtureScheduled, db_fixtures[static_cast<size_t>(fixture)].mi_state);
    // The match day's news, new since the run began and unread, heads the
    // list.
    char today[16];
    snprintf(today, sizeof today, "%02d Oct %d", date.mi_day, date.mi_year);
    int todays = 0, unread = 0;
    for (size_t i = before; i < inbox().size(); ++i) {
        const CCoachMessage& m = inbox()[i];
        todays += m.mi_day == date.mi_day && m.mi_month == date.mi_month ? 1 : 0;
        unread += m.mb_read ? 0 : 1;
    }
    ASSERT_GT(todays, 0) << "the end of day " << matchDay - 1 << " posted no news";
    EXPECT_GT(unread, 0);
    // Every message from before the run is dated earlier.
    newsScreen_draw();
    EXPECT_EQ(today, rowTexts(newsListColumns().date)[0]);
    EXPECT_FALSE(rowTexts(newsListColumns().headline)[0].empty());

    // The save written there opens again where the run stopped.
    ASSERT_TRUE(saveAndLoadFromTheTitle("Fast forward.scc")) << g_saveLoadError;
    ASSERT_EQ(kNewsScreen, m_application->mi_screenId);
    EXPECT_EQ(matchDay, m_game.mo_date.mi_day);
    EXPECT_EQ(kStepNewDay, m_game.mi_nextStep);
    EXPECT_EQ(0, m_game.mb_autoSimulating);

    // "Continue" begins the match day with its fixtures.
    for (CCoachMessage& m : inbox())
        m.mb_read = 1;
    g_shellServices.simulateDay = simulateDay;
    click(g_navigationBar.continueButton);
    EXPECT_EQ(kTodaysFixturesScreen, m_application->mi_screenId);
    EXPECT_EQ(matchDay, m_game.mo_date.mi_day);
    const int32_t loadedFixture = todaysFixtureOf(side);
    ASSERT_NE(-1, loadedFixture);
    // On from there, the side's match is made and played that day.
    ASSERT_TRUE(runCareerUntil([loadedFixture] { return todaysMatchIsOver(loadedFixture); }, 200));
    EXPECT_EQ(matchDay, m_game.mo_date.mi_day);
    bool sideInIt = false;
    for (const CMatch* m : db_matches)
        if (m->mi_id == db_fixtures[static_cast<size_t>(loadedFixture)].mi_matchId)
            sideInIt = m->mi_team1 == side || m->mi_team2 == side;
    EXPECT_TRUE(sideInIt);
}

// Line breaks and spaces become single spaces, with none left at either end.
TEST(NewsTexts, PlainTextJoinsLinesWithSingleSpaces)
{
    CCoachMessage message;
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {{"|Dear coach,||you are hired.|", "Dear coach, you are hired."},
                 {"  two  words ", "two words"},
                 {"| |", ""},
                 {"one", "one"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.plain, newsPlainText(message, c.text)) << c.text;
}

// The Up arrow selects the next message, the Down arrow the previous one,
// once per press and never past the ends; a key left alone moves nothing.
TEST_F(NewsScreenTest, ArrowKeysStepOncePerPressWithinTheList)
{
    constexpr int kUp = 200;
    constexpr int kDown = 208;
    add(1, "First", 1, true);
    add(2, "Second", 1, true);
    add(3, "Third", 1, true);
    g_newsJumpToUnread = 0;
    g_selectedNewsMessage = 0;
    enter();
    ASSERT_EQ(0, g_selectedNewsMessage);
    // Nothing held: the selection stays.
    tick();
    tick();
    EXPECT_EQ(0, g_selectedNewsMessage);
    const struct {
        int key;
        int after;  // the selection once the key is pressed, held and released
    } presses[] = {{kUp, 1}, {kUp, 2}, {kUp, 2}, {kDown, 1}, {kDown, 0}, {kDown, 0}, {kUp, 1}};
    for (const auto& p : presses) {
        SCOPED_TRACE(std::to_string(p.key) + " to " + std::to_string(p.after));
        m_window->mab_keys[p.key] = 1;
        tick();
        EXPECT_EQ(p.after, g_selectedNewsMessage);
        tick();
        tick();
        EXPECT_EQ(p.after, g_selectedNewsMessage);
        m_window->mab_keys[p.key] = 0;
        tick();
        EXPECT_EQ(p.after, g_selectedNewsMessage);
    }
}

// Every type of link: the selection it writes and the screen it opens, on
// both sides of each boundary of the competition and records ranges, and
// links to records that do not exist opening nothing.
TEST_F(NewsScreenTest, HotLinksOfEveryTypeAndRange)
{
    struct Selections {
        int32_t player = g_selectedPlayer, team = g_selectedTeam, country = g_selectedCountry,
                staff = g_selectedStaff, page = g_coachScreenPage, competition = g_selectedCompetition,
                series = g_selectedSeries, ground = g_selectedGround, kind = g_recordsKind,
                basin = g_recordsBasin, store = g_recordsStore;
        CMatch* match = g_scorecardMatch;
        int listKind = g_scorecardListKind, listIndex = g_scorecardListIndex;
        ~Selections()
        {
            g_selectedPlayer = player;
            g_selectedTeam = team;
            g_selectedCountry = country;
            g_selectedStaff = staff;
            g_coachScreenPage = page;
            g_selectedCompetition = competition;
            g_selectedSeries = series;
            g_selectedGround = ground;
            g_recordsKind = kind;
            g_recordsBasin = basin;
            g_recordsStore = store;
            g_scorecardMatch = match;
            g_scorecardListKind = listKind;
            g_scorecardListIndex = listIndex;
        }
    } saved;
    addStandIn(102, enterStandIn<102>);
    addStandIn(106, enterStandIn<106>);
    addStandIn(110, enterStandIn<110>);
    addStandIn(115, enterStandIn<115>);
    addStandIn(116, enterStandIn<116>);
    addStandIn(123, enterStandIn<123>);
    addStandIn(127, enterStandIn<127>);
    addStandIn(131, enterStandIn<131>);
    addStandIn(132, enterStandIn<132>);
    for (int32_t id : {499, 500, 504, 505, 550, 551, 599}) {
        CCompetition competition;
        competition.mi_id = id;
        db_competitions.push_back(competition);
    }
    CSeries series;
    series.mi_id = 600;
    db_series.push_back(series);
    ASSERT_FALSE(db_teams.empty());
    ASSERT_FALSE(db_countries.empty());
    ASSERT_FALSE(db_staff.empty());
    ASSERT_FALSE(db_grounds.empty());
    const int32_t club = db_teams.back().mi_id;
    const int32_t side = db_countries.back().mi_id;
    const int32_t staffId = db_staff.back().mi_id;
    const int32_t groundId = db_grounds.back().mi_id;
    const int32_t players = static_cast<int32_t>(db_players.size());
    enter();

    struct Case {
        int type;
        int value;
        int screen;        // 0: stays on the news
        int32_t* global;   // the selection written, when one is
        int32_t expected;
    };
    const Case cases[] = {
        {1, 0, 106, &g_selectedPlayer, 0},
        {1, players - 1, 106, &g_selectedPlayer, players - 1},
        {1, players, 0, nullptr, 0},
        {1, -1, 0, nullptr, 0},
        {2, club, 102, &g_selectedTeam, club},
        {3, side, 123, &g_selectedCountry, side},
        {3, 99999, 0, nullptr, 0},
        {4, staffId, 116, &g_selectedStaff, staffId},
        {4, 99999, 0, nullptr, 0},
        {5, 499, 110, &g_selectedCompetition, 499},
        {5, 500, 0, nullptr, 0},
        {5, 504, 0, nullptr, 0},
        {5, 505, 110, &g_selectedCompetition, 505},
        {5, 550, 110, &g_selectedCompetition, 550},
        {5, 551, 0, nullptr, 0},
        {5, 599, 0, nullptr, 0},
        {5, 600, 127, &g_selectedSeries, 600},
        {7, groundId, 132, &g_selectedGround, groundId},
        {7, 99999, 0, nullptr, 0},
        {9, 1, 0, nullptr, 0},
        {12, 1, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.value));
        g_entered.clear();
        if (c.global)
            *c.global = -77;
        onHotLinkClicked(c.type, c.value);
        tick();
        EXPECT_EQ(0, g_hotLinkPending);
        if (c.screen == 0) {
            EXPECT_TRUE(g_entered.empty());
            EXPECT_EQ(kNewsScreen, m_application->mi_screenId);
        } else {
            EXPECT_EQ(std::vector<int>{c.screen}, g_entered);
            EXPECT_EQ(c.expected, *c.global);
        }
        setScreen(m_application, kNewsScreen);
    }

    // Records links: the thousands give the store, the rest the table.
    const struct {
        int value, basin, store, kind;
    } records[] = {
        {999, 0, 4, 0},     {1000, 1, 1, 0},   {1999, 1, 1, 999}, {2100, 2, 2, 100}, {3123, 3, 3, 123},
        {4105, 4, 4, 105},  {5000, 0, 4, 0},   {6110, 0, 4, 0},   {7101, 7, 7, 101}, {8999, 8, 8, 999},
        {9000, 0, 4, 0},
    };
    for (const auto& r : records) {
        SCOPED_TRACE(r.value);
        g_entered.clear();
        onHotLinkClicked(11, r.value);
        tick();
        EXPECT_EQ(std::vector<int>{131}, g_entered);
        EXPECT_EQ(r.basin, g_recordsBasin);
        EXPECT_EQ(r.store, g_recordsStore);
        EXPECT_EQ(r.kind, g_recordsKind);
        setScreen(m_application, kNewsScreen);
    }

    // Match links: a match of today by its place among today's matches, a
    // finished one by its place among the finished; an unknown id opens
    // nothing.
    CMatch* today = new CMatch;
    today->mi_id = 880001;
    CMatch* other = new CMatch;
    other->mi_id = 880002;
    db_matches.push_back(other);
    db_matches.push_back(today);
    CMatch* finished = new CMatch;
    finished->mi_id = 880003;
    db_archivedMatches.push_back(finished);
    const struct {
        int32_t id;
        const CMatch* match;
        int kind;
        int index;
    } matches[] = {
        {880001, today, 2, static_cast<int>(db_matches.size()) - 1},
        {880003, finished, 1, static_cast<int>(db_archivedMatches.size()) - 1},
        {880009, nullptr, 0, 0},
    };
    for (const auto& m : matches) {
        SCOPED_TRACE(m.id);
        g_entered.clear();
        g_scorecardMatch = nullptr;
        onHotLinkClicked(6, m.id);
        tick();
        EXPECT_EQ(m.match, g_scorecardMatch);
        if (m.match) {
            EXPECT_EQ(std::vector<int>{115}, g_entered);
            EXPECT_EQ(m.kind, g_scorecardListKind);
            EXPECT_EQ(m.index, g_scorecardListIndex);
        } else {
            EXPECT_TRUE(g_entered.empty());
        }
        setScreen(m_application, kNewsScreen);
    }
}

// A save that cannot be read: the load answers false, says why in a pop-up
// and leaves the user on the title screen with the game reset.
TEST_F(NewsScreenTest, AFailedLoadSaysSoAndStaysOnTheTitle)
{
    bool loaded = false;
    {
        const KeptLoadFolders kept;
        g_saveFolder = m_world.folder();
        {
            std::ofstream damaged(std::string(m_world.folder()) + "/Damaged.scc", std::ios::binary);
            damaged << "BBTCQ6 but nothing after it";
        }
        Find_DatabasesAvailable();
        setScreen(m_application, kTitleScreen);
        g_popupMessages.clear();
        loaded = loadCareerSave("Damaged.scc");
    }
    EXPECT_FALSE(loaded);
    EXPECT_EQ(kTitleScreen, m_application->mi_screenId);
    ASSERT_FALSE(g_popupMessages.empty());
    EXPECT_EQ(0u, std::string(g_popupMessages.back().ms_text).find("The saved game could not be loaded ("))
        << g_popupMessages.back().ms_text;
    EXPECT_TRUE(db_coaches.empty());
}

// Every widget of the news screen in its place, with its caption, tool tip
// and style, and the headline rows numbered and enabled for the messages
// there are.
TEST_F(NewsScreenTest, EveryWidgetInItsPlace)
{
    add(1, "Older", 1, true);
    add(2, "Newer", 1, true);
    add(3, "Newest", 1, true);
    enter();
    CNewsScreenWidgets& w = g_newsScreen;
    const struct {
        const CGUIObject* widget;
        int x, y, wide, high;
        const char* caption;
        const char* hint;
    } places[] = {
        {&w.tabs[0], 160, 81, 216, 33, "News", "View news headlines"},
        {&w.tabs[1], 376, 81, 216, 33, "Overview", "View staff profile"},
        {&w.tabs[2], 592, 81, 216, 33, "Job Settings", "Change job settings"},
        {&w.tabs[3], 808, 81, 216, 33, "Record of Achievement", "View achievements"},
        {&w.profileSpot, 362, 54, 300, 17, nullptr, "Visit profile page"},
        {&w.competitionSpot, 170, kNextFixtureRows[1], 380, 19, nullptr, "Visit competition page"},
        {&w.oppositionSpot, 170, kNextFixtureRows[2], 380, 19, nullptr, "Visit opposition team page"},
        {&w.fixtureHeader, 160, 120, 436, 21, "Next Fixture", nullptr},
        {&w.newsLineScroll, 995, 120, 18, 120, nullptr, nullptr},
        {&w.headlinesHeader, 160, 247, 862, 21, "News Headlines", nullptr},
        {&w.headlineScroll, 985, 277, 18, 160, nullptr, nullptr},
        {&w.bodyHeader, 160, 445, 862, 21, nullptr, nullptr},
        {&w.body, 176, 501, 830, 200, nullptr, nullptr},
        {&w.positive, 220, 610, 200, 23, "Positive", "Respond positively to this piece of news"},
        {&w.negative, 430, 610, 200, 23, "Negative", "Respond negatively to this piece of news"},
        {&w.nextUnread, 220, 685, 250, 23, "Next Unread", "View next unread"},
        {&w.markAll, 500, 685, 250, 23, "Mark all news as read", nullptr},
        {&w.prev, 872, 685, 60, 23, "Prev", "View previous news"},
        {&w.next, 937, 685, 60, 23, "Next", "View next news"},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.caption ? p.caption : p.hint ? p.hint : "");
        EXPECT_EQ((std::vector<int>{p.x, p.y, p.wide, p.high}),
                  (std::vector<int>{p.widget->mi_x, p.widget->mi_y, p.widget->mi_w, p.widget->mi_h}));
        if (p.caption) {
            EXPECT_STREQ(p.caption, p.widget->ms_caption);
        }
        if (p.hint) {
            EXPECT_STREQ(p.hint, p.widget->ms_hint);
        }
    }
    EXPECT_EQ(1, w.fixtureHeader.mi_style);
    EXPECT_EQ(0, w.headlinesHeader.mi_style);
    EXPECT_EQ(0, w.bodyHeader.mi_style);
    for (const CButton& tab : w.tabs)
        EXPECT_EQ(2, tab.mi_style) << tab.ms_caption;
    EXPECT_EQ(0, w.headlineScroll.mi_maximum);
    EXPECT_EQ(0, w.newsLineScroll.mb_horizontal);
    EXPECT_EQ(0, w.headlineScroll.mb_horizontal);
    for (int r = 0; r < 8; ++r) {
        SCOPED_TRACE(r);
        const CHighlightedSpot& row = w.headlineRows[r];
        EXPECT_EQ((std::vector<int>{175, 277 + 20 * r, 810, 19}), (std::vector<int>{row.mi_x, row.mi_y, row.mi_w, row.mi_h}));
        EXPECT_EQ(std::to_string(r), row.ms_caption);
        EXPECT_EQ(r >= 3, row.mb_disabled != 0);
    }
    // The Next Fixture spots go with a next fixture.
    for (int32_t next : {-1, 0}) {
        SCOPED_TRACE(next);
        g_userNextFixture = next;
        g_nextFixtureCheckedDay = m_game.mo_date.mi_seasonDay;
        enter();
        for (const CHighlightedSpot* spot : {&w.competitionSpot, &w.oppositionSpot}) {
            EXPECT_EQ(next != -1, spot->mb_visible != 0) << spot->ms_hint;
            EXPECT_EQ(next == -1, spot->mb_disabled != 0) << spot->ms_hint;
        }
    }
    g_nextFixtureCheckedDay = -1;
}

// A message waiting for an answer is the one selected on entry, the
// first of the inbox included.
TEST_F(NewsScreenTest, APendingMessageIsSelectedOnEntry)
{
    add(1, "Older", 1, true);
    add(2, "Newer", 1, true);
    add(3, "Newest", 1, true);
    const int32_t saved = m_game.mi_pendingMessage;
    g_newsJumpToUnread = 0;
    for (int32_t pending : {0, 1, 2}) {
        m_game.mi_pendingMessage = pending;
        g_selectedNewsMessage = pending == 0 ? 2 : 0;
        enter();
        EXPECT_EQ(pending, g_selectedNewsMessage);
    }
    m_game.mi_pendingMessage = saved;
}

// Stepping through twelve messages keeps the selected one on the list's
// bottom row while the bar can go there, and leaves the bar where it is
// once it cannot.
TEST_F(NewsScreenTest, TheListFollowsTheSelectionToItsBottomRow)
{
    constexpr int kUp = 200;
    constexpr int kDown = 208;
    for (int k = 1; k <= 12; ++k)
        add(k, ("Item " + std::to_string(k)).c_str(), 1, true);
    g_newsJumpToUnread = 0;
    g_selectedNewsMessage = 0;
    enter();
    CScrollBar& bar = g_newsScreen.headlineScroll;
    ASSERT_EQ(4, bar.mi_maximum);
    bar.mi_value = 4;
    const struct {
        int key;
        int selected, value;  // after the press
    } presses[] = {
        {kUp, 1, 3}, {kUp, 2, 2}, {kUp, 3, 1}, {kUp, 4, 0}, {kUp, 5, 0}, {kUp, 6, 0},
        {kDown, 5, 0}, {kDown, 4, 0}, {kDown, 3, 1}, {kDown, 2, 2}, {kDown, 1, 3}, {kDown, 0, 4},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(std::to_string(p.key) + " to " + std::to_string(p.selected));
        m_window->mab_keys[p.key] = 1;
        tick();
        m_window->mab_keys[p.key] = 0;
        tick();
        EXPECT_EQ(p.selected, g_selectedNewsMessage);
        EXPECT_EQ(p.value, bar.mi_value);
    }
    // From the far end the bar cannot follow: it stays.
    bar.mi_value = 2;
    g_selectedNewsMessage = 10;
    m_window->mab_keys[kUp] = 1;
    tick();
    m_window->mab_keys[kUp] = 0;
    tick();
    EXPECT_EQ(11, g_selectedNewsMessage);
    EXPECT_EQ(2, bar.mi_value);
}

// The wheel steps the selection while the list scrolls (more than eight
// messages), within the list; with eight it does nothing.
TEST_F(NewsScreenTest, TheWheelStepsTheSelectionOnlyWhenTheListScrolls)
{
    for (int k = 1; k <= 9; ++k)
        add(k, ("Item " + std::to_string(k)).c_str(), 1, true);
    g_newsJumpToUnread = 0;
    g_selectedNewsMessage = 7;
    enter();
    ASSERT_TRUE(g_newsScreen.headlineScroll.mb_visible);
    const struct {
        int wheel, selected;
    } steps[] = {{1, 8}, {1, 8}, {-1, 7}, {-1, 6}, {0, 6}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.wheel);
        m_window->mi_wheel = s.wheel;
        tick();
        m_window->mi_wheel = 0;
        EXPECT_EQ(s.selected, g_selectedNewsMessage);
    }
    g_selectedNewsMessage = 0;
    m_window->mi_wheel = -1;
    tick();
    m_window->mi_wheel = 0;
    EXPECT_EQ(0, g_selectedNewsMessage);

    inbox().pop_back();
    g_selectedNewsMessage = 3;
    enter();
    ASSERT_FALSE(g_newsScreen.headlineScroll.mb_visible);
    for (int wheel : {1, -1}) {
        m_window->mi_wheel = wheel;
        tick();
        m_window->mi_wheel = 0;
        EXPECT_EQ(3, g_selectedNewsMessage) << wheel;
    }
}

namespace {

// A report of a match the side played: its match entry names a finished
// match of the side.
bool reportsMatchOf(const CCoachMessage& m, int32_t side)
{
    if (m.mi_kind != 2020 && m.mi_kind != 2021 && m.mi_kind != 20022)
        return false;
    for (const CNewsEntry& e : m.mv_entries)
        for (const CMatch* match : db_archivedMatches)
            if (e.mi_kind == 6 && match->mi_id == e.mi_value && (match->mi_team1 == side || match->mi_team2 == side))
                return true;
    return false;
}

} // namespace

// On a result day the news opens on its oldest unread item, in view with
// the newer news above it, however far down an earlier visit left the list:
// there the reader went down the whole list with the Down key, reading each
// message, and left the bar at its foot; then the day loop played on to a
// day on which the user's side played.
TEST_F(NewsScreenTest, AResultDayOpensOnTheOldestUnreadItemInView)
{
    constexpr int kUp = 200, kDown = 208;
    ASSERT_TRUE(runCareerUntil([this] { return inbox().size() > 12; }));
    enter();
    // Up to the newest, then down to the oldest, reading each on the way.
    for (const int key : {kUp, kDown}) {
        for (size_t k = 0; k < inbox().size(); ++k) {
            m_window->mab_keys[key] = 1;
            tick();
            m_window->mab_keys[key] = 0;
            tick();
        }
    }
    ASSERT_EQ(0, g_selectedNewsMessage);
    for (const CCoachMessage& m : inbox())
        ASSERT_EQ(1, m.mb_read) << m.headlineText();
    ASSERT_GT(g_newsScreen.headlineScroll.mi_value, 0);

    const auto resultDay = [this] {
        int unread = 0;
        bool result = false;
        for (const CCoachMessage& m : inbox()) {
            unread += m.mb_read ? 0 : 1;
            result = result || (!m.mb_read && reportsMatchOf(m, 1));
        }
        return result && unread >= 2;
    };
    ASSERT_TRUE(runCareerUntil(resultDay));
    int oldest = -1, newestResult = -1;
    for (int k = static_cast<int>(inbox().size()) - 1; k >= 0; --k) {
        const CCoachMessage& m = inbox()[static_cast<size_t>(k)];
        if (!m.mb_read)
            oldest = k;
        if (!m.mb_read && reportsMatchOf(m, 1) && newestResult < 0)
            newestResult = k;
    }
    // The day's unread news fits the list, so the list stands at its top.
    ASSERT_LT(static_cast<int>(inbox().size()) - 1 - oldest, 8);
    // The next visit, after a paint.
    g_newsJumpToUnread = 1;
    enter();
    EXPECT_EQ(oldest, g_selectedNewsMessage);
    const NewsColumns columns = newsListColumns();
    const std::vector<std::string> arrows = rowTexts(columns.arrow);
    const auto row = std::find(arrows.begin(), arrows.end(), ">>>");
    ASSERT_NE(arrows.end(), row) << "the selected message is out of view";
    // The list shows the newest message on its top row: the day's news is
    // in view from the top, none of it scrolled away above the first row.
    const CCoachMessage& newest = inbox().back();
    EXPECT_EQ(formatNewsDate(newest.mi_day, newest.mi_month, newest.mi_year), rowTexts(columns.date)[0]);
    EXPECT_EQ(0, g_newsScreen.headlineScroll.mi_value);
    EXPECT_EQ(static_cast<int>(inbox().size()) - 1 - g_selectedNewsMessage, row - arrows.begin());
    // The side's own result is among the rows shown.
    EXPECT_LT(static_cast<int>(inbox().size()) - 1 - newestResult, 8);
    if (const char* folder = getenv("KESTROVE_NEWS_BMP_DIR")) {
        ASSERT_EQ(0, loadSprites(m_application));
        newsScreen_draw();
        m_window->mb_redraw = 1;
        renderFrame(m_application);
        SDL_SaveBMP(m_window->mp_screen, (std::string(folder) + "/news_result_day.bmp").c_str());
        freeApplicationResources(m_application);
    }
}

// A record notice's links belong to its sentence, before the full stop
// ("... a new record in T20 International cricket (scorecard) (records
// page)."), never after a stop of their own: the notices the day loop
// posts, as the story under the list shows them.
TEST_F(NewsScreenTest, RecordNoticeLinksStandBeforeTheFullStop)
{
    const auto notice = [this] {
        for (const CCoachMessage& m : inbox())
            if (m.mi_kind >= 3010 && m.mi_kind <= 3024)
                return true;
        return false;
    };
    ASSERT_TRUE(runCareerUntil(notice));
    g_newsJumpToUnread = 0;
    int notices = 0;
    for (size_t k = 0; k < inbox().size(); ++k) {
        if (inbox()[k].mi_kind < 3010 || inbox()[k].mi_kind > 3024)
            continue;
        ++notices;
        g_selectedNewsMessage = static_cast<int32_t>(k);
        enter();
        const std::string story = bodyText();
        SCOPED_TRACE(story);
        EXPECT_NE(std::string::npos, story.find(" (scorecard) (records page)."));
        EXPECT_EQ(std::string::npos, story.find(". (scorecard)"));
        EXPECT_EQ(std::string::npos, story.find("..")) << "a stop twice";
    }
    EXPECT_GT(notices, 0);
}

namespace {

// The arrow row of the drawn list, -1 when no row carries it.
int arrowRow(const std::vector<std::string>& arrows)
{
    const auto row = std::find(arrows.begin(), arrows.end(), ">>>");
    return row == arrows.end() ? -1 : static_cast<int>(row - arrows.begin());
}

} // namespace

// A spectator's career played day by day on the real day loop and screens,
// "Continue" after "Continue", with the list left scrolled to its oldest
// messages before each day: every time the news screen opens on a new
// day's news, the row it selects is among the rows drawn, with the arrow,
// and the story under the list is that message's.
TEST_F(NewsScreenTest, EachNewDayOpensWithItsSelectedRowInViewAndItsStoryShown)
{
    db_coaches[0].mi_countryPost = -1;
    m_game.mi_userTeam = -1;
    ASSERT_TRUE(runCareerUntil([this] { return inbox().size() > 12; }));
    CAppShellSeam seam;
    installShellSeam(&seam);
    struct Uninstall {
        ~Uninstall() { installShellSeam(nullptr); }
    } uninstall;
    g_shellServices.simulateDay = simulateDay;
    enter();
    const NewsColumns columns = newsListColumns();
    int lastDay = m_game.mo_date.mi_day;
    int visits = 0;
    for (int presses = 0; presses < 80 && visits < 4; ++presses) {
        if (m_application->mi_screenId == kNewsScreen && m_game.mo_date.mi_day != lastDay) {
            SCOPED_TRACE(testing::Message() << "day " << m_game.mo_date.mi_day);
            lastDay = m_game.mo_date.mi_day;
            ++visits;
            const int count = static_cast<int>(inbox().size());
            ASSERT_GE(g_selectedNewsMessage, 0);
            ASSERT_LT(g_selectedNewsMessage, count);
            newsScreen_draw();
            const int row = arrowRow(rowTexts(columns.arrow));
            ASSERT_GE(row, 0) << "the selected message " << g_selectedNewsMessage << " of " << count
                              << " is out of view";
            EXPECT_EQ(count - 1 - g_newsListTop - row, g_selectedNewsMessage);
            const std::string shown = bodyText();
            EXPECT_FALSE(shown.empty());
            g_newsScreen.body.layoutTextLines(inbox()[static_cast<size_t>(g_selectedNewsMessage)].storyText().c_str());
            EXPECT_EQ(bodyText(), shown) << "the story shown is not the selected message's";
        }
        if (m_application->mi_screenId == kNewsScreen) {
            for (CCoachMessage& m : inbox()) {
                m.mb_read = 1;
                if (m.mb_needsAnswer)
                    m.mb_answered = 1;
            }
            // The user left the list at its oldest messages.
            CScrollBar& bar = g_newsScreen.headlineScroll;
            bar.mi_value = bar.mi_maximum;
        }
        click(g_navigationBar.continueButton);
        for (int t = 0; t < 4; ++t) {
            tick();
            screenTick(m_application);
        }
    }
    EXPECT_GE(visits, 3);
}

// A career played to its end and saved with every message read opens on
// the news with a row selected, in view, and its story shown: the newest
// message, since no unread one is left to open on.
TEST_F(NewsScreenTest, ASaveMadeAtTheEndOpensOnTheNewestMessageInViewWithItsStory)
{
    ASSERT_TRUE(runOctoberCareer().stopped);
    for (CCoachMessage& m : inbox()) {
        m.mb_read = 1;
        if (m.mb_needsAnswer)
            m.mb_answered = 1;
    }
    ASSERT_GT(inbox().size(), 8u);
    enter();
    g_newsScreen.headlineScroll.mi_value = g_newsScreen.headlineScroll.mi_maximum;
    ASSERT_TRUE(saveAndLoadFromTheTitle("The end.scc")) << g_saveLoadError;
    ASSERT_EQ(kNewsScreen, m_application->mi_screenId);
    const int count = static_cast<int>(inbox().size());
    ASSERT_EQ(count - 1, g_selectedNewsMessage);
    const int row = arrowRow(rowTexts(newsListColumns().arrow));
    EXPECT_EQ(0, row) << "the newest message is not on the top row";
    const CCoachMessage& newest = inbox().back();
    const std::string shown = bodyText();
    EXPECT_FALSE(shown.empty());
    g_newsScreen.body.layoutTextLines(newest.storyText().c_str());
    EXPECT_EQ(bodyText(), shown);
    for (const CCoachMessage& m : inbox())
        EXPECT_EQ(1, m.mb_read) << "the load changed a read flag";
}
