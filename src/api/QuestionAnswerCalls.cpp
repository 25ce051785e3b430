#include "api/QuestionAnswerCalls.h"

#include "Common/cache/LocalData.h"
#include "api/frame/Call.h"
#include "models/HealthTaskList.h"

using namespace api;

namespace {

constexpr int replyTaskId = 4;

} // namespace

void UQHTTPRequest::getHelpTalk_listById(const QString& anchorId, const QString& topicId, const QString& type,
                                         const QString& pageSize, const QString& slide, const QString& word,
                                         OnRecords<UQQuestionsAndAnswersMainModel> success, OnError failure)
{
    get(Read, Base::Main, "helpTalk/talk_list.json",
        {common::platformOs,
         common::sn,
         common::appVersion,
         {"pageSize", pageSize},
         {"id", anchorId},
         {"topic_id", topicId},
         {"slide", slide},
         {"type", type},
         {"word", word}})
        .refusal(TryAgainLater)
        .records(success, failure);
}

void UQHTTPRequest::gettalk_InfoDetail(const QString& anchorId, const QString& questionId,
                                       const QString& pageSize, const QString& slide, const QString& source,
                                       const QString& replyId,
                                       OnRecord<UQQuestionsAndAnswersDetailModel> success, OnError failure)
{
    get(Read, Base::Main, "helpTalk/talk_Info.json",
        {common::platformOs,
         common::sn,
         common::appVersion,
         common::user,
         {"title_id", questionId},
         {"pageSize", pageSize},
         {"id", anchorId},
         {"slide", slide},
         {"source", source},
         {"reply_id", replyId}})
        .refusal(serverMessageAndCode)
        .record(success, failure);
}

void UQHTTPRequest::reply_submit(const QString& questionId, const QString& replyId, const QString& comment,
                                 const QString& source, OnRecord<UQQAReplyModel> success, OnError failure)
{
    const OnRecord<UQQAReplyModel> answered{appLifetime(), [success](const UQQAReplyModel& answer) {
                                                success(answer);
                                                PublicConfig::finshTaskOfAlertView(replyTaskId);
                                            }};
    post(Change, Base::Main, "helpTalk/reply_submit.json")
        .query({common::user,
                {"title_id", questionId},
                {"reply_id", replyId},
                {"comment", comment},
                {"source", source}})
        .record(answered, failure);
}

void UQHTTPRequest::get_my_questions_id(const QString& anchorId, int pageSize, int slide,
                                        OnRecords<UQMyQuestionsModel> success, OnError failure)
{
    get(Read, Base::Main, "helpTalk/my_ask",
        {common::user, {"id", anchorId}, {"pageSize", pageSize}, {"slide", slide}})
        .refusal(TryAgainLater)
        .records(success, failure);
}

void UQHTTPRequest::answerReplyLikeReply_id(const QString& replyId, Action success, OnError failure)
{
    get(Change, Base::Main, "helpTalk/click_yes", {common::user, {"reply_id", replyId}})
        .done(success, failure);
}

void UQHTTPRequest::reply_meById(const QString& anchorId, const QString& type, const QString& slide,
                                 const QString& pageSize, OnRecords<UQQAReplyModel> success, OnError failure)
{
    get(Read, Base::Main, "helpTalk/reply_me.html",
        {common::user, {"id", anchorId}, {"pageSize", pageSize}, {"slide", slide}, {"type", type}})
        .records(success, failure);
}

void UQHTTPRequest::reply_rewardById(const QString& questionId, const QString& replyId, Action success,
                                     OnError failure)
{
    get(Change, Base::Main, "helpTalk/reply_reward.json",
        {common::user, {"title_id", questionId}, {"reply_id", replyId}})
        .done(success, failure);
}

void UQHTTPRequest::talk_list_homeSuccess(OnRecords<UQQATalkListHomeModel> success, OnError failure)
{
    get(Read, Base::Main, "helpTalk/talk_list_home.json")
        .refusal(TryAgainLater)
        .cachedAs(CacheKey::HomeQuestions)
        .records(success, failure);
}

void UQHTTPRequest::helpTalkQADeleteByTitleId(const QString& questionId, Action success, OnError failure)
{
    get(Change, Base::Main, "helpTalk/qx_ask.json", {common::user, {"title_id", questionId}})
        .done(success, failure);
}

void UQHTTPRequest::getHelpTalkmy_redSuccess(OnFlag success, OnError failure)
{
    get(Read, Base::Main, "helpTalk/my_red.json", {common::user}).flag(success, failure);
}

void UQHTTPRequest::getmy_ask_redSuccess(OnFlag success, OnError failure)
{
    get(Read, Base::Main, "helpTalk/my_ask_red.json", {common::user}).flag(success, failure);
}

void UQHTTPRequest::getreply_me_redSuccess(OnFlag success, OnError failure)
{
    get(Read, Base::Main, "helpTalk/reply_me_red.json", {common::user}).flag(success, failure);
}

void UQHTTPRequest::getQuestionTags(OnRecords<UQQuestionsAndAnswersTagModel> success, OnError failure)
{
    const OnReply keep{appLifetime(), [success](const QJsonValue& reply) {
                           PublicConfig::updateDataServicesToLocalData(reply, CacheKey::QuestionTags);
                           success(questionTagsOf(reply));
                       }};
    get(Read, Base::Main, "helpTalk/talk_tags.json").reply(keep, failure);
}

void UQQARequest::getQASuggestListPageSize(int pageSize, int pageNo,
                                           OnRecords<UQQuestionsAndAnswersMainModel> success, OnError failure)
{
    get(Read, Base::Main, "helpTalk/suggestList.json", {{"pageSize", pageSize}, {"pageNo", pageNo}})
        .refusal(TryAgainLater)
        .records(success, failure);
}

void UQQARequest::getQARankListByPageSize(int pageSize, int pageNo, OnRecords<UQQARankingModel> success,
                                          OnError failure)
{
    get(Read, Base::Main, "helpTalk/daRenList.json", {{"pageSize", pageSize}, {"pageNo", pageNo}})
        .records(success, failure);
}

void UQQARequest::getQAHotListPageSize(int pageSize, OnRecords<UQQAHotModel> success, OnError failure)
{
    get(Read, Base::Main, "helpTalk/hot_ask.json", {{"pageSize", pageSize}}).records(success, failure);
}

void UQQARequest::getQATodayAskSuccess(OnRecords<UQQuestionsAndAnswersDetailModel> success, OnError failure)
{
    get(Read, Base::Main, "helpTalk/todayAsk.json").records(success, failure);
}

void UQQARequest::getMessage_talk_replyPageNo(int pageNo, int pageSize, OnRecords<UQQAReplyModel> success,
                                              OnError failure)
{
    get(Read, Base::Main, "helpTalk/message_talk_reply.json", {{"pageNo", pageNo}, {"pageSize", pageSize}})
        .records(success, failure);
}
