#include "career/news_templates.h"

bool readNewsFile()
{
    return true;
}
