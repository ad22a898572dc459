#include "career/news_templates.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "career/news_tags.h"
#include "world/player_tags.h"
#include "data/tables.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// The variant both composers ask for.
int32_t variantOf(int32_t kind, const CCoachMessage& message)
{
    if (kind >= 3000 && kind <= 3100 && message.mi_variant < 4)
        return message.mi_variant;
    return 0;
}

// The tags whose texts end without a stop: the links and the result. Other
// tags (squad lists, paragraphs) bring their own.
const char* const kOpenTags[] = {"<linktomatch>", "<recordpagelink>", "<iplauctionlink>", "<MANOPTSCR>", "<matchdesc>"};
constexpr size_t kLinkTags = 4; // the first four: links, not words of a sentence

// The length of the open tag the text ends on at `end` (its last character),
// 0 when it ends on none; only links when linksOnly.
size_t openTagEndingAt(const std::string& text, size_t end, bool linksOnly)
{
    if (text[end] != '>')
        return 0;
    const size_t count = linksOnly ? kLinkTags : std::size(kOpenTags);
    for (size_t k = 0; k < count; ++k) {
        const size_t length = std::strlen(kOpenTags[k]);
        if (end + 1 >= length && text.compare(end + 1 - length, length, kOpenTags[k]) == 0)
            return length;
    }
    return 0;
}

// True when the text (trailing spaces aside) ends on an open tag.
bool endsOnOpenTag(const std::string& text)
{
    const size_t end = text.find_last_not_of(' ');
    return end != std::string::npos && openTagEndingAt(text, end, false) != 0;
}

// The paragraph about a player opens a sentence of its own: a story that
// ends on a link or a result ("won by 5 wickets (scorecard)") takes a full
// stop first. Links that follow a sentence already stopped belong to it: the
// stop moves after them ("a new record (scorecard) (records page).").
void endSentence(std::string& text)
{
    size_t end = text.find_last_not_of(' ');
    if (end == std::string::npos)
        return;
    const char last = text[end];
    if (last == '.' || last == '!' || last == '?')
        return;
    if (last == '>' && !endsOnOpenTag(text))
        return;
    text.erase(end + 1);
    // Back over the links the text ends on, to what stands before them.
    size_t before = end;
    while (before != std::string::npos) {
        const size_t length = openTagEndingAt(text, before, true);
        if (length == 0)
            break;
        before = before + 1 == length ? std::string::npos : text.find_last_not_of(' ', before - length);
    }
    if (before != end && before != std::string::npos && text[before] == '.')
        text.erase(before, 1);
    text += '.';
}

} // namespace

std::string pickNewsTemplate(int32_t type, int32_t kind, int32_t variant)
{
    std::vector<const CNewsTemplate*> rows;
    for (const CNewsTemplate& row : db_newsTemplates) {
        if (row.mi_kind == kind && row.mi_type == type && row.mi_variant == variant)
            rows.push_back(&row);
    }
    if (rows.empty()) {
        for (const CNewsTemplate& row : db_newsTemplates) {
            if (row.mi_kind == kind && row.mi_type == type)
                rows.push_back(&row);
        }
    }
    if (rows.empty()) {
        char text[80];
        std::snprintf(text, sizeof text, "No news matches found %d %d %d ", static_cast<int>(kind),
                      static_cast<int>(type), static_cast<int>(variant));
        return text;
    }
    if (rows.size() == 1)
        return rows[0]->ms_text;
    return rows[static_cast<size_t>(randomDraw(static_cast<int>(rows.size())))]->ms_text;
}

void composeNewsBody(int32_t kind, CCoachMessage& message)
{
    std::string text = pickNewsTemplate(kNewsBodyTemplate, kind, variantOf(kind, message));
    text = expandSquadNewsTags(message, text);
    text += ' ';
    int32_t linkKind = -1;
    int32_t linkValue = -1;
    message.ms_body = expandNewsTags(message, text, linkKind, linkValue);
}

void composeNewsHeadline(int32_t kind, CCoachMessage& message)
{
    if (kind == kNewsUnset)
        return;
    std::string text = pickNewsTemplate(kNewsHeadlineTemplate, kind, variantOf(kind, message));
    if (!text.empty())
        text.pop_back();
    if (kind != 4 && kind != 5) {
        for (const CNewsEntry& entry : message.mv_entries) {
            if (entry.mi_kind != NEWS_ENTRY_PLAYER)
                continue;
            const int32_t matchClass = message.mi_class != 0 ? message.mi_class : message.mi_side3;
            endSentence(text);
            text += ' ';
            text += makePlayerTag(matchClass, entry.mi_value, PLAYER_TAG_INFO);
            text += ' ';
            break;
        }
    }
    // A story that ends on its link or result still ends its sentence.
    if (endsOnOpenTag(text))
        endSentence(text);
    text += ' ';
    text = expandSquadNewsTags(message, text);
    text += ' ';
    message.ms_headline = text;
    message.ms_extra.clear();
}

const char* padNumberTo4Digits(int32_t n)
{
    static char text[16];
    const char* zeros = n <= 9 ? "000" : n <= 99 ? "00" : n <= 999 ? "0" : "";
    std::snprintf(text, sizeof text, "%s%d", zeros, static_cast<int>(n));
    return text;
}
