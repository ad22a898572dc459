// One news item of a kind, filed into the first coach's news for a day of
// October 2012 and made into that day's message, as the day loop does at the
// end of a day.
#pragma once

#include <cstdint>

#include "data/tables.h"
#include "people/staff.h"
#include "world/news.h"

inline void fileDayNews(int32_t kind, int32_t day, int32_t side1 = 0)
{
    CNewsItem item;
    item.initUndated();
    item.mi_kind = kind;
    item.mi_bodyKind = kind;
    item.mi_day = day;
    item.mi_month = 10;
    item.mi_year = 2012;
    item.mi_side1 = side1;
    db_coaches[0].mc_news.push_back(item);
    db_coaches[0].buildDayMessage(day, 10, 2012);
}
