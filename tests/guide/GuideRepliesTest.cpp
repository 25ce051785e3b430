#include "guide/MedicalGuideRequest.h"
#include "guide/directory/OfficeStaffRequest.h"
#include "support/SandboxTest.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using Kind = RequestError::Kind;
using GuideReplies = SandboxTest;

TEST_F(GuideReplies, AnObjectWithoutACodeIsGrantedAndAnythingElseThatIsNoEnvelopeIsABadReply)
{
    struct Case {
        sandbox::Reply reply;
        std::optional<Kind> failure; // nothing: granted
        QString serverCode;
    };
    const Case cases[] = {
        {sandbox::json(QJsonObject{{"result", "r"}}), std::nullopt, ""},
        {sandbox::json(QJsonObject{{"code", QJsonValue::Null}, {"result", "r"}}), std::nullopt, ""},
        {sandbox::ok("r"), std::nullopt, ""},
        {sandbox::refuse("无此医院", "20031"), Kind::Refusal, "20031"},
        {sandbox::json(QJsonArray{QJsonObject{{"result", "r"}}}), Kind::BadReply, ""},
        {sandbox::html("<p>维护中</p>"), Kind::BadReply, ""},
        {sandbox::json(QJsonObject{{"result", "r"}}, 502), Kind::Transport, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        sandbox.answer(sandbox::Sandbox::everyPath, each.reply);
        QStringList results;
        QList<RequestError> errors;
        const OnError failed{&owner, [&](const RequestError& error) { errors << error; }};
        MedicalGuideRequest::gejiuyiHosinfoRequeststationId(
            "S", {&owner, [&](const MedicalGuideHome&) { results << "guide"; }}, failed);
        OfficeStaffRequest::getHosByCityCodeRequestcityCode(
            "杭州市", {&owner, [&](const QList<FilterRow>&) { results << "hospitals"; }}, failed);
        settle();
        results.sort(); // the two replies may come in either order
        if (!each.failure) {
            EXPECT_EQ(results, QStringList({"guide", "hospitals"}));
            EXPECT_TRUE(errors.isEmpty());
            continue;
        }
        EXPECT_TRUE(results.isEmpty());
        ASSERT_EQ(errors.size(), 2);
        for (const RequestError& error : errors) {
            EXPECT_EQ(error.kind, *each.failure);
            EXPECT_EQ(error.serverCode, each.serverCode);
        }
    }
}

} // namespace
