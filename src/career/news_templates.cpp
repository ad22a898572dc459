#include "career/news_templates.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "career/news_tags.h"
#include "world/player_tags.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Reads one line into `line` (at most kNewsLineLimit characters kept, the rest
// skipped, the newline and a carriage return before it dropped). False at
// the end of the file with nothing read.
bool readBoundedLine(std::istream& in, std::string& line)
{
    line.clear();
    bool any = false;
    int c;
    while ((c = in.get()) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (line.size() < kNewsLineLimit)
            line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}

// atoi of a number field cut to kNewsNumberLimit characters.
int32_t numberField(const std::string& field)
{
    const std::string cut = field.substr(0, kNewsNumberLimit);
    return static_cast<int32_t>(std::atoi(cut.c_str()));
}

// The row of one line; false when the line lacks its four commas.
bool parseNewsLine(const std::string& line, CNewsTemplate& row)
{
    size_t commas[4];
    size_t from = 0;
    for (size_t& comma : commas) {
        comma = line.find(',', from);
        if (comma == std::string::npos)
            return false;
        from = comma + 1;
    }
    row.mi_id = numberField(line.substr(0, commas[0]));
    row.mi_type = numberField(line.substr(commas[0] + 1, commas[1] - commas[0] - 1));
    row.mi_kind = numberField(line.substr(commas[1] + 1, commas[2] - commas[1] - 1));
    row.mi_variant = numberField(line.substr(commas[2] + 1, commas[3] - commas[2] - 1));
    std::string text = line.substr(commas[3] + 1, kNewsTextLimit);
    if (text.size() > 2)
        text = text.substr(1, text.size() - 2);
    row.ms_text = text + " ";
    return true;
}

// The variant both composers ask for.
int32_t variantOf(int32_t kind, const CCoachMessage& message)
{
    if (kind >= 3000 && kind <= 3100 && message.mi_variant < 4)
        return message.mi_variant;
    return 0;
}

} // namespace

bool readNewsFile()
{
    db_newsTemplates.clear();
    std::ifstream in(tablePath("news.txt"), std::ios::in | std::ios::binary);
    if (!in.is_open()) {
        logTableError("news.txt");
        return false;
    }
    logTableSuccess("news.txt");
    std::string line;
    int32_t lineNumber = 0;
    while (readBoundedLine(in, line)) {
        ++lineNumber;
        CNewsTemplate row;
        // A template's text is stored and composed as a C string: a NUL
        // would cut it (and what follows it) silently.
        if (line.find('\0') != std::string::npos) {
            logMessage("news.txt line %d skipped: it holds a NUL byte", lineNumber);
            continue;
        }
        if (!parseNewsLine(line, row)) {
            logMessage("news.txt line %d skipped: fewer than five fields", lineNumber);
            continue;
        }
        db_newsTemplates.push_back(std::move(row));
    }
    return true;
}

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
            text += ' ';
            text += makePlayerTag(matchClass, entry.mi_value, PLAYER_TAG_INFO);
            text += ' ';
            break;
        }
    }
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
