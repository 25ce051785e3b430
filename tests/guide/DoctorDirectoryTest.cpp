#include "guide/directory/OfficeStaffModel.h"
#include "routes/GuideRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Doctors = "getDocotrsList.json";

class Directory : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        open(routes::DoctorDirectory{});
    }

    void pickCity(const QString& city)
    {
        tap("选择城市");
        tap("浙江省");
        tap(city);
    }

    QString lastFilter()
    {
        const auto request = sandbox.last(Doctors);
        return QStringList{request["city"], request["hospital_name"], request["dept_name"]}.join(' ');
    }
};

TEST_F(Directory, KeepsItsFilterOverARestart)
{
    EXPECT_TRUE(shows("杭州湖滨医院 | 妇产科"));
    shot("directory");
    tap("选择科室");
    tap("外科");
    shot("directory-departments");
    tap("骨科");
    pickCity("宁波市");
    tap("选择医院");
    shot("directory-hospitals");
    tap("宁波东钱湖医院");

    restart();
    open(routes::DoctorDirectory{});
    EXPECT_EQ(lastFilter(), "宁波市 宁波东钱湖医院 骨科");
    tap("宁波东钱湖医院 | 骨科");
    EXPECT_TRUE(shows("出诊时间："));
}

TEST_F(Directory, AWellReviewedHospitalIsSavedWithItsOwnCityAndTheChosenProvince)
{
    pickCity("温州市");
    tap("全国好评医院");
    shot("directory-well-reviewed");
    scrollTo("宁波月湖医院妇产科");
    tap("宁波月湖医院妇产科");
    EXPECT_EQ(lastFilter(), " 宁波月湖医院 妇产科");

    restart();
    open(routes::DoctorDirectory{});
    EXPECT_EQ(lastFilter(), "宁波市 宁波月湖医院 妇产科");
    const OfficeStaffModel saved = OfficeStaffModel::saved();
    EXPECT_EQ(saved.provName, "浙江省");
    EXPECT_FALSE(saved.provCode.isEmpty());
}

TEST_F(Directory, ARefusedPageIsAskedForAgain)
{
    sandbox.answer(Doctors, sandbox::refuse("稍后再试"));
    driver.wheel({187, 400}, -20);
    ASSERT_EQ(sandbox.last(Doctors)["pageNo"], "2");

    sandbox.restore();
    sandbox.clearRequests();
    driver.wheel({187, 400}, -2);
    EXPECT_EQ(sandbox.requests(Doctors).value(0)["pageNo"], "2");
}

TEST_F(Directory, AFailedPanelOffersNothingOfTheFormerChoiceAndTriesAgain)
{
    tap("选择医院");
    ASSERT_TRUE(shows("杭州云栖医院"));
    tap("杭州白堤医院");
    pickCity("温州市");
    sandbox.fail("getHosByCity.json");
    tap("选择医院");
    EXPECT_FALSE(showsNow("杭州云栖医院"));
    back();
    sandbox.restore();
    tap("选择医院");
    EXPECT_TRUE(canTap("温州楠溪医院"));

    tap("选择科室");
    ASSERT_TRUE(shows("生殖医学科"));
    sandbox.fail("getUqdeptList.json");
    tap("外科");
    EXPECT_FALSE(showsNow("生殖医学科"));
}

} // namespace
