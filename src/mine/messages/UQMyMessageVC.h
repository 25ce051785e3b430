#pragma once

#include "models/UQMyMessageModel.h"
#include "platform/core/LatestRequest.h"
#include "ui/lists/UQTableListSuperVC.h"

/// The messages tab: one row for each group of messages, with its unread count.
class UQMyMessageVC : public UQTableListSuperVC {
protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void reLoadView() override { request(); }

private:
    void loadData();
    void request();
    void showGroups(const QList<UQMyMessageModel>& list);
    void showFailure(const RequestError& error);
    void loginChanged();
    void open(RowIndex index);
    void updateTabbarCount();

    ListView* m_tableView = nullptr;
    QList<UQMyMessageModel> groups;
    QString userId; ///< whose groups these are
    LatestRequest latestLoad;

    // Each spares the next appearance its reload.
    bool isSelectedItem = false;
    bool isApplicationActive = false;
};
