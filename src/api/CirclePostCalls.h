#pragma once

#include "Common/http/Parameters.h"
#include "Common/http/RequestError.h"
#include "api/frame/Callbacks.h"
#include "models/UQCircleContentModel.h"
#include "models/UQTopicReplyModel.h"

#include <variant>

/// A page of a post's replies.
struct PostDetail {
    /// Comes with the first page only.
    std::optional<UQCircleContentModel> post;
    /// On the first page the hot ones come first.
    QList<UQTopicReplyModel> replies;
    int hotCount = 0;
};

/// The new reply to a post or, after answering a reply, all of that reply's answers.
using SubmittedReply = std::variant<UQTopicReplyModel, QList<UQTopicAnswerModel>>;

namespace UQHealthVCRequest {

// Lists of posts

/// The feed's recommended posts; `userId` asks for another user's.
void getMyWatchCircleList(int pageNo, int pageSize, OnRecords<UQCircleContentModel> success, OnError failure,
                          const QString& userId = {});
void getHealthHomeNewestCircleList(int pageNo, int pageSize, OnRecords<UQCircleContentModel> success,
                                   OnError failure, const QString& userId = {});
void getLatestTieZiList(const Parameters& parameters, OnRecords<UQCircleContentModel> success,
                        OnError failure);
/// The posts of the user's circles.
void getHealthCircleWatchList(int pageNo, int pageSize, OnRecords<UQCircleContentModel> success,
                              OnError failure);
/// The posts that a user has written.
void getCircleList(const QString& userId, int pageNo, int pageSize, OnRecords<UQCircleContentModel> success,
                   OnError failure);
/// A user's favourites.
void getHomeStoreTieZi(const QString& userId, int pageNo, int pageSize,
                       OnRecords<UQCircleContentModel> success, OnError failure);
/// The pinned posts of the last hospital.
void getHealthHomePageTopTieZi(OnRecords<UQPinnedPostModel> success, OnError failure);

// One post

/// A refusal carries the server's code.
void getTopicDetail(qint64 tieziId, int pageNo, int pageSize, OnRecord<PostDetail> success, OnError failure);
/// Likes a post.
void up(qint64 tieziId, Action success, OnError failure);
/// `isStore` is the state before the change.
void storeTieZi(qint64 tieziId, bool isStore, Action success, OnError failure);
void deleteTieZi(qint64 tieziId, Action success, OnError failure);
/// Pins a post in its circle; success gets the new pinned entry.
void topCircle(qint64 tieziId, const QString& reason, qint64 typeId, OnRecord<UQPinnedPostModel> success,
               OnError failure);
void cancelTopCircle(qint64 tieziId, Action success, OnError failure);

// Writing

/// The hospital's name, which a new post gives as its place.
void getCircleNameForPostContent(OnText success, OnError failure);
/// The call adds `user_id` and `token` to the form.
void submitTieZi(const Parameters& form, OnRecord<UQCircleContentModel> success, OnError failure);
/// The call adds `user_id` and `token` to the form.
void submitReply(const Parameters& form, OnRecord<SubmittedReply> success, OnError failure);

// Replies

/// All the answers of a reply.
void getReplyInfoList(qint64 replyId, OnRecords<UQTopicAnswerModel> success, OnError failure);
/// Likes a reply.
void upReply(qint64 replyId, Action success, OnError failure);

} // namespace UQHealthVCRequest
