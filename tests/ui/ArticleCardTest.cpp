#include "models/UQHealthHomeModel.h"
#include "support/ScreenTest.h"
#include "ui/Pictures.h"
#include "ui/cards/UQHomeHealTipView.h"

namespace {

using ArticleCard = ScreenTest;

TEST_F(ArticleCard, EachFillReplacesTheLastOnesFootnotes)
{
    registerUiPictures();
    auto* page = new Page;
    window().setRootPage(page);
    auto* card = page->add<UQHomeHealTipView>({0, 100, Screen::Width, UQHomeHealTipView::Height});
    const UQHealthHomeModel article{.title = "春季如何控制血压",
                                    .create_time = "2026-03-01",
                                    .resource = "健康周刊",
                                    .click_count = 120,
                                    .yes_count = 8,
                                    .comment_count = 3};

    card->setData(article, "血压");
    card->updateWithFav(article);
    EXPECT_TRUE(shows("健康周刊"));
    EXPECT_FALSE(showsNow("阅读量"));

    card->setData(article);
    EXPECT_TRUE(shows("120 阅读量"));
    EXPECT_TRUE(shows("3 评论"));
    EXPECT_FALSE(showsNow("健康周刊"));
}

} // namespace
