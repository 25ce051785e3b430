#pragma once

#include "routes/Routes.h"

struct UQCircleContentModel;
struct UQPinnedPostModel;

namespace routes {

/// UQTopicDetailViewController: one post with its replies.
struct Post {
    qint64 contentId = 0;
    /// Empty when the post belongs to no topic.
    QString topicId;
    /// Opened from the post's own circle, so that its link to the circle is hidden.
    bool isFromCircle = false;
    bool countsPageView = true;

    Callback<const UQCircleContentModel&> didUp;
    /// Whether the user is now a member of the post's circle.
    Callback<bool> isJoinOrQuitCircle;
    Action didComment;
};

/// UQTalkingVC: every topic, page by page.
struct AllTopics {};

/// UQPostTopicViewController: writes a post.
struct NewPost {
    /// The circle to post in; 0 leaves the choice to the user.
    qint64 circleId = 0;
    QString circleName;
    /// Begins with the circle picker.
    bool picksCircleFirst = false;
    /// The topic that the post joins; 0 for none.
    qint64 talkingId = 0;
    QString talkingName;
    Callback<const UQCircleContentModel&> didPost;
};

/// UQTopDesVC: asks a circle's manager for the reason to pin a post.
struct PinPost {
    qint64 contentId = 0;
    qint64 circleId = 0;
    Callback<const UQPinnedPostModel&> didTopCircle;
};

/// UQRemarkTalkingVC: answers a reply that the user has received.
struct ReplyToMessage {
    qint64 tieziId = 0;
    qint64 replyId = 0;
    qint64 answerId = 0;
    /// Who wrote that reply.
    QString userId;
    QString nickName;
    /// Opened from the list of the user's circle messages.
    bool isFromMessageVC = false;
};

} // namespace routes
