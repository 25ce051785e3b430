#pragma once

#include "community/people/messages/UQCircleMessageFooterView.h"
#include "routes/PeopleRoutes.h"
#include "ui/lists/UQTableListSuperVC.h"

/// The replies that the user has received on the circles, or those that the user has written.
class UQHealthCircleMessageVC : public UQTableListSuperVC {
public:
    using List = routes::CircleMessages::List;

    explicit UQHealthCircleMessageVC(const routes::CircleMessages& route = {});

    /// As one tab of several: without a bar of its own, the list filling the page. Set before it loads.
    void setEmbedded() { isEmbedded = true; }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    bool isRepliesToMe() const { return flag == List::RepliesToMe; }
    View* rowAt(RowIndex index);
    void request(const PageLoad<UQHealthCircleMsgModel>& page);
    void measure(const PageRequest& page);

    void openWriter(const QString& userId);
    void repeat(const UQHealthCircleMsgModel& message);
    void gotoDetail(const UQHealthCircleMsgModel& message);

    List flag;
    QString title;
    bool isEmbedded = false;
    ListView* tableView = nullptr;
    PagedList<UQHealthCircleMsgModel> messages;
    /// One for each message, in the same order.
    QList<UQCircleMessageFooterView::Heights> heights;
};
