#pragma once

#include "community/circles/feed/MomentSelectedHotCollectionCell.h"
#include "community/circles/feed/UQRecomendAndNewestHeaderView.h"

/// What stands above the feed's posts: the hot circles, the hot topics and the list switch. It loads the
/// strips by itself and takes the height that they need.
class FeedStrips : public View {
public:
    /// `page` gets the overlays.
    FeedStrips(const Frame& frame, View* page);

    /// A request that fails leaves its strip as it was.
    void reload();
    /// Joins that are still under way will reload the hot circles, like any other.
    void forgetOwnJoins() { ownJoins = 0; }

    /// The offset from which the switch floats over the posts.
    qreal floatingOffset() const;
    /// Up to this offset a change to the list keeps the present position.
    qreal sharedOffset(FeedList list) const;

    UQRecomendAndNewestHeaderView* const listSwitch;

private:
    void arrange();
    void membershipChanged();
    void getHotCirarrData();
    void closeHotCircles();
    void join(int index);
    void markJoined(const QString& typeId, bool isJoined);
    void openCircle(int index) const;
    void openTopic(int index) const;

    View* const page;
    HotCirclesStrip* const hotCircles;
    HotTopicsStrip* const hotTopics;
    QList<MomentsHotCirModel> myHotCirArr;
    QList<UQTalkingModel> talkingList;
    /// The hospital's pinned posts are not shown, but shape the layout.
    qsizetype topPostCount = 0;
    bool isClosed;
    /// Joins from the strip whose replies are awaited. They do not reload it, so that their cards stay.
    int ownJoins = 0;
};
