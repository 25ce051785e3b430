#include "api/HealthPlanCalls.h"

#include "CallTest.h"
#include "Common/Notifications.h"

using namespace UQHealthRequest;

namespace {

using HealthPlanCalls = CallTest;

TEST_F(HealthPlanCalls, OnlyAGrantedJoinOrLeaveIsAnnounced)
{
    int changes = 0;
    Notifications::MyHealthPlansChange.observe({&owner, [&] { ++changes; }});
    sandbox.answer(sandbox::Sandbox::everyPath, sandbox::ok("joined"));

    getHealthplanAdd_joinId("4&5", success, failure);
    EXPECT_EQ(granted(), "joined");
    EXPECT_EQ(sandbox.last().target, "/hos/healthplan/add_join.json?id=4%265");
    getHealthplanRemove_joinId("4", success, failure);
    EXPECT_EQ(granted()["result"], "joined");
    healthplanFinishId("4", success, failure);
    granted();

    sandbox.answer(sandbox::Sandbox::everyPath, sandbox::refuse("计划已满"));
    getHealthplanAdd_joinId("4", success, failure);
    EXPECT_EQ(failed().message(), "计划已满");
    EXPECT_EQ(changes, 2);
}

} // namespace
