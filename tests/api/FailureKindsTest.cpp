#include "CallTest.h"

#include "api/BookingCalls.h"
#include "api/DepartmentCalls.h"
#include "api/ExaminationCalls.h"
#include "api/HealthInfoCalls.h"
#include "api/HomeCalls.h"
#include "api/HospitalCalls.h"
#include "api/LevelCalls.h"
#include "api/MedicalRecordCalls.h"
#include "api/ModuleCalls.h"
#include "api/WalletCalls.h"
#include "platform/device/Network.h"

namespace {

using Kind = RequestError::Kind;
using sandbox::refuse;

class FailureKinds : public CallTest {
protected:
    /// Calls of every ending, from records to a bare acknowledgement; each reports success to `granted`.
    std::vector<std::pair<const char*, std::function<void(const OnError&)>>> calls()
    {
        const Action yes{&owner, [this] { ++granted; }};
        const auto any = [this] { ++granted; };
        return {
            {"doctors",
             [=, this](auto f) {
                 HTTPRequest::GH_depDoctorList("D", 1, 10, {&owner, any}, f);
             }},
            {"booking",
             [=, this](auto f) {
                 HTTPRequest::GH_subcribeDetail("B", "1", {&owner, any}, f);
             }},
            {"book",
             [=, this](auto f) {
                 HTTPRequest::GH_confirmSubcribe("S", "P", "1", {&owner, any}, f);
             }},
            {"cancel", [=](auto f) { HTTPRequest::GH_cancelSubcribe("B", yes, f); }},
            {"patients",
             [=, this](auto f) {
                 HTTPRequest::getHealThRecords({&owner, any}, f);
             }},
            {"hospital",
             [=, this](auto f) {
                 HTTPRequest::getHospitalInfo({&owner, any}, f);
             }},
            {"tags",
             [=, this](auto f) {
                 HTTPRequest::getuser_tag_list({&owner, any}, f);
             }},
            {"modules",
             [=, this](auto f) {
                 UQDepartMentRequest::findModuleByDeptId("1", {&owner, any}, f);
             }},
            {"follow", [=](auto f) { UQDepartMentRequest::submitUqdeptId("1", yes, f); }},
            {"examinations",
             [=, this](auto f) {
                 UQMLRequest::getAllExamineWithType(ExamineGrouping::ByType, {&owner, any}, f);
             }},
            {"levels",
             [=, this](auto f) {
                 UQHealthRequest::getLevelRightsWithCompletion({&owner, any}, f);
             }},
            {"functions",
             [=, this](auto f) {
                 UQHomeRequest::getAllModuleWithCompletion({&owner, any}, f);
             }},
            {"balance",
             [=, this](auto f) {
                 UQHomeRequest::getMyRestTreasureWithCompletion({&owner, any}, f);
             }},
            {"withdraw", [=](auto f) { UQHomeRequest::addTakeCashWithAccount("a", 1, yes, f); }},
        };
    }

    int granted = 0;
};

TEST_F(FailureKinds, WhateverIsNotAGrantedEnvelopeReachesFailureSayingWhatItWas)
{
    struct Case {
        sandbox::Reply reply;
        Kind kind;
        QString serverCode;
        QString errorMsg;
    };
    const Case cases[] = {
        {refuse("号源已满", "20005"), Kind::Refusal, "20005", "号源已满"},
        {sandbox::json(QJsonObject{{"result", QJsonObject{{"id", 1}}}}), Kind::BadReply, "", ""},
        {sandbox::json(QJsonArray{0}), Kind::BadReply, "", ""},
        {sandbox::html("<p>维护中</p>"), Kind::BadReply, "", ""},
        {sandbox::json(QJsonObject{{"code", "0"}}, 500), Kind::Transport, "", ""},
    };
    for (const Case& each : cases) {
        sandbox.answer(sandbox::Sandbox::everyPath, each.reply);
        for (const auto& [name, call] : calls()) {
            SCOPED_TRACE(name);
            call(failure);
            const RequestError error = failed();
            EXPECT_EQ(error.kind, each.kind);
            EXPECT_EQ(error.serverCode, each.serverCode);
            EXPECT_EQ(error.errorMsg, each.errorMsg);
        }
    }
    EXPECT_EQ(granted, 0);

    Device::simulateNetwork(Device::NetworkKind::None);
    for (const auto& [name, call] : calls()) {
        SCOPED_TRACE(name);
        call(failure);
        EXPECT_EQ(failed().kind, Kind::NoNetwork);
    }
}

TEST_F(FailureKinds, AGrantedEnvelopeReachesSuccess)
{
    sandbox.answer(sandbox::Sandbox::everyPath,
                   sandbox::json(QJsonObject{{"code", "0"}, {"result", QJsonObject{{"id", 1}}}}));
    for (const auto& [name, call] : calls()) {
        SCOPED_TRACE(name);
        const int before = granted;
        call(failure);
        settle();
        // Only the functions need their `result` to be a list.
        if (name == std::string("functions")) {
            EXPECT_EQ(failed().kind, Kind::BadReply);
        } else {
            EXPECT_EQ(granted, before + 1);
            EXPECT_TRUE(std::exchange(errors, {}).isEmpty());
        }
    }
}

TEST_F(FailureKinds, TheBookingListsRefusalsCarryNoWordsButTheServersCode)
{
    sandbox.answer(sandbox::Sandbox::everyPath, refuse("系统繁忙", "20060"));
    HTTPRequest::GH_depDoctorList("D", 1, 10, {}, failure);
    HTTPRequest::GH_mySubcribeList(1, 10, {}, failure);
    HTTPRequest::reviewDoctorList("D", "R", 1, 10, {}, failure);
    settle();
    ASSERT_EQ(errors.size(), 3);
    for (const RequestError& error : std::exchange(errors, {})) {
        EXPECT_EQ(error.message(), "");
        EXPECT_TRUE(error.refusedWith("20060"));
        EXPECT_EQ(error.errorMsg, "系统繁忙");
    }
}

} // namespace
