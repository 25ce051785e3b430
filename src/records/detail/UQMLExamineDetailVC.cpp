#include "records/detail/UQMLExamineDetailVC.h"

#include "Common/http/Address.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Reminders.h"
#include "api/ExaminationCalls.h"
#include "platform/clients/Analytics.h"
#include "platform/web/WebView.h"
#include "records/detail/UQMLRemindTimeView.h"
#include "services/LoginGate.h"
#include "share/UQShareView.h"
#include "ui/Theme.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal ButtonBarHeight = 45;
constexpr qreal ButtonInset = 10;
constexpr qreal ButtonGap = 5;
constexpr qreal ButtonHeight = 25;
constexpr qreal ButtonFoot = 10;

} // namespace

void UQMLExamineDetailVC::viewDidLoad()
{
    ExaminationPage::viewDidLoad();
    analyticsName = "检查项目详情";
    layoutDescription();
    layoutButtons();
    requestData();
    Analytics::event("jcxmxmxqdj", "“检查项目”项目详情点击量");
}

void UQMLExamineDetailVC::layoutDescription()
{
    webView = add<WebView>(Screen::BelowNavBar.adjusted(0, 0, 0, -ButtonBarHeight));
    webView->onLoadStart = {this, [this] { showLoadingView(); }};
    webView->onLoadFinish = {this, [this] { removeLoadingView(); }};
    webView->onLoadFail = {this, [this] {
                               removeLoadingView();
                               showError(webView->loadError(), this);
                           }};
}

void UQMLExamineDetailVC::layoutButtons()
{
    constexpr qreal Width = (Screen::Width - 2 * ButtonInset - ButtonGap) / 2;
    const auto addButton = [this](qreal x, const QString& title) {
        return add<Button>({x, Screen::Height - ButtonHeight - ButtonFoot, Width, ButtonHeight}, title,
                           TextStyle{.size = Theme::BodySize})
            ->outlined(Theme::Text, 5);
    };
    addButton(ButtonInset, "设置提醒")->setOnTap({this, &UQMLExamineDetailVC::onRemind});
    addButton(ButtonInset + Width + ButtonGap, "分享给朋友")->setOnTap({this, &UQMLExamineDetailVC::onShare});
}

void UQMLExamineDetailVC::requestData()
{
    const auto answered = [this](const UQExamineProjectModel& project) {
        removeLoadingView();
        if (!project.projectDescription.isEmpty())
            webView->loadHtml(project.projectDescription);
    };
    const auto failed = [this](const RequestError& error) {
        removeLoadingView();
        showError(error.message(), this);
    };
    showLoadingView();
    UQMLRequest::getExamineProjectDetailWithID(projectID, {this, answered}, {this, failed});
}

void UQMLExamineDetailVC::onRemind()
{
    Analytics::event("jcxmwysztxdj", "“检查项目”我要设置提醒点击量");
    const auto pickTime = [this] {
        timeView = UQMLRemindTimeView::showInView(this, {this, &UQMLExamineDetailVC::saveRemindWithTime});
    };
    PublicConfig::authenticateRun({this, pickTime}, Action());
}

void UQMLExamineDetailVC::goBack()
{
    if (timeView && !timeView->testAttribute(Qt::WA_TransparentForMouseEvents))
        return timeView->onHidden();
    ExaminationPage::goBack();
}

void UQMLExamineDetailVC::saveRemindWithTime(const QDateTime& time)
{
    showLoading("正在设置...", this);
    const Action told{this, [this] {
                          hideAllHuds(this);
                          UQAlertController::showAlert({}, "设置成功。您可在“我的提醒中”查看明细",
                                                       "我知道了");
                      }};
    const OnError failed{this, [this](const RequestError& error) {
                             hideAllHuds(this);
                             showError(error.message(), this);
                         }};
    // A saved reminder rings even when this page was closed before the reply.
    const auto saved = [told,
                        user = ZVUser_Info::getUserInfo().my_User_id](const UQExamineRemindModel& reminder) {
        told();
        if (ZVUser_Info::isMySelf(user))
            shell::reminders().scheduleLocalNotificationForExamineWithData(reminder);
    };
    UQMLRequest::saveExamineRemindWithProjectID(projectID, time, {appLifetime(), saved}, failed);
}

void UQMLExamineDetailVC::onShare()
{
    Analytics::event("jcxmfxgpydj", "“检查项目”分享给朋友点击量");
    UQShareView::showInView(
        Window::current().overlays(), Address::make(Base::StaticWeb, "health_h5/share/share.html"),
        "Quorin健康检查项目", "我正在使用Quorin健康客户端查看检查项目，获益良多，你也来试一下吧。");
}
