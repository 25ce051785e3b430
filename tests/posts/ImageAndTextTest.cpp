#include "community/posts/body/UQImageAndTextVC.h"
#include "models/Records.h"
#include "routes/PostsRoutes.h"
#include "routes/WebRoutes.h"
#include "support/app/PageTest.h"

#include <QJsonObject>

namespace {

using Kind = UQImageAndTextVC::Kind;

class ImageAndText : public PageTest {
protected:
    UQImageAndTextVC& sorted(const QJsonArray& items)
    {
        body = std::make_unique<UQImageAndTextVC>(Frame{0, 0, 375, 0});
        body->setDatas(recordsFrom<UQPostBodyItem>(items));
        body->sortDatas();
        return *body;
    }

    std::unique_ptr<UQImageAndTextVC> body;
};

TEST_F(ImageAndText, AnItemSplitsIntoLinkPictureAndTextRows)
{
    const auto& rows = sorted({QJsonObject{{"web_url", "https://example.org/a"},
                                           {"url_desc", "看看"},
                                           {"img_url", "https://example.org/a.jpg"},
                                           {"width", "750"},
                                           {"height", "500"},
                                           {"img_desc", "一段话"}}})
                           .rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].kind, Kind::Link);
    EXPECT_EQ(rows[1].kind, Kind::Picture);
    EXPECT_EQ(rows[2].kind, Kind::Text);
}

TEST_F(ImageAndText, PicturesAreSizedToTheScreenAndLinksAddUp)
{
    const struct {
        QJsonArray items;
        qreal height;
        qreal width;
        qreal total;
    } cases[] = {
        // Wider than the screen: scaled down to it.
        {{QJsonObject{{"img_url", "p"}, {"width", "750"}, {"height", "500"}}}, 250, 375, 250 + 66},
        {{QJsonObject{{"img_url", "p"}, {"width", "200"}, {"height", "100"}}}, 100, 200, 100 + 66},
        // Two links and nothing else.
        {{QJsonObject{{"web_url", "a"}}, QJsonObject{{"web_url", "b"}}}, 22, 375, 22 + 22 + 10 + 66},
        {{}, 0, 0, 66},
    };
    for (const auto& c : cases) {
        const auto& body = sorted(c.items);
        EXPECT_EQ(body.getTotalHeight(), c.total);
        if (!body.rows().isEmpty()) {
            EXPECT_EQ(body.rows().first().height, c.height);
            EXPECT_EQ(body.rows().first().width, c.width);
        }
    }
}

TEST_F(ImageAndText, APictureWithoutASizeStillLeavesEveryRowAHeight)
{
    const auto& rows = sorted({QJsonObject{{"img_url", "a"}, {"width", "0"}}, QJsonObject{{"img_url", "b"}},
                               QJsonObject{{"img_url", "c"}, {"width", "200"}, {"height", "100"}}})
                           .rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_GT(rows[0].height, 0);
    EXPECT_GT(rows[1].height, 0);
    EXPECT_EQ(rows[2].height, 100);
}

TEST_F(ImageAndText, APostShowsItsParagraphsPicturesAndLinkAndTheLinkOpens)
{
    open(routes::Post{.contentId = 5010});
    ASSERT_TRUE(opened<routes::Post>());
    EXPECT_TRUE(shows("带好接种本"));
    EXPECT_TRUE(shows("出门前量一次体温"));
    shot("image-and-text-post");
    scrollTo("宝宝接种须知");
    tap("宝宝接种须知");
    EXPECT_TRUE(opened<routes::Web>());
}

} // namespace
