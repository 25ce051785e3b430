#include "api/DiscussionCalls.h"

#include "api/frame/Call.h"
#include "api/frame/Escaping.h"

using namespace api;

namespace {

Call discussion(Effect effect, const QString& path, const Fields& query)
{
    return get(effect, Base::Main, path, query).afterMac().refusal(TryAgainLater);
}

} // namespace

void HTTPRequest::getTopicListPageSize(int pageSize, int id, int slide, OnRecords<UQTopicModel> success,
                                       OnError failure)
{
    discussion(Read, "discuss/title_list.json",
               {{"pageSize", pageSize}, {"id", id}, {"slide", slide}, common::userId})
        .records(success, failure);
}

void HTTPRequest::getTopicDetailWithID(const QString& topicId, OnRecord<UQTopicModel> success,
                                       OnError failure)
{
    discussion(Read, "discuss/title_Info.json", {{"id", topicId}, common::userId}).record(success, failure);
}

void HTTPRequest::commentListOfTopicWithId(const QString& topicId, int pageSize, int commentId,
                                           const QString& slide, OnRecords<UQCommentModel> success,
                                           OnError failure)
{
    discussion(Read, "discuss/comments.json",
               {{"id", topicId}, {"pageSize", pageSize}, {"comment_id", commentId}, {"slide", slide}})
        .records(success, failure);
}

void HTTPRequest::myJoinTopicPageSize(int pageSize, int id, int slide, OnRecords<UQTopicModel> success,
                                      OnError failure)
{
    discussion(Read, "discuss/myjoin.json",
               {{"pageSize", pageSize}, {"id", id}, {"slide", slide}, common::user})
        .records(success, failure);
}

void HTTPRequest::voteWithId(int topicId, int optionId, Action success, OnError failure)
{
    discussion(Change, "discuss/vote.json", {{"id", topicId}, {"vote_id", optionId}, common::user})
        .done(success, failure);
}

void HTTPRequest::submitUserCommentWithID(const QString& topicId, const QString& comment, Action success,
                                          OnError failure)
{
    // The server unescapes the comment once more after it has decoded the form.
    post(Change, Base::Main, "discuss/comment_submit.json",
         {{"id", topicId}, common::user, common::deviceId, {"comment", escapedOnceMore(comment)}})
        .done(success, failure);
}
