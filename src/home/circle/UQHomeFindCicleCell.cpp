#include "home/circle/UQHomeFindCicleCell.h"

#include "platform/clients/Analytics.h"
#include "routes/PostsRoutes.h"
#include "services/PublicStatistics.h"
#include "ui/Theme.h"
#include "ui/cards/CardLook.h"

UQHomeFindCicleCell::UQHomeFindCicleCell(const Frame& frame)
    : View(frame),
      strip(add<HeadlinePair>({0, 0, Screen::Width, HeadlinePair::Height}, "热贴",
                              Callback<int>(this, &UQHomeFindCicleCell::cicleLabelClick)))
{
    setBackgroundColor(Theme::GroupedBackground);
}

void UQHomeFindCicleCell::reloadData(const QList<HotPost>& posts)
{
    dataSource = posts;
    QStringList headlines;
    for (const HotPost& post : posts)
        headlines.append(post.descp);
    strip->showHeadlines(headlines);
}

void UQHomeFindCicleCell::cicleLabelClick(int index)
{
    if (index >= dataSource.size())
        return;
    routes::push(routes::Post{.contentId = dataSource.at(index).id});
    Analytics::event("app_homepage_topposts_clickrate", "APP首页热帖点击量");
    PublicConfig::statisticsJumpHealthCicle();
}
