#include "models/UQDeptModel.h"
#include "routes/RecordsRoutes.h"
#include "support/app/PageTest.h"

namespace {

using Examinations = PageTest;

TEST_F(Examinations, OpensOnTheFollowedDepartmentAndRemembersEachTabsChoice)
{
    followDepartment({.dept_id = "301", .dept_name = "妇产科"});
    open(routes::Examinations{});
    EXPECT_TRUE(shows("唐氏筛查"));
    EXPECT_TRUE(shows("12大类型科室"));
    shot("examinations");

    tap("按类型");
    tap("内镜检查");
    tap("按科室");
    EXPECT_TRUE(shows("唐氏筛查"));
    tap("按类型");
    tap("胃镜");
    tap("预约了这项检查？设个提醒");
    EXPECT_TRUE(shows("分享给朋友"));
    EXPECT_TRUE(shows("观察食管、胃和十二指肠的黏膜"));
    shot("examination-detail");
}

TEST_F(Examinations, NoItemsStayUnderAnotherCategory)
{
    open(routes::Examinations{});
    ASSERT_TRUE(shows("动态心电图"));
    sandbox.answer("findExProjectByDeptId.json", sandbox::refuse("暂时查不到"));
    tap("骨科");
    EXPECT_TRUE(shows("暂时查不到"));
    EXPECT_FALSE(showsNow("动态心电图"));

    // The remembered row lies beyond a list that has shrunk.
    sandbox.restore();
    tap("按类型");
    const QJsonArray one{QJsonObject{{"id", 2}, {"name", "呼吸内科"}}};
    sandbox.answer("findAllExamine.json", sandbox::ok(QJsonObject{{"list", one}}));
    tap("按科室");
    EXPECT_TRUE(shows("肺功能"));
}

TEST_F(Examinations, TheNumberZeroIsARefusalAndRetryRecovers)
{
    sandbox.answer("findAllExamine.json", QJsonObject{{"code", 0}, {"errorMsg", "稍后再试"}});
    open(routes::Examinations{});
    EXPECT_TRUE(shows("稍后再试"));

    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows("动态心电图"));
}

} // namespace
