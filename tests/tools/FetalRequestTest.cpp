#include "api/FetalMovementCalls.h"
#include "support/app/PageTest.h"

namespace {

using FetalRequests = PageTest;

TEST_F(FetalRequests, ASavedCountSpansOneHourAndIsListed)
{
    logIn();
    UQFMRequest::saveFetalMovementRecordWithCount(2, startTime().addMSecs(700), {}, {});
    settle();

    QList<UQFetalMovementModel> records;
    QString problem;
    const auto fetch = [&] {
        const auto listed = [&](const QList<UQFetalMovementModel>& list) {
            problem = "";
            records = list;
        };
        const auto failed = [&](const RequestError& error) { problem = error.message(); };
        UQFMRequest::getFetalMovementRecordWithPageSize(15, 1, {&owner, listed}, {&owner, failed});
        settle();
    };
    fetch();
    ASSERT_FALSE(records.isEmpty()); // the newest first
    EXPECT_EQ(records[0].startTime, startTime());
    EXPECT_EQ(records[0].endTime, startTime().addSecs(3600));
    EXPECT_FALSE(records[0].isNormal());

    sandbox.answer("findFetalMovementRecord.json", sandbox::ok(QJsonValue::Null));
    fetch();
    EXPECT_EQ(problem, "服务器异常");
}

TEST_F(FetalRequests, EditsAreSavedWhateverTheSettingsLookedLike)
{
    logIn();
    const std::tuple<QJsonValue, const char*, const char*> cases[] = {
        {QJsonObject{{"remindTime", "07:00,13:00,22:00"}, {"isopen", "100"}}, "07:00,13:00,20:30", "101"},
        {QJsonObject{{"remindTime", "07:00,13:00"}, {"isopen", "01"}}, "09:00,12:00,20:30", "011"},
        {"none", "09:00,12:00,20:30", "001"},
    };
    for (const auto& [result, times, switches] : cases) {
        auto settings = UQFMRemindModel::from(result);
        settings.modifyTime("20:30", 2);
        settings.modifyStatus(true, 2);
        UQFMRequest::modifyFetalMovementRemind(settings, {}, {});
        settle();
        EXPECT_EQ(sandbox.last("modifyFetalMovementRemind.json")["remindTime"], times);
        EXPECT_EQ(sandbox.last("modifyFetalMovementRemind.json")["isopen"], switches);
    }
}

} // namespace
