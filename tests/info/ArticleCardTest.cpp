#include "models/UQHealthHomeModel.h"
#include "support/app/PageTest.h"
#include "ui/cards/UQHomeHealTipView.h"

namespace {

using ArticleCard = PageTest;

TEST_F(ArticleCard, EachFillLeavesNothingOfTheLastAndAnAbsentKeywordColoursNothing)
{
    Page* page = push(new Page);
    page->setBackgroundColor(Qt::white);
    auto* card = page->add<UQHomeHealTipView>({0, 100, Screen::Width, UQHomeHealTipView::Height});
    const UQHealthHomeModel article{
        .title = "春季血压易波动", .create_time = "03-15", .resource = "健康周刊", .yes_count = 3};
    const auto look = [&](const QString& keyword) {
        card->setData(article, keyword);
        return card->grab().toImage();
    };

    const QImage plain = look("");
    EXPECT_TRUE(shows("3 赞  0 评论"));
    EXPECT_NE(look("血压"), plain);

    card->updateWithFav(article);
    EXPECT_TRUE(shows("来源: 健康周刊    03-15"));
    EXPECT_FALSE(showsNow("阅读量"));
    EXPECT_EQ(look("血糖"), plain);
}

} // namespace
