#include "info/InfoModule.h"

#include "info/search/SearchPages.h"

void registerInfoModule()
{
    registerSearchPages();
}
