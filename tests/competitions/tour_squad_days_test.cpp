// The squads a tour's days name and release, in the default world: the
// touring party of each kind of tour with its news, the host's squad named
// and released on one day, the two sides of a pairing, the requests sent to
// a coach who shares the duty, and the travel that tires only the side that
// travelled.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../data/default_world_fixture.h"
#include "world/cricket.h"
#include "world/news.h"
#include "competitions/tour.h"
#include "data/date.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/player.h"
#include "people/staff.h"

namespace {

constexpr int32_t kHost = 3;
constexpr int32_t kVisitor = 4;
constexpr int32_t kThird = 5;
constexpr int32_t kStartDay = 20;
constexpr int32_t kEventDay = 3;  // the events fall after the start day
constexpr int32_t kNoDuty = -9;   // a coach setting that is neither self nor shared

// A posted item as the reading coach holds it (news of today became a
// message, a request dated tomorrow waits in his news).
struct Posted {
    int32_t kind;
    int32_t side1;
    int32_t side2;
    int32_t side3;
};

class TourSquadDaysTest : public DefaultWorldTest {
protected:
    TourSquadDaysTest() : DefaultWorldTest(33) {}

    void SetUp() override
    {
        DefaultWorldTest::SetUp();
        m_season = m_game.mo_date.mi_season;
        db_coaches.clear();
        db_coaches.emplace_back();  // coach 0 reads the news; no post unless a test gives him one
    }

    // A started tour whose events all fall on one day after its start.
    CTour& addTour(int32_t format, std::vector<CTourEvent> events)
    {
        CTour t;
        t.mi_id = static_cast<int32_t>(db_tours.size());
        t.mi_state = kTourStarted;
        t.mb_started = 1;
        t.mi_slot = 1108;
        t.mi_season = t.mi_runSeason = m_season;
        t.mi_startDay = kStartDay;
        t.mi_host = kHost;
        t.mi_visitor = kVisitor;
        t.mi_third = format == 3 ? kThird : 0;
        t.mi_format = format;
        for (CTourEvent& e : events)
            e.mi_day = kEventDay;
        t.mvo_itinerary = std::move(events);
        db_tours.push_back(t);
        return db_tours.back();
    }

    static CTourEvent event(int32_t code, int32_t a = 0, int32_t b = 0)
    {
        CTourEvent e;
        e.mi_code = code;
        e.mi_arg1 = a;
        e.mi_arg2 = b;
        return e;
    }

    void goToEventDay() { makeSeasonDate(m_season, kStartDay + kEventDay, m_game.mo_date); }

    // Coach 0 runs the side with every duty at the setting.
    static void coachRuns(int32_t side, int32_t setting)
    {
        CCoach& coach = db_coaches[0];
        coach.mi_countryPost = side;
        for (auto& kind : coach.mi_dutySettings)
            for (auto& level : kind)
                for (int32_t& duty : level)
                    duty = setting;
    }

    // Every side starts with no squad type it could be left with, no list
    // confirmed and every listed player at home.
    static void clearSquads(std::initializer_list<int32_t> sides)
    {
        for (int32_t side : sides) {
            CCountry& c = country(side);
            c.mi_squadType = 3;
            for (auto& flag : c.mb_squadConfirmed)
                flag = 0;
            for (auto& list : c.mi_squads) {
                for (int32_t p : list)
                    db_players[static_cast<size_t>(p)].mb_away = 0;
                list.clear();
            }
        }
    }

    static CCountry& country(int32_t side) { return db_countries[static_cast<size_t>(getCountryIndex(side))]; }

    // The side's list is named and called up.
    static bool calledUp(int32_t side, int32_t list)
    {
        const std::vector<int32_t>& squad = country(side).mi_squads[list];
        if (squad.size() < 11)
            return false;
        for (int32_t p : squad)
            if (db_players[static_cast<size_t>(p)].mb_away != 1)
                return false;
        return true;
    }

    static bool anyAway(int32_t side, int32_t list)
    {
        for (int32_t p : country(side).mi_squads[list])
            if (db_players[static_cast<size_t>(p)].mb_away == 1)
                return true;
        return false;
    }

    static std::vector<Posted> posted(int32_t kind)
    {
        std::vector<Posted> items;
        for (const CCoachMessage& m : db_coaches[0].mc_messages)
            if (m.mi_kind == kind)
                items.push_back({m.mi_kind, m.mi_side1, m.mi_side2, m.mi_side3});
        for (const CNewsItem& n : db_coaches[0].mc_news)
            if (n.mi_kind == kind)
                items.push_back({n.mi_kind, n.mi_side1, n.mi_side2, n.mi_side3});
        return items;
    }

    int32_t m_season = 0;
};

// The format's list (0 Test, 1 one-day, 2 twenty-over) and confirmed flag
// (0 home Test, 1 touring Test, 2 one-day, 3 twenty-over).
struct SquadOfFormat {
    int32_t format;
    int32_t hostType;
    int32_t visitorType;
    int32_t list;
    int32_t hostFlag;
    int32_t visitorFlag;
};

constexpr SquadOfFormat kSquads[] = {
    {0, 0, 2, 0, 0, 1},
    {1, 1, 1, 1, 2, 2},
    {2, 6, 6, 2, 3, 3},
    {3, 1, 1, 1, 2, 2},
};

} // namespace

// Code 1 names the touring party of each kind of tour (and the third side of
// a three-country series); the computer's choice of a bilateral party is
// news 6012 naming host, visitor and format, a three-country one is not.
TEST_F(TourSquadDaysTest, TheTouringPartyOfEachKindOfTour)
{
    for (const SquadOfFormat& s : kSquads) {
        SCOPED_TRACE(s.format);
        clearSquads({kHost, kVisitor, kThird});
        db_coaches[0].mc_messages.clear();
        db_coaches[0].mc_news.clear();
        CTour& tour = addTour(s.format, {event(TOUR_EVENT_PARTY_NAMED)});
        makeSeasonDate(m_season, kStartDay + kEventDay - 1, m_game.mo_date);
        tour.processDay(1);  // not due yet
        EXPECT_FALSE(calledUp(kVisitor, s.list));

        goToEventDay();
        tour.processDay(2);  // the party is named in the first pass
        EXPECT_FALSE(calledUp(kVisitor, s.list));
        tour.processDay(1);
        EXPECT_EQ(s.visitorType, country(kVisitor).mi_squadType);
        EXPECT_TRUE(calledUp(kVisitor, s.list));
        EXPECT_EQ(1, country(kVisitor).mb_squadConfirmed[s.visitorFlag]);
        EXPECT_EQ(3, country(kHost).mi_squadType);  // the host is not touched
        EXPECT_FALSE(anyAway(kHost, s.list));
        EXPECT_EQ(s.format == 3, calledUp(kThird, s.list));

        const std::vector<Posted> news = posted(6012);
        if (s.format == 3) {
            EXPECT_TRUE(news.empty());
            EXPECT_EQ(1, country(kThird).mi_squadType);
        } else {
            ASSERT_EQ(1u, news.size());
            EXPECT_EQ(kHost, news[0].side1);
            EXPECT_EQ(kVisitor, news[0].side2);
            EXPECT_EQ(s.format, news[0].side3);
        }
        db_tours.pop_back();
    }
}

// A coach who shares the visitor's duty of the format is asked for the party
// (the request of role 1 by format) and no party is named for him, nor news
// 6012 posted; with the duty not his, the computer names it.
TEST_F(TourSquadDaysTest, ACoachSharingTheDutyIsAskedForTheParty)
{
    struct Case {
        int32_t format;
        int32_t setting;
        int32_t requestKind;  // 0: none asked
    };
    const Case cases[] = {
        {0, DUTY_SHARED, 6005}, {1, DUTY_SELF, 6006}, {2, DUTY_SHARED, 60061},
        {3, DUTY_SHARED, 6006}, {0, kNoDuty, 0},       {1, kNoDuty, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " setting " << c.setting);
        const SquadOfFormat& s = kSquads[c.format];
        clearSquads({kHost, kVisitor, kThird});
        db_coaches[0].mc_messages.clear();
        db_coaches[0].mc_news.clear();
        coachRuns(kVisitor, c.setting);
        CTour& tour = addTour(c.format, {event(TOUR_EVENT_PARTY_NAMED)});
        goToEventDay();
        tour.processDay(1);
        const bool asked = c.requestKind != 0;
        EXPECT_EQ(s.visitorType, country(kVisitor).mi_squadType);
        EXPECT_EQ(!asked, calledUp(kVisitor, s.list));
        EXPECT_EQ(asked ? 0 : 1, country(kVisitor).mb_squadConfirmed[s.visitorFlag]);
        if (asked) {
            const std::vector<Posted> requests = posted(c.requestKind);
            ASSERT_EQ(1u, requests.size());
            EXPECT_EQ(kVisitor, requests[0].side1);
            EXPECT_EQ(kHost, requests[0].side2);
        }
        EXPECT_EQ(!asked && c.format != 3 ? 1u : 0u, posted(6012).size());
        db_tours.pop_back();
    }
    // The third side of a three-country series is asked only when the coach
    // runs it.
    clearSquads({kHost, kVisitor, kThird});
    db_coaches[0].mc_news.clear();
    coachRuns(kThird, DUTY_SHARED);
    CTour& tour = addTour(3, {event(TOUR_EVENT_PARTY_NAMED)});
    goToEventDay();
    tour.processDay(1);
    EXPECT_TRUE(calledUp(kVisitor, 1));
    EXPECT_FALSE(calledUp(kThird, 1));
    const std::vector<Posted> requests = posted(6006);
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(kThird, requests[0].side1);
    db_tours.pop_back();
}

// Codes 2 and 3 on one day, as a one-day international brings: the host's
// squad is named in the first pass and released in the second; a
// three-country tour has no host squad of its own; a coach who shares the
// host's duty is asked instead.
TEST_F(TourSquadDaysTest, TheHostsSquadIsNamedAndReleasedTheSameDay)
{
    for (const SquadOfFormat& s : kSquads) {
        SCOPED_TRACE(s.format);
        clearSquads({kHost, kVisitor, kThird});
        CTour& tour = addTour(s.format, {event(TOUR_EVENT_HOST_SQUAD), event(TOUR_EVENT_HOST_RELEASE)});
        goToEventDay();
        tour.processDay(1);
        if (s.format == 3) {
            EXPECT_EQ(3, country(kHost).mi_squadType);
            EXPECT_TRUE(country(kHost).mi_squads[s.list].empty());
            tour.processDay(2);
            EXPECT_EQ(3, country(kHost).mi_squadType);
            db_tours.pop_back();
            continue;
        }
        EXPECT_EQ(s.hostType, country(kHost).mi_squadType);
        EXPECT_TRUE(calledUp(kHost, s.list));
        EXPECT_EQ(1, country(kHost).mb_squadConfirmed[s.hostFlag]);
        EXPECT_FALSE(anyAway(kVisitor, s.list));

        country(kHost).mi_squadType = 3;
        tour.processDay(2);
        EXPECT_EQ(s.hostType, country(kHost).mi_squadType);
        EXPECT_EQ(0, country(kHost).mb_squadConfirmed[s.hostFlag]);
        EXPECT_FALSE(anyAway(kHost, s.list));
        EXPECT_FALSE(country(kHost).mi_squads[s.list].empty());  // the list stays for the next naming
        db_tours.pop_back();
    }

    // A coach who shares the host's duty is asked for its squad (role 3).
    const int32_t requestKinds[] = {6003, 6004, 60041};
    for (int32_t format = 0; format < 3; ++format) {
        SCOPED_TRACE(format);
        clearSquads({kHost, kVisitor, kThird});
        db_coaches[0].mc_messages.clear();
        db_coaches[0].mc_news.clear();
        coachRuns(kHost, DUTY_SHARED);
        CTour& tour = addTour(format, {event(TOUR_EVENT_HOST_SQUAD)});
        goToEventDay();
        tour.processDay(1);
        EXPECT_EQ(kSquads[format].hostType, country(kHost).mi_squadType);
        EXPECT_FALSE(calledUp(kHost, kSquads[format].list));
        const std::vector<Posted> requests = posted(requestKinds[format]);
        ASSERT_EQ(1u, requests.size());
        EXPECT_EQ(kHost, requests[0].side1);
        EXPECT_EQ(kVisitor, requests[0].side2);
        db_tours.pop_back();
    }
}

// Codes 20 and 21: both sides of a pairing are named (side A asked as role
// 4, side B as role 6 when a coach shares the duty), and released after;
// only side A loses fitness to its travels. A three-country tour does
// nothing on either code.
TEST_F(TourSquadDaysTest, APairingsSquadsAndTheTravelThatTiresSideA)
{
    for (const SquadOfFormat& s : kSquads) {
        SCOPED_TRACE(s.format);
        clearSquads({kHost, kVisitor, kThird});
        CTour& tour = addTour(s.format, {event(TOUR_EVENT_PAIRING_SQUADS, kThird, kVisitor),
                                         event(TOUR_EVENT_PAIRING_RELEASE, kThird, kVisitor)});
        goToEventDay();
        tour.processDay(1);
        if (s.format == 3) {
            EXPECT_EQ(3, country(kThird).mi_squadType);
            EXPECT_EQ(3, country(kVisitor).mi_squadType);
            EXPECT_TRUE(country(kThird).mi_squads[s.list].empty());
            EXPECT_TRUE(country(kVisitor).mi_squads[s.list].empty());
            db_tours.pop_back();
            continue;
        }
        for (int32_t side : {kThird, kVisitor}) {
            EXPECT_EQ(s.hostType, country(side).mi_squadType) << side;
            EXPECT_TRUE(calledUp(side, s.list)) << side;
            EXPECT_EQ(1, country(side).mb_squadConfirmed[s.hostFlag]) << side;
        }
        EXPECT_FALSE(anyAway(kHost, s.list));

        std::vector<float> before;
        for (int32_t side : {kThird, kVisitor})
            for (int32_t p : country(side).mi_squads[s.list])
                before.push_back(db_players[static_cast<size_t>(p)].mf_fitness);
        country(kThird).mi_squadType = 3;
        country(kVisitor).mi_squadType = 3;
        tour.processDay(2);
        size_t k = 0;
        for (int32_t p : country(kThird).mi_squads[s.list])
            EXPECT_LT(db_players[static_cast<size_t>(p)].mf_fitness, before[k++] - 3.5f) << "side A player " << p;
        for (int32_t p : country(kVisitor).mi_squads[s.list])
            EXPECT_FLOAT_EQ(before[k++], db_players[static_cast<size_t>(p)].mf_fitness) << "side B player " << p;
        for (int32_t side : {kThird, kVisitor}) {
            EXPECT_EQ(s.hostType, country(side).mi_squadType) << side;
            EXPECT_FALSE(anyAway(side, s.list)) << side;
            EXPECT_EQ(0, country(side).mb_squadConfirmed[s.hostFlag]) << side;
        }
        db_tours.pop_back();
    }

    // A coach who runs side A, or side B, is asked for its squad with the
    // role of its place in the pairing.
    struct Asked {
        int32_t side;
        int32_t other;
        int32_t kind;
    };
    const Asked asked[] = {{kThird, kVisitor, 60069}, {kVisitor, kThird, 60049}};
    for (const Asked& a : asked) {
        SCOPED_TRACE(a.side);
        clearSquads({kHost, kVisitor, kThird});
        db_coaches[0].mc_news.clear();
        coachRuns(a.side, DUTY_SHARED);
        CTour& tour = addTour(1, {event(TOUR_EVENT_PAIRING_SQUADS, kThird, kVisitor)});
        goToEventDay();
        tour.processDay(1);
        EXPECT_FALSE(calledUp(a.side, 1));
        EXPECT_TRUE(calledUp(a.other, 1));
        const std::vector<Posted> requests = posted(a.kind);
        ASSERT_EQ(1u, requests.size());
        EXPECT_EQ(a.side, requests[0].side1);
        EXPECT_EQ(a.other, requests[0].side2);
        db_tours.pop_back();
    }
}
