#include "community/circles/lists/UQCircleViewController.h"

#include "Common/Notifications.h"
#include "Common/location/UQLocationService.h"
#include "Common/session/ZVUser_Info.h"
#include "api/CircleCalls.h"
#include "community/circles/cells/PostButton.h"
#include "community/circles/cells/UQCircleCell.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "routes/CirclesRoutes.h"
#include "services/PublicStatistics.h"
#include "ui/Theme.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/overlays/Messages.h"

namespace {

using CircleList = UQCircleViewController;

constexpr int PageSize = 15;

} // namespace

void UQCircleViewController::setPlace(const QString& provinceCode, const QString& cityCode)
{
    selectProvCode = provinceCode;
    selectCityCode = cityCode;
}

void UQCircleViewController::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle(type ? type->typeName : "圈子");
    tableView = addTable(bounds().adjusted(0, Screen::NavBarHeight, 0, 0));
    tableView->showsSeparators = false;
    tableView->rowCount = [this](int) { return int(list.items().size()); };
    tableView->heightFor = [this](RowIndex index) {
        return circleRowHeight(index.row, int(list.items().size()), picking.isSelectForCircle);
    };
    tableView->rowFor = [this](RowIndex index) {
        auto* cell = tableView->reuse<UQCircleCell>();
        cell->didTapButton = {this, &CircleList::didTapButton};
        if (picking.isSelectForCircle)
            cell->adjustForSelectCircle();
        cell->initCell(list.items().at(index.row));
        // Picking has no join button: a tap on the row picks.
        cell->joinButton->setVisible(!picking.isSelectForCircle);
        cell->bottomLine->hide();
        return cell;
    };
    tableView->onSelect = {this, [this](RowIndex index) { didSelect(list.items().at(index.row)); }};
    // Browsing, the all-circles page's post button stands over the list.
    if (!picking.isSelectForCircle)
        tableView->setContentInset({.bottom = PostButtonRoom});

    list.attach(tableView, {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage}, .emptyText = {}},
                [this](const PageLoad<UQMoreCircleModel>& page) { request(page); });
    Notifications::LoginStatusChange.observe({this, [this] {
                                                  if (ZVUser_Info::hasLogin())
                                                      firstRequest();
                                              }});
    firstRequest();
}

void UQCircleViewController::firstRequest()
{
    if (tableView)
        list.reload();
}

void UQCircleViewController::request(const PageLoad<UQMoreCircleModel>& page)
{
    PublicStatistics::clickEvent(StatisticsArea::Circles, "5");
    if (type && type->typeId)
        return UQHealthVCRequest::getMoreCircleList2(type->typeId, page.number, page.size, page.success,
                                                     page.failure);
    Parameters place;
    if (const auto location = UQLocationService::instanceService().location())
        place = {{"station_y", QString::number(float(location->latitude))},
                 {"station_x", QString::number(location->longitude, 'g', 12)}};
    if (!selectProvCode.isEmpty())
        place.append({"province_code", selectProvCode});
    if (!selectCityCode.isEmpty())
        place.append({"city_code", selectCityCode});
    // The circle that the reply names beside the list is not one of its rows.
    const auto found = [page](const CirclesByPlace& reply) { page.success(reply.circles); };
    UQHealthVCRequest::getMoreCircleList(place, page.number, page.size, {this, found}, page.failure);
}

void UQCircleViewController::didSelect(const UQMoreCircleModel& circle)
{
    if (!picking.isSelectForCircle) {
        const auto joinedThere = [this](const UQMoreCircleModel& changed) {
            markJoined(changed.circleId, changed.isJoin);
        };
        return routes::push(routes::Circle{
            .typeId = circle.circleId, .name = circle.circleName, .joinOrQuitCircle = {this, joinedThere}});
    }
    if (circle.isJoin)
        return pickCircle(circle, picking.isBackTwo);
    UQAlertController::showAlert({}, joinToPickQuestion(circle, picking.isPostTalking), "取消", {"确定"},
                                 {this, [this, circle](int index, const QString&) {
                                      if (index == 1)
                                          joinOrQuitCircle(circle);
                                  }});
}

void UQCircleViewController::didTapButton(const UQMoreCircleModel& circle)
{
    if (picking.isSelectForCircle)
        return;
    if (!circle.isJoin)
        return joinOrQuitCircle(circle);
    UQAlertController::showActionSheet({}, "取消", "退出圈子", {},
                                       {this, [this, circle](int index, const QString&) {
                                            if (index == 0)
                                                joinOrQuitCircle(circle);
                                        }});
}

void UQCircleViewController::joinOrQuitCircle(const UQMoreCircleModel& circle)
{
    const auto changed = [this, circle] {
        hideAllHuds(this);
        if (picking.isSelectForCircle)
            return pickCircle(circle, picking.isBackTwo);
        markJoined(circle.circleId, !circle.isJoin);
        Notifications::DidJoinOrQuitCircle.post();
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(this);
        showError(error.message(), this);
    };
    showLoadingGif(this);
    UQHealthVCRequest::joinAndQuitCircle(QString::number(circle.circleId), circle.isJoin, {this, changed},
                                         {this, failed});
}

void UQCircleViewController::markJoined(qint64 circleId, bool isJoin)
{
    list.update([circleId](const UQMoreCircleModel& each) { return each.circleId == circleId; },
                [isJoin](UQMoreCircleModel& each) { each.isJoin = isJoin; });
}
