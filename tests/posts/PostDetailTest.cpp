#include "routes/PostsRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Detail = "tieziInfo.json";

class PostDetail : public PageTest {};

TEST_F(PostDetail, ShowsThePostWithItsHotAndLatestRepliesAndTheirAnswers)
{
    open(routes::Post{.contentId = 5001});
    ASSERT_TRUE(opened<routes::Post>());
    EXPECT_EQ(sandbox.last(Detail)["tiezi_id"], "5001");
    EXPECT_EQ(sandbox.last(Detail)["pageNo"], "1");
    EXPECT_TRUE(shows("陪妈妈住院一周，整理了一份陪护清单"));
    EXPECT_TRUE(shows("最热评论"));
    EXPECT_TRUE(shows("清单太实用了，收藏了！"));
    shot("post-detail");
    scrollTo("查看全部7条回复");
    tap("查看全部7条回复");
    EXPECT_FALSE(shows("查看全部7条回复"));
    EXPECT_EQ(sandbox.last("replyInfolist.json")["reply_id"], "7001");
}

TEST_F(PostDetail, ADeletedPostSaysSoAndCloses)
{
    open(routes::Post{.contentId = 999});
    EXPECT_FALSE(opened<routes::Post>());
}

} // namespace
