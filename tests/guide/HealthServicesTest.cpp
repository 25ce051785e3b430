#include "guide/services/HospitalServiceRows.h"
#include "routes/GuideRoutes.h"
#include "support/app/PageTest.h"

namespace {

using HealthServices = PageTest;
const QString List = "healthServiceListnew.json";

TEST_F(HealthServices, AServiceIsLikedOnceWhereverItsRowIsByThen)
{
    logIn();
    open(routes::HealthServices{});
    shot("health-services");
    sandbox.stall("healthServiceLike.json");
    tap("点赞专业陪诊");
    tap("点赞专业陪诊");
    tap("居家护理");
    release();
    EXPECT_EQ(sandbox.count("healthServiceLike.json"), 1);
    EXPECT_TRUE(shows("点赞护士上门"));

    tap("全部");
    EXPECT_TRUE(shows("已赞专业陪诊"));
    EXPECT_TRUE(shows("129"));
    logOut();
    EXPECT_TRUE(shows("点赞专业陪诊"));
}

TEST_F(HealthServices, AreListedWithoutBannersOrTypesAndAFailedPageIsAskedForAgain)
{
    sandbox.fail("health_service.json");
    sandbox.answer("healthServiceType.json", sandbox::ok(QJsonArray()));
    open(routes::HealthServices{});
    EXPECT_TRUE(shows("点赞专业陪诊"));

    sandbox.fail(List);
    driver.wheel({187, 400}, -30);
    ASSERT_EQ(sandbox.last(List)["pageNo"], "2");
    sandbox.restore();
    driver.wheel({187, 400}, -10);
    EXPECT_TRUE(shows("点赞辅具租借"));

    logIn();
    EXPECT_EQ(sandbox.last(List)["pageNo"], "1");
}

TEST_F(HealthServices, TheTwoColumnRowReportsWhichWasTapped)
{
    using Row = ZVHealthColumnsTableViewCell;
    std::optional<Row::Column> tapped;
    Page* page = push(new Page);
    page->add<Row>({0, 64, 375, Row::Height})->onSelect = {&owner,
                                                           [&](Row::Column column) { tapped = column; }};
    ZVInfoEntityExt info;
    info.TitleName = "住院账单";
    page->add<ZVHealthTableViewCell>({0, 200, 375, ZVHealthTableViewCell::Height})->updateByInfo(info);
    shot("hospital-service-rows");

    tap(280, 120);
    EXPECT_EQ(tapped, Row::Column::Reports);
    EXPECT_TRUE(shows("住院账单"));
}

} // namespace
