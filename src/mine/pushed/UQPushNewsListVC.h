#pragma once

#include "models/UQPushNewsListModel.h"
#include "platform/core/LatestRequest.h"
#include "ui/lists/UQTableListSuperVC.h"

class RefreshHeader;
class UITableViewPullLoadMore;

/// The health news pushed to the user, as a time line of cards: it opens at its end, and a pull at the top
/// brings the page before above the cards in sight.
class UQPushNewsListVC : public UQTableListSuperVC {
protected:
    enum class Kind { News, Goods };

    explicit UQPushNewsListVC(Kind kind);

public:
    UQPushNewsListVC() : UQPushNewsListVC(Kind::News) {}

protected:
    void viewDidLoad() override;

private:
    void layoutTableView();
    void refreshView();
    void requestMore();
    void request(int page);
    void arrived(int page, const QList<UQPushNewsListModel>& cards);
    void failed();
    View* rowAt(RowIndex index);
    void open(const UQPushNewsDetailModel& item);

    const Kind kind;
    UITableViewPullLoadMore* m_tableView = nullptr;
    RefreshHeader* header = nullptr;
    /// In the order shown, the oldest on top.
    QList<UQPushNewsListModel> uqDataSource;
    /// The last page that came; the next pull asks for the one after it.
    int pageIndex = 0;
    LatestRequest latest;
};

/// The points mall's offers pushed to the user, in the same cards.
class UQPushGoodsVC : public UQPushNewsListVC {
public:
    UQPushGoodsVC() : UQPushNewsListVC(Kind::Goods) {}
};
