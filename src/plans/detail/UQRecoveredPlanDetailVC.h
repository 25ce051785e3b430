#pragma once

#include "Common/Notifications.h"
#include "models/RecoveryPlanRecords.h"
#include "platform/core/LatestRequest.h"
#include "platform/scroll/ListView.h"
#include "ui/page/ZVSuperViewController.h"

#include <optional>

class UQRPDetailViewFlowLayout;
class UQRPPlanDetailHeaderCell;

/// The user's running plan, followed day by day: a card per day, the day's tasks with their finish
/// buttons, on today's card the unfinished tasks of earlier days, and the plan's settings. Only one such
/// page stays on a stack.
class UQRecoveredPlanDetailVC : public ZVSuperViewController {
public:
    static void postNotificationWithStatus(PlanStatus status);

    /// The day that the page counts as today.
    QDate shownToday() const { return today; }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    using Day = UQRecoveredPlanDailyPlanModel;
    using Task = UQRecoveredPlanItemModel;

    void loadData();
    void todayArrived(const Day& day);
    void reloadData();
    void reloadCommentCount();
    void loadDailyTaskWithPageNumber(int page);
    void storeDay(const Day& day);
    void loadUnFinishTask();
    void resetCreateTime(const QDate& day);
    void closeThisPlan();
    void onSetting();
    void onUnfoldHistory();
    void onShare();
    void detailPlanCellDidComplete(const Task& task, bool isHistory);
    void showItemDetail(const Task& task);
    void popoverSettingViewDidSelect(int row);
    void setupNavigationViewControllers();
    void watchTheDay();
    void dayMayHaveChanged();

    void layoutViews();
    void reloadPager();
    void pagerScrolled();
    View* rowFor(RowIndex index);
    View* headerFor(int section);
    View* footerFor(int section);

    const Day* getDailyPlanModel() const;
    QDate dateOfSlot(int slot) const;
    bool isEarlierThanToday(const QDate& date) const { return date <= today; }
    bool isShowHistory() const;
    int todayNumber() const { return todayPlanModel ? todayPlanModel->daydiff : 0; }
    bool isPlanDay(int number) const { return number >= 1 && number <= int(dataSource.size()); }

    ListView* tableView = nullptr;
    UQRPDetailViewFlowLayout* collectionView = nullptr;
    QList<UQRPPlanDetailHeaderCell*> cards;
    View* bottomView = nullptr;
    Button* commentButton = nullptr;
    Label* commentCount = nullptr; ///< "N  |", ahead of the button's glyph
    Button* shareButton = nullptr;

    bool historyUnfold = false;
    std::optional<Day> todayPlanModel;
    QList<std::optional<Day>> dataSource; ///< slot k holds day k + 1 once it has loaded
    std::optional<QList<Task>> unfinishTask;
    int currentPage = 0;
    QSet<int> loadingSlots;
    QDate today;
    Timer midnight;
    LatestRequest firstLoad;
};
