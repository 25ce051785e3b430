#include "info/InfoModule.h"

#include "info/campaigns/UQHealthWarVC.h"
#include "info/encyclopedia/UQSymptomEncyclopediaVC.h"
#include "info/news/UQHealthNewsListVC.h"
#include "info/search/SearchPages.h"

void registerInfoModule()
{
    routes::add<routes::NewsTab, NewsTabPage>();
    routes::add<routes::HealthNews, UQHealthNewsListVC>();
    routes::add<routes::SymptomEncyclopedia, UQSymptomEncyclopediaVC>();
    routes::add<routes::HealthCampaigns, UQHealthWarVC>();
    registerSearchPages();
}
