#pragma once

#include "community/people/messages/UQCircleMessageFooterView.h"
#include "community/posts/row/PostCell.h"
#include "models/UQMoreCircleModel.h"
#include "routes/PeopleRoutes.h"
#include "ui/lists/UQTableListSuperVC.h"

class PersonalTopBar;
class UQHomePageSwitchView;

/// A community user's page: who the user is, and under three tabs the user's replies, posts, and
/// favourites (one's own page) or circles (another user's). The server says whose page it is.
class UQHomePageViewController : public UQTableListSuperVC {
public:
    explicit UQHomePageViewController(const routes::PersonalPage& route);

    /// A reply with the rows that it needs, measured as its page comes.
    struct MessageRow {
        UQHealthCircleMsgModel message;
        UQCircleMessageFooterView::Heights heights;
    };

    /// Which list is shown.
    enum class ShowType { Posts = 0, Second = 1, Circles = 2, MyReplies = 3 };

    void updateStatusBar() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    bool isMe() const { return userInfo && userInfo->isMe; }
    ListSource* sourceOf(ShowType type);
    int chosenTab() const;

    // Loading
    void layoutList();
    void getUserInfo();
    void didGetUserInfo(const UQHomePageInfoModel& info);
    void userStatusChanged();
    void startAgain();
    void loadSendMsg(const PageLoad<MessageRow>& page);
    void loadMsg(const PageLoad<MessageRow>& page);
    void getCircleList(const PageLoad<PostRow>& page);
    void loadStoreTieZi(const PageLoad<PostRow>& page);
    void getOthersCircles(const PageLoad<UQMoreCircleModel>& page);

    // Tabs
    void didTapCircleInfo();
    void didTapCircle();
    void didTapWatch();
    void showList(ShowType type);
    void redraw();

    // Rows
    enum class Kind { Header, Post, Reply, Circle, Tip };
    Kind kindOf(int row) const;
    int rowCount() const;
    qreal heightOf(int row) const;
    View* viewFor(int row);
    bool showsTip() const;
    const QList<PostRow>& shownPosts() const;
    const QList<MessageRow>& shownReplies() const;

    // Actions
    PostDelegate postDelegate();
    void openPost(const UQCircleContentModel& post);
    void edit(const PostEdit& change);
    void deleteTieZi(const UQCircleContentModel& post);
    void storeTiez(const UQCircleContentModel& post);
    void watchTieZiOrNot(const UQCircleContentModel& post);
    void didTappersonButton();
    void didTapEditDesButton();
    void postTopic();
    void didPost(const UQCircleContentModel& post);
    void openCircle(const UQMoreCircleModel& circle);

    // The bar
    void initCircleInfoView();
    void scrolled();

    QString userId;
    std::optional<UQHomePageInfoModel> userInfo;
    ShowType showType = ShowType::Posts;
    /// The lists whose first page has been asked for.
    QSet<const ListSource*> started;
    /// The lists whose first page has come.
    QSet<const ListSource*> answered;

    ListBody* body = nullptr;
    PagedList<MessageRow> contentList;
    PagedList<MessageRow> msgList;
    PagedList<PostRow> circleInfoLists;
    PagedList<PostRow> storeList;
    PagedList<UQMoreCircleModel> myCircles;

    ListView* collectionView = nullptr;
    PersonalTopBar* topView = nullptr;
    UQHomePageSwitchView* circleInfoView = nullptr;
};
