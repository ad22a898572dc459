// The news templates "news.txt": for every news kind the game posts, one or
// more body rows (type 1: the one-line summary of the inbox, short enough to
// stay within 98 characters once its tags are filled) and headline rows
// (type 2: the story the news screen shows, its tags made into links). Rows
// of one kind and variant are drawn at random, so the common kinds carry
// several.

#include <cstdio>
#include <string>

#include "maker.h"

namespace {

// One template row of the table. makeNews writes it as "id,type,kind,0,\"text\"", so the variant
// field of these rows is always 0 and the id comes from the row's place in the table.
struct NewsRow {
    // The news kind the game posts. A kind can have several rows of each type, and those rows sit
    // next to one another in the table.
    int kind;
    int type;   // 1 body, 2 headline
    // Written between double quotes with no escaping, so a template must not itself contain a
    // double quote. A percent sign is harmless here, because the text is passed through "%s" and
    // is never used as a format.
    const char* text;
};

// Captaincy scopes of the kinds 9201 + k, 9205 + k and 9209 + k.
const char* const kCaptainScopes[4] = {"captain", "red-ball captain", "one-day captain", "T20 captain"};

// The ids follow this order. The first row becomes line "1,1,1,0,\"<t1> appoint <m1full> as
// coach\"". Inserting or removing a row renumbers every later row, and the captaincy and record
// rows written after this table as well. Kind 4, for example, carries three body rows and two
// headline rows, so the game has several wordings to pick from.
const NewsRow kRows[] = {
    // Club coaching posts.
    {1, 1, "<t1> appoint <m1full> as coach"},
    {1, 1, "New coach at <t1>: <m1full>"},
    {1, 2, "<t1> have named <m1full> as their new head coach, with the board promising him time to build."},
    {1, 2, "<m1full> takes charge at <t1>. The club hopes his arrival marks the start of a brighter era."},
    {2, 1, "<t1> replace <m2short> with <m1full>"},
    {2, 1, "<m1full> succeeds <m2full> at <t1>"},
    {2, 2, "<t1> have moved on from <m2full> and installed <m1full> as head coach with immediate effect."},
    {2, 2, "Change at the top for <t1>: <m1full> replaces <m2full>, who leaves after a difficult spell."},
    {6, 1, "<m1full> resigns as <t1> coach"},
    {6, 2, "<m1full> has stepped down as coach of <t1>. The club will begin the search for a successor at once."},
    {7, 1, "<t1> sack coach <m1full>"},
    {7, 1, "<m1full> dismissed by <t1>"},
    {7, 2, "<t1> have parted company with <m1full> after a run of poor results left the board out of patience."},
    {7, 2, "The axe has fallen on <m1full>. <t1> say a new coach will be appointed in due course."},
    {10, 1, "Application sent to <t1>"},
    {10, 2, "Your application for the vacant coaching post at <t1> has been received. The board will be in touch."},
    {13001, 1, "You now also run <tm2>"},
    {13001, 2, "As well as the first team you will oversee <tm2>, the club's second string."},
    {13002, 1, "You now also run <tm2>"},
    {13002, 2, "Your duties include <tm2>: the club's young players are in your hands as well."},

    // International coaching posts.
    {20, 1, "<n1> name <m1full> as coach"},
    {20, 2, "<n1> have filled their vacant coaching post, handing the job to <m1full>."},
    {21, 1, "<n1> replace <m2short> with <m1full>"},
    {21, 2, "<m1full> is the new coach of <n1>, taking over from <m2full>."},
    {22, 1, "<m1full> quits as <n1> coach"},
    {22, 2, "<m1full> has resigned as coach of <n1>, leaving the selectors to find a replacement."},
    {23, 1, "<n1> sack coach <m1full>"},
    {23, 2, "<n1> have dismissed <m1full>. Results fell short of what the board demanded."},
    {24, 1, "Application sent to <n1>"},
    {24, 2, "Your application to coach <n1> is with the board, who will consider every candidate."},

    // Injuries.
    {4, 1, "<p1full> injured: out for <injurylength>"},
    {4, 1, "Blow for <t1>: <p1full> injured"},
    {4, 1, "<p1full> sidelined (<injurydesc>)"},
    {4, 2, "<p1full> of <t1> will miss <injurylength> with an injury. Diagnosis: <injurydesc>."},
    {4, 2, "<t1> are without <p1full>, who faces <injurylength> out. The medical staff report: <injurydesc>."},
    {5, 1, "<p1full> fit again"},
    {5, 1, "<p1full> back in contention for <t1>"},
    {5, 2, "Good news for <t1>: <p1full> has recovered and is available for selection."},
    {5, 2, "<p1full> has been passed fit by the <t1> medical staff and returns to training."},

    // Match reports.
    {2020, 1, "<pm1full> <psc1> as <tm1> beat <tm2>"},
    {2020, 1, "<tm1> beat <tm2>: <pm1full> hits <psc1>"},
    {2020, 1, "<pm1full> steers <tm1> home with <psc1>"},
    {2020, 2, "<pm1full> made <psc1> to lead the chase as <tm1> beat <tm2> in the <c>. <matchdesc> <linktomatch>"},
    {2020, 2, "A fine innings of <psc1> from <pm1full> saw <tm1> past <tm2>. <matchdesc> <linktomatch>"},
    {2021, 1, "<pm1full> takes <wickets> as <tm1> beat <tm2>"},
    {2021, 1, "<tm1> defend their total: <pm1full> takes <pm1wi> for <psc1>"},
    {2021, 1, "<pm1full> bowls <tm1> to victory over <tm2>"},
    {2021, 2, "<pm1full> returned figures of <pm1wi> for <psc1> as <tm1> defended their total against <tm2> in the <c>. <matchdesc> <linktomatch>"},
    {2021, 2, "<tm1> beat <tm2>, with <pm1full> taking <wickets> for <psc1>. <matchdesc> <linktomatch>"},
    {20022, 1, "<tm1> beat <tm2>"},
    {20022, 1, "Win for <tm1> against <tm2>"},
    {20022, 1, "<tm2> beaten by <tm1>"},
    {20022, 2, "<tm1> beat <tm2> in the <c>. <matchdesc> <linktomatch>"},
    {20022, 2, "<tm2> fell short against <tm1> in the <c>. <matchdesc> <linktomatch>"},

    // Contracts and careers.
    {5001, 1, "<t1> release <p1full>"},
    {5001, 1, "<p1full> leaves <t1>"},
    {5001, 2, "<p1full> has been released by <t1> and is free to talk to other clubs."},
    {5001, 2, "<t1> have let <p1full> go. His contract has been settled and he leaves the club."},
    {5004, 1, "<p1full> stays at <t1>"},
    {5004, 1, "<p1full> refuses to leave <t1>"},
    {5004, 2, "<p1full> will stay with <t1>: he has refused to accept the end of his contract."},
    {5004, 2, "No deal: <p1full> has turned down the release terms and remains a <t1> player."},
    {5006, 1, "<p1full> retires"},
    {5006, 1, "<p1full> calls time on his career"},
    {5006, 2, "<p1full> has announced his retirement from all cricket, thanking team-mates and supporters."},
    {5006, 2, "After many seasons in the game <p1full> has decided to hang up his boots."},
    {5007, 1, "<n1> central contract for <p1full>"},
    {5007, 1, "Central deal for <p1full>"},
    {5007, 2, "<n1> have handed <p1full> a central contract, putting his workload in the national side's hands."},
    {5007, 2, "<p1full> is among the players awarded a central contract by <n1> this year."},

    // National squads.
    {5002, 1, "<p1full> called into the <n1> squad"},
    {5002, 1, "<n1> call up <p1full>"},
    {5002, 1, "Squad place for <p1full>"},
    {5002, 2, "<p1full> has been named in the <n1> squad and will join up with the side shortly."},
    {5002, 2, "The <n1> selectors have called up <p1full>, reward for a string of strong displays."},
    {5003, 1, "<p1full> released by <n1>"},
    {5003, 1, "<p1full> back to his club"},
    {5003, 2, "<p1full> has been released from the <n1> squad and returns to his club."},
    {5003, 2, "<n1> have let <p1full> go from the squad; he is available to his club again."},

    // Competition results and the world structure.
    {4007, 1, "<tm1> beat <tm2> in the <to1>"},
    {4007, 1, "Points for <tm1> against <tm2>"},
    {4007, 2, "<tm1> took the points against <tm2> in the <to1>."},
    {4007, 2, "<tm2> were beaten by <tm1> in the <to1>, a result that lifts the winners."},
    {4008, 1, "<tm1> lose to <tm2>"},
    {4008, 1, "Defeat for <tm1>"},
    {4008, 2, "<tm1> were beaten by <tm2> and will want a quick response."},
    {4008, 2, "A day to forget for <tm1>: <tm2> proved too strong."},
    {9902, 1, "<tm1> and <tm2> promoted"},
    {9902, 2, "<tm1> and <tm2> go up from the <to2> to the <to1>."},
    {9903, 1, "<tm1> and <tm2> relegated"},
    {9903, 2, "<tm1> and <tm2> drop from the <to2> to the <to1>."},
    {9904, 1, "<tm1> win the <to1>"},
    {9904, 2, "<tm1> have won the <to1>, finishing ahead of <tm2>."},
    {9909, 1, "<tm1> win the <to1>"},
    {9909, 2, "<tm1> are champions of the <to1>, with <tm2> the runners-up."},
    {9907, 1, "<tm1> gain Test status"},
    {9907, 2, "<tm1> have been granted Test status after a run of titles."},
    {9908, 1, "<tm1> lose Test status"},
    {9908, 2, "<tm1> have lost their Test status and leave the Test table."},

    // Team selection and friendlies.
    {9000, 1, "<pm1full> left out of the <tm1> side"},
    {9000, 2, "<pm1full> misses out for <tm1> against <tm2> and is unhappy about it."},
    {9001, 1, "<pm1full> picked for <tm1>"},
    {9001, 2, "You have handed <pm1full> a place in the <tm1> side to face <tm2>, against the selector's advice."},
    {12000, 1, "No friendly opponent for <tm1>"},
    {12000, 2, "No opponent could be found for the friendly <tm1> planned on <date1>; the fixture is off."},
    {12002, 1, "<tm1> to play <tm2> in a friendly"},
    {12002, 2, "A friendly has been arranged: <tm1> meet <tm2> on <date1>."},

    // Tours, series and squad requests.
    {6001, 1, "Series over: <n1> v <n2>"},
    {6001, 2, "The series between <n1> and <n2> is complete."},
    {6002, 1, "Series over: <n2> v <n1>"},
    {6002, 2, "The series between <n2> and <n1> is complete."},
    {10001, 1, "No engagements ahead"},
    {10001, 2, "There is nothing on the international calendar for your side for now."},
    {10002, 1, "Home tour ahead"},
    {10002, 2, "Your side's next engagement is a tour at home."},
    {10003, 1, "Away tour ahead"},
    {10003, 2, "Your side's next engagement is a tour abroad."},

    // Tournaments.
    {6501, 1, "<to> schedule out"},
    {6501, 2, "The schedule for the <to> has been published, with <n1> as hosts."},
    // A group draw names the user's side (<nat4>) and the others of its
    // group (<nat1>, <nat2>, <nat3>, <nat5>, <nat6>, <nat7>).
    {6502, 1, "<to>: <nat4> drawn in <tgrp>"},
    {6502, 2, "The draw for <tgrp> of the <to> has been made: <nat4> meet <nat1>, <nat2> and <nat3>, with <tgrpthrough> of the four going through."},
    {65021, 1, "<to>: <nat4> drawn in <tgrp>"},
    {65021, 2, "<tgrp> of the <to> is set: <nat4> meet <nat1> and <nat2>, with <tgrpthrough> of the three going through."},
    {65023, 1, "<to>: <nat4> drawn in <tgrp>"},
    {65023, 2, "<nat4> face <nat1>, <nat2>, <nat3> and <nat5> in <tgrp> of the <to>, with <tgrpthrough> of the five going through."},
    {65024, 1, "<to>: <nat4> drawn in <tgrp>"},
    {65024, 2, "<tgrp> of the <to> has six sides: <nat4> play <nat1>, <nat2>, <nat3>, <nat5> and <nat6>, and <tgrpthrough> go through."},
    {65025, 1, "<to>: <nat4> drawn in <tgrp>"},
    {65025, 2, "<tgrp> of the <to> has seven sides: <nat4> play <nat1>, <nat2>, <nat3>, <nat5>, <nat6> and <nat7>, and <tgrpthrough> go through."},
    {6503, 1, "<n1> reach the <to> semi-finals"},
    {6503, 2, "<n1> are through to the semi-finals of the <to>, two wins from the title."},
    {6504, 1, "<n1> out of the <to>"},
    {6504, 2, "<n1> have gone out of the <to> before the semi-finals."},
    {6505, 1, "<n1> into the <to> final"},
    {6505, 2, "<n1> have won their semi-final and will play for the <to> title."},
    {6506, 1, "<n1> out of the <to>"},
    {6506, 2, "<n1> have gone out of the <to> at the semi-final stage."},
    {6507, 1, "<n1> win the <to>"},
    {6507, 1, "<n1> are <to> champions"},
    {6507, 2, "<n1> have won the <to>, beating <n2> in the final."},
    {6507, 2, "The <to> belongs to <n1>: <n2> finish as runners-up."},

    // The day of a watched player.
    {11001, 1, "<pm1full>: <psc1> off <numw>, <pm1wi> for <numx>, <catches>"},
    {11001, 2, "A full day for <pm1full> in the <c>: <psc1> off <numw>, <wickets> for <numx> and <catches>. <linktomatch>"},
    {11002, 1, "<pm1full>: <psc1> off <numw> and <catches>"},
    {11002, 2, "<pm1full> made <psc1> off <numw> and held <catches> in the <c>. <linktomatch>"},
    {11003, 1, "<pm1full>: <psc1> off <numw> and <pm1wi> for <numx>"},
    {11003, 1, "All-round day: <pm1full> <psc1> and <pm1wi> for <numx>"},
    {11003, 2, "<pm1full> scored <psc1> off <numw> and took <wickets> for <numx> in the <c>. <linktomatch>"},
    {11004, 1, "<pm1full> makes <psc1> off <numw>"},
    {11004, 1, "<psc1> for <pm1full> today"},
    {11004, 2, "<pm1full> made <psc1> off <numw> in the <c>. <linktomatch>"},
    {11004, 2, "With the bat <pm1full> contributed <psc1> off <numw> in the <c>. <linktomatch>"},
    {11005, 1, "<pm1full> bowls: <pm1wi> for <numx>"},
    {11005, 1, "<pm1full> takes <wickets> today"},
    {11005, 2, "<pm1full> bowled in the <c>, taking <wickets> for <numx>. <linktomatch>"},
    {11005, 2, "With the ball <pm1full> returned <pm1wi> for <numx> in the <c>. <linktomatch>"},
    {11006, 1, "<pm1full>: <pm1wi> for <numx> and <catches>"},
    {11006, 2, "<pm1full> took <wickets> for <numx> and held <catches> in the <c>. <linktomatch>"},
    {11007, 1, "<pm1full> holds <catches> in the field"},
    {11007, 2, "<pm1full> did not bat or bowl in the <c> but held <catches>. <linktomatch>"},
    {11008, 1, "Quiet day for <pm1full>"},
    {11008, 2, "<pm1full> played in the <c> but neither batted nor bowled. <linktomatch>"},

    // Calendar and end of the run. The notices of the tournament career
    // come on fixed days of October (2, 5, 7, 12, 16, 20 and 25); each says
    // where the default schedule stands on its day: the first group games on
    // the 2nd, half the group games played by the 5th, the last of them on
    // the 7th, the second round in progress on the 12th (it began two days
    // before, so the notice does not read as the news of its start) and
    // over by the 16th, the semi-finals played by the 20th and the final by
    // the 25th.
    {9996, 1, "The tournament is over"},
    {9996, 2, "The season's tournament has come to an end. Thank you for coaching."},
    {10500, 1, "The tournament gets under way"},
    {10500, 2, "The first group games of the tournament are played today."},
    {10501, 1, "Group stage reaches halfway"},
    {10501, 2, "Half of the group games are done and the tables are taking shape."},
    {10502, 1, "Last day of the group stage"},
    {10502, 2, "The last group games are played today: the second round is next."},
    {10503, 1, "The second round rolls on"},
    {10503, 2, "The second round goes on, and the semi-final places are still to be won."},
    {10504, 1, "The semi-finals are next"},
    {10504, 2, "The second round is over: four sides are left, and the semi-finals are next."},
    {10505, 1, "The final is next"},
    {10505, 2, "The semi-finals are done: two sides remain, and the final will settle the title."},
    {10506, 1, "The tournament in review"},
    {10506, 2, "The trophy has been lifted; the pundits look back on three weeks of cricket."},

    // Domestic competitions: titles, promotion and relegation, cup finals,
    // and the pundits' view before a season.
    {4001, 1, "<t1> are champions of the <c1>"},
    {4001, 1, "Title glory for <t1> in the <c1>"},
    {4001, 2, "<t1> have won the <c1>, finishing top of the pile to take the title."},
    {4001, 2, "The <c1> belongs to <t1>. Their rivals pushed them hard, but the title is theirs."},
    {4002, 1, "<t1> relegated from the <c1>"},
    {4002, 2, "<t1> have gone down from the <c1> after a season that never caught fire."},
    {4004, 1, "<t1> win promotion from the <c1>"},
    {4004, 2, "<t1> have earned promotion from the <c1> and will play a level higher next season."},
    {4005, 1, "<tm1> win the <c> final"},
    {4005, 2, "<tm1> beat <tm2> in the final to lift the <c>."},
    {4006, 1, "<tm1> beaten in the <c> final"},
    {4006, 2, "Final defeat for <tm1>: <tm2> proved too strong and take the <c>."},
    {12, 1, "Pundits expect <t1> to <exppos> the <c1>"},
    {12, 2, "The season of the <c1> is almost here, and the pundits expect <t1> to <exppos> it."},

    // Squad requests: the country's selectors wait for the coach's squad.
    {6003, 1, "Name the <n1> Test squad to face <n2>"},
    {6003, 2, "<n2> are coming to <n1> for a Test series. Choose your squad and submit it."},
    {6004, 1, "Name the <n1> one-day squad to face <n2>"},
    {6004, 2, "<n2> are coming to <n1> for a one-day series. Choose your squad and submit it."},
    {60041, 1, "Name the <n1> T20 squad to face <n2>"},
    {60041, 2, "<n2> are coming to <n1> for a T20 series. Choose your squad and submit it."},
    {6005, 1, "Name the <n1> Test party to tour <n2>"},
    {6005, 2, "<n1> travel to <n2> for a Test series. Choose the touring party and submit it."},
    {6006, 1, "Name the <n1> one-day party to tour <n2>"},
    {6006, 2, "<n1> travel to <n2> for a one-day series. Choose the touring party and submit it."},
    {60061, 1, "Name the <n1> T20 party to tour <n2>"},
    {60061, 2, "<n1> travel to <n2> for a T20 series. Choose the touring party and submit it."},
    {6007, 1, "Name the <n1> squad for the tournament"},
    {6007, 2, "A tournament is coming up for <n1>. Choose your squad and submit it."},
    {60059, 1, "Name the <n1> Test squad to play <n2>"},
    {60059, 2, "<n1> meet <n2> in a Test series. Choose your squad and submit it."},
    {60069, 1, "Name the <n1> one-day squad to play <n2>"},
    {60069, 2, "<n1> meet <n2> in a one-day series. Choose your squad and submit it."},
    {600619, 1, "Name the <n1> T20 squad to play <n2>"},
    {600619, 2, "<n1> meet <n2> in a T20 series. Choose your squad and submit it."},
    {60039, 1, "Name the <n1> Test squad to play <n2>"},
    {60039, 2, "<n1> take on <n2> in a Test series. Choose your squad and submit it."},
    {60049, 1, "Name the <n1> one-day squad to play <n2>"},
    {60049, 2, "<n1> take on <n2> in a one-day series. Choose your squad and submit it."},
    {600419, 1, "Name the <n1> T20 squad to play <n2>"},
    {600419, 2, "<n1> take on <n2> in a T20 series. Choose your squad and submit it."},

    // Tours: the touring party named, a tour game that found no host.
    {6100, 1, "<tm1> to host <tm2> in a newly arranged series"},
    {6100, 2, "The boards of <tm1> and <tm2> have agreed a new series, with <tm1> as hosts. The itinerary will follow."},
    {6012, 1, "<tm2> name their party for <tourmatchcounttype> in <tm1>"},
    {6012, 2, "The <tm2> selectors have named the players who will travel to <tm1> for <tourmatchcounttype>."},
    {6150, 1, "No club free for a <class> game against <tm2> on <date1>"},
    {6150, 2, "No club in <tm1> was free to host <tm2> for a <class> tour game, so the fixture has been dropped."},
};

// The captaincy rows, by scope.
void writeCaptainRows(FILE* f, int& id)
{
    // Four scopes times six rows, each row written as a body line and a headline line: 48 lines in
    // all. Their ids continue from wherever the table left off.
    for (int scope = 0; scope < 4; ++scope) {
        // The scope word fills the single "%s" of each template. For scope 2 the kinds are 9203,
        // 9207 and 9211, and a body reads "<pm1full> named <tm1> one-day captain".
        const char* title = kCaptainScopes[scope];
        // The templates are built inside the loop so that each kind can be computed from the
        // scope: appointed (9201 + scope), removed (9205 + scope) and resigned (9209 + scope).
        const struct {
            int kind;
            // A body template of this table is used as a printf format. Any literal percent sign
            // added to it must therefore be written as "%%". A template without "%s", such as the
            // stripped-captaincy body, simply ignores the title argument.
            const char* body;
            // Also used as a format with the scope word as its one argument, so the same
            // percent-sign rule applies.
            const char* headline;
        } rows[] = {
            {9201 + scope, "<pm1full> named <tm1> %s", "<tm1> have appointed <pm1full> as %s."},
            {9201 + scope, "New %s for <tm1>: <pm1full>", "<pm1full> takes over as %s of <tm1>."},
            {9205 + scope, "<pm1full> sacked as <tm1> %s", "<tm1> have removed <pm1full> as %s."},
            {9205 + scope, "<tm1> strip <pm1full> of the captaincy",
             "<pm1full> is no longer %s of <tm1> after the selectors acted."},
            {9209 + scope, "<pm1full> resigns as <tm1> %s", "<pm1full> has stood down as %s of <tm1>."},
            {9209 + scope, "<pm1full> gives up the <tm1> captaincy",
             "<pm1full> has handed back the role of %s of <tm1>."},
        };
        // Each row emits its body line and then its headline line, so one row's two ids are
        // consecutive. For the first row of scope 0 they are n and n + 1, where n is the id that
        // makeNews had reached.
        for (const auto& row : rows) {
            // 256 bytes is far more than the longest template plus the longest scope word
            // ("red-ball captain", 16 characters) needs. If the buffer were ever too small,
            // snprintf would cut the text short rather than overrun it.
            char text[256];
            std::snprintf(text, sizeof text, row.body, title);
            // Type 1 marks the body. The fourth field, the variant, is 0 for every captaincy row.
            std::fprintf(f, "%d,1,%d,0,\"%s\"\n", id++, row.kind, text);
            // The same buffer is reused for the headline. The body has already been written to the
            // file, so overwriting it loses nothing.
            std::snprintf(text, sizeof text, row.headline, title);
            // Type 2 marks the headline, with the same kind and variant as the body just written.
            std::fprintf(f, "%d,2,%d,0,\"%s\"\n", id++, row.kind, text);
        }
    }
}

// Records broken in a match (3010 to 3024): what was done, in the body and
// in the headline; the variant (the place reached, 1 to 3, or 0 for any
// other place) says where it stands.
struct RecordKind {
    // The news kind, from 3011 to 3024. Kind 3010, the record stand, is not in this table;
    // writeRecordRows writes it on its own, without place variants.
    int kind;
    // The body opens with this text and the place phrase for the variant is appended directly
    // after it, so it must not end in punctuation.
    const char* feat;      // body opening
    // The headline opens with this text, then the headline place phrase (which begins with a
    // comma), then the match and record-page tags.
    const char* story;     // headline opening
    // Used only by variants 2 and 3. For kind 3023 in variant 2 the body ends ": second lowest in
    // <class> cricket". Kinds 3018 and 3019 use "narrowest" and "closest" instead.
    const char* best = "best"; // the record's direction: a low total is the lowest
};

// Fourteen kinds, each written in four variants as a body and a headline: 112 lines, after the
// three lines of kind 3010.
const RecordKind kRecordKinds[] = {
    {3011, "<p1full> <psc1>", "<p1full> made <psc1>"},
    {3012, "<p1full> fifty off <psc1> balls", "<p1full> reached fifty off <psc1> balls"},
    {3013, "<p1full> hundred off <psc1> balls", "<p1full> raced to a hundred off <psc1> balls"},
    {3014, "<p1full> takes <pm1wi> for <psc1>", "<p1full> returned innings figures of <pm1wi> for <psc1>"},
    {3015, "<p1full> match haul of <pm1wi> for <psc1>", "<p1full> finished the match with <pm1wi> for <psc1>"},
    {3016, "<t1r> win by an innings and <psc1>", "<t1r> beat <t2r> by an innings and <psc1> runs"},
    {3017, "<t1r> win by <psc1> runs", "<t1r> crushed <t2r> by <psc1> runs"},
    {3018, "<t1r> win by a runs margin of <psc1>", "<t1r> held on to beat <t2r> by a runs margin of just <psc1>", "narrowest"},
    {3019, "<t1r> <psc1> short in a draw", "<t1r> finished with <psc1> still needed against <t2r> in a thrilling draw", "closest"},
    {3020, "<t1r> post <psc1>/<pm1wi>", "<t1r> piled up <psc1> for <pm1wi> against <t2r>"},
    {3021, "<t1r> chase down <psc1>", "<t1r> chased <psc1> to beat <t2r>"},
    {3022, "<psc1> runs in <t1r> v <t2r>", "<t1r> and <t2r> shared <psc1> runs for <pm1wi> wickets"},
    {3023, "<t1r> bowled out for <psc1>", "<t1r> collapsed to <psc1> all out against <t2r>", "lowest"},
    {3024, "Only <psc1> runs in <t1r> v <t2r>", "<t1r> and <t2r> managed only <psc1> runs between them", "lowest"},
};

// Where the record stands, by variant: in the body, and in the headline.
// "%s" is the record's direction word ("best", "lowest").
const char* const kRecordPlaceBody[4] = {
    ": in at number <recpos> on the <class> list", ": a new <class> record", ": second %s in <class> cricket",
    ": third %s in <class> cricket",
};
// Each phrase follows a headline opening directly, so it starts with a comma and ends with a full
// stop. Variants 0 and 1 contain no "%s", so the direction word passed to them is ignored. Any
// literal percent sign here must be doubled, because these strings are used as formats.
const char* const kRecordPlaceHeadline[4] = {
    ", which goes in at number <recpos> on the list of <class> records.",
    ", a new record in <class> cricket.",
    ", the second %s on record in <class> cricket.",
    ", the third %s on record in <class> cricket.",
};

// Writes the record rows, continuing the id sequence through the reference. Every row uses the
// place-variant layout, even where the variant field is 0.
void writeRecordRows(FILE* f, int& id)
{
    // Kind 3010 is the record stand. It has two body wordings and one headline, all with variant
    // 0, and none takes a place phrase or a direction word.
    std::fprintf(f, "%d,1,3010,0,\"<p1> and <p2>: <class> record stand\"\n", id++);
    // A second body wording for the same kind, so the game can choose between two.
    std::fprintf(f, "%d,1,3010,0,\"Record stand of <partnershipruns> for <p1> and <p2>\"\n", id++);
    // The C string literal is split across lines but forms one line of text in the file. The id
    // argument follows the whole literal.
    std::fprintf(f,
                 "%d,2,3010,0,\"<p1full> and <p2full> put on <partnershipruns>, the best stand for their wicket "
                 "in <class> cricket. <linktomatch> <recordpagelink>\"\n",
                 id++);
    // Variants run from 0 to 3 for each kind, with the body line and then the headline line. Kind
    // 3011 therefore takes eight consecutive ids, starting with its variant-0 body.
    for (const RecordKind& k : kRecordKinds) {
        // Variant 0 is any place, shown through <recpos>. Variant 1 is a new record. Variants 2
        // and 3 are second and third, worded with the kind's direction word.
        for (int variant = 0; variant < 4; ++variant) {
            // 160 bytes holds the longest place phrase together with the longest direction word
            // ("narrowest"). Only the phrase goes into these buffers; the opening text is printed
            // separately.
            char body[160];
            char headline[160];
            // The direction word is always passed, even to variants 0 and 1, which have no "%s".
            // printf ignores the extra argument in those cases.
            std::snprintf(body, sizeof body, kRecordPlaceBody[variant], k.best);
            std::snprintf(headline, sizeof headline, kRecordPlaceHeadline[variant], k.best);
            // The opening and the phrase are joined with nothing between them. For kind 3020 in
            // variant 1 this gives "<t1r> post <psc1>/<pm1wi>: a new <class> record".
            std::fprintf(f, "%d,1,%d,%d,\"%s%s\"\n", id++, k.kind, variant, k.feat, body);
            // The headline adds the match link and the record-page link after the place phrase.
            // The body line has neither.
            std::fprintf(f, "%d,2,%d,%d,\"%s%s <linktomatch> <recordpagelink>\"\n", id++, k.kind, variant, k.story,
                         headline);
        }
    }
}

} // namespace

// Writes every row of the templates file under the database folder. The rows of the table come
// first, then the captaincy rows, then the record rows.
void makeNews(const MakerContext& ctx)
{
    // The file is opened in binary mode, so each "\n" is written as a single newline byte on every
    // platform.
    FILE* f = std::fopen((ctx.dbDir + "/news.txt").c_str(), "wb");
    // If the file cannot be created, the function returns without writing anything and without
    // printing a message.
    if (!f)
        return;
    // Ids start at 1 and pass by reference through both writers. Each line in the file therefore
    // gets a distinct id, one higher than the line before it.
    int id = 1;
    for (const NewsRow& row : kRows)
        std::fprintf(f, "%d,%d,%d,0,\"%s\"\n", id++, row.type, row.kind, row.text);
    // Must come after the table rows and before the record rows. Changing this order, or the
    // length of any group, shifts the ids of the groups that follow.
    writeCaptainRows(f, id);
    // The last group written: 115 lines, taking the ids that follow the captaincy rows.
    writeRecordRows(f, id);
    // Closing the file flushes the buffered rows. Without it, the end of the file could be
    // missing.
    std::fclose(f);
}
