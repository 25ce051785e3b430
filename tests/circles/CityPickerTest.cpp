#include "routes/CirclesRoutes.h"
#include "support/app/PageTest.h"

namespace {

class CityPicker : public PageTest {
protected:
    void present(routes::PickCity route)
    {
        route.finishSelect = {&owner, [this](const routes::PickCity::Place& place) {
                                  picked << place.provinceCode << place.provinceName << place.cityCode
                                         << place.cityName;
                              }};
        window().present(routes::make(route));
        settle();
    }

    QStringList picked;
};

qsizetype visibleBackButtons(const QWidget& page)
{
    return std::ranges::count_if(page.findChildren<QWidget*>(), [](const QWidget* view) {
        return view->isVisible() && view->accessibleName() == "返回";
    });
}

TEST_F(CityPicker, OpensAtTheNamedPlace)
{
    const std::pair<routes::PickCity, QString> neighbours[] = {
        {{.provinceName = "江苏省", .cityName = "苏州市"}, "无锡市"},
        {{.cityName = "绵阳"}, "成都市"},
        {{.provinceName = "西藏", .cityName = "绵阳市"}, "宁波市"},
        {{.isHot = true, .cityName = "杭州"}, "深圳市"},
    };
    for (const auto& [route, neighbour] : neighbours) {
        present(route);
        EXPECT_TRUE(shows(neighbour));
        tap("返回");
    }
    EXPECT_TRUE(picked.isEmpty());
}

TEST_F(CityPicker, ATappedCityIsReportedOnceAndThePickerCloses)
{
    present({});
    tap("广东省");
    tap("深圳市");
    EXPECT_EQ(picked, QStringList({"440000", "广东省", "440300", "深圳市"}));
    EXPECT_FALSE(showsNow("选择地区"));
}

TEST_F(CityPicker, PushedOrPresentedItHasOneWayBack)
{
    const Page* pushed = push(routes::make(routes::PickCity{.cityName = "杭州"}));
    EXPECT_EQ(visibleBackButtons(*pushed), 1);
    tap("返回");
    EXPECT_EQ(depth(), 0);

    present({});
    EXPECT_EQ(visibleBackButtons(*window().frontPage()), 1);
}

} // namespace
