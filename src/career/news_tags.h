#pragma once
// News tag expansion: the tags in angle brackets of a news template become
// names, numbers and sentences about one message.
//
// Tags are matched case-sensitively as plain text. Numbered tags carry a run
// of at most nine digits closed by ">" ("<PL#000123>", "<GR#0042>"); any
// other form is a tag that cannot be filled. A tag that cannot be filled
// becomes its numbered error marker ("-Error#13-") where it has one and
// otherwise stays; either way the search goes on after it, and the text a
// replacement put in is never searched again by the same expansion, so an
// expansion always ends.

#include <cstdint>
#include <string>

struct CCoachMessage;

// Hot-link kinds returned with an expanded text.
enum : int32_t {
    NEWS_LINK_NONE = -1,
    NEWS_LINK_PLAYER = 1,
    NEWS_LINK_CLUB = 2,
    NEWS_LINK_COUNTRY = 3,
    NEWS_LINK_STAFF = 4,
    NEWS_LINK_EVENT = 5,
    NEWS_LINK_MATCH = 6,
    NEWS_LINK_GROUND = 7,
    NEWS_LINK_SCREEN = 10,
    NEWS_LINK_RECORDS = 11,
};

// The word of the short format in news texts ("T20" until the shell points
// it at its option).
extern const char* g_newsShortFormatName;

// Expands every tag of the message's slots and entry list (the first listed
// player, club, country, staff member, event and match are written into the
// message's slots first). linkKind and linkValue receive the hot link of the
// last tag that sets one (-1, -1 when none does).
std::string expandNewsTags(CCoachMessage& message, std::string text, int32_t& linkKind,
                           int32_t& linkValue);

// Expands the sentence tags: squad changes and squad lists, player
// information paragraphs, the result line, the sides the user's coach runs
// and the season date. The player tags these write are left for
// expandNewsTags.
std::string expandSquadNewsTags(CCoachMessage& message, std::string text);
