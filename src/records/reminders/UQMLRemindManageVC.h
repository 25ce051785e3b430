/// The page of the user's examination reminders.
#pragma once

#include "records/reminders/ExaminationReminderBook.h"
#include "ui/lists/UQTableListSuperVC.h"

/// "我的提醒": the user's examination reminders, to switch, re-time and delete.
class UQMLRemindManageVC : public UQTableListSuperVC {
protected:
    void viewDidLoad() override;
    void reLoadView() override { requestData(); }

private:
    View* rowFor(RowIndex index);
    bool isExpanded(RowIndex index) const { return book->reminders()[index.row].ID == expandedId; }
    void requestData();
    void showRows();
    void expand(RowIndex index);
    void remove(int id);

    const std::shared_ptr<ExaminationReminderBook> book = std::make_shared<ExaminationReminderBook>();
    ListView* tableView = nullptr;
    std::optional<int> expandedId;
};
