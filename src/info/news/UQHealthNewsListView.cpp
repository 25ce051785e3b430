#include "info/news/UQHealthNewsListView.h"

#include "api/HealthInfoCalls.h"
#include "models/Records.h"
#include "platform/clients/Analytics.h"
#include "services/PageJumps.h"
#include "ui/cards/UQHomeHealTipView.h"

UQHealthNewsListView::UQHealthNewsListView(const Frame& frame) : ZVViewWithPullRefresh(frame)
{
    m_tableView->setBackgroundColor(Qt::white);
    m_tableView->showsSeparators = false;
    m_tableView->rowHeight = UQHomeHealTipView::Height;
    m_tableView->bind<UQHomeHealTipView>(
        articles.items(),
        [](UQHomeHealTipView& card, const UQHealthHomeModel& article) { card.setData(article); },
        {this, &UQHealthNewsListView::open});
    articles.attach(
        body, {.paging = {.pageSize = 15, .end = ListEnd::ShortPage}, .emptyText = "暂时没有资讯信息呢..."},
        [this](const PageLoad<UQHealthHomeModel>& page) { request(page); });
    body.show(&articles);
}

void UQHealthNewsListView::refreshView(const QString& title)
{
    keyword = title;
    articles.restart();
}

void UQHealthNewsListView::request(const PageLoad<UQHealthHomeModel>& page)
{
    HTTPRequest::getall_health_list(page.number, page.size, keyword, page.success, page.failure);
    if (page.isFirst)
        onReload();
}

void UQHealthNewsListView::open(const UQHealthHomeModel& article)
{
    if (keyword == Recommended)
        Analytics::event("Article_Recommend_vist", "资讯tab_推荐栏目资讯H5访问量");
    Analytics::event("Article_Tab_vist", "资讯tab_资讯H5访问量");
    PublicConfig::jumpWebView(article.h5_url, article.title, false);
}
