#pragma once

#include "models/HealthCentreRecords.h"
#include "models/UQHealthTaskModel.h"
#include "platform/core/LatestRequest.h"
#include "platform/scroll/ListView.h"
#include "ui/page/ZVSuperViewController.h"

class FqaTopView;
class Label;
class UQHealthProgressView;
class UQHealthScoreToolView;
class UQLoadFailseView;

/// The privilege centre: the user's level and experience, the tools of the points activities, the medals,
/// and one tab of tasks for each group. Coming in, it signs the user in for the day.
class UQHealthTaskVC : public ZVSuperViewController {
protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    void buildHeader();
    void describeRows();
    void requestLevel();
    void requestTools();
    void requestMedals();
    void requestTasks();
    void signInForToday();
    void showMedals();
    void showTabs();
    const QList<UQHealthTaskModel>& shownTasks() const;
    void openTask(RowIndex index);
    /// Reports the tool's own event, where it names one, and opens it.
    void toolViewDidSelectedIndex(int index);
    void openRights();

    ListView* table = nullptr;
    Label* levelLabel = nullptr;
    Label* experienceLabel = nullptr;
    UQHealthProgressView* progressView = nullptr;
    UQHealthScoreToolView* toolView = nullptr;
    QList<AwardEntry> scoreTools;
    View* medalStrip = nullptr;
    FqaTopView* tabs = nullptr;
    UQLoadFailseView* tasksFailed = nullptr;
    QList<UQHealthTaskModelParent> groups;
    QList<UQAchievementMedalModel> medals;
    bool failed = false;
    LatestRequest userRequests;
};
