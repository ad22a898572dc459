#pragma once
// The composition of a coach message's two texts from the news templates of
// a database. The rows of "news.txt", their reader and the two composers the
// inbox calls (composeNewsBody, composeNewsHeadline) are declared with the
// news items in world/news.h; they are defined here.

#include <cstdint>
#include <string>

#include "world/news.h"

// A template of the type, kind and variant (any variant of the kind when the
// variant has none), drawn at random among several; "No news matches found
// <kind> <type> <variant> " when the kind has no template of the type.
std::string pickNewsTemplate(int32_t type, int32_t kind, int32_t variant);

// The decimal number with zeros in front up to four digits ("0007"); a
// longer number as it is. Static buffer.
const char* padNumberTo4Digits(int32_t n);
