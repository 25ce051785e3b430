/// A feed of circle posts.
#pragma once

#include "community/circles/feed/UQRecomendAndNewestHeaderView.h"
#include "community/posts/row/PostCell.h"
#include "ui/lists/UQTableListSuperVC.h"

class FeedStrips;

/// A list of circle posts: the feed of the circles tab, or the posts of the user's circles.
class UQHealthCircleItemController : public UQTableListSuperVC {
public:
    enum class Mode { Feed, AllPosts };

    explicit UQHealthCircleItemController(Mode mode) : isHomePage(mode == Mode::Feed) {}

protected:
    void viewDidLoad() override;
    void viewDidDisappear() override;

private:
    /// The feed's two lists take turns in one view, so each keeps its own paging and position.
    struct Posts {
        PagedList<PostRow> list;
        qreal offset = 0;
    };

    void layoutList();
    void layoutFeed();
    void layoutAllPosts();

    Posts& shownPosts() { return isRecommend ? contentList : contentListForNewest; }
    /// The feed's first post follows the switch directly.
    bool hasBand(int row) const { return !isHomePage || row > 0; }

    // Loading
    void attach(Posts& posts);
    void firstRequest();
    void freshData();
    void request(Posts& posts, const PageLoad<PostRow>& page);
    void pageFailed(const Posts& posts, const RequestError& error);

    // The switch
    void switchTo(FeedList list);
    void highlight(FeedList list);
    void updateFloatingSwitch();

    // Posts
    void countGridTap(int index) const;
    void openPost(const UQCircleContentModel& post);
    void edit(const PostEdit& change);
    void didChangeHotTieZi(qint64 tieZiId);
    void postTopic();
    void didPost(const UQCircleContentModel& post);

    void searchBtnClick();

    const bool isHomePage;
    bool isRecommend = true;
    /// The recommended posts, or all posts.
    Posts contentList;
    Posts contentListForNewest;

    ListView* list = nullptr;
    std::optional<ListBody> body;
    FeedStrips* strips = nullptr;
    UQRecomendAndNewestHeaderView* floatingSwitch = nullptr;
};
