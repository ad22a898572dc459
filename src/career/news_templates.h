#pragma once
// The news templates of a database ("news.txt") and the composition of a
// coach message's two texts from them.
//
// "news.txt" holds one template a line, five comma-separated fields: id,
// type (1 body, 2 headline), news kind, variant and the text. The text runs
// to the end of the line and may hold commas; it is normally quoted: a text
// field longer than two characters loses its first and last characters,
// whatever they are. There is no header and no comment syntax.

#include <cstdint>
#include <string>

// One row of "news.txt".
struct CNewsTemplate {
    int32_t mi_type = 0;     // 1 body, 2 headline
    int32_t mi_kind = 0;     // news kind
    int32_t mi_variant = 0;  // 0 for kinds without variants
    int32_t mi_id = 0;       // the row's id: kept and saved, never used to pick
    std::string ms_text;     // the template, ending in one blank
};

constexpr int32_t kNewsBodyTemplate = 1;
constexpr int32_t kNewsHeadlineTemplate = 2;

// The longest text kept from a row and the longest number field; longer
// fields are cut, and a line longer than kNewsLineLimit is read to its end
// and cut there.
constexpr size_t kNewsTextLimit = 1023;
constexpr size_t kNewsNumberLimit = 254;
constexpr size_t kNewsLineLimit = 4 * 256 + kNewsTextLimit + 8;

// Clears db_newsTemplates and reads "%s/news.txt" from the folder g_useMirror
// chooses, one row per line; a line without its four number fields is
// skipped with a log line. False only when the file does not open.
bool readNewsFile();

// A template of the type, kind and variant (any variant of the kind when the
// variant has none), drawn at random among several; "No news matches found
// <kind> <type> <variant> " when the kind has no template of the type.
std::string pickNewsTemplate(int32_t type, int32_t kind, int32_t variant);

struct CCoachMessage;
// The message's body: a body template of the kind with every tag expanded.
void composeNewsBody(int32_t kind, CCoachMessage& message);
// The message's headline: a headline template of the kind with its sentence
// tags expanded and, unless the kind is injury news, the player-information
// tag of its first listed player; its other tags stay for the news screen to
// expand word by word. Empties ms_extra. A kind of -300 leaves the message
// untouched.
void composeNewsHeadline(int32_t kind, CCoachMessage& message);

// The decimal number with zeros in front up to four digits ("0007"); a
// longer number as it is. Static buffer.
const char* padNumberTo4Digits(int32_t n);
