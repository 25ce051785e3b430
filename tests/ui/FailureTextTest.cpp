#include "api/MessageCentreCalls.h"
#include "platform/device/Network.h"
#include "support/SandboxTest.h"
#include "ui/overlays/UQLoadFailseView.h"

namespace {

using FailureTexts = SandboxTest;

TEST_F(FailureTexts, OnlyABrokenExchangeIsCalledANetworkFailure)
{
    const QString path = "V2.0/helpTalk/message.json";
    const QString serverFault = "出了点小差错，一会再试试吧";
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { sandbox.answerRaw(path, ""); }, serverFault},
        {[&] { sandbox.answerRaw(path, R"({"code": ["0"]})"); }, serverFault},
        {[&] { sandbox.answerRaw(path, R"({"code": "1"})"); }, serverFault},
        {[&] { sandbox.answerRaw(path, R"({"code": "1", "errorMsg": "消息服务维护中"})"); },
         "消息服务维护中"},
        {[&] { sandbox.fail(path, 502); }, UQLoadFailseView::NetworkFailed},
        {[&] { Device::simulateNetwork(Device::NetworkKind::None); }, UQLoadFailseView::NetworkFailed},
    };
    for (int each = 0; each < int(std::size(cases)); ++each) {
        SCOPED_TRACE(each);
        cases[each].first();
        std::optional<QString> text;
        UQHomeRequest::getMyMessageSuccess({&owner, [] {}}, {&owner, [&](const RequestError& error) {
                                                                 text = UQLoadFailseView::textFor(error);
                                                             }});
        settle();
        EXPECT_EQ(text, cases[each].second);
    }
}

} // namespace
