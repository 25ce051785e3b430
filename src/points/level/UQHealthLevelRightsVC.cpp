#include "points/level/UQHealthLevelRightsVC.h"

#include "Common/text/Measuring.h"
#include "api/LevelCalls.h"
#include "platform/clients/Analytics.h"
#include "points/level/UQHealthLevelRightsCell.h"
#include "ui/overlays/Messages.h"

void UQHealthLevelRightsVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("等级权益");
    Analytics::event("PrivilegeCenter_AllPrivilege_vist", "等级权益页面访问");

    tableView = add<ListView>(Screen::BelowNavBar);
    tableView->setBackgroundColor(Qt::white);
    tableView->showsSeparators = false;
    tableView->rowCount = [this](int) { return int(datas.size()); };
    tableView->heightFor = [this](RowIndex index) {
        return std::floor(rewardheights.value(index.row))
               + (index.row == 0 ? UQHealthLevelRightsCell::FirstRowExtra
                                 : UQHealthLevelRightsCell::RowExtra);
    };
    tableView->rowFor = [this](RowIndex index) {
        auto* cell = tableView->reuse<UQHealthLevelRightsCell>();
        cell->fillCellWithValue(datas[index.row], myLevel, index.row == 0);
        return cell;
    };
    loadData();
}

void UQHealthLevelRightsVC::loadData()
{
    showLoadingView("努力加载中...");
    UQHealthRequest::getLevelRightsWithCompletion(
        {this,
         [this](const QList<UQLevelRight>& entries) {
             removeLoadingView();
             datas = entries;
             initRewardHeights();
             tableView->reloadData();
         }},
        {this, [this](const RequestError& error) {
             removeLoadingView();
             showError(error.isRefusal() ? error.errorMsg : error.message(), this);
             tableView->reloadData();
         }});
}

void UQHealthLevelRightsVC::initRewardHeights()
{
    rewardheights.clear();
    for (const UQLevelRight& entry : std::as_const(datas)) {
        const QString reward = QString("权益奖励：%1").arg(entry.reward);
        rewardheights << PublicConfig::autoLabelSize(
                             reward, {Screen::Width - UQHealthLevelRightsCell::RewardInset, 1000},
                             UQHealthLevelRightsCell::RewardFont)
                             .height();
        if (entry.userLevel >= entry.level)
            myLevel = entry.level;
    }
}
