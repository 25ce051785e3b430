#include "info/search/SearchPages.h"

#include "info/search/UQHealthSarchResultVC.h"
#include "info/search/UQHelathSearchVC.h"
#include "info/search/UQModuleSearchResultVC.h"
#include "info/search/UQSearchResultsVC.h"

void registerSearchPages()
{
    routes::add<routes::HealthSearch, UQHelathSearchVC>();
    routes::add<routes::ModuleSearchResults, UQModuleSearchResultVC>();
    routes::add<routes::CombinedSearchResults, UQHealthSarchResultVC>();
    routes::add<routes::SearchResults, UQSearchResultsVC>();
    routes::add<routes::PlanSearchResults, UQSearchResultsVC>();
}
