#pragma once

#include "community/circles/lists/CirclePicking.h"
#include "platform/core/LatestRequest.h"
#include "ui/lists/UQTableListSuperVC.h"

class ListView;
class RefreshHeader;

/// The circles that the user has joined, then suggested ones under "猜你喜欢"; to browse them, or to pick the
/// circle of a new post.
class UQMyCircleViewController : public UQTableListSuperVC {
public:
    /// Embedded where the host's post button stands, browsing leaves its own out.
    enum PostButton { OwnPostButton, UnderHostsPostButton };

    explicit UQMyCircleViewController(const CirclePicking& picking = {}, PostButton button = OwnPostButton)
        : picking(picking), postButton(button)
    {
    }

protected:
    void viewDidLoad() override;

private:
    bool isPicking() const { return picking.isSelectForCircle; }
    const QList<UQMoreCircleModel>& section(int index) const { return index == 0 ? myCircles : recommended; }
    /// Browsing the user's own circles shows them alone; suggestions follow only an empty list, or a pick.
    int sectionCount() const { return hasSuggestions && (isPicking() || myCircles.isEmpty()) ? 2 : 1; }
    View* rowFor(RowIndex index);
    qreal heightFor(RowIndex index) const;

    void getMyCircle();
    void getRecommendCircle();
    void userChanged();
    void didSelect(RowIndex index);
    void didTapButton(const UQMoreCircleModel& circle);
    void topCircle(const UQMoreCircleModel& circle);
    void quitOrJoinCircle(const UQMoreCircleModel& circle);
    void tapMore(int index);
    void postTopic();
    void goBack() override;

    const CirclePicking picking;
    const PostButton postButton;
    QList<UQMoreCircleModel> myCircles;
    QList<UQMoreCircleModel> recommended;
    bool hasSuggestions = false;
    /// The user's circles and their suggestions: only the latest load counts.
    LatestRequest loads;
    ListView* tableView = nullptr;
    RefreshHeader* refresh = nullptr;
};
