#include "info/InfoModule.h"

#include "info/news/UQHealthNewsListVC.h"
#include "info/search/SearchPages.h"

void registerInfoModule()
{
    routes::add<routes::NewsTab, NewsTabPage>();
    routes::add<routes::HealthNews, UQHealthNewsListVC>();
    registerSearchPages();
}
