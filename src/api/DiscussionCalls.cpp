#include "api/DiscussionCalls.h"

#include "api/frame/Call.h"
#include "api/frame/Escaping.h"

using namespace api;

namespace {

Call discussion(const QString& path, const Fields& query)
{
    return get(Base::Main, path, query).afterMac().refusal(TryAgainLater);
}

} // namespace

void HTTPRequest::getTopicListPageSize(int pageSize, int id, int slide, OnList success, OnError failure)
{
    discussion("discuss/title_list.json",
               {{"pageSize", pageSize}, {"id", id}, {"slide", slide}, common::userId})
        .list(success, failure);
}

void HTTPRequest::getTopicDetailWithID(const QString& topicId, OnReply success, OnError failure)
{
    const auto topic = [](const QJsonValue& result) { return QJsonValue(result.toObject()); };
    discussion("discuss/title_Info.json", {{"id", topicId}, common::userId}).read(topic, success, failure);
}

void HTTPRequest::commentListOfTopicWithId(const QString& topicId, int pageSize, int commentId,
                                           const QString& slide, OnList success, OnError failure)
{
    discussion("discuss/comments.json",
               {{"id", topicId}, {"pageSize", pageSize}, {"comment_id", commentId}, {"slide", slide}})
        .list(success, failure);
}

void HTTPRequest::myJoinTopicPageSize(int pageSize, int id, int slide, OnList success, OnError failure)
{
    discussion("discuss/myjoin.json",
               {{"pageSize", pageSize}, {"id", id}, {"slide", slide}, common::userId, common::token})
        .list(success, failure);
}

void HTTPRequest::voteWithId(int topicId, int optionId, OnReply success, OnError failure)
{
    discussion("discuss/vote.json", {{"id", topicId}, {"vote_id", optionId}, common::userId, common::token})
        .reply(success, failure);
}

void HTTPRequest::submitUserCommentWithID(const QString& topicId, const QString& comment, OnReply success,
                                          OnError failure)
{
    // The server unescapes the comment once more after it has decoded the form.
    post(Base::Main, "discuss/comment_submit.json",
         {{"id", topicId},
          common::userId,
          common::token,
          common::deviceId,
          {"comment", escapedOnceMore(comment)}})
        .reply(success, failure);
}
