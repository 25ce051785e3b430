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

    getHealthplanAdd_joinId("4&5", done, failure);
    granted();
    EXPECT_EQ(sandbox.last().target, "/hos/healthplan/add_join.json?id=4%265");
    getHealthplanRemove_joinId("4", done, failure);
    granted();
    healthplanFinishId("4", done, failure);
    granted();
    EXPECT_EQ(changes, 2);

    sandbox.answer(sandbox::Sandbox::everyPath, sandbox::refuse("计划已满"));
    getHealthplanAdd_joinId("4", done, failure);
    EXPECT_EQ(failed().message(), "计划已满");
    EXPECT_EQ(changes, 2);
}

} // namespace
