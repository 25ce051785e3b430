#include "info/search/SearchPages.h"

#include "info/search/UQHelathSearchVC.h"
#include "info/search/UQModuleSearchResultVC.h"

void registerSearchPages()
{
    routes::add<routes::HealthSearch, UQHelathSearchVC>();
    routes::add<routes::ModuleSearchResults, UQModuleSearchResultVC>();
}
