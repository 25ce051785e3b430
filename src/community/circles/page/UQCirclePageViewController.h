#pragma once

#include "community/posts/row/PostCell.h"
#include "models/UQMoreCircleModel.h"
#include "models/UQTalkingModel.h"
#include "routes/CirclesRoutes.h"
#include "ui/lists/PagedList.h"
#include "ui/lists/UQTableListSuperVC.h"

#include <variant>

class TopicTopBar;

/// The page of one circle or of one discussion topic: its head, its pinned posts, then its posts page by
/// page.
class UQCirclePageViewController : public UQTableListSuperVC {
public:
    explicit UQCirclePageViewController(const routes::Circle& route);
    explicit UQCirclePageViewController(const routes::Topic& route);

    /// Entry 0 of a first page is the head record; the posts follow.
    struct Entry {
        std::variant<UQMoreCircleModel, UQTalkingModel, PostRow> record;
        qreal height = 0;
    };

    void updateStatusBar() override;

protected:
    void viewDidLoad() override;

private:
    enum class RowKind { Manager, Pinned, Post };
    struct Row {
        RowKind kind;
        int index; ///< of `topList` or of the list's items
    };

    bool isShowWithTalking() const { return !circleType; }
    UQMoreCircleModel* circleRecord();
    UQTalkingModel* talkingRecord();
    int headCount() const;
    bool isHead(int section) const;
    PostPlacement placementOf(int section) const;
    int rowCount(int section) const;
    Row rowAt(RowIndex index) const;
    qreal heightOf(RowIndex index) const;
    View* headerFor(int section);
    View* viewFor(RowIndex index);

    // Loading
    void layoutList();
    void layoutBottomBar();
    void requestPage(const PageLoad<Entry>& page);
    void loaded(const PageRequest& page);
    void userStatusChanged();
    void initPostCircleContainer();

    // Taps
    void didSelect(RowIndex index);
    PostDelegate postDelegate();
    void openPost(const UQCircleContentModel& post);
    void openPinned(const UQCircleContentModel& post);
    void didTapDetail(const UQTalkingModel& topic);
    void edit(const PostEdit& change);

    // Membership and posting
    void joinCircle();
    void didTapButton();
    void joinOrQuitCircle(int falg);
    void postTalking();
    void postTopic();
    void openPostingPage();
    void didPost(const UQCircleContentModel& post);

    // Managing posts
    void topCircle(const UQCircleContentModel& post);
    void didTopCircle(qint64 contentId, const UQPinnedPostModel& entry);
    void removeTopListData(qint64 contentId);
    void deleteCircle(const UQCircleContentModel& post);

    // Bar, sharing and search
    void scrolled();
    void share();
    void searchBtnClick();
    void cancelBtnClick();

    std::optional<UQCircleTypeModel> circleType;
    UQTalkingModel talking;
    Callback<const UQMoreCircleModel&> joinOrQuitReport;

    PagedList<Entry> detailList;
    QList<UQPinnedPostModel> topList;
    /// The pinned entries of the replies under way, by the page that they came with.
    QHash<int, QList<UQPinnedPostModel>> pendingPinned;

    ListView* collectionView = nullptr;
    View* bottomView = nullptr;
    View* postCircleContainer = nullptr;
    Button* postButton = nullptr;
    TopicTopBar* topView = nullptr;
    QPointer<Page> searchVC;
};
