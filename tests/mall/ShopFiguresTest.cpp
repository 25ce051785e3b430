#include "routes/MallRoutes.h"
#include "support/app/PageTest.h"

namespace {

using ShopFigures = PageTest;

TEST_F(ShopFigures, PointsThatDidNotComeAndAbsurdPricesShowNoFigure)
{
    logIn();
    sandbox.fail("user_get_score.html", 503);
    const auto goods = [](const QString& name, int type, const QJsonValue& money, const QJsonValue& score) {
        return QJsonObject{{"id", name}, {"name", name}, {"type", type}, {"money", money}, {"score", score}};
    };
    sandbox.answer("findGoodsList.json",
                   QJsonObject{{"code", "0"},
                               {"result", QJsonArray{goods("无价血压计", 1, "NaN", 0),
                                                     goods("天量积分券", 2, 0, "1e+23"),
                                                     goods("正常体检券", 2, 0, "200")}}});
    open(routes::Shop{});
    EXPECT_TRUE(shows("正常体检券"));
    EXPECT_TRUE(showsNow("200积分"));
    EXPECT_TRUE(showsNow("-- 积分"));
    EXPECT_FALSE(showsNow("NaN元"));
    EXPECT_FALSE(showsNow("1e+23积分"));
    EXPECT_EQ(texts().count("--"), 2);
    shot("shop-figures");

    sandbox.restore("user_get_score.html");
    push(new Page);
    back();
    EXPECT_TRUE(shows("500 积分"));
}

} // namespace
