#include "Common/json/Readers.h"
#include "models/DoctorRecords.h"
#include "models/ExaminationRecords.h"
#include "models/QuestionDetailRecords.h"
#include "models/QuestionRecords.h"
#include "models/RecoveryPlanRecords.h"
#include "models/UQAdvModel.h"
#include "models/UQCircleContentModel.h"
#include "models/UQHomeModuleModel.h"
#include "models/UQHuzhuTopModel.h"
#include "models/UQTopicReplyModel.h"
#include "support/ScreenTest.h"

namespace {

using Records = ScreenTest;

template <class Record>
Record read(const char* json)
{
    return Record::from(parseJson(json));
}

TEST_F(Records, PostOfATopicBeginsWithItsMarker)
{
    const std::pair<const char*, QString> posts[] = {
        {R"({"topic_id": 7, "topic": "睡眠", "content": "早睡"})", "#睡眠# 早睡"},
        {R"({"topic_id": 7, "topic": "睡眠", "content": "#睡眠#早睡"})", "#睡眠#早睡"},
        {R"({"topic_id": 7, "topic": "睡眠", "content": "早睡#睡眠#"})", "#睡眠# 早睡#睡眠#"},
        {R"({"topic_id": "", "topic": "睡眠", "content": "早睡"})", "早睡"},
    };
    for (const auto& [json, content] : posts)
        EXPECT_EQ(read<UQCircleContentModel>(json).content, content);
}

TEST_F(Records, PostPrefersItsNestedAuthorAndItsSearchId)
{
    const auto nested = read<UQCircleContentModel>(
        R"({"id": 12, "tiezi_id": 40, "nick_name": "甲", "isDaren": 2, "userinfo": {"nick_name": "乙"}})");
    EXPECT_EQ(nested.nickName, "乙");
    EXPECT_EQ(nested.isDaren, 0);
    EXPECT_EQ(nested.recordId, "40");
    EXPECT_EQ(nested.contentId, 12);

    const auto flat = read<UQCircleContentModel>(R"({"id": 12, "nick_name": "甲", "userinfo": null})");
    EXPECT_EQ(flat.nickName, "甲");
    EXPECT_EQ(flat.recordId, "12");
    EXPECT_FALSE(flat.userInfo);
}

TEST_F(Records, AnAnswerKeepsItsAdoptionAsSent)
{
    EXPECT_EQ(read<UQQAReplyModel>(R"({"re_status": "2"})").re_status, 2);
    EXPECT_EQ(read<UQQAReplyModel>(R"({"re_status": 1})").re_status, 1);
    EXPECT_EQ(read<UQQAReplyModel>(R"({"re_status": "0"})").re_status, 0);
    EXPECT_EQ(read<UQQAReplyModel>(R"({})").re_status, 0);
}

TEST_F(Records, LaterPageOfAQuestionAddsItsAnswersAndTakesBackOnesOwn)
{
    auto question = read<UQQuestionsAndAnswersDetailModel>(
        R"({"id": 4, "reply_count": 2, "imgList": [{"img_url": "a"}], "replyList": [{"id": "1"}, 5]})");
    QList<UQQAReplyModel> mine{{.Id = "3"}, {.Id = "9"}};
    question.insertArrayToArray(
        read<UQQuestionsAndAnswersDetailModel>(R"({"id": 4, "reply_count": 3, "replyList": [{"id": "3"}]})"),
        mine);
    EXPECT_EQ(question.reply_count, 3);
    EXPECT_TRUE(question.imgList.isEmpty());
    QStringList ids;
    for (const auto& answer : question.arrayData)
        ids << answer.Id;
    EXPECT_EQ(ids, QStringList({"1", "3"}));
    ASSERT_EQ(mine.size(), 1);
    EXPECT_EQ(mine[0].Id, "9");
}

TEST_F(Records, AnswersNameTheirAuthorOnceAndOfferTheRest)
{
    QJsonObject json = parseJson(R"({"showCount": 6, "ansList": [
        {"nick_name": "甲", "re_nick_name": "乙", "answer": "好"},
        {"nick_name": "甲", "re_nick_name": "甲", "answer": "好"},
        {"nick_name": "甲", "answer": "好"}]})")
                           .toObject();
    QStringList rows;
    for (const UQTopicAnswerModel& answer : UQTopicReplyModel::withAnswers(json).answerList)
        rows.append((answer.isViewAllRow() ? ">" : "") + answer.answer);
    EXPECT_EQ(rows, QStringList({"甲回复乙: 好", "甲: 好", "甲: 好", ">查看全部6条回复"}));

    json["showCount"] = 5;
    EXPECT_EQ(UQTopicReplyModel::withAnswers(json).answerList.size(), 3);
}

TEST_F(Records, LatestAnswerHasNoLoneColon)
{
    using Question = UQQuestionsAndAnswersMainModel;
    EXPECT_EQ(read<Question>(R"({"replyDTO": {"nick_name": "甲"}})").replyNickName, "甲:");
    EXPECT_EQ(read<Question>(R"({"replyDTO": {"nick_name": ""}})").replyNickName, "");
    EXPECT_EQ(read<Question>(R"({"replyDTO": null})").replyNickName, "");
}

TEST_F(Records, DefaultsFillOnlyWhatAnObjectLacks)
{
    const auto doctor = read<UQGHDoctorDesModel>(R"({"skill": ""})");
    EXPECT_EQ(doctor.Skill, "");
    EXPECT_EQ(doctor.Description, "暂无");
    EXPECT_EQ(UQGHDoctorDesModel::from({}).Description, "");
    EXPECT_EQ(read<UQExamineProjectModel>(R"({"spellCode": null})").spellCode, "#");
    EXPECT_EQ(UQExamineProjectModel::from({}).spellCode, "");
}

TEST_F(Records, HelpStatisticsShowOnlyWithTheirCounts)
{
    EXPECT_EQ(read<UQHuzhuTopModel>(R"({"display": "1", "data": {"huida": 3}})").huida, "3");
    EXPECT_FALSE(read<UQHuzhuTopModel>(R"({"display": "1", "data": null})").display);
    EXPECT_FALSE(read<UQHuzhuTopModel>(R"({"display": "0", "data": {"huida": 3}})").display);
}

TEST_F(Records, PlanStartsTodayUnlessItIsRunning)
{
    EXPECT_EQ(read<UQRecoveredPlanModel>(R"({"isCurPlan": 1, "time": "20260301"})").createDateString(),
              "20260301");
    EXPECT_EQ(read<UQRecoveredPlanModel>(R"({"isCurPlan": 0, "time": "20260301"})").createDateString(),
              "20260316");
    EXPECT_FALSE(read<UQRecoveredPlanModel>(R"({"isCurPlan": 1, "time": "soon"})").createDate.isValid());
}

TEST_F(Records, ReminderTimeNamesTheNearDays)
{
    const std::pair<const char*, QString> times[] = {
        {"2026-03-14T23:59:59", "2026/03/14 23:59"}, {"2026-03-15T00:00:00", "昨天 00:00"},
        {"2026-03-16T00:00:00", "今天 00:00"},       {"2026-03-17T23:59:59", "明天 23:59"},
        {"2026-03-18T00:00:00", "2026/03/18 00:00"}, {"2040-05-01T08:30:00", "2040/05/01 08:30"},
    };
    for (const auto& [time, text] : times) {
        const qint64 seconds = QDateTime::fromString(time, Qt::ISODate).toSecsSinceEpoch();
        EXPECT_EQ(UQExamineRemindModel::from(QJsonObject{{"remindTime", seconds}}).remindTimeString(), text);
    }
}

TEST_F(Records, NewMarkGoesForGoodOnceClicked)
{
    const UQHomeCategoryModel once{.newtype_startus = 1, .KKey1 = "a"};
    const UQHomeCategoryModel other{.newtype_startus = 1, .KKey1 = "b"};
    const UQHomeCategoryModel always{.newtype_startus = 2, .KKey1 = "a"};
    const UQHomeCategoryModel keyless{.newtype_startus = 1};
    once.click();
    keyless.click();
    restart();
    EXPECT_FALSE(once.showsNewMark());
    EXPECT_TRUE(other.showsNewMark());
    EXPECT_TRUE(always.showsNewMark());
    EXPECT_TRUE(keyless.showsNewMark());
}

TEST_F(Records, CachedFormsReadBack)
{
    const QJsonValue module = parseJson(R"({"id": 32, "name": "工具", "imgUrl": "i", "native_id": "66",
        "version": "2", "h5_url": "h", "function_list_style": 1, "hasRedPoint": true})");
    EXPECT_EQ(UQHomeModuleModel::from(module).toJson(), module.toObject());

    const auto entry = read<UQAdvModel>(R"({"id": 5, "showad": 1, "ad_type": "9", "is_share": 1,
        "ad_info": {"ad_seat_id": "seat", "ad_vert_id": "vert"}})");
    const auto restored = UQAdvModel::fromArchive(entry.toArchive());
    EXPECT_EQ(restored.Id, "5");
    EXPECT_EQ(restored.ad_seat_id, "seat");
    EXPECT_TRUE(restored.needShow());
    EXPECT_FALSE(restored.is_share);
}

} // namespace
