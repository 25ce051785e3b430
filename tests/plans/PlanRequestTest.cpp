#include "api/RecoveryPlanCalls.h"
#include "support/SandboxTest.h"

namespace {

using namespace UQRecoveredPlanRequest;
using PlanRequests = SandboxTest;

TEST_F(PlanRequests, OptionalValuesAreLeftOutAndOthersEncoded)
{
    const std::pair<std::function<void()>, QString> cases[] = {
        {[] { getTodayTaskWithDayDiff({}, {}, {}); }, "getUserHealthPlanTask.json"},
        {[] { getTodayTaskWithDayDiff(3, {}, {}); }, "getUserHealthPlanTask.json?daydiff=3"},
        {[] { getPlanByDepartmentid("", {}, {}); }, "getPlanByDepartmentid.json?departmentid="},
        {[] { updateSearchCount("", {}, {}); }, "updateSearchCount.json?planid=0"},
        {[] { getSearchResultKeywords("a&b+", 10, 2, {}, {}); },
         "getSearchResult.json?keywords=a%26b%2B&pageSize=10&pageNo=2"},
        {[] { getPlanCommentListWithPlanID("7", "", 20, {}, {}); },
         "getPlanCommentList.json?planid=7&slide=1&pageSize=20"},
        {[] { getPlanCommentListWithPlanID("7", "41", 20, {}, {}); },
         "getPlanCommentList.json?planid=7&slide=1&pageSize=20&id=41"},
    };
    sandbox.answer(sandbox::Sandbox::everyPath, sandbox::ok());
    for (const auto& [send, target] : cases) {
        send();
        settle();
        EXPECT_EQ(sandbox.last().target, "/hos/departhealthplan/" + target);
    }
}

TEST_F(PlanRequests, ARefusalAndAMalformedReplyEndInAnError)
{
    QStringList errors;
    const Action done(&owner, [&] { errors += "none"; });
    const OnError failed(&owner, [&](const RequestError& error) { errors += error.message(); });
    for (const auto& reply : {sandbox::ok(), sandbox::refuse("计划已结束"), sandbox::json(QJsonArray()),
                              sandbox::json(QJsonObject{{"code", 0}})}) {
        sandbox.answer("terminatePlan.json", reply);
        terminatePlanWithUplanID("1", done, failed);
        settle();
    }
    EXPECT_EQ(errors, QStringList({"none", "计划已结束", "服务器异常", ""}));
}

} // namespace
