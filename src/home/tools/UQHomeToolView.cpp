#include "home/tools/UQHomeToolView.h"

#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "api/HealthCentreCalls.h"
#include "api/HospitalCalls.h"
#include "home/tools/UQHomeToolItemView.h"
#include "platform/scroll/ScrollView.h"

namespace {

constexpr qsizetype ToolsInSight = 5;

} // namespace

UQHomeToolView::UQHomeToolView(const Frame& frame) : View(frame), scrollView(add<ScrollView>(bounds()))
{
    scrollView->bounces = false;
    scrollView->showsScrollIndicator = false;

    reloadData(HTTPRequest::homeCategoryKept());
    refresh();
    reFreshStatus();
    for (const auto& change :
         {Notifications::LoginStatusChange, Notifications::UserSignedChange, Notifications::BecomeActive})
        change.observe({this, &UQHomeToolView::reFreshStatus});
}

void UQHomeToolView::refresh()
{
    HTTPRequest::getHomeCategory({this, &UQHomeToolView::reloadData}, {});
}

void UQHomeToolView::reloadData(const QList<UQHomeServicePlateModel>& tools)
{
    while (!arrayView.isEmpty())
        arrayView.takeLast()->removeFromSuperview();

    const qreal width = frame().width() / std::clamp<qsizetype>(tools.size(), 1, ToolsInSight);
    for (const auto& tool : tools) {
        auto* item =
            scrollView->add<UQHomeToolItemView>({arrayView.size() * width, 0, width, frame().height()});
        item->updateView(tool);
        arrayView.append(item);
    }
    scrollView->setContentWidth(tools.size() > ToolsInSight ? tools.size() * width : frame().width());
    markSignIn(signInIsDue);
    reFreshTool();
}

void UQHomeToolView::reFreshStatus()
{
    if (!ZVUser_Info::hasLogin())
        return markSignIn(true);
    UQHomeRequest::getTodaySignSuccess(
        {this, [this](const UQTodaySign& today) { markSignIn(!today.isSign); }},
        {this, [this] { markSignIn(!ZVUser_Info::hasLogin()); }});
}

void UQHomeToolView::markSignIn(bool due)
{
    signInIsDue = due;
    for (UQHomeToolItemView* item : std::as_const(arrayView)) {
        if (item->tool().type == UQHomeServicePlateModel::SignIn)
            return item->showRedCicle(due);
    }
}
