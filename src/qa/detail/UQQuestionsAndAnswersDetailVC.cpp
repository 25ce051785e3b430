#include "qa/detail/UQQuestionsAndAnswersDetailVC.h"

#include "platform/clients/Analytics.h"
#include "qa/detail/UQQuestionsAndAnswersDetailView.h"
#include "services/PublicStatistics.h"

namespace {

// Statistics
constexpr auto MoreTap = "12";
// Where the page was opened from, and the code of its visit.
constexpr std::pair<const char*, const char*> visitCodes[] = {
    {"0", "4"}, // the home page's hot questions
    {"1", "5"}, // the question list
    {"2", "7"}, // a search
    {"3", "6"}, // banners and advertisements, and the user's own lists
};
constexpr auto FromCircles = "4";
constexpr auto FromMore = "3";

} // namespace

void UQQuestionsAndAnswersDetailVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("互助详情");
    if (route.showRightMoreBtn)
        setRightBy("更多", {this, &UQQuestionsAndAnswersDetailVC::moreClick});
    if (route.id.isEmpty())
        return;
    detailView = add<UQQuestionsAndAnswersDetailView>(Screen::BelowNavBar);
    detailView->source = route.source;
    detailView->titleId = route.id;
    detailView->replyId = route.replyId;
    detailView->last_reply_id = route.last_reply_id;
    detailView->refreshView();
}

QString UQQuestionsAndAnswersDetailVC::visitCode() const
{
    for (const auto& [from, code] : visitCodes)
        if (route.clickFrom == from)
            return code;
    return {};
}

void UQQuestionsAndAnswersDetailVC::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    if (const QString code = visitCode(); !code.isEmpty())
        PublicStatistics::beginLogPageView(StatisticsArea::Questions, code, QString(), route.id);
}

void UQQuestionsAndAnswersDetailVC::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    if (const QString code = visitCode(); !code.isEmpty())
        PublicStatistics::endLogPageView(StatisticsArea::Questions, code, QString(), route.id);
}

void UQQuestionsAndAnswersDetailVC::moreClick()
{
    Analytics::event("HomePage_Hot_QA_More_click", "首页_问答热帖_更多_点击");
    auto* nav = routes::mainNav();
    nav->pop(false);
    PublicStatistics::clickEvent(StatisticsArea::Questions, MoreTap);
    routes::push(routes::Questions{.clickFrom = route.clickFrom == FromCircles ? FromCircles : FromMore},
                 nav);
}
