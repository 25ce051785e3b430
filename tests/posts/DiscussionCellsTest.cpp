#include "community/posts/discussions/DiscussionCells.h"
#include "community/posts/discussions/DiscussionViews.h"
#include "community/posts/discussions/UQHotVoteCell.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "support/app/PageTest.h"
#include "ui/Theme.h"

#include <QJsonObject>

namespace {

constexpr qreal W = 375;

const QString LongText =
    QString("术后第一周每天慢走十分钟，第二周加到二十分钟，量力而行，不舒服就停下来休息。").repeated(4);

UQTopicModel vote(qint64 myVote, QList<qint64> votes)
{
    UQTopicModel topic = UQTopicModel::from(QJsonObject{
        {"id", "88"}, {"title", "你每天走多少步？"}, {"discuss_type", "2"}, {"issuer", "健康圈小助手"}});
    qint64 total = 0;
    for (qint64 count : votes)
        total += count;
    for (int i = 0; i < votes.size(); ++i)
        topic.optionArray << UQTopicOptionModel{.ID = i + 1,
                                                .title_id = 88,
                                                .vote_count = votes[i],
                                                .total = total,
                                                .options = QString("选项%1").arg(i + 1)};
    topic.myVote = myVote;
    return topic;
}

class DiscussionCells : public PageTest {
protected:
    Page* blankPage()
    {
        Page* page = push(new Page);
        page->setBackgroundColor(Theme::GroupedBackground);
        return page;
    }
};

TEST_F(DiscussionCells, RecordsReadMissingAndTextualValues)
{
    const UQTopicModel bare = UQTopicModel::from(QJsonObject{{"img_url", QJsonValue::Null}});
    EXPECT_TRUE(bare.img_url.isEmpty());
    EXPECT_EQ(bare.discuss_type, 0);
    EXPECT_EQ(bare.myVote, 0);
    EXPECT_EQ(UQTopicModel::from(QJsonObject{{"discuss_type", "2"}}).discuss_type, 2);
    EXPECT_EQ(UQTopicModel::from(QJsonObject{{"discuss_type", 2}}).discuss_type, 2);
    EXPECT_EQ(UQTopicModel::from(QJsonObject{{"click_count", "12abc"}}).getclick_countString(), "12");

    EXPECT_EQ(UQCommentModel::from(QJsonObject{{"id", QJsonValue::Null}}).ID, 0);
    EXPECT_EQ(UQCommentModel::getTopId({}), 0);
    EXPECT_EQ(UQCommentModel::getTopId({{.ID = 3}, {.ID = 9}, {.ID = 5}}), 5);
}

TEST_F(DiscussionCells, ATopicsTextIsCutUnlessShownWhole)
{
    UQTopicModel topic{.title = "术后怎么走", .content = LongText, .issuer = "老周"};
    const qreal h = discussionTextHeight(LongText);
    ASSERT_GT(h, UQHotTopicCell::CutHeight);
    EXPECT_EQ(UQHotTopicCell::cellHeight(topic), 133 + 30.5);
    topic.img_url = {"a", "b"};
    EXPECT_EQ(UQHotTopicCell::cellHeight(topic), 133 + W / 320 * 90 + 30.5);
    topic.img_url = {};
    topic.isShowAll = true;
    EXPECT_EQ(UQHotTopicCell::cellHeight(topic), h + 82 + 30.5);

    UQHotTopicCell cell({0, 0, W, 200});
    cell.setTopic(topic);
    EXPECT_EQ(cell.contentLabel->frame().height(), h);
    topic.isShowAll = false;
    cell.setTopic(topic);
    EXPECT_EQ(cell.contentLabel->frame().height(), UQHotTopicCell::CutHeight);
    EXPECT_EQ(cell.headView->titleLabel->text(), "老周");
}

TEST_F(DiscussionCells, AVoteShowsRoundedSharesAndTheChosenOptionOnceVoted)
{
    UQHotVoteCell cell({0, 0, W, 400}, 0);
    cell.setTopic(vote(0, {1, 2, 1}));
    EXPECT_EQ(cell.voteView->frame().height(), 174);
    for (const auto& option : cell.options())
        EXPECT_FALSE(option.percentage->isVisibleTo(&cell));

    cell.setTopic(vote(2, {1, 2, 1}));
    const QStringList shares{"25%", "50%", "25%"};
    const QList<qreal> bars{(W - 20) / 4, (W - 20) / 2, (W - 20) / 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cell.options()[i].percentage->text(), shares[i]);
        EXPECT_EQ(cell.options()[i].bar->frame().width(), bars[i]);
        EXPECT_EQ(cell.options()[i].check->isVisibleTo(&cell), i == 1);
    }
    EXPECT_EQ(cell.dateView->dateLabel->text(), "4人参与投票");

    cell.setTopic(vote(1, {2, 1}));
    EXPECT_EQ(cell.options()[0].percentage->text(), "67%");
    EXPECT_EQ(UQHotVoteCell::computePercentage({.vote_count = 3, .total = 0}), 0);

    cell.percentWithStateIsHide(true, 1000);
    EXPECT_FALSE(cell.options()[0].percentage->isVisibleTo(&cell));
    EXPECT_FALSE(cell.options()[1].bar->isVisibleTo(&cell));
}

TEST_F(DiscussionCells, OnlyAVoteThatTakesPartReportsATappedOption)
{
    Page* page = blankPage();
    auto* shown = page->add<UQHotVoteCell>({0, 64, W, 300}, UQHotVoteCell::DisplayOnly);
    shown->setTopic(vote(0, {1, 1}));
    QList<int> reports;
    shown->voteButton = {&owner, [&](int index, const UQTopicModel&) { reports << -index; }};
    EXPECT_FALSE(canTap("选项2"));
    tap(rectOf("选项2").center().x(), rectOf("选项2").center().y());
    EXPECT_TRUE(reports.isEmpty());
    delete shown;

    auto* open = page->add<UQHotVoteCell>({0, 64, W, UQHotVoteCell::cellHeight(vote(0, {1, 1}))}, 0);
    open->setTopic(vote(0, {1, 1}));
    open->voteButton = {&owner, [&](int index, const UQTopicModel& topic) {
                            EXPECT_EQ(topic.ID, "88");
                            reports << index;
                        }};
    shot("vote-cell");
    tap("选项2");
    EXPECT_EQ(reports, QList<int>{1});
    open->setTopic(vote(2, {1, 2}));
    shot("vote-cell-voted");
}

TEST_F(DiscussionCells, ThreeThumbnailsOpenAllThePictures)
{
    Page* page = blankPage();
    auto* photos = page->add<UQTopicPhotoView>({10, 100, W - 20, UQTopicPhotoView::thumbnailHeight()});
    photos->reloadView({"p1", "p2", QJsonValue::Null, "p4", "p5"});
    EXPECT_EQ(photos->thumbnailCount(), 3);
    tap("图片2");
    EXPECT_TRUE(shows("2 / 5"));
}

TEST_F(DiscussionCells, ACommentShowsTheCommentersNameNeverTheirNumber)
{
    const UQCommentModel comment = UQCommentModel::from(QJsonObject{{"id", "7"},
                                                                    {"msisdn", "13912345678"},
                                                                    {"issuer", "小林"},
                                                                    {"comment", "谢谢分享，很有用。"},
                                                                    {"gmt_createtime", "2026-03-15 09:12"}});
    Page* page = blankPage();
    auto* cell = page->add<UQCommentCell>({0, 64, W, UQCommentCell::commentCellHeight(comment)});
    cell->setVote(comment);
    EXPECT_EQ(UQCommentCell::commentCellHeight(comment), discussionTextHeight(comment.comment) + 65);
    EXPECT_TRUE(shows("小林"));
    EXPECT_FALSE(showsNow("13912345678"));
    shot("comment-cell");
}

} // namespace
