#include "CallTest.h"

#include "api/AccountCalls.h"
#include "api/ActivityBannerCalls.h"
#include "api/CardCalls.h"
#include "api/FavouriteArticleCalls.h"
#include "api/FeedbackCalls.h"
#include "api/MessageCentreCalls.h"
#include "api/NetworkAccessCalls.h"
#include "api/ProfileCalls.h"
#include "api/PushMessageCalls.h"
#include "api/SpeedBillCalls.h"
#include "api/StatisticsCalls.h"
#include "api/UserLogCalls.h"

using namespace HTTPRequest;
using Kind = RequestError::Kind;

namespace {

class AccountAndNetworkReplies : public CallTest {
protected:
    struct Call {
        QString path;
        std::function<void()> send;
    };

    /// One call of each shape that the account, network, statistics and message calls hand on.
    std::vector<Call> calls()
    {
        return {
            {"user/login.html", [this] { loginWithUser_id("138", "pw", success, failure); }},
            {"valicode/getcode.html",
             [this] { getValicodeWithPhone("138", CodeType::Login, done, failure); }},
            {"user/uploadImg.html", [this] { uploadImg({}, keep<const QString&>(), failure); }},
            {"speedBill/open.html", [this] { speedBillOpen(done, failure); }},
            {"speedBill/user_list.json",
             [this] { speedBillUserList(arrival<const QList<SharePhoneModel>&>(), failure); }},
            {"user_network_speed.html",
             [this] { getUserNetworkSpeed(arrival<const ZVUserNetInfo&>(), failure); }},
            {"get_ifNetOpened.html",
             [this] { getHasNetOpenedSuccess(arrival<const UQNetMangerModel&>(), failure); }},
            {"get_ifSpeedBillOpen.json", [this] { getIfSpeedBillOpen(flag, failure); }},
            {"score/use_goods.html",
             [this] { useGoods("9", CardPayment::Score, keep<const QString&>(), failure); }},
            {"data/datalog.json", [this] { dataLog(DataLogCode::CirclesOpened, done, failure); }},
            {"user/addUserLog.html", [this] { addUserLogNewWithSuccess(done, failure); }},
            {"updateNickName.json", [this] { UQHTTPRequest::modifyTheNickname("名", done, failure); }},
            {"list_my_pushInfo.html",
             [this] { mssageListRequestUrl(arrival<const QList<PushRecord>&>(), failure); }},
            {"count_my_new_pushInfo.html", [this] { mssageUnRadeListRequestUrl(success, failure); }},
            {"suggest/suggest.html",
             [this] { proposalWithContent("慢", "", "", "", "", "2", done, failure); }},
            {"WiFi-Hot.html", [this] { getHotActivity(keep<const QJsonObject&>(), failure); }},
        };
    }
};

TEST_F(AccountAndNetworkReplies, OnlyAGrantedReplyReachesSuccess)
{
    for (const Call& call : calls()) {
        SCOPED_TRACE(call.path.toStdString());
        sandbox.answer(call.path, sandbox::ok(QJsonObject{{"token", "t"}}));
        call.send();
        granted();
        EXPECT_EQ(sandbox.count(call.path), 1);
    }
}

TEST_F(AccountAndNetworkReplies, EveryOtherReplySaysWhatItWasAndWhatTheServerSaid)
{
    struct Case {
        sandbox::Reply reply;
        Kind kind;
        QString serverCode;
        QString errorMsg;
    };
    const Case cases[] = {
        {sandbox::refuse("名额已满", "20031"), Kind::Refusal, "20031", "名额已满"},
        {sandbox::json(QJsonObject{{"result", 1}}), Kind::BadReply, "", ""},
        {sandbox::json(QJsonObject{{"code", "0"}}, 500), Kind::Transport, "", ""},
    };
    for (const Call& call : calls()) {
        for (const Case& each : cases) {
            SCOPED_TRACE(call.path.toStdString() + " " + std::to_string(int(each.kind)));
            sandbox.answer(call.path, each.reply);
            call.send();
            const RequestError error = failed();
            EXPECT_EQ(error.kind, each.kind);
            EXPECT_EQ(error.serverCode, each.serverCode);
            EXPECT_EQ(error.errorMsg, each.errorMsg);
            EXPECT_EQ(error.refusedWith("20031"), each.kind == Kind::Refusal);
        }
    }
}

TEST_F(AccountAndNetworkReplies, YesOrNoCallsTakeOnlyARefusalForNo)
{
    const std::function<void()> asks[] = {
        [this] { findInfoIsCollectionWithId("1", flag, failure); },
        [this] { delCollectionHosInfoWithId("1", flag, failure); },
        [this] { UQHomeRequest::getPostsMyRedInfoSuccess(flag, failure); },
        [this] { UQHomeRequest::delTieziRedReply_id("1", "2", flag, failure); },
    };
    for (const auto& ask : asks) {
        sandbox.answer(sandbox::Sandbox::everyPath, sandbox::refuse("没有", "1"));
        ask();
        EXPECT_EQ(granted(), false);

        sandbox.answer(sandbox::Sandbox::everyPath, sandbox::json(QJsonObject{{"result", true}}));
        ask();
        EXPECT_EQ(failed().kind, Kind::BadReply);

        sandbox.fail(sandbox::Sandbox::everyPath);
        ask();
        EXPECT_EQ(failed().kind, Kind::Transport);
    }
}

} // namespace
