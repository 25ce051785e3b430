#pragma once

#include "api/CirclePostCalls.h"
#include "community/posts/row/PostDelegate.h"
#include "models/UQTopicReplyModel.h"
#include "routes/PostsRoutes.h"
#include "ui/lists/PagedList.h"
#include "ui/page/ZVSuperViewController.h"

#include <variant>

class ListView;
class TextView;
class UQCircleInfoHeaderView;
class PostPictureGrid;
class UQHomePageDetailFooterView;
class UQImageAndTextVC;

/// One post in full, with its hot replies, its replies page by page and their answers, and the input that
/// replies to the post, a reply or an answer.
class UQTopicDetailViewController : public ZVSuperViewController {
public:
    explicit UQTopicDetailViewController(const routes::Post& route) : opened(route) {}

    /// What the next reply answers: the post, a reply or an answer.
    using Target = std::variant<std::monostate, UQTopicReplyModel, UQTopicAnswerModel>;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void layoutList();
    void layoutInput();
    void request(const PageLoad<UQTopicReplyModel>& page);
    void pageLoaded(const PageRequest& page);
    void loadFailed(const RequestError& error);
    void showPost();
    void showImageAndText();
    void removeRepeatData();

    View* headerFor(int section);
    View* rowFor(RowIndex index);
    qreal headerHeight(int section) const;
    bool isHot(int section) const { return section < hotNum; }

    void tapToReply(const UQTopicReplyModel& reply);
    void tapAnswer(RowIndex index);
    void getReplyInfoList(qint64 replyId);
    void setTarget(const Target& target, bool keepsText);
    void submit();
    void replied(const Target& target, const SubmittedReply& result);
    void upReply(const UQTopicReplyModel& reply);
    void joinCircle();
    void applyToPost(const PostEdit& edit);
    void editReplies(qint64 replyId, const std::function<void(UQTopicReplyModel&)>& change);

    /// Leaves for the circles tab; offered when the post was opened on the home tab.
    void more();
    QString pageTimeName() const;

    const routes::Post opened;
    std::optional<UQCircleContentModel> post;
    PagedList<UQTopicReplyModel> replies;
    /// The post and hot count that came with a first page, until the list takes that page.
    std::map<int, std::pair<UQCircleContentModel, int>> arriving;
    int hotNum = 0;

    ListView* list = nullptr;
    View* postBlock = nullptr;
    UQCircleInfoHeaderView* postHeader = nullptr;
    PostPictureGrid* pictures = nullptr;
    UQImageAndTextVC* imageAndText = nullptr;
    UQHomePageDetailFooterView* postFooter = nullptr;
    View* bottomView = nullptr;
    TextView* textView = nullptr;
    View* postCircleContainer = nullptr;
    Target replyData;
};
