#include "home/cards/UQHomeDiscussedCell.h"

#include "platform/clients/Analytics.h"
#include "routes/QaRoutes.h"
#include "services/PublicStatistics.h"

UQHomeDiscussedCell::UQHomeDiscussedCell(const Frame& frame)
    : View(frame),
      strip(add<HeadlinePair>({0, 0, Screen::Width, Height}, "问答",
                              Callback<int>(this, &UQHomeDiscussedCell::postLabelClick)))
{
}

void UQHomeDiscussedCell::reloadData(const QList<UQQATalkListHomeModel>& questions)
{
    dataSource = questions;
    QStringList headlines;
    for (const auto& question : questions)
        headlines.append(question.content);
    strip->showHeadlines(headlines);
}

void UQHomeDiscussedCell::postLabelClick(int index)
{
    Analytics::event("Homepage_Hot_QA_click", "首页_互助问答置顶帖点击");
    if (index >= dataSource.size())
        return;
    const QString id = dataSource[index].Id;
    PublicStatistics::clickEvent(StatisticsArea::Questions, "2", {}, id);
    routes::push(routes::Question{.id = id, .clickFrom = "0", .showRightMoreBtn = true});
}
