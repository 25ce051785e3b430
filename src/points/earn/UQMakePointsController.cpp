#include "points/earn/UQMakePointsController.h"

#include "Common/Notifications.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "api/HomeCalls.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "routes/PointsRoutes.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"

namespace {

constexpr qreal RowHeight = Screen::Width / 320 * 128;
const QString Pictures[] = {"makePoints1", "makePoints2"};

class UQMakePointsCell : public View {
public:
    explicit UQMakePointsCell(const Frame& frame) : View(frame)
    {
        setBackgroundColor(Qt::white);
        icon = add<ImageView>(bounds());
    }

    ImageView* icon;

protected:
    void layoutSubviews() override { icon->setFrame(bounds()); }
};

} // namespace

void UQMakePointsController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("赚积分");
    Notifications::LoginStatusChange.observe({this, &UQMakePointsController::userStatusChanged});
    if (ZVUser_Info::getUserInfo().my_isLogin || ZVCommonTool::getAlias().isEmpty())
        requestHealthHuzhuTop();

    tableView = add<ListView>(Screen::BelowNavBar);
    tableView->setBackgroundColor(Qt::white);
    tableView->showsSeparators = false;
    tableView->rowHeight = RowHeight;
    tableView->rowCount = [this](int) { return uqHuzhuTopModel.display ? 2 : 1; };
    tableView->rowFor = [this](RowIndex index) {
        auto* cell = tableView->reuse<UQMakePointsCell>();
        cell->icon->setPicture(Picture(Pictures[index.row]));
        cell->setAccessibleName(index.row == 0 ? "做任务赚积分" : "互助赚积分");
        return cell;
    };
    tableView->onSelect = {this, &UQMakePointsController::select};
}

void UQMakePointsController::userStatusChanged()
{
    if (asking)
        askAgain = true;
    else
        requestHealthHuzhuTop();
}

void UQMakePointsController::requestHealthHuzhuTop()
{
    asking = true;
    askAgain = false;
    const auto settled = [this] {
        asking = false;
        if (askAgain)
            requestHealthHuzhuTop();
    };
    UQHomeRequest::getHealthHuzhuTopSuccess({this,
                                             [this, settled](const UQHuzhuTopModel& model) {
                                                 uqHuzhuTopModel = model;
                                                 tableView->reloadData();
                                                 settled();
                                             }},
                                            {this, [this, settled](const RequestError& error) {
                                                 // The logout that this request's own 401 caused is no
                                                 // reason to ask again: the server would refuse again.
                                                 if (error.isUnauthorized())
                                                     askAgain = false;
                                                 settled();
                                             }});
}

void UQMakePointsController::select(RowIndex index)
{
    if (index.row == 0) {
        Analytics::event("wdjkdrkdj", "我的健康点入口点击量");
        return PublicConfig::authenticateRun({this, [] { routes::push(routes::HealthTasks{}); }});
    }
    PublicConfig::authenticateRun(
        {this, [this] { PublicConfig::jumpWebView(uqHuzhuTopModel.h5_url, "Quorin健康", true); }});
}
