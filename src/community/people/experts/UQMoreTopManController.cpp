#include "community/people/experts/UQMoreTopManController.h"

#include "api/CirclePeopleCalls.h"
#include "platform/clients/Analytics.h"
#include "ui/people/ExpertsList.h"

namespace {

/// A ranking comes whole.
constexpr int RankingSize = 100;

} // namespace

UQMoreTopManController::UQMoreTopManController(const routes::Experts& route)
    : rangeType(route.rangeType), followedBy(route.followedBy), didWatch(route.didWatch)
{
}

void UQMoreTopManController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle(isMyWatch() ? "关注的人" : "达人排行榜");
    if (isEmbedded)
        navgationView->hide();

    ExpertsList::Options options;
    if (isMyWatch()) {
        options.removesUnfollowed = true;
        options.emptyText = "还没有关注任何人";
        options.toast = FailureToast::Always;
        options.request = [user = followedBy](const PageLoad<UQTopManModel>& page) {
            UQHealthVCRequest::getWatchAndFansList(user, page.number, page.size, page.success, page.failure);
        };
    } else {
        options.isRanking = true;
        options.showsScore = true;
        options.pageSize = RankingSize;
        options.emptyText = "暂无数据!";
        options.request = [range = rangeType](const PageLoad<UQTopManModel>& page) {
            UQHealthVCRequest::getTopManListForWeekAndMonth(range, page.number, page.size, page.success,
                                                            page.failure);
        };
    }
    list = add<ExpertsList>(isEmbedded ? bounds() : Screen::BelowNavBar, options);
    if (!isMyWatch())
        list->didSelectRow = {this, [](const UQTopManModel&) {
                                  Analytics::event("healthcircle_talentlist_eachtalent_clickrate",
                                                   "健康圈达人排行榜每个达人的点击量");
                              }};
    list->didWatch = didWatch;
    list->refresh();
}
